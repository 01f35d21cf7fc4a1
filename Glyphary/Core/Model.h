#pragma once
// The application state: the catalogue store, the persisted settings of the
// browser and the inspector, the visible groups, the favourites and the
// frequently used entities. Each written setting has its own writer; every
// write counts a secondary action. The appearance and the reduced visual noise
// belong to the framework's preference objects, which the model owns and
// republishes. Favourites and the frequently used list are written to the
// cloud key-value store at once.
#include "Glyphary/Core/EntityGroup.h"
#include "Glyphary/Core/EntityGroupVisibility.h"
#include "Glyphary/Core/FrequentlyUsedItem.h"
#include "Glyphary/Core/Storage.h"
#include "Ostrel/Foundation/AppColorSchemePreferenceVC.h"
#include "Ostrel/Foundation/AppReduceVisualNoisePreferenceVC.h"
#include "Platform/Queuer.h"
#include "Platform/SettingWriter.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace platform {
class CloudKeyValueStore;
}

namespace glyphary {

class EntityItem;

class Model : public QObject {
    Q_OBJECT
    Q_PROPERTY(ostrel::AppColorSchemePreference appColorSchemePreference READ appColorSchemePreference WRITE setAppColorSchemePreference NOTIFY appColorSchemePreferenceChanged)
    Q_PROPERTY(bool appReduceVisualNoise READ appReduceVisualNoise WRITE setAppReduceVisualNoise NOTIFY appReduceVisualNoiseChanged)
    Q_PROPERTY(QList<glyphary::EntityGroupVisibility> displayedEntityGroups READ displayedEntityGroups WRITE setDisplayedEntityGroups NOTIFY displayedEntityGroupsChanged)
    Q_PROPERTY(bool groupListShowsItemCount READ groupListShowsItemCount WRITE setGroupListShowsItemCount NOTIFY groupListShowsItemCountChanged)
    Q_PROPERTY(bool inspectorShowsGlyphMetrics READ inspectorShowsGlyphMetrics WRITE setInspectorShowsGlyphMetrics NOTIFY inspectorShowsGlyphMetricsChanged)
    Q_PROPERTY(GlyphPreviewMode glyphPreviewMode READ glyphPreviewMode WRITE setGlyphPreviewMode NOTIFY glyphPreviewModeChanged)
    Q_PROPERTY(QStringList favoriteItems READ favoriteItems WRITE setFavoriteItems NOTIFY favoriteItemsChanged)
    Q_PROPERTY(QList<glyphary::FrequentlyUsedItem> frequentlyUsedItems READ frequentlyUsedItems WRITE setFrequentlyUsedItems NOTIFY frequentlyUsedItemsChanged)
public:
    enum class GlyphPreviewMode { flat = 0, threeDimensional = 1 };
    Q_ENUM(GlyphPreviewMode)

    static constexpr int frequentlyUsedLimit = 32;

    // Creates its own Storage unless one is given.
    explicit Model(std::unique_ptr<Storage> storage = nullptr, QObject* parent = nullptr);
    ~Model() override;

    Storage& storage() { return *m_storage; }

    ostrel::AppColorSchemePreference appColorSchemePreference() const { return m_appearance.preference(); }
    void setAppColorSchemePreference(ostrel::AppColorSchemePreference value);
    bool appReduceVisualNoise() const { return m_reduceVisualNoise.preference(); }
    void setAppReduceVisualNoise(bool value);
    QList<EntityGroupVisibility> displayedEntityGroups() const { return m_displayedEntityGroups; }
    void setDisplayedEntityGroups(const QList<EntityGroupVisibility>& value);
    bool groupListShowsItemCount() const { return m_groupListShowsItemCount; }
    void setGroupListShowsItemCount(bool value);
    // Read from "inspector.shows.glyph.metrics"; never written by the application.
    bool inspectorShowsGlyphMetrics() const { return m_inspectorShowsGlyphMetrics; }
    void setInspectorShowsGlyphMetrics(bool value);
    GlyphPreviewMode glyphPreviewMode() const { return m_glyphPreviewMode; }
    void setGlyphPreviewMode(GlyphPreviewMode value);

