/*
 * Checks how Model reads its settings and lists from two key-value stores, holds changes back in
 * delayed writers and publishes them through signals. A test usually seeds a store, builds a model
 * over it, changes something through a setter and then calls flush() on the writer instead of
 * waiting for its delay. Settings and displayed groups live in the local defaults, favourites and
 * frequently used items in the cloud store. Both stores outlive a single model, so the fixture
 * resets them around each test, and what a model should find at its start has to be stored before
 * makeModel() runs.
 */
#include "CoreTestSupport.h"
#include "Platform/DesktopAppearance.h"
#include "Platform/KeyValueFile.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace glyphary;
using coretest::NotificationLog;
using ostrel::AppColorSchemePreference;

namespace {
platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }
platform::CloudKeyValueStore& cloud() { return platform::CloudKeyValueStore::defaultStore(); }
} // namespace

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { coretest::resetStores(); }
    void TearDown() override { coretest::resetStores(); }
    // Every call builds a new model over whatever the stores hold at that moment, so a test can
    // change a stored value and call this again to see it read at start.
    std::unique_ptr<Model> makeModel() { return std::make_unique<Model>(coretest::fixtureStorage()); }
};

TEST_F(ModelTest, SettingsReadTheirKeysAndFallBackOnWrongTypes)
{
    {
        // With nothing stored, the built-in values show. The block ends this model before the loop
        // below stores its own values, so it cannot react to them.
        auto model = makeModel();
        EXPECT_EQ(model->appColorSchemePreference(), AppColorSchemePreference::system);
        EXPECT_FALSE(model->appReduceVisualNoise());
        EXPECT_TRUE(model->groupListShowsItemCount());
        EXPECT_TRUE(model->inspectorShowsGlyphMetrics());
        EXPECT_EQ(model->glyphPreviewMode(), Model::GlyphPreviewMode::flat);
    }
    struct Case { QVariant appearance; AppColorSchemePreference expectedAppearance; QVariant mode; Model::GlyphPreviewMode expectedMode; QVariant flag; bool expectedFlag; };
    // An appearance has to be an integer in the known range: 2 gives dark, 3 and -1 are out of
    // range, and the text "2" and the double 1.0 have the wrong type, so those four fall back to
    // system. The mode follows the same rule, where even a stored true is not taken for 1. A flag
    // has to be a real bool: 0, "NO" and 1.0 leave the default true, and only the false of the
    // first row changes it.
    const Case cases[] = {
        {2, AppColorSchemePreference::dark, 1, Model::GlyphPreviewMode::threeDimensional, false, false},
        {3, AppColorSchemePreference::system, 2, Model::GlyphPreviewMode::flat, 0, true},
        {-1, AppColorSchemePreference::system, QStringLiteral("1"), Model::GlyphPreviewMode::flat, QStringLiteral("NO"), true},
        {QStringLiteral("2"), AppColorSchemePreference::system, true, Model::GlyphPreviewMode::flat, true, true},
        {1.0, AppColorSchemePreference::system, 1.0, Model::GlyphPreviewMode::flat, 1.0, true},
    };
    for (const auto& c : cases) {
        defaults().set(Model::appearanceKey(), c.appearance);
        defaults().set(Model::glyphPreviewModeKey(), c.mode);
        // One flag serves both switches because both default to true, so a fallback looks the same
        // for each.
        defaults().set(Model::groupListShowsItemCountKey(), c.flag);
        defaults().set(Model::inspectorShowsGlyphMetricsKey(), c.flag);
        auto model = makeModel();
        EXPECT_EQ(model->appColorSchemePreference(), c.expectedAppearance) << c.appearance.toString().toStdString();
        EXPECT_EQ(model->glyphPreviewMode(), c.expectedMode) << c.mode.toString().toStdString();
        EXPECT_EQ(model->groupListShowsItemCount(), c.expectedFlag);
        EXPECT_EQ(model->inspectorShowsGlyphMetrics(), c.expectedFlag);
    }
}

TEST_F(ModelTest, ABurstWritesOnceAndASecondSettingDoesNotCancelTheFirst)
{
    auto model = makeModel();
    NotificationLog log;
    // The three calls end at true, and only that last value may reach the store. The mode change
    // after them goes to a writer of its own and must not restart or drop this one.
    model->setAppReduceVisualNoise(true);
    model->setAppReduceVisualNoise(false);
    model->setAppReduceVisualNoise(true);
    model->setGlyphPreviewMode(Model::GlyphPreviewMode::threeDimensional);
    EXPECT_FALSE(defaults().contains(Model::reduceVisualNoiseKey()));
    EXPECT_TRUE(model->reduceVisualNoiseWriter().isPending()) << "another setting's change leaves this write pending";
    EXPECT_EQ(model->reduceVisualNoiseWriter().delay(), std::chrono::milliseconds(1000));
    model->reduceVisualNoiseWriter().flush();
    model->glyphPreviewModeWriter().flush();
    EXPECT_EQ(defaults().boolValue(Model::reduceVisualNoiseKey()), true);
    EXPECT_EQ(defaults().integerValue(Model::glyphPreviewModeKey()), 1);
    // Four setter calls lead to two notifications, one for each setting written, so a burst counts
    // as a single action.
    EXPECT_EQ(log.count(coretest::secondaryAction), 2);

    // The inspector's metrics switch is never written.
    model->setInspectorShowsGlyphMetrics(false);
    EXPECT_FALSE(defaults().contains(Model::inspectorShowsGlyphMetricsKey()));
}

