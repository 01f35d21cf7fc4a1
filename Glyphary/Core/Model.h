#pragma once
// The application state: the catalogue store, the persisted settings of the
// browser and the inspector, the visible groups, the favourites and the
// frequently used entities. Each setting is a declared one with its own
// delayed write (flushed at quit); every write counts a secondary action. The appearance and the reduced visual noise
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
#include "Platform/Setting.h"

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
    QList<EntityGroupVisibility> displayedEntityGroups() const;
    void setDisplayedEntityGroups(const QList<EntityGroupVisibility>& value);
    bool groupListShowsItemCount() const { return m_groupListShowsItemCount.value(); }
    void setGroupListShowsItemCount(bool value);
    // Read from "inspector.shows.glyph.metrics"; never written by the application.
    bool inspectorShowsGlyphMetrics() const { return m_inspectorShowsGlyphMetrics; }
    void setInspectorShowsGlyphMetrics(bool value);
    GlyphPreviewMode glyphPreviewMode() const { return m_glyphPreviewMode.value(); }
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

    // Nothing stored (or something unfit): the default list of the current locale.
    static const platform::SettingDeclaration<std::optional<QList<EntityGroupVisibility>>> displayedEntityGroupsSetting;
    static const platform::SettingDeclaration<bool> groupListShowsItemCountSetting;
    static const platform::SettingDeclaration<bool> inspectorShowsGlyphMetricsSetting;
    static const platform::SettingDeclaration<GlyphPreviewMode> glyphPreviewModeSetting;

    static QString appearanceKey() { return ostrel::appAppearanceSetting.keyText(); }
    static QString reduceVisualNoiseKey() { return ostrel::appReduceVisualNoiseSetting.keyText(); }
    static QString displayedEntityGroupsKey() { return displayedEntityGroupsSetting.keyText(); }
    static QString groupListShowsItemCountKey() { return groupListShowsItemCountSetting.keyText(); }
    static QString inspectorShowsGlyphMetricsKey() { return inspectorShowsGlyphMetricsSetting.keyText(); }
    static QString glyphPreviewModeKey() { return glyphPreviewModeSetting.keyText(); }
    static QString favoriteItemsKey() { return QStringLiteral("favorite.items"); }
    static QString frequentlyUsedItemsKey() { return QStringLiteral("frequently.used.items"); }

    platform::SettingBase& appearanceWriter() { return m_appearance.updateQueuer(); }
    platform::SettingBase& reduceVisualNoiseWriter() { return m_reduceVisualNoise.updateQueuer(); }
    platform::SettingBase& displayedEntityGroupsWriter() { return m_displayedEntityGroups; }
    platform::SettingBase& groupListShowsItemCountWriter() { return m_groupListShowsItemCount; }
    platform::SettingBase& glyphPreviewModeWriter() { return m_glyphPreviewMode; }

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

    std::unique_ptr<Storage> m_storage;
    ostrel::AppColorSchemePreferenceVC m_appearance;
    ostrel::AppReduceVisualNoisePreferenceVC m_reduceVisualNoise;
    platform::Setting<std::optional<QList<EntityGroupVisibility>>> m_displayedEntityGroups;
    platform::Setting<bool> m_groupListShowsItemCount;
    platform::Setting<GlyphPreviewMode> m_glyphPreviewMode;
    platform::Queuer m_frequentlyUsedItemsQueuer;

    QList<EntityGroupVisibility> m_defaultEntityGroups;
    bool m_inspectorShowsGlyphMetrics = true;
    QStringList m_favoriteItems;
    QList<FrequentlyUsedItem> m_frequentlyUsedItems;
    mutable std::optional<bool> m_holdsSymbols;
};

} // namespace glyphary
