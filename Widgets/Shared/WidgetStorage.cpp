/*
 * Opens the shared catalogue for a widget in one pass through the constructor: find the container
 * folder, describe the store file, load it. Both the folder lookup and the fatal exit come from
 * the Environment, so either can be replaced.
 */
#include "Widgets/Shared/WidgetStorage.h"

#include "Ostrel/Foundation/SharedContainer.h"
#include "Platform/AppGroup.h"
#include "Platform/Log.h"

namespace widgets {
namespace {
const platform::Logger& log()
{
    static const platform::Logger logger(platform::subsystem::widgets, "WidgetStorage");
    return logger;
}

// Looked up once per process and kept, like the platform's container location.
std::optional<QString> sharedContainerURL()
{
    // A failed lookup is kept as well, so it is not tried again in this process.
    static const std::optional<QString> url = ostrel::appGroupURL(platform::sharedAppGroupIdentifier());
    return url;
}
} // namespace

WidgetStorage::Environment WidgetStorage::defaultEnvironment()
{
    // The message goes through "%s" so that a percent sign in it is not read as a format.
    return {sharedContainerURL, [](const QString& message) { qFatal("Fatal error: %s", qPrintable(message)); }};
}

WidgetStorage::WidgetStorage() : WidgetStorage(defaultEnvironment()) {}

WidgetStorage::WidgetStorage(const Environment& environment)
{
    const std::optional<QString> appGroupURL = environment.appGroupURL ? environment.appGroupURL() : std::nullopt;
    // Created before the folder is checked, so container() has an object to return even when
    // fatalError comes back.
    m_container = std::make_unique<platform::PersistentContainer>(containerName);
    if (!appGroupURL) {
        const QString message = QStringLiteral("Unable to determine WidgetStorage 'appGroupURL'.");
        log().error(platform::fmt("%s", message));
        if (environment.fatalError) environment.fatalError(message);
        return;
    }
    // Read-only: opening the file read-write would make an empty store before the application copied the real one.
    m_container->setPersistentStoreDescriptions({platform::PersistentStoreDescription{*appGroupURL + QLatin1Char('/') + storeFileName, true}});
    m_container->viewContext().setAutomaticallyMergesChangesFromParent(true);
    m_container->loadPersistentStores([](const platform::PersistentStoreDescription&, const QString& error) {
        // An empty error means success; a failure is only logged and construction goes on.
        if (!error.isEmpty()) log().fault(platform::fmt("%s", error));
    });
}

} // namespace widgets
