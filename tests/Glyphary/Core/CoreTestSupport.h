/*
 * Builds a Storage over the fixture bundle, empties the default and cloud stores, and tallies
 * notifications by name. The two stores are reached through shared accessors, so what one test
 * leaves there meets the next unless resetStores runs between them. A NotificationLog has to exist
 * before the action under test, since it sees only what is posted after its construction.
 */
#pragma once
// Shared by the core tests: a Model on the fixture catalogue, and a counter of posted notifications.
#include "Glyphary/Core/Model.h"
#include "Glyphary/Core/Storage.h"
#include "Platform/CloudKeyValueStore.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"

#include <QMap>
#include <memory>

namespace coretest {

inline std::unique_ptr<glyphary::Storage> fixtureStorage()
{
    // The environment keeps a bare pointer to this bundle, so it is static to outlive the Storage
    // objects built on it.
    static const auto bundle = platform::Bundle::open(QStringLiteral(GLYPHARY_BINARY_DIR "/share/glyphary-fixture"));
    auto environment = glyphary::Storage::defaultEnvironment();
    if (bundle) environment.bundle = &*bundle;
    return std::make_unique<glyphary::Storage>(environment);
}

inline void resetStores()
{
    platform::UserDefaults::standard().clear();
    auto& cloud = platform::CloudKeyValueStore::defaultStore();
    for (const auto& key : cloud.dictionaryRepresentation().keys()) cloud.remove(key);
}

// Counts every notification posted on the default centre while alive.
class NotificationLog {
public:
    NotificationLog()
    {
        // The handler captures this; m_context ties the observer to the log's own lifetime.
        platform::NotificationCenter::defaultCenter().addObserver(QString(), &m_context, [this](const platform::Notification& n) {
            ++m_counts[n.name];
            m_objects[n.name] << n.object;
        });
    }
    int count(const QString& name) const { return m_counts.value(name); }
    QVariantList objects(const QString& name) const { return m_objects.value(name); }
    void clear() { m_counts.clear(); m_objects.clear(); }

private:
    QObject m_context;
    QMap<QString, int> m_counts;
    QMap<QString, QVariantList> m_objects;
};

inline const QString secondaryAction = QStringLiteral("notification.app.secondary.actions");
inline const QString considerReview = QStringLiteral("notification.consider.review.request");

} // namespace coretest