TEST_F(ModelTest, PendingWritesAreCarriedOutAtQuit)
{
    auto model = makeModel();
    model->setAppColorSchemePreference(AppColorSchemePreference::dark);
    model->setDisplayedEntityGroups({{16, true}});
    // An empty optional stands for no item and must add nothing: the list checked at the end holds
    // U+0041 alone.
    model->recordUse(std::optional<QString>());
    // The job captures a bare pointer, so it has to run while the model is alive. The quit signal
    // below runs it before the model goes out of scope.
    model->frequentlyUsedItemsQueuer().queue([m = model.get()] { m->recordUse(QStringLiteral("U+0041")); });
    // The signal is private to QCoreApplication and is therefore invoked by name. The direct
    // connection type makes the call happen here and now, without an event loop, so the stores can
    // be checked on the next line.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    EXPECT_EQ(defaults().integerValue(Model::appearanceKey()), 2);
    EXPECT_EQ(defaults().dataValue(Model::displayedEntityGroupsKey()), QByteArray(R"([{"groupRawValue":16,"isDisplayed":true}])"));
    EXPECT_EQ(model->frequentlyUsedItems(), (QList<FrequentlyUsedItem>{{"U+0041", 1}}));
}

TEST_F(ModelTest, ThemeChangeWritesTheStoredAppearanceBackButKeepsAFreshChoice)
{
    defaults().set(Model::appearanceKey(), 2);
    auto model = makeModel();
    EXPECT_EQ(testsupport::propertiesWithoutOwnNotify(*model), QStringList{});
    int published = 0;
    QObject::connect(model.get(), &Model::appColorSchemePreferenceChanged, [&] { ++published; });
    NotificationLog log;
    // The store still holds 2, so the theme change brings no new value. The model nevertheless
    // publishes the setting once and leaves a write pending.
    platform::NotificationCenter::distributedCenter().post(platform::interfaceThemeChangedNotification);
    EXPECT_EQ(published, 1) << "one owner handles the theme change once";
    EXPECT_TRUE(model->appearanceWriter().isPending()) << "the unchanged value is written back";
    model->appearanceWriter().flush();
    EXPECT_EQ(defaults().integerValue(Model::appearanceKey()), 2);
    EXPECT_EQ(log.count(coretest::secondaryAction), 1);

    // The new choice is still waiting in its writer while the store says 2. If the theme change
    // read the stored value back over it, light would be lost; it has to survive and be flushed as
    // 1.
    model->setAppColorSchemePreference(AppColorSchemePreference::light);
    platform::NotificationCenter::distributedCenter().post(platform::interfaceThemeChangedNotification);
    EXPECT_EQ(model->appColorSchemePreference(), AppColorSchemePreference::light);
    model->appearanceWriter().flush();
    EXPECT_EQ(defaults().integerValue(Model::appearanceKey()), 1);
}

TEST_F(ModelTest, DisplayedGroupsSkipHiddenAndUnknownAndSortByTitle)
{
    // 300 matches no known group and 0 is hidden, so of three entries only 16 is left.
    defaults().set(Model::displayedEntityGroupsKey(), QByteArray(R"([{"groupRawValue":300,"isDisplayed":true},{"groupRawValue":16,"isDisplayed":true},{"groupRawValue":0,"isDisplayed":false}])"));
    EXPECT_EQ(makeModel()->displayedEntityGroupsSortedByTitle(), QList<EntityGroup>{EntityGroup::nKo});

    // All three entries are known and shown, so only the order is under test here: by title, with
    // Arabic before Basic Latin before Greek and Coptic.
    defaults().set(Model::displayedEntityGroupsKey(), QByteArray(R"([{"groupRawValue":7,"isDisplayed":true},{"groupRawValue":0,"isDisplayed":true},{"groupRawValue":12,"isDisplayed":true}])"));
    EXPECT_EQ(makeModel()->displayedEntityGroupsSortedByTitle(), (QList<EntityGroup>{EntityGroup::arabic, EntityGroup::basicLatin, EntityGroup::greekAndCoptic}));

    testsupport::LogCapture capture;
    // The entry lacks isDisplayed, which makes the whole list undecodable. The model then uses the
    // default list of the current locale and logs one error.
    defaults().set(Model::displayedEntityGroupsKey(), QByteArray(R"([{"groupRawValue":7}])"));
    auto model = makeModel();
    EXPECT_EQ(model->displayedEntityGroups(), EntityGroupVisibility::defaultList(EntityGroupVisibility::currentLocaleIdentifier()));
    EXPECT_EQ(capture.lines("io.glyphary.app.Model", "error").size(), 1);
    EXPECT_EQ(defaults().dataValue(Model::displayedEntityGroupsKey()), QByteArray(R"([{"groupRawValue":7}])")) << "the bad data stays until the next write";

    // An empty array is valid data meaning that no group is shown. It must not be treated like a
    // missing or broken value and replaced by the defaults.
    defaults().set(Model::displayedEntityGroupsKey(), QByteArray("[]"));
    EXPECT_TRUE(makeModel()->displayedEntityGroups().isEmpty());
}

