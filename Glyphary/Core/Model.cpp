/*
 * Holds the choices and lists that the application's windows share and reports their changes by
 * signals. The setters for appearance, visual noise, displayed groups, item counts and preview
 * mode only pass the value on; the constructor connects the change signals of those members to the
 * model's own. Favourites and frequently used items are plain lists instead: their setters replace
 * the list, emit, then write all of it to the cloud key-value store. The storage is queried here
 * just to learn whether one optional group has entries.
 */
#include "Glyphary/Core/Model.h"

#include "Glyphary/Core/EntityItem.h"
#include "Glyphary/Core/Storage.h"
#include "Ostrel/Windows/WindowHelper.h"
#include "Platform/CloudKeyValueStore.h"
#include "Platform/DesktopAppearance.h"
#include "Platform/EnumTable.h"
#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"
#include "Glyphary/Schema/EntityItemTable.h"
#include "Platform/Store/FetchRequest.h"
#include "Platform/Store/Predicate.h"
#include "Platform/TypedValue.h"
#include "Statistics/Tamsel.h"

#include <QCoreApplication>
#include <algorithm>

namespace glyphary {

using namespace std::chrono_literals;

namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::application, "Model");
    return log;
}

platform::CloudKeyValueStore& cloud() { return platform::CloudKeyValueStore::defaultStore(); }

// The numbers are what the setting stores, so they must stay as they are: swapping them would turn
// a saved flat preview into a three-dimensional one.
constexpr platform::EnumTable<Model::GlyphPreviewMode, qint64, 2> previewModes{{
    {Model::GlyphPreviewMode::flat, 0},
    {Model::GlyphPreviewMode::threeDimensional, 1},
}};
static_assert(platform::isComplete(previewModes));

void countSecondaryAction()
{
    tamsel::Tamsel::postIncreaseNotification(tamsel::Tamsel::IncrementalValueKey::appSecondaryActions);
}

// The outer optional is empty when the stored value is no data or cannot be decoded, the latter
// with a log entry. The inner one belongs to the setting itself, where empty means that the user
// has no list of their own.
std::optional<std::optional<QList<EntityGroupVisibility>>> decodedGroups(const QVariant& stored)
{
    const auto data = platform::asData(stored);
    if (!data) return std::nullopt;
    QString error;
    auto list = EntityGroupVisibility::decode(*data, &error);
    if (!list) {
        logger().error(platform::fmt("%s", error));
        return std::nullopt;
    }
    return list;
}

QVariant encodedGroups(const std::optional<QList<EntityGroupVisibility>>& list)
{
    // No list becomes an invalid QVariant, not an encoded empty list, so "never chosen" stays
    // distinct from "chosen to be empty".
    return list ? QVariant(EntityGroupVisibility::encode(*list)) : QVariant();
}

std::optional<Model::GlyphPreviewMode> decodedPreviewMode(const QVariant& stored)
{
    const auto raw = platform::asInteger(stored);
    return raw ? platform::caseWithRawValueIn(previewModes, *raw) : std::nullopt;
}

QVariant encodedPreviewMode(const Model::GlyphPreviewMode& mode) { return platform::rawValueIn(previewModes, mode); }
} // namespace

// The default is no list at all; displayedEntityGroups() then supplies the default list for the
// locale.
const platform::SettingDeclaration<std::optional<QList<EntityGroupVisibility>>> Model::displayedEntityGroupsSetting{
    "displayed.entity.groups", std::nullopt, 500ms, &decodedGroups, &encodedGroups};
const platform::SettingDeclaration<bool> Model::groupListShowsItemCountSetting{"group.list.shows.item.count", true, 1000ms};
// Read only: the application never writes it.
const platform::SettingDeclaration<bool> Model::inspectorShowsGlyphMetricsSetting{"inspector.shows.glyph.metrics", true, 0ms};
const platform::SettingDeclaration<Model::GlyphPreviewMode> Model::glyphPreviewModeSetting{
    "inspector.glyph.preview.mode", GlyphPreviewMode::flat, 1000ms, &decodedPreviewMode, &encodedPreviewMode};

