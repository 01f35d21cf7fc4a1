/*
 * Finds plugin libraries by name, loads each on first request and hands out its root object if it
 * implements the interface asked for. loadModule keeps the outcome per name in a static table, so
 * later calls skip the loading and repeat only the interface check. That table has no lock, so
 * calls must not overlap between threads.
 */
#include "Platform/ModuleLoader.h"

#include "Platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QPluginLoader>

namespace platform {
namespace {

const Logger& logger()
{
    static const Logger instance(subsystem::platformLayer, "ModuleLoader");
    return instance;
}

} // namespace

QString moduleDirectory()
{
    const QString overridden = qEnvironmentVariable("GLYPHARY_MODULE_PATH");
    if (!overridden.isEmpty()) return overridden;
    // For a program in /opt/app/bin this gives /opt/app/lib/glyphary. The application object must
    // exist by now for its directory to be known.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/glyphary"));
}

QObject* loadModule(const QString& name, const char* interfaceId)
{
    struct Loaded {
        QObject* root = nullptr;
        QString path;
        QString declaredInterface; // the IID of the module's metadata
        QSet<QByteArray> reported; // the interfaces asked for so far, each logged once
    };
    // A failed load is remembered too, so a missing module is reported once.
    static QHash<QString, Loaded> loaded;
    // The name alone is the key: once it is in the table, a changed module path or a file that
    // appears later has no effect on it.
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        Loaded module;
        module.path = moduleDirectory() + QStringLiteral("/lib") + name + QStringLiteral(".so");
        // Never unloaded: the module's objects live until the process ends.
        auto* loader = new QPluginLoader(module.path);
        // instance loads the library and creates the root object; null means that either step
        // failed. The metadata and error text are read before the loader is deleted.
        module.root = loader->instance();
        module.declaredInterface = loader->metaData().value(QStringLiteral("IID")).toString();
        if (!module.root) {
            logger().error(fmt("Unable to load module '%s': %s", module.path, loader->errorString()));
            delete loader;
        }
        found = loaded.insert(name, module);
    }
    Loaded& module = found.value();
    if (!module.root) return nullptr;
    const QByteArray asked = interfaceId ? QByteArray(interfaceId) : QByteArray();
    // Without an interfaceId any root object fits. A mismatch affects this request only; the
    // module stays usable for callers that ask for an interface it has.
    const bool fits = !interfaceId || module.root->qt_metacast(interfaceId);
    if (!module.reported.contains(asked)) {
        module.reported.insert(asked);
        if (fits) {
            logger().debug(fmt("Loaded module '%s'", module.path));
        } else {
            logger().error(fmt("Unable to use module '%s': it holds the interface '%s', not '%s'", module.path,
                module.declaredInterface.isEmpty() ? QStringLiteral("(none)") : module.declaredInterface, QString::fromLatin1(asked)));
        }
    }
    return fits ? module.root : nullptr;
}

} // namespace platform
