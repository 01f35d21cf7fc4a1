#pragma once
// A bundle is a folder of resources. The main bundle's resources are
// "<executable dir>/../share/glyphary" (the build tree lays out the same shape);
// its info values (name, identifier, version, build) come from the build. A
// package bundle "X_X.bundle" is a folder, its resources the folder itself.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace platform {

class Logger;

class Bundle {
public:
    static const Bundle& main();
    // The bundle holding the framework's code: the executable's own folder
    // (the framework is linked statically into every program).
    static const Bundle& codeBundle();
    // A bundle at a folder; nothing when the folder does not exist.
    static std::optional<Bundle> open(const QString& path);

    // Where a package bundle "X_X.bundle" is looked for, in order: the main
    // bundle's resources, the folder of the code, the main bundle's own folder.
    static QStringList packageBundleCandidates();
    // The first candidate folder holding "<name>.bundle".
    static std::optional<Bundle> locatePackageBundle(const QString& name, const QStringList& candidates);
    // The located package bundle; the process stops with "unable to find bundle
    // named <name>" (after a fault line of the given logger) when there is none.
    static Bundle requirePackageBundle(const QString& name, const QStringList& candidates, const Logger& logger);

    QString bundlePath() const { return m_bundlePath; }
    QString resourcePath() const { return m_resourcePath; }
    // Path of "<name>.<extension>" among the resources; empty when missing.
    QString pathForResource(const QString& name, const QString& extension) const;
    // CFBundleName, CFBundleIdentifier, CFBundleShortVersionString, CFBundleVersion;
    // a package bundle reads them from an optional "Info.json" of its folder.
    QVariant infoValue(const QString& key) const;
    QString identifier() const { return infoValue(QStringLiteral("CFBundleIdentifier")).toString(); }

private:
    Bundle(QString bundlePath, QString resourcePath, QVariantMap info);
    QString m_bundlePath;
    QString m_resourcePath;
    QVariantMap m_info;
};

} // namespace platform
