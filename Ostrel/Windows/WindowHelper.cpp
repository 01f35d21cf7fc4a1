/*
 * Keeps one in-process receiver per URL scheme and routes URL texts to it. setUrlHandler() enters
 * a SchemeReceiver in a map and registers it with QDesktopServices, so a URL comes either straight
 * from openUrl() as raw text or through handleUrl() as a QUrl, and both paths end in deliver(). A
 * scheme without a live receiver goes to the platform's opener. The context object owns the
 * receiver and the map only holds a guarded pointer, so the map entry and the QDesktopServices
 * registration must be dropped together.
 */
#include "Ostrel/Windows/WindowHelper.h"

#include "Ostrel/Foundation/UrlCoding.h"
#include "Platform/Log.h"
#include "Platform/UrlOpener.h"

#include <QDesktopServices>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "WindowHelper");
    return log;
}

// One scheme's in-process receiver; it lives as a child of the caller's
// context object, so it goes, and unregisters, together with it.
class SchemeReceiver : public QObject {
    Q_OBJECT
public:
    SchemeReceiver(QString scheme, WindowHelper::UrlHandler handler, QObject* context)
        : QObject(context), m_scheme(std::move(scheme)), m_handler(std::move(handler))
    {
    }
    ~SchemeReceiver() override;

    void deliver(const QString& url) const
    {
        if (m_handler) m_handler(url);
    }

    // QDesktopServices::openUrl of our scheme from anywhere in the process.
    Q_INVOKABLE void handleUrl(const QUrl& url) const { deliver(restoredIdentifierCase(url.toString(QUrl::FullyEncoded))); }

private:
    QString restoredIdentifierCase(const QString& url) const
    {
        const QString prefix = m_scheme + QStringLiteral("://");
        if (!url.startsWith(prefix, Qt::CaseInsensitive)) return url;
        QString rest = url.mid(prefix.size());
        if (rest.endsWith(u'/')) rest.chop(1); // QUrl may add a path to an empty one
        for (const QString& identifier : WindowHelper::Identifier::all())
            if (rest.compare(identifier, Qt::CaseInsensitive) == 0) return prefix + identifier;
        return url;
    }

    QString m_scheme;
    WindowHelper::UrlHandler m_handler;
};

QHash<QString, QPointer<SchemeReceiver>>& schemeReceivers()
{
    static QHash<QString, QPointer<SchemeReceiver>> map;
    return map;
}

SchemeReceiver::~SchemeReceiver()
{
    auto& map = schemeReceivers();
    const auto found = map.find(m_scheme);
    // When the context object goes, the entry still points here and both registrations are
    // dropped. When unsetUrlHandler() deletes the receiver, it has already taken the entry, so
    // nothing is found. An entry that belongs to another live receiver is left alone.
    if (found != map.end() && (found.value() == this || found.value().isNull())) {
        map.erase(found);
        QDesktopServices::unsetUrlHandler(m_scheme);
    }
}

} // namespace

const QString& WindowHelper::Identifier::main()
{
    static const QString id = QStringLiteral("main.mac.window.group");
    return id;
}

const QString& WindowHelper::Identifier::settings()
{
    static const QString id = QStringLiteral("settingsWindow");
    return id;
}

const QString& WindowHelper::Identifier::about()
{
    static const QString id = QStringLiteral("about.mac.window.group");
    return id;
}

QStringList WindowHelper::Identifier::all() { return {main(), settings(), about()}; }

// The match is exact, case included: "settingswindow" is no identifier here, although
// restoredIdentifierCase() would accept it.
bool WindowHelper::Identifier::isWindowIdentifier(const QString& text) { return all().contains(text); }

void WindowHelper::setUrlHandler(const QString& scheme, QObject* context, UrlHandler handler)
{
    // The old receiver goes first, even when the new arguments are then refused, so a null context
    // or an empty handler amounts to unsetting the scheme.
    unsetUrlHandler(scheme);
    if (!context || !handler) return;
    auto* receiver = new SchemeReceiver(scheme, std::move(handler), context);
    schemeReceivers().insert(scheme, receiver);
    // Qt calls the method by this name, so the string must change with handleUrl(), which has to
    // stay invokable.
    QDesktopServices::setUrlHandler(scheme, receiver, "handleUrl");
}

void WindowHelper::unsetUrlHandler(const QString& scheme)
{
    const QPointer<SchemeReceiver> receiver = schemeReceivers().take(scheme);
    QDesktopServices::unsetUrlHandler(scheme);
    // Deleting null does nothing, so a scheme that was never set may be passed.
    delete receiver.data();
}

bool WindowHelper::hasUrlHandler(const QString& scheme)
{
    const auto found = schemeReceivers().constFind(scheme);
    return found != schemeReceivers().constEnd() && !found.value().isNull();
}

bool WindowHelper::openUrl(const QString& url)
{
    const std::optional<QString> scheme = urlScheme(url);
    if (!scheme) return false;
    // A missing entry and one whose receiver has been destroyed both give a null pointer here and
    // fall through to the desktop.
    if (const QPointer<SchemeReceiver> receiver = schemeReceivers().value(*scheme)) {
        receiver->deliver(url);
        return true;
    }
    return platform::UrlOpener::open(url);
}

void WindowHelper::open(const QString& identifier, const QString& scheme)
{
    const QString text = scheme + QStringLiteral("://") + identifier;
    if (!urlScheme(text) || !QUrl(text, QUrl::StrictMode).isValid()) return; // not a URL
    logger().debug(platform::fmt("open url: '%s'", text));
    openUrl(text);
}

} // namespace ostrel

#include "WindowHelper.moc"
