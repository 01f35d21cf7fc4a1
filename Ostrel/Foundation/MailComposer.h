#pragma once
// Hands a prepared mail to the desktop's mail client as a mailto: URL (one
// recipient, subject and body, every value fully percent-encoded) through
// platform::UrlOpener, with an
// optional trailer that names the application, its version and build, the
// operating system and the machine. Nothing is sent from here; the caller
// learns afterwards whether a mail client took the mail.
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace ostrel {

class MailComposer {
public:
    MailComposer() = delete;

    // What was handed over: the recipient, the subject and the body with its trailer.
    struct Mail {
        QString recipient;
        QString subject;
        QString body;
    };
    // Called once the desktop has answered; opened is false when no mail client took the mail.
    using Completion = std::function<void(bool opened, const Mail& mail)>;
    static void composeMail(const QString& recipient, const QString& subject, const std::optional<QString>& messageBody, bool includesSystemInfo,
        Completion completion = {});

    // "mailto:<recipient>?subject=<subject>&body=<body>".
    static QString mailtoUrl(const QString& recipient, const QString& subject, const QString& body);

    // What the trailer is made of; invalid or non-text bundle values read as "?".
    struct SystemInfo {
        QVariant bundleName;
        QVariant shortVersion;
        QVariant bundleVersion;
        QString operatingSystem;
        std::optional<QString> modelIdentifier;
        QString machine;
    };
    // This process's values: the main bundle, os-release and MacDevice.
    static SystemInfo currentSystemInfo();
    // "\r—\nI am using <name> <version> (Build <n>) on <system> [running on a <model> ](<machine>)".
    static QString systemInformationTrailer(const SystemInfo& info);
    // os-release's PRETTY_NAME (below MacDevice's root folder), "Linux" when it has none.
    static QString operatingSystemName();
    // CFBundleVersion as a whole decimal number, else -1.
    static qint64 buildNumber(const QVariant& bundleVersion);
};

} // namespace ostrel
