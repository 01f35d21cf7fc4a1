#pragma once
// A widget's own door to the application's catalogue: the file "Storage.sqlite"
// directly in the app-group container, opened read-only. The widget never
// creates, changes or checkpoints it: the application alone places it there.
// Without a container the process stops; a container without the file (the
// application never ran) or a damaged file leaves an empty store, logged once.
#include "Platform/Store/PersistentContainer.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace widgets {

class WidgetStorage {
public:
    struct Environment {
        std::function<std::optional<QString>()> appGroupURL;
        // Ends the process; the default aborts. When it returns, the store stays empty.
        std::function<void(const QString& message)> fatalError;
    };
    static Environment defaultEnvironment();

    static inline const QString containerName = QStringLiteral("Storage");
    static inline const QString storeFileName = QStringLiteral("Storage.sqlite");

    WidgetStorage();
    explicit WidgetStorage(const Environment& environment);

    platform::PersistentContainer& container() { return *m_container; }

private:
    std::unique_ptr<platform::PersistentContainer> m_container;
};

} // namespace widgets
