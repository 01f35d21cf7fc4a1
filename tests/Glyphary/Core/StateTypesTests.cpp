/*
 * Checks the small types that hold the model's state: the visibility list of entity groups, the
 * switches for displayed values and the frequently used items. The group tests go from a locale
 * identifier to its region, on to a default list and through the JSON form. The switch tests read
 * and write the shared user defaults and therefore need a fixture that resets the stores, while
 * the others work on plain values and need none.
 */
#include "Glyphary/Core/FrequentlyUsedItem.h"
#include "CoreTestSupport.h"
#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/EntityGroupVisibility.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace glyphary;
using Switch = DisplayedEntityValuesModel::Switch;

TEST(EntityGroupVisibility, RegionalDefaultLists)
{
    // The size is the length of the default list. Locales that name no region, such as "de",
    // "POSIX" or an empty one, get an empty list.
    struct Case { const char* locale; int size; };
    const Case cases[] = {{"de_DE.UTF-8", 24}, {"ja_JP.UTF-8", 29}, {"he_IL", 19}, {"fr_CA.UTF-8@euro", 21}, {"el_GR", 20},
        {"it_IT", 19}, {"tr_TR", 20}, {"en_US", 24}, {"de", 0}, {"C.UTF-8", 0}, {"POSIX", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(EntityGroupVisibility::defaultList(c.locale).size(), c.size) << c.locale;
    const auto list = EntityGroupVisibility::defaultList("de_DE.UTF-8");
    EXPECT_EQ(list.first(), (EntityGroupVisibility{74, true}));
    EXPECT_EQ(list.last(), (EntityGroupVisibility{93, true}));
    EXPECT_EQ(EntityGroupVisibility::encode({list.first()}), QByteArray(R"([{"groupRawValue":74,"isDisplayed":true}])"));
}

TEST(EntityGroupVisibility, TheRegionIsReadFromTheLocaleIdentifier)
{
    // A region is found after a language of two or three letters and a "_" or "-". It is two
    // letters, returned in upper case, or three digits, so "en_us" gives US and "es-419" gives
    // 419, but "de_12" gives nothing. Text from "." or "@" on is ignored, whereas a further part
    // as in "de_DE_x" makes the whole identifier fail.
    struct Case { const char* locale; std::optional<QString> region; };
    const Case cases[] = {{"de_DE.UTF-8", "DE"}, {"en_us", "US"}, {"es-419", "419"}, {"fr_CA@euro", "CA"}, {"ast_ES.UTF-8", "ES"},
        {"de", std::nullopt}, {"d_DE", std::nullopt}, {"deut_DE", std::nullopt}, {"de_DEU", std::nullopt}, {"de_D", std::nullopt},
        {"de_12", std::nullopt}, {"de_DE_x", std::nullopt}, {"de DE", std::nullopt}, {"C.UTF-8", std::nullopt}, {"", std::nullopt},
        {"de_DE.", "DE"}, {"1e_DE", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(EntityGroupVisibility::region(c.locale), c.region) << c.locale;
}

TEST(EntityGroupVisibility, DecodingIsStrictAboutEveryEntry)
{
    // Key order and unknown keys do not matter, and a negative number is accepted because decoding
    // does not check that the group exists.
    EXPECT_EQ(EntityGroupVisibility::decode(R"([{"isDisplayed":false,"groupRawValue":-4,"x":1}])"), (QList<EntityGroupVisibility>{{-4, false}}));
    EXPECT_EQ(EntityGroupVisibility::decode("[]"), QList<EntityGroupVisibility>{});
    // One bad entry rejects the whole list and sets an error text. 2147483648 is one more than a
    // 32-bit int can hold, and neither 1.5, the text "1" nor a 1 in place of a bool is converted.
    for (const QByteArray& bad : {QByteArray(R"([{"groupRawValue":1}])"), QByteArray(R"([{"groupRawValue":2147483648,"isDisplayed":true}])"),
             QByteArray(R"([{"groupRawValue":1.5,"isDisplayed":true}])"), QByteArray(R"([{"groupRawValue":"1","isDisplayed":true}])"),
             QByteArray(R"([{"groupRawValue":1,"isDisplayed":1}])"), QByteArray(R"({"a":1})"), QByteArray("nope"), QByteArray("[1]")}) {
        QString error;
        EXPECT_FALSE(EntityGroupVisibility::decode(bad, &error)) << bad.constData();
        EXPECT_FALSE(error.isEmpty());
    }
}

class DisplayedValues : public ::testing::Test {
protected:
    void SetUp() override { coretest::resetStores(); }
    void TearDown() override { coretest::resetStores(); }
};

TEST_F(DisplayedValues, DefaultsKeysAndWrongTypes)
{
    // The text "false" is not a bool, so this switch keeps its default of true. The real bool
    // stored for utf16 is taken over.
    platform::UserDefaults::standard().set("entity.displays.htmlnames", QStringLiteral("false"));
    platform::UserDefaults::standard().set("entity.displays.utf16", true);
    DisplayedEntityValuesModel model;
    const QStringList keys{"entity.displays.symbol", "entity.displays.unicodes", "entity.displays.decimals", "entity.displays.htmlhexs",
        "entity.displays.htmldecimals", "entity.displays.htmlnames", "entity.displays.swifts", "entity.displays.utf8",
        "entity.displays.utf16", "entity.displays.utf32"};
    const QList<bool> values{true, true, true, true, true, true, true, false, true, false};
    // Keys and values are looked up by the number of the switch, so both lists must follow the
    // order of the enum.
    for (int i = 0; i < DisplayedEntityValuesModel::switchCount; ++i) {
        EXPECT_EQ(DisplayedEntityValuesModel::key(Switch(i)), keys[i]);
        EXPECT_EQ(model.value(Switch(i)), values[i]) << keys[i].toStdString();
    }
}

TEST_F(DisplayedValues, EachSwitchHasItsOwnWriter)
{
    DisplayedEntityValuesModel model;
    EXPECT_EQ(testsupport::propertiesWithoutOwnNotify(model), QStringList{});
    QList<bool> published;
    QObject::connect(&model, &DisplayedEntityValuesModel::displaysUTF8EncodingsChanged, [&](bool on) { published << on; });
    coretest::NotificationLog log;
    model.setValue(Switch::displaysUTF8Encodings, true);
    // Both changes are published at once as true and false, but the writer stores only the last.
    // The symbol switch changed next must neither cancel this write nor fire this signal.
    model.setValue(Switch::displaysUTF8Encodings, false);
    model.setValue(Switch::displaysSymbol, false);
    EXPECT_TRUE(model.writer(Switch::displaysUTF8Encodings).isPending());
    EXPECT_EQ(model.writer(Switch::displaysUTF8Encodings).delay(), std::chrono::milliseconds(500));
    model.writer(Switch::displaysUTF8Encodings).flush();
    model.writer(Switch::displaysSymbol).flush();
    EXPECT_EQ(platform::UserDefaults::standard().boolValue("entity.displays.utf8"), false);
    EXPECT_EQ(platform::UserDefaults::standard().boolValue("entity.displays.symbol"), false);
    EXPECT_EQ(log.count(coretest::secondaryAction), 2);
    EXPECT_EQ(published, (QList<bool>{true, false})) << "only the switch's own signal";
    EXPECT_TRUE(model.property("displaysSymbol").isValid());
    EXPECT_FALSE(model.property("displaysSymbol").toBool());
}

TEST(FrequentlyUsedItem, AnElementItsEncoderCannotWriteIsLeftOutAndAMarkIsKept)
{
    using glyphary::FrequentlyUsedItem;
    const QByteArray stored = "[{\"joinedUnicodes\":\"\\ud800\",\"count\":1},{\"joinedUnicodes\":\"\xEF\xBB\xBF\",\"count\":2},"
                              "{\"joinedUnicodes\":\"\\ufeffA\",\"count\":3}]";
    const auto decoded = FrequentlyUsedItem::decode(stored);
    const QList<FrequentlyUsedItem> expected{{QString(QChar(0xFEFF)), 2}, {QString(QChar(0xFEFF)) + "A", 3}};
    EXPECT_EQ(decoded, expected);
    const auto encoded = FrequentlyUsedItem::encode(expected);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(FrequentlyUsedItem::decode(*encoded), expected);
}