Model::Model(std::unique_ptr<Storage> storage, QObject* parent)
    : QObject(parent)
    , m_storage(storage ? std::move(storage) : std::make_unique<Storage>())
    , m_appearance(std::nullopt, countSecondaryAction, this, ostrel::AppColorSchemePreferenceVC::DesktopFollowing::byOwner)
    , m_reduceVisualNoise(false, countSecondaryAction, this)
    , m_displayedEntityGroups(displayedEntityGroupsSetting, this)
    , m_groupListShowsItemCount(groupListShowsItemCountSetting, this)
    , m_glyphPreviewMode(glyphPreviewModeSetting, this)
    , m_frequentlyUsedItemsQueuer(1000ms, this)
{
    // The model's signals are relayed from these members, which is why the setters further down
    // emit nothing themselves.
    connect(&m_appearance, &ostrel::AppColorSchemePreferenceVC::preferenceChanged, this, &Model::appColorSchemePreferenceChanged);
    connect(&m_reduceVisualNoise, &ostrel::AppReduceVisualNoisePreferenceVC::preferenceChanged, this, &Model::appReduceVisualNoiseChanged);
    // Each setting has its own writer: a change of one never cancels another's write.
    connect(&m_displayedEntityGroups, &platform::SettingBase::changed, this, &Model::displayedEntityGroupsChanged);
    connect(&m_groupListShowsItemCount, &platform::SettingBase::changed, this, &Model::groupListShowsItemCountChanged);
    connect(&m_glyphPreviewMode, &platform::SettingBase::changed, this, &Model::glyphPreviewModeChanged);
    // Bound to written, not changed, so an action is counted when a setting is written and not at
    // each change.
    for (platform::SettingBase* setting : std::initializer_list<platform::SettingBase*>{&m_displayedEntityGroups, &m_groupListShowsItemCount, &m_glyphPreviewMode})
        connect(setting, &platform::SettingBase::written, this, countSecondaryAction);

    // Worked out once, so a later change of locale does not alter the default list of a running
    // program.
    m_defaultEntityGroups = EntityGroupVisibility::defaultList(EntityGroupVisibility::currentLocaleIdentifier());
    m_inspectorShowsGlyphMetrics = inspectorShowsGlyphMetricsSetting.read();
    m_favoriteItems = readFavoriteItems(cloud());
    // A list that cannot be decoded counts as empty.
    m_frequentlyUsedItems = FrequentlyUsedItem::decode(cloud().data(frequentlyUsedItemsKey())).value_or(QList<FrequentlyUsedItem>{});

    platform::NotificationCenter::distributedCenter().addObserver(
        QString::fromLatin1(platform::interfaceThemeChangedNotification), this, [this](const platform::Notification&) { macAppearanceChanged(); });
    // A use recorded just before quitting is kept.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_frequentlyUsedItemsQueuer.flush(); });
}

Model::~Model() = default;

QList<EntityGroupVisibility> Model::displayedEntityGroups() const
{
    // Falls back only when there is no stored list; a stored empty list is returned as it is.
    return m_displayedEntityGroups.value().value_or(m_defaultEntityGroups);
}

QStringList Model::readFavoriteItems(const platform::CloudKeyValueStore& store)
{
    const auto array = store.array(favoriteItemsKey());
    if (!array) return {};
    QStringList items;
    // Entries that are not text are logged with their index and left out; the others keep their
    // order.
    for (qsizetype i = 0; i < array->size(); ++i) {
        if (const auto text = platform::asString(array->at(i))) items << *text;
        else logger().error(platform::fmt("Left out favourite at index '%ld': not a text", i));
    }
    return items;
}

void Model::setAppColorSchemePreference(ostrel::AppColorSchemePreference value) { m_appearance.setPreference(value); }

void Model::setAppReduceVisualNoise(bool value) { m_reduceVisualNoise.setPreference(value); }

void Model::setDisplayedEntityGroups(const QList<EntityGroupVisibility>& value) { m_displayedEntityGroups.set(value); }

void Model::setGroupListShowsItemCount(bool value) { m_groupListShowsItemCount.set(value); }

void Model::setInspectorShowsGlyphMetrics(bool value)
{
    // Changes the value for this run only: it is not written back, and the next start reads the
    // setting again.
    m_inspectorShowsGlyphMetrics = value;
    emit inspectorShowsGlyphMetricsChanged();
}

void Model::setGlyphPreviewMode(GlyphPreviewMode value) { m_glyphPreviewMode.set(value); }

QList<EntityGroup> Model::displayedEntityGroupsSortedByTitle() const
{
    QList<EntityGroup> groups;
    for (const auto& visibility : displayedEntityGroups()) {
        if (!visibility.isDisplayed) continue;
        // Two filters in one: raw values that name no known group are skipped, and so are groups
        // that offersGroup rejects.
        if (auto group = entityGroupFromRawValue(visibility.groupRawValue); group && offersGroup(*group)) groups << *group;
    }
    // Plain comparison of the titles' scalars: UTF-16 order differs above U+FFFF.
    std::stable_sort(groups.begin(), groups.end(), [](EntityGroup a, EntityGroup b) {
        // For example, U+FFFD sorts before U+10000 here, while in UTF-16 the surrogate D800 that
        // starts U+10000 would come before FFFD.
        return title(a).toUcs4() < title(b).toUcs4();
    });
    return groups;
}

bool Model::offersGroup(EntityGroup group) const
{
    // Only this group depends on the contents of the catalogue; the others are offered without a
    // query.
    if (group != EntityGroup::supplementaryPrivateUseAreaB) return true;
    if (!m_holdsSymbols) {
        // The catalogue is read-only while the program runs: one look is enough.
        platform::FetchRequest request(platform::entityItem::entityName);
        request.predicate = platform::Predicate::equal(QStringLiteral("groupRawValue"), rawValue(group));
        // The question is whether there are any entries, so counting may stop at the first.
        request.fetchLimit = 1;
        m_holdsSymbols = m_storage->viewContext().count(request) > 0;
    }
    return *m_holdsSymbols;
}

