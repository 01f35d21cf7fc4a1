// Every declared setting of the application, the framework and the sound package,
// in one table: its key and delay as existing settings files hold them, a change
// written at quit (before its delay), and the value a later start reads back.
#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/Model.h"
#include "Glyphary/Core/Storage.h"
#include "Glyphary/Inspector/EntityItem3DSceneManager.h"
#include "Glyphary/Inspector/MacFontPickerCoordinator.h"
#include "Ostrel/Foundation/AppColorSchemePreference.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Panels/MacGridItemSizeVC.h"
#include "Ostrel/Windows/HotKeyHelperModel.h"
#include "Platform/AnalyticsClient.h"
#include "Platform/KeyValueFile.h"
#include "Platform/Setting.h"
#include "Virelo/SoundEffect.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using glyphary::Model;

namespace {
// One line of the table. The check is type-erased behind a std::function, so settings with
// different value types can sit in one list.
struct Row {
    std::string key;
    std::chrono::milliseconds delay;
    std::function<void()> check;
};

// Builds a row whose check runs a whole life cycle: set a changed value, quit, read the file,
// start again. The check keeps the declaration by reference, so the declaration has to outlive the
// row; the changed value is copied in.
template <typename T>
Row row(const platform::SettingDeclaration<T>& declaration, T changed)
{
    return {declaration.keyText().toStdString(), declaration.delay, [&declaration, changed] {
        auto& store = platform::UserDefaults::standard();
        // Cleared first as well as last: a failed ASSERT below returns from the lambda before the
        // final clear, and the next row must still start from defaults.
        store.clear();
        {
            platform::Setting<T> setting(declaration);
            // If the two were equal, the later reads would pass on the default alone, even with
            // nothing written.
            ASSERT_FALSE(setting.value() == changed) << "the changed value differs from the default";
            setting.set(changed);
            // A delay of 0ms leaves nothing waiting after set, while 500ms or 1000ms leaves the
            // write pending until the quit below.
            EXPECT_EQ(setting.isPending(), declaration.delay > 0ms);
            // Raises the quit signal by name without ending the test program. The direct call runs
            // directly connected slots before it returns, so the pending state can be checked on
            // the next line.
            ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
            EXPECT_FALSE(setting.isPending());
        }
        // Opened anew from the path after the setting has gone out of scope, so the value comes
        // from the file and not from a live object.
        const QVariant onDisk = platform::KeyValueFile(store.path()).value(declaration.keyText());
        EXPECT_EQ(declaration.decoded(onDisk), std::optional<T>(changed)) << "the file a later start reads holds the change";
        // A second Setting on the same declaration plays the part of the next start.
        EXPECT_TRUE(platform::Setting<T>(declaration).value() == changed);
        store.clear();
    }};
}
} // namespace