TEST_F(ModelTest, FavouritesAddRemoveWriteAndAskForAReview)
{
    auto model = makeModel();
    NotificationLog log;
    // Favourites have no delayed writer in this test: the cloud store is read straight after the
    // calls, without a flush. Each real addition also asks for a review, which makes two.
    model->setFavorite(QStringLiteral("U+0041"), true);
    model->setFavorite(QStringLiteral("U+1F600"), true);
    EXPECT_EQ(cloud().array(Model::favoriteItemsKey()), (QVariantList{"U+0041", "U+1F600"}));
    EXPECT_EQ(log.count(coretest::considerReview), 2);

    // Removing the key behind the model's back makes any later write visible, because the key
    // would come back. The model still knows U+0041 from memory, so adding it again must leave the
    // key missing.
    cloud().remove(Model::favoriteItemsKey());
    model->setFavorite(QStringLiteral("U+0041"), true);
    EXPECT_FALSE(cloud().array(Model::favoriteItemsKey())) << "adding a favourite twice writes nothing";
    EXPECT_EQ(log.count(coretest::considerReview), 2);

    // The list written here comes from the model's memory, so the key removed above returns with
    // both items although U+0042 was never among them.
    model->setFavorite(QStringLiteral("U+0042"), false);
    EXPECT_EQ(cloud().array(Model::favoriteItemsKey()), (QVariantList{"U+0041", "U+1F600"})) << "removing a non-favourite still writes";
    model->setFavorite(QStringLiteral("U+0041"), false);
    EXPECT_EQ(model->favoriteItems(), QStringList{"U+1F600"});
    EXPECT_EQ(log.count(coretest::considerReview), 2);
    model->setFavorite(std::optional<QString>(), true);
    EXPECT_EQ(model->favoriteItems(), QStringList{"U+1F600"});
}

TEST_F(ModelTest, StoredListsKeepTheirValidElements)
{
    testsupport::LogCapture capture;
    // Each list holds one bad element: the number 5 among the favourites, and U+0042 without a
    // count among the used items. Each is dropped alone and its neighbours stay, while the unknown
    // key "extra" does no harm.
    cloud().set(Model::favoriteItemsKey(), QVariantList{"U+0041", 5, "U+0042"});
    cloud().set(Model::frequentlyUsedItemsKey(), QByteArray(R"([{"joinedUnicodes":"U+0041","count":3},{"joinedUnicodes":"U+0042"},{"count":2,"joinedUnicodes":"U+0043","extra":1}])"));
    auto model = makeModel();
    EXPECT_EQ(model->favoriteItems(), (QStringList{"U+0041", "U+0042"}));
    EXPECT_EQ(model->frequentlyUsedItems(), (QList<FrequentlyUsedItem>{{"U+0041", 3}, {"U+0043", 2}}));
    EXPECT_EQ(capture.lines("io.glyphary.app.FrequentlyUsedItem", "error").size(), 1);
    EXPECT_EQ(capture.lines("io.glyphary.app.Model", "error").size(), 1);

    // Now the whole value is unusable rather than one element, so there is nothing to keep and
    // both lists start empty.
    cloud().set(Model::frequentlyUsedItemsKey(), QByteArray("{broken"));
    cloud().set(Model::favoriteItemsKey(), QStringLiteral("not an array"));
    auto empty = makeModel();
    EXPECT_TRUE(empty->frequentlyUsedItems().isEmpty());
    EXPECT_TRUE(empty->favoriteItems().isEmpty());
}