    // The displayed collection groups, sorted by title in Unicode scalar order;
    // a group the catalogue does not offer is left out.
    QList<EntityGroup> displayedEntityGroupsSortedByTitle() const;
    // False for the symbol group when the catalogue holds none of it (it was
    // built without an icon theme): the sidebar and the settings leave it out
    // rather than show an empty collection. Every other group is offered.
    bool offersGroup(EntityGroup group) const;

    QStringList favoriteItems() const { return m_favoriteItems; }
    void setFavoriteItems(const QStringList& items);
    void setFavorite(const EntityItem& entity, bool isFavorite);
    void setFavorite(const std::optional<QString>& joinedUnicodes, bool isFavorite);
    void persistFavoriteItems();

    QList<FrequentlyUsedItem> frequentlyUsedItems() const { return m_frequentlyUsedItems; }
    void setFrequentlyUsedItems(const QList<FrequentlyUsedItem>& items);
    // Callers hand recordUse to this queuer (1000 ms): only the last copy of a burst counts.
    platform::Queuer& frequentlyUsedItemsQueuer() { return m_frequentlyUsedItemsQueuer; }
    void recordUse(const EntityItem& entity);
    void recordUse(const std::optional<QString>& joinedUnicodes);
    void removeFromFrequentlyUsed(const EntityItem& entity);
    void removeFromFrequentlyUsed(const std::optional<QString>& joinedUnicodes);
    void persistFrequentlyUsedItems();

    // The desktop switched between light and dark.
    void macAppearanceChanged();
    void menuAboutAction();
    static QString unicodeVersionURL();

    static QString appearanceKey() { return QString::fromLatin1(ostrel::appAppearanceKey); }
    static QString reduceVisualNoiseKey() { return QString::fromLatin1(ostrel::appReduceVisualNoiseKey); }
    static QString displayedEntityGroupsKey() { return QStringLiteral("displayed.entity.groups"); }
    static QString groupListShowsItemCountKey() { return QStringLiteral("group.list.shows.item.count"); }
    static QString inspectorShowsGlyphMetricsKey() { return QStringLiteral("inspector.shows.glyph.metrics"); }
    static QString glyphPreviewModeKey() { return QStringLiteral("inspector.glyph.preview.mode"); }
    static QString favoriteItemsKey() { return QStringLiteral("favorite.items"); }
    static QString frequentlyUsedItemsKey() { return QStringLiteral("frequently.used.items"); }

    platform::SettingWriter& appearanceWriter() { return m_appearance.updateQueuer(); }
    platform::SettingWriter& reduceVisualNoiseWriter() { return m_reduceVisualNoise.updateQueuer(); }
    platform::SettingWriter& displayedEntityGroupsWriter() { return *m_displayedEntityGroupsWriter; }
    platform::SettingWriter& groupListShowsItemCountWriter() { return *m_groupListShowsItemCountWriter; }
    platform::SettingWriter& glyphPreviewModeWriter() { return *m_glyphPreviewModeWriter; }

signals:
    void appColorSchemePreferenceChanged();
    void appReduceVisualNoiseChanged();
    void displayedEntityGroupsChanged();
    void groupListShowsItemCountChanged();
    void inspectorShowsGlyphMetricsChanged();
    void glyphPreviewModeChanged();
    void favoriteItemsChanged();
    void frequentlyUsedItemsChanged();

private:
    static QStringList readFavoriteItems(const platform::CloudKeyValueStore& store);
    void readDisplayedEntityGroups();

    std::unique_ptr<Storage> m_storage;
    ostrel::AppColorSchemePreferenceVC m_appearance;
    ostrel::AppReduceVisualNoisePreferenceVC m_reduceVisualNoise;
    std::unique_ptr<platform::SettingWriter> m_displayedEntityGroupsWriter;
    std::unique_ptr<platform::SettingWriter> m_groupListShowsItemCountWriter;
    std::unique_ptr<platform::SettingWriter> m_glyphPreviewModeWriter;
    platform::Queuer m_frequentlyUsedItemsQueuer;

    QList<EntityGroupVisibility> m_displayedEntityGroups;
    bool m_groupListShowsItemCount = true;
    bool m_inspectorShowsGlyphMetrics = true;
    GlyphPreviewMode m_glyphPreviewMode = GlyphPreviewMode::flat;
    QStringList m_favoriteItems;
    QList<FrequentlyUsedItem> m_frequentlyUsedItems;
    mutable std::optional<bool> m_holdsSymbols;
};

} // namespace glyphary
