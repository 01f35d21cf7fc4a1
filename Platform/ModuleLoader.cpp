#include "Platform/ModuleLoader.h"

#include "Platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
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
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/glyphary"));
}

QObject* loadModule(const QString& name)
{
    // A failed load is remembered too, so a missing module is reported once.
    static QHash<QString, QObject*> loaded;
    const auto found = loaded.constFind(name);
    if (found != loaded.constEnd()) return found.value();

    const QString path = moduleDirectory() + QStringLiteral("/lib") + name + QStringLiteral(".so");
    // Never unloaded: the module's objects live until the process ends.
    auto* loader = new QPluginLoader(path);
    QObject* root = loader->instance();
    if (root) {
        logger().debug(fmt("Loaded module '%s'", path));
    } else {
        logger().error(fmt("Unable to load module '%s': %s", path, loader->errorString()));
        delete loader;
    }
    loaded.insert(name, root);
    return root;
}

} // namespace platform
