/*
 * Drives the settings list, the tile, its buttons and the arrangement preview with synthetic
 * clicks and keys, against a real model with a defaults suite of its own. An edit goes from a
 * widget into ScreenDevicesHelperModel, which posts its notification and brings the widgets up to
 * date, so the tests look at both ends: the stored setting and what is shown. Widgets are shown
 * before they are used, because focus and layout depend on it. NotificationCount is created after
 * the setup, so it counts only the edits made by the test.
 */
#include "Ostrel/Screens/ScreenDeviceConfigCell.h"
#include "Ostrel/Screens/ScreenDeviceConfigList.h"
#include "Ostrel/Screens/ScreenDeviceConfigTile.h"
#include "Ostrel/Screens/ScreenDeviceConfigTileButton.h"
#include "Ostrel/Screens/ScreenDevicesArrangementPreview.h"
#include "Ostrel/Style/Animator.h"
#include "ScreenFixtures.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace screenfixtures;
using Placement = ScreenDeviceConfig::Placement;
using EdgeDistance = ScreenDeviceConfig::EdgeDistance;

namespace {
void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
// Returns a copy of the setting as it is now, so it has to be called again after each edit.
ScreenDeviceConfig configOf(const ScreenDevicesHelperModel& model, const QString& id)
{
    for (const auto& c : model.screenDeviceConfigs())
        if (c.uuidString == id) return c;
    // A display without a setting gives a default config here, not a test failure: placement
    // topCenter and distance verySmall, as in any fresh one.
    return {};
}
} // namespace

TEST(ScreenDeviceConfigList, OneRowPerDisplayInModelOrder)
{
    ScreenDevicesHelperModel model(twoDisplays() << display("CCCC", "Projector", QRectF(1440, 0, 800, 600)), freshStore());
    // Replaces the whole list, so leaving the projector out removes its setting while the display
    // itself stays in the model.
    model.setScreenDeviceConfigs({configOf(model, "AAAA"), configOf(model, "BBBB")}); // the projector has none
    ScreenDeviceConfigList list(&model);
    list.resize(560, ScreenDeviceConfigList::fixedHeight);
    list.show();
    ASSERT_EQ(list.cells().size(), 3);
    EXPECT_EQ(list.cells().at(0)->screenDevice().screenIdentifier, "AAAA");
    EXPECT_EQ(list.cells().at(1)->screenDevice().screenIdentifier, "BBBB");
    EXPECT_EQ(list.height(), 264);
    // A display without a setting shows its name alone.
    ScreenDeviceConfigCell* projector = list.cells().at(2);
    EXPECT_EQ(projector->checkBox(), nullptr);
    EXPECT_EQ(projector->placementPicker(), nullptr);
    ASSERT_TRUE(projector->nameLabel());
    EXPECT_EQ(projector->nameLabel()->text(), "Projector");
    // Names for screen readers.
    EXPECT_EQ(list.cells().at(1)->checkBox()->accessibleName(), "Show content on DELL U2720Q");
    EXPECT_EQ(list.cells().at(1)->placementPicker()->accessibleName(), "DELL U2720Q: Position");
    // The spacing menu: no spacing, a separator, then the seven distances.
    QComboBox* spacing = list.cells().at(0)->edgeDistancePicker();
    // One entry for no spacing, one separator and seven distances make 9. The separator takes
    // index 1, so from there on an entry's index is one more than its position among the
    // distances.
    ASSERT_EQ(spacing->count(), 9);
    // QComboBox marks the separators it inserts with this text in this role.
    EXPECT_EQ(spacing->itemData(1, Qt::AccessibleDescriptionRole).toString(), "separator");
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8}) EXPECT_NE(spacing->itemData(i, Qt::AccessibleDescriptionRole).toString(), "separator") << i;
}