void Model::setFavoriteItems(const QStringList& items)
{
    // The list is replaced before the signal, so a slot that reads it back sees the new one.
    m_favoriteItems = items;
    emit favoriteItemsChanged();
    persistFavoriteItems();
}

void Model::persistFavoriteItems()
{
    QVariantList array;
    for (const auto& item : m_favoriteItems) array << item;
    cloud().set(favoriteItemsKey(), array);
}

void Model::setFavorite(const EntityItem& entity, bool isFavorite) { setFavorite(entity.joinedUnicodes(), isFavorite); }

void Model::setFavorite(const std::optional<QString>& joinedUnicodes, bool isFavorite)
{
    if (!joinedUnicodes) return;
    if (isFavorite) {
        // Adding a favourite twice changes nothing: no signal, no write and no review request.
        if (m_favoriteItems.contains(*joinedUnicodes)) return;
        setFavoriteItems(m_favoriteItems + QStringList{*joinedUnicodes});
        tamsel::Tamsel::postConsiderReviewRequest();
        return;
    }
    QStringList remaining = m_favoriteItems;
    // Removes every copy, since a list read from the store is not checked for duplicates.
    remaining.removeAll(*joinedUnicodes);
    setFavoriteItems(remaining);
}

void Model::setFrequentlyUsedItems(const QList<FrequentlyUsedItem>& items)
{
    m_frequentlyUsedItems = items;
    emit frequentlyUsedItemsChanged();
    persistFrequentlyUsedItems();
}

void Model::persistFrequentlyUsedItems()
{
    const auto data = FrequentlyUsedItem::encode(m_frequentlyUsedItems);
    // When encoding gives no data the key is removed, so that an older list does not stay behind
    // in the store.
    if (data) cloud().set(frequentlyUsedItemsKey(), *data);
    else cloud().remove(frequentlyUsedItemsKey());
    tamsel::Tamsel::postConsiderReviewRequest();
}

void Model::recordUse(const EntityItem& entity) { recordUse(entity.joinedUnicodes()); }

// Raises the count of the entity, or adds it with 1, then sorts by count and cuts the list to the
// limit. Without an identifier nothing happens.
void Model::recordUse(const std::optional<QString>& joinedUnicodes)
{
    if (!joinedUnicodes) return;
    QList<FrequentlyUsedItem> items = m_frequentlyUsedItems;
    auto found = std::find_if(items.begin(), items.end(), [&](const FrequentlyUsedItem& i) { return i.joinedUnicodes == *joinedUnicodes; });
    const bool isNew = found == items.end();
    if (isNew) items.append({*joinedUnicodes, 1});
    else if (found->count < std::numeric_limits<qint64>::max()) ++found->count;
    // Equal counts keep their order, so an entity that rises from 2 to 3 stays behind those that
    // already had 3.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.count > b.count; });
    // A full list keeps learning: a new entity takes the last place instead of being cut.
    while (items.size() > frequentlyUsedLimit) {
        // With a limit of 3 and counts a 5, b 3, c 1, a new d gives a, b, c, d; d is last, so c at
        // index 2 is removed and a, b, d remain. Cutting the end instead would throw out each
        // newcomer while the others have at least 1.
        const bool newOneIsLast = isNew && items.last().joinedUnicodes == *joinedUnicodes;
        items.removeAt(newOneIsLast ? items.size() - 2 : items.size() - 1);
    }
    setFrequentlyUsedItems(items);
}

void Model::removeFromFrequentlyUsed(const EntityItem& entity) { removeFromFrequentlyUsed(entity.joinedUnicodes()); }

void Model::removeFromFrequentlyUsed(const std::optional<QString>& joinedUnicodes)
{
    if (!joinedUnicodes) return;
    QList<FrequentlyUsedItem> items = m_frequentlyUsedItems;
    items.removeIf([&](const FrequentlyUsedItem& i) { return i.joinedUnicodes == *joinedUnicodes; });
    // Goes through the common setter, so a removal also emits the signal, saves the list and posts
    // a review request.
    setFrequentlyUsedItems(items);
}

void Model::macAppearanceChanged()
{
    logger().debug(QStringLiteral("macAppearanceChanged"));
    // Reached from the theme notification observed in the constructor; m_appearance was made with
    // DesktopFollowing::byOwner, so the model hands the change on to it.
    m_appearance.macAppearanceChanged();
}

void Model::menuAboutAction()
{
    logger().debug(QStringLiteral("menuAboutAction"));
    // The model holds no reference to the application, so it asks for the window by identifier
    // through WindowHelper.
    ostrel::WindowHelper::open(ostrel::WindowHelper::Identifier::about(), QStringLiteral("glyphary"));
}

QString Model::unicodeVersionURL() { return QStringLiteral("https://www.unicode.org/versions/Unicode15.0.0/"); }

} // namespace glyphary
