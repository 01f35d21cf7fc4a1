/*
 * Turns folders on disk into bundle objects that hold a folder, a resource folder and a map of
 * info values. Two bundles are derived from the executable's folder and built once per process;
 * others are opened from a path. Finding a package bundle runs through a candidate list: each
 * folder is tried in turn by opening "<name>.bundle" inside it, and the first that opens wins.
 * Resource lookups then join a file name to the resource folder and check that it exists.
 */
#include "Platform/Bundle.h"

#include "Platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#ifndef GLYPHARY_BUNDLE_NAME
#define GLYPHARY_BUNDLE_NAME "Glyphary"
#endif
#ifndef GLYPHARY_BUNDLE_IDENTIFIER
#define GLYPHARY_BUNDLE_IDENTIFIER "io.glyphary.Glyphary"
#endif
#ifndef GLYPHARY_VERSION
#define GLYPHARY_VERSION "1.0.0"
#endif
#ifndef GLYPHARY_BUILD_NUMBER
#define GLYPHARY_BUILD_NUMBER "1"
#endif

namespace platform {

Bundle::Bundle(QString bundlePath, QString resourcePath, QVariantMap info)
    : m_bundlePath(std::move(bundlePath)), m_resourcePath(std::move(resourcePath)), m_info(std::move(info))
{
}

const Bundle& Bundle::main()
{
    // Built on the first call and kept for the process. applicationDirPath needs the application
    // object, so that must exist before the first call.
    static const Bundle bundle = [] {
        const QString exeDir = QCoreApplication::applicationDirPath();
        // With the executable in "/opt/app/bin" this gives "/opt/app", and the resources become
        // "/opt/app/share/glyphary".
        const QString prefix = QDir::cleanPath(exeDir + "/..");
        QVariantMap info{
            {"CFBundleName", QStringLiteral(GLYPHARY_BUNDLE_NAME)},
            {"CFBundleIdentifier", QStringLiteral(GLYPHARY_BUNDLE_IDENTIFIER)},
            {"CFBundleShortVersionString", QStringLiteral(GLYPHARY_VERSION)},
            {"CFBundleVersion", QStringLiteral(GLYPHARY_BUILD_NUMBER)},
        };
        return Bundle(prefix, prefix + "/share/glyphary", info);
    }();
    return bundle;
}

const Bundle& Bundle::codeBundle()
{
    static const Bundle bundle = [] {
        const QString exeDir = QCoreApplication::applicationDirPath();
        return Bundle(exeDir, exeDir, {});
    }();
    return bundle;
}

std::optional<Bundle> Bundle::open(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir()) return std::nullopt;
    QVariantMap values;
    QFile file(path + "/Info.json");
    // A missing, unreadable or malformed Info.json is no failure: the bundle still opens, with no
    // info values.
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
        if (doc.isObject()) values = doc.object().toVariantMap();
    }
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    return Bundle(clean, clean, values);
}

QStringList Bundle::packageBundleCandidates()
{
    return {main().resourcePath(), codeBundle().resourcePath(), main().bundlePath()};
}

std::optional<Bundle> Bundle::locatePackageBundle(const QString& name, const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        // An empty candidate must be skipped, or the joined path would start at the file system's
        // root.
        if (candidate.isEmpty() || !QFileInfo(candidate).isDir()) continue;
        if (auto bundle = open(candidate + "/" + name + ".bundle")) return bundle;
    }
    return std::nullopt;
}

Bundle Bundle::requirePackageBundle(const QString& name, const QStringList& candidates, const Logger& logger)
{
    auto found = locatePackageBundle(name, candidates);
    if (!found) {
        const QString message = QStringLiteral("unable to find bundle named ") + name;
        logger.fault(message);
        qFatal("%s", qPrintable(message));
    }
    // Reached only with a bundle found, since qFatal ends the process.
    return *found;
}

QString Bundle::pathForResource(const QString& name, const QString& extension) const
{
    const QString file = extension.isEmpty() ? name : name + "." + extension;
    // Checked on the joined name, so a separator in either the name or the extension gives an
    // empty path before the disk is asked.
    if (file.contains(u'/') || file.contains(u'\\') || file == u".." ) return {};
    const QString path = m_resourcePath + "/" + file;
    return QFileInfo::exists(path) ? path : QString();
}

QVariant Bundle::infoValue(const QString& key) const { return m_info.value(key); }

} // namespace platform