TEST(ScreenDeviceConfigList, EditsGoThroughTheModelOnceEach)
{
    // The store is kept at hand because the test later reads the bytes the model wrote.
    auto& store = freshStore();
    ScreenDevicesHelperModel model(twoDisplays(), store);
    ScreenDeviceConfigList list(&model);
    list.resize(560, ScreenDeviceConfigList::fixedHeight);
    list.show();
    NotificationCount posted;
    ScreenDeviceConfigCell* cell = list.cells().at(1);
    auto* nameButton = cell->nameButton();
    // Reads the effect afresh on each call, so the same lambda serves before and after the click.
    // The cast relies on the button carrying a QGraphicsOpacityEffect.
    auto opacity = [&] { return static_cast<QGraphicsOpacityEffect*>(nameButton->graphicsEffect())->opacity(); };
    EXPECT_EQ(opacity(), 1.0);

    // Pressing the name switches the content off: check box, opacity and pickers follow.
    click(nameButton);
    EXPECT_EQ(posted.count, 1);
    EXPECT_FALSE(configOf(model, "BBBB").displaysContents);
    EXPECT_FALSE(cell->checkBox()->isChecked());
    EXPECT_DOUBLE_EQ(opacity(), 0.7);
    EXPECT_FALSE(cell->placementPicker()->isEnabled());
    EXPECT_FALSE(cell->edgeDistancePicker()->isEnabled());
    // The check box must stay usable while the pickers are off, or the display could not be
    // switched on again from here.
    EXPECT_TRUE(cell->checkBox()->isEnabled());
    EXPECT_EQ(cell->placementPicker()->currentText(), "Top Center") << "a disabled picker still shows the setting";
    // The same pointer means the edit did not rebuild the row. A rebuild would take away the focus
    // and leave the widget pointers held in this test dangling.
    EXPECT_EQ(list.cells().at(1), cell) << "rows are updated in place";

    // The check box switches it back on, from the keyboard.
    cell->checkBox()->setFocus();
    QTest::keyClick(cell->checkBox(), Qt::Key_Space);
    EXPECT_EQ(posted.count, 2);
    EXPECT_TRUE(configOf(model, "BBBB").displaysContents);
    EXPECT_TRUE(cell->placementPicker()->isEnabled());

    // Choosing the last position stores raw value 8 for that display, once.
    QTest::keyClick(cell->placementPicker(), Qt::Key_End);
    EXPECT_EQ(posted.count, 3);
    EXPECT_EQ(configOf(model, "BBBB").placement, Placement::bottomTrailing);
    // The keys are written in alphabetical order, which puts placement directly before uuidString
    // and lets one fragment tie the value to its display.
    EXPECT_TRUE(store.dataValue("screenKeyConfigs")->contains(R"("placement":8,"uuidString":"BBBB")"));
    QTest::keyClick(cell->edgeDistancePicker(), Qt::Key_End);
    EXPECT_EQ(configOf(model, "BBBB").edgeDistance, EdgeDistance::veryLarge);
    EXPECT_EQ(configOf(model, "AAAA"), ScreenDevicesHelperModel::defaultConfig("AAAA")) << "the other display is untouched";

    // A setting that is gone when the user clicks: nothing is written, nothing breaks.
    ScreenDeviceConfigCell* first = list.cells().at(0);
    // With the model's Qt signals blocked, the list does not hear that the setting is gone and
    // keeps its old row, which is the state a late click would meet.
    QSignalBlocker quiet(&model);
    model.setScreenDeviceConfigs({configOf(model, "BBBB")});
    // Taken after the replacement, so that only the click can change the count.
    const int before = posted.count;
    click(first->checkBox());
    EXPECT_EQ(posted.count, before);
    EXPECT_EQ(model.screenDeviceConfigs().size(), 1);
}

TEST(ScreenDeviceConfigTileButton, ClicksSwitchAndMoveTheContent)
{
    // Stays in scope to the end of the test, since opacities are read straight after each change
    // without waiting for a fade.
    Animator::TestMode still;
    ScreenDevicesHelperModel model(twoDisplays(), freshStore());
    ScreenDeviceConfigTile tile(&model, twoDisplays().at(0), MultiShape(MultiShape::MultiShapeType::roundedRectangle), QSizeF(200, 120));
    tile.setMenuBarThickness(25);
    tile.resize(360, 225);
    tile.show();
    NotificationCount posted;
    auto* topCenter = tile.button(Placement::topCenter);
    auto* bottomLeading = tile.button(Placement::bottomLeading);
    // A fresh setting stands at topCenter, so that button starts out selected.
    EXPECT_TRUE(topCenter->isSelected());
    EXPECT_TRUE(topCenter->isChecked()) << "screen readers hear the selection";
    EXPECT_EQ(topCenter->labelOpacity(), 1.0);
    EXPECT_EQ(bottomLeading->labelOpacity(), 0.0) << "hidden while the pointer is outside the tile";
    EXPECT_EQ(bottomLeading->accessibleName(), "Bottom Left");
    EXPECT_EQ(bottomLeading->toolTip(), "Bottom Left");

    // Another placement: the content moves there (two changes), edge distance unchanged.
    click(bottomLeading);
    EXPECT_EQ(posted.count, 2);
    EXPECT_EQ(configOf(model, "AAAA").placement, Placement::bottomLeading);
    EXPECT_TRUE(bottomLeading->isSelected());
    EXPECT_FALSE(topCenter->isSelected());
    EXPECT_EQ(configOf(model, "AAAA").edgeDistance, EdgeDistance::verySmall);

    // The selected one switches the content off; no button stays selected.
    click(bottomLeading);
    EXPECT_FALSE(configOf(model, "AAAA").displaysContents);
    for (auto p : ScreenDeviceConfig::allPlacements()) EXPECT_FALSE(tile.button(p)->isSelected());

    // A button of a display that is off switches it on there, even at the stored placement.
    model.updateConfig("AAAA", [](ScreenDeviceConfig& c) { c.placement = Placement::centerTrailing; });
    QTest::keyClick(tile.button(Placement::centerTrailing), Qt::Key_Space);
    EXPECT_TRUE(configOf(model, "AAAA").displaysContents);
    EXPECT_EQ(configOf(model, "AAAA").placement, Placement::centerTrailing);
    EXPECT_EQ(configOf(model, "BBBB"), ScreenDevicesHelperModel::defaultConfig("BBBB"));
}

