#include "Ostrel/Foundation/MailComposer.h"

#include "Ostrel/Foundation/MacDevice.h"
#include "Platform/Bundle.h"
#include "Platform/UrlOpener.h"

#include <QUrl>

namespace ostrel {
namespace {
// Percent-encoded output is pure ASCII, so reading it back as Latin-1 loses nothing. A "&" inside
// a subject becomes "%26" and therefore cannot start another field of the URL.
QString encoded(const QString& value, const QByteArray& keep = {}) { return QString::fromLatin1(QUrl::toPercentEncoding(value, keep)); }

QString textOrQuestionMark(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("?");
}

// One os-release value: unquoted, or in single or double quotes with backslash escapes.
QString unquoted(const QString& raw)
{
    // Only a matching pair of quotes at both ends is removed; a lone quote character is returned
    // as it stands.
    const QString value = raw.trimmed();
    if (value.size() < 2 || (value.front() != u'"' && value.front() != u'\'') || value.back() != value.front()) return value;
    QString result;
    const QString inner = value.mid(1, value.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        // A backslash escapes the next character inside double quotes only; inside single quotes
        // it is ordinary text. So "A \"B\"" gives A "B", and a backslash in last place is kept.
        if (inner.at(i) == u'\\' && value.front() == u'"' && i + 1 < inner.size()) ++i;
        result += inner.at(i);
    }
    return result;
}
} // namespace

QString MailComposer::mailtoUrl(const QString& recipient, const QString& subject, const QString& body)
{
    return QStringLiteral("mailto:") + encoded(recipient, "@") + QStringLiteral("?subject=") + encoded(subject) + QStringLiteral("&body=") + encoded(body);
}

qint64 MailComposer::buildNumber(const QVariant& bundleVersion)
{
    // The digits are checked by hand because toLongLong would also accept surrounding white space.
    // "+42" gives 42, while "1.2", an empty text and a lone sign give -1, as does a number too
    // large for 64 bits.
    if (bundleVersion.typeId() != QMetaType::QString) return -1;
    const QString text = bundleVersion.toString();
    const qsizetype start = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    if (text.size() == start) return -1;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text.at(i) < u'0' || text.at(i) > u'9') return -1;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? number : -1;
}

QString MailComposer::operatingSystemName()
{
    for (const char* path : {"etc/os-release", "usr/lib/os-release"}) {
        const std::optional<QByteArray> bytes = MacDevice::readSystemFile(QString::fromLatin1(path));
        if (!bytes) continue;
        for (const QByteArray& line : bytes->split('\n')) {
            const QString text = QString::fromUtf8(line);
            if (!text.startsWith(QStringLiteral("PRETTY_NAME="))) continue;
            // 12 is the length of "PRETTY_NAME=". An empty value does not end the search, so a
            // later line of the same file can still supply the name.
            const QString name = unquoted(text.mid(12));
            if (!name.isEmpty()) return name;
        }
        break; // the first file that exists is the one that counts
    }
    return QStringLiteral("Linux");
}

MailComposer::SystemInfo MailComposer::currentSystemInfo()
{
    const platform::Bundle& bundle = platform::Bundle::main();
    return {
        bundle.infoValue(QStringLiteral("CFBundleName")),
        bundle.infoValue(QStringLiteral("CFBundleShortVersionString")),
        bundle.infoValue(QStringLiteral("CFBundleVersion")),
        operatingSystemName(),
        MacDevice::modelIdentifier(),
        MacDevice::machine(),
    };
}

QString MailComposer::systemInformationTrailer(const SystemInfo& info)
{
    QString trailer = QStringLiteral("\r\u2014\nI am using ");
    trailer += textOrQuestionMark(info.bundleName) + u' ' + textOrQuestionMark(info.shortVersion);
    trailer += QStringLiteral(" (Build ") + QString::number(buildNumber(info.bundleVersion)) + QStringLiteral(") ");
    trailer += QStringLiteral("on ") + info.operatingSystem + u' ';
    // Without a model the whole phrase is left out, giving for example "on Linux (x86_64)".
    if (info.modelIdentifier) trailer += QStringLiteral("running on a ") + *info.modelIdentifier + u' ';
    trailer += u'(' + info.machine + u')';
    return trailer;
}

void MailComposer::composeMail(const QString& recipient, const QString& subject, const std::optional<QString>& messageBody, bool includesSystemInfo,
    Completion completion)
{
    Mail mail{recipient, subject, messageBody.value_or(QString())};
    if (includesSystemInfo) mail.body += systemInformationTrailer(currentSystemInfo());
    // The callback holds its own copy of the mail because the answer may arrive after this
    // function has returned.
    platform::UrlOpener::open(mailtoUrl(mail.recipient, mail.subject, mail.body), [mail, completion = std::move(completion)](bool opened) {
        if (completion) completion(opened, mail);
    });
}


} // namespace ostrel