TEST_F(ModelTest, RecordUseSortsStablyAndAFullListStillLearns)
{
    auto model = makeModel();
    NotificationLog log;
    model->setFrequentlyUsedItems({{"A", 3}, {"B", 2}, {"C", 2}});
    // C rises from 2 to 3 and ties with A. The stable sort leaves A in front because it stood
    // there before, and C passes B.
    model->recordUse(QStringLiteral("C"));
    EXPECT_EQ(model->frequentlyUsedItems(), (QList<FrequentlyUsedItem>{{"A", 3}, {"C", 3}, {"B", 2}}));
    model->recordUse(QStringLiteral("D"));
    EXPECT_EQ(model->frequentlyUsedItems().last(), (FrequentlyUsedItem{"D", 1}));
    EXPECT_EQ(FrequentlyUsedItem::decode(cloud().data(Model::frequentlyUsedItemsKey())), model->frequentlyUsedItems());
    // Fixes the key order of the stored JSON, joinedUnicodes before count; the expected prefix is
    // exactly 33 bytes long.
    EXPECT_EQ(cloud().data(Model::frequentlyUsedItemsKey()).value().left(33), QByteArray(R"([{"joinedUnicodes":"A","count":3})"));

    QList<FrequentlyUsedItem> full;
    // The counts fall by one every ten items, 5 for the first ten, then 4 for the next ten, so the
    // list starts out sorted with ties in it.
    for (int i = 0; i < Model::frequentlyUsedLimit; ++i) full.append({QStringLiteral("E%1").arg(i), 5 - i / 10});
    model->setFrequentlyUsedItems(full);
    // The last item has to make room before the new one is sorted in. If the list were cut after
    // sorting, a newcomer with count 1 would be the one to fall off, and a full list could never
    // take in anything new.
    model->recordUse(QStringLiteral("new"));
    const auto after = model->frequentlyUsedItems();
    ASSERT_EQ(after.size(), Model::frequentlyUsedLimit);
    EXPECT_EQ(after.last(), (FrequentlyUsedItem{"new", 1}));
    EXPECT_EQ(after.mid(0, 31), full.mid(0, 31));

    log.clear();
    // Asking for a review does not depend on whether the item was found, so even this call, which
    // removes nothing, counts once.
    model->removeFromFrequentlyUsed(QStringLiteral("not there"));
    EXPECT_EQ(log.count(coretest::considerReview), 1);
    model->removeFromFrequentlyUsed(QStringLiteral("new"));
    EXPECT_EQ(model->frequentlyUsedItems().size(), Model::frequentlyUsedLimit - 1);
}

TEST_F(ModelTest, ABurstOfCopiesRecordsOnlyTheLast)
{
    auto model = makeModel();
    model->frequentlyUsedItemsQueuer().queue([m = model.get()] { m->recordUse(QStringLiteral("first")); });
    // A newly queued job takes the place of the one still waiting, so the flush runs this one only
    // and "first" is never counted.
    model->frequentlyUsedItemsQueuer().queue([m = model.get()] { m->recordUse(QStringLiteral("second")); });
    model->frequentlyUsedItemsQueuer().flush();
    EXPECT_EQ(model->frequentlyUsedItems(), (QList<FrequentlyUsedItem>{{"second", 1}}));
}

// Another process writes the settings file: once the store has re-read it, the
// model publishes the new values through their own signals (a setting this
// process changed and has not written yet keeps its newer value).
TEST_F(ModelTest, SettingsFollowAWriteOfAnotherProcess)
{
    auto model = makeModel();
    QSignalSpy counts(model.get(), &Model::groupListShowsItemCountChanged);
    QSignalSpy appearance(model.get(), &Model::appColorSchemePreferenceChanged);
    // Left unflushed on purpose: the model now holds a newer mode than the one the file is about
    // to get.
    model->setGlyphPreviewMode(Model::GlyphPreviewMode::threeDimensional);
    {
        // A second object on the same path plays the other process. The block ends it before the
        // store reads the file again.
        platform::KeyValueFile other(defaults().path());
        other.setValue(Model::groupListShowsItemCountKey(), false);
        other.setValue(Model::appearanceKey(), qint64(2));
        other.setValue(Model::glyphPreviewModeKey(), qint64(0));
    }
    // The model must have taken over the new values by the time this call returns, as the checks
    // follow without running an event loop.
    defaults().synchronize();
    EXPECT_FALSE(model->groupListShowsItemCount());
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(model->appColorSchemePreference(), AppColorSchemePreference::dark);
    EXPECT_EQ(appearance.count(), 1);
    EXPECT_EQ(model->glyphPreviewMode(), Model::GlyphPreviewMode::threeDimensional) << "the pending change is newer";
    // The write that was pending all along still goes out and replaces the 0 of the other process
    // with 1.
    model->glyphPreviewModeWriter().flush();
    EXPECT_EQ(defaults().integerValue(Model::glyphPreviewModeKey()), 1);
}