TEST(ScreenDeviceConfigTile, ButtonsStandWhereTheLayoutSaysAndShowWithTheKeyboard)
{
    Animator::TestMode still;
    ScreenDevicesHelperModel model(twoDisplays(), freshStore());
    ScreenDeviceConfigTile tile(&model, twoDisplays().at(0), MultiShape(MultiShape::MultiShapeType::roundedRectangle), QSizeF(200, 120));
    tile.setMenuBarThickness(25);
    // The tile keeps a border of 1 on each side, so 362 x 227 leaves a content of 360 x 225, a
    // quarter of 1440 x 900.
    tile.resize(362, 227);
    tile.show();
    const ScreenDeviceTileGeometry g = tile.geometryForContent();
    EXPECT_EQ(g.content, QSizeF(360, 225));
    for (auto p : ScreenDeviceConfig::allPlacements()) {
        // The layout counts from the content's corner and the widget from its own, hence the shift
        // by 1. Widget geometry is in whole pixels, so the centres may differ by up to 1 in total.
        const QRectF expected = g.button(p).translated(1, 1).adjusted(-2, -2, 2, 2);
        EXPECT_LE((QRectF(tile.button(p)->geometry()).center() - expected.center()).manhattanLength(), 1.0) << ScreenDeviceConfig::rawValue(p);
    }
    // Focus in the tile shows every button, as the pointer does.
    EXPECT_FALSE(tile.hovering());
    tile.button(Placement::topLeading)->setFocus();
    // Polled, because Qt delivers focus only once the window is active, which can come after
    // setFocus returns.
    EXPECT_TRUE(testsupport::waitUntil([&] { return tile.hovering(); }));
    EXPECT_EQ(tile.button(Placement::bottomTrailing)->labelOpacity(), 1.0);
    // Changing the edge distance moves the buttons in.
    const QRect before = tile.button(Placement::topLeading)->geometry();
    // At scale 0.25 the inset grows from 16 x 0.25 = 4 to 168 x 0.25 = 42, and the buttons move
    // without the tile being resized.
    model.updateConfig("AAAA", [](ScreenDeviceConfig& c) { c.edgeDistance = EdgeDistance::veryLarge; });
    EXPECT_GT(tile.button(Placement::topLeading)->geometry().x(), before.x());
}

TEST(ScreenDevicesArrangementPreview, TilesFollowTheModel)
{
    Animator::TestMode still;
    ScreenDevicesHelperModel model(twoDisplays(), freshStore());
    ScreenDevicesArrangementPreview preview(&model, MultiShape(MultiShape::MultiShapeType::roundedRectangle), QSizeF(200, 120));
    // This size gives the two displays the scale 0.2, so 1440 x 900 becomes 288 x 180 and 1920 x
    // 1080 becomes 384 x 216.
    preview.resize(672, 220);
    preview.show();
    ASSERT_EQ(preview.tiles().size(), 2);
    EXPECT_EQ(preview.tile("AAAA")->geometry(), QRect(384, 0, 288, 180));
    EXPECT_EQ(preview.tile("BBBB")->geometry(), QRect(0, 4, 384, 216));
    ScreenDeviceConfigTile* kept = preview.tile("AAAA");

    // A display without a setting leaves an empty space.
    model.setScreenDeviceConfigs({configOf(model, "AAAA")});
    EXPECT_EQ(preview.tiles().size(), 1);
    EXPECT_EQ(preview.tile("BBBB"), nullptr);
    EXPECT_EQ(preview.tile("AAAA"), kept) << "tiles are kept in place";
    // Had the extent shrunk to the primary display alone, its tile would have grown to 352 x 220.
    EXPECT_EQ(preview.tile("AAAA")->geometry(), QRect(384, 0, 288, 180)) << "the arrangement still counts the other display";

    // No displays, or one of zero size: nothing is drawn and nothing divides by zero.
    model.setScreenDevices({});
    EXPECT_TRUE(preview.tiles().isEmpty());
    // The new display gets a setting and so a tile, but there is no frame to give it, so the tile
    // exists hidden.
    model.setScreenDevices({display("ZERO", "Zero", QRectF(0, 0, 0, 0))});
    ASSERT_EQ(preview.tiles().size(), 1);
    EXPECT_FALSE(preview.tiles().at(0)->isVisible());
    // Paints at once instead of at the next event loop pass, so the zero extent goes through the
    // paint code within the test.
    preview.repaint();
}