// The keys and delays are spelled out by hand and compared with the declarations, so renaming a
// key or changing a delay in the code fails here instead of orphaning values in existing files.
TEST(DeclaredSettings, EachKeepsItsKeyAndDelayAndIsWrittenAtQuit)
{
    using Switch = glyphary::DisplayedEntityValuesModel::Switch;
    using glyphary::EntityItem3DSceneManager;
    using glyphary::MacFontPickerCoordinator;
    using ostrel::HotKeyHelperModel;
    // Matched with the rows by position: a new setting needs an entry at the same index in both
    // lists.
    QList<std::pair<std::string, std::chrono::milliseconds>> expected = {
        {"app.appearance", 1000ms}, {"app.reduce.visual.noise", 1000ms}, {"displayed.entity.groups", 500ms},
        {"group.list.shows.item.count", 1000ms}, {"inspector.shows.glyph.metrics", 0ms}, {"inspector.glyph.preview.mode", 1000ms},
        {"app.3d.editor.extrusion.depth", 1000ms}, {"app.3d.editor.color", 1000ms}, {"app.3d.editor.selected.font.family", 1000ms},
        {"app.3d.editor.selected.font.family.member", 1000ms}, {"app.mac.selected.group", 0ms}, {"grid.item.size", 0ms},
        {"hotKeyModifierShift", 500ms}, {"hotKeyModifierControl", 500ms}, {"hotKeyModifierOption", 500ms},
        {"hotKeyModifierCommand", 500ms}, {"hotKeyCharacter", 500ms}, {"app.sound.effects", 1000ms},
        {"com.apple.sound.uiaudio.enabled", 0ms}, {"sqlCopiedFromBundle", 0ms}, {"NSShowNonLocalizedStrings", 0ms},
        {"analytics.endpoint", 0ms},
    };
    // These follow the 22 entries above in the order allSwitches() must give, which makes 32 in
    // all.
    for (const char* key : {"entity.displays.symbol", "entity.displays.unicodes", "entity.displays.decimals", "entity.displays.htmlhexs",
             "entity.displays.htmldecimals", "entity.displays.htmlnames", "entity.displays.swifts", "entity.displays.utf8",
             "entity.displays.utf16", "entity.displays.utf32"})
        expected.append({key, 500ms});

    const glyphary::UniversalFontFamilyMember bold{"Noto Sans", "NotoSans-Bold", "Bold", 200, 2};
    // T is deduced from both arguments, so a setting declared with an optional type needs its
    // value wrapped in std::optional too.
    QList<Row> rows = {
        row(ostrel::appAppearanceSetting, std::optional(ostrel::AppColorSchemePreference::dark)),
        row(ostrel::appReduceVisualNoiseSetting, std::optional(true)),
        row(Model::displayedEntityGroupsSetting, std::optional(QList<glyphary::EntityGroupVisibility>{{11, true}, {0, false}})),
        row(Model::groupListShowsItemCountSetting, false),
        row(Model::inspectorShowsGlyphMetricsSetting, false),
        row(Model::glyphPreviewModeSetting, Model::GlyphPreviewMode::threeDimensional),
        row(EntityItem3DSceneManager::depthSetting, 2.5),
        row(EntityItem3DSceneManager::colorSetting, QColor(0x12, 0x34, 0x56)),
        row(MacFontPickerCoordinator::familySetting, std::optional<QString>(QStringLiteral("Noto Sans"))),
        row(MacFontPickerCoordinator::memberSetting, std::optional(bold)),
        row(glyphary::MacNavigationVC::selectedGroupSetting, std::optional(-2)),
        row(ostrel::gridItemSizeSetting, std::optional(ostrel::GridItemSizeClass::extraLarge)),
        row(HotKeyHelperModel::shiftKeySetting, true),
        row(HotKeyHelperModel::controlKeySetting, true),
        row(HotKeyHelperModel::optionKeySetting, true),
        row(HotKeyHelperModel::commandKeySetting, true),
        row(HotKeyHelperModel::characterSetting, QStringLiteral("F12")),
        row(virelo::soundEffectsSetting, std::optional(false)),
        row(virelo::systemInterfaceSoundSetting, std::optional(false)),
        row(glyphary::Storage::copyDateSetting, std::optional(QDateTime(QDate(2023, 7, 1), QTime(0, 0), QTimeZone::utc()))),
        row(ostrel::Corvale::showNonLocalizedStringsSetting, true),
        row(platform::AnalyticsClient::endpointSetting, std::optional<QString>(QStringLiteral("https://example.invalid/signals"))),
    };
    // Negating the default gives a differing value whichever way a switch starts out.
    for (Switch which : glyphary::DisplayedEntityValuesModel::allSwitches())
        rows.append(row(glyphary::DisplayedEntityValuesModel::declaration(which), !glyphary::DisplayedEntityValuesModel::defaultValue(which)));

    // Has to stop the test on a mismatch, because the loop indexes the expected list with the row
    // number.
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The checks share the same lines for every row, so the key in the trace is what tells
        // which setting failed.
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(rows[i].key, expected[i].first);
        EXPECT_EQ(rows[i].delay, expected[i].second);
        rows[i].check();
    }
}
