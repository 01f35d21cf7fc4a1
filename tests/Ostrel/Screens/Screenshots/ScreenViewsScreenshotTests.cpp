// The settings list and the arrangement preview of two displays given as
// records, shown in a real window on the X server and photographed from it.
#include "Ostrel/Screens/ScreenDeviceConfigCell.h"
#include "Ostrel/Screens/ScreenDeviceConfigList.h"
#include "Ostrel/Screens/ScreenDeviceConfigTile.h"
#include "Ostrel/Screens/ScreenDeviceConfigTileButton.h"
#include "Ostrel/Screens/ScreenDevicesArrangementPreview.h"
#include "Ostrel/Screens/ScreenDevicesHelperModel.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/AppColors.h"
#include "Platform/UserDefaults.h"

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
QImage photograph(QWidget& window, const QString& name)
{
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    const QString folder = QStringLiteral(GLYPHARY_BINARY_DIR "/test-screenshots");
    QDir().mkpath(folder);
    shot.save(folder + u'/' + name + QStringLiteral(".png"));
    return shot.toImage();
}

bool near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance && std::abs(a.blue() - b.blue()) <= tolerance;
}
} // namespace

TEST(ScreenViewsScreenshot, ListAndPreviewOfTwoDisplays)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    Animator::TestMode still;
    auto* store = platform::UserDefaults::suite("io.glyphary.screens-screenshot");
    ScreenDevicesHelperModel model({ScreenDevice("SHOT-A", "Built-in Panel", QRectF(0, 0, 1440, 900), 34, 70),
                                       ScreenDevice("SHOT-B", "DELL U2720Q", QRectF(-1920, -200, 1920, 1080), 34, 0)},
        *store);
    model.setScreenDeviceConfigs({{"SHOT-A", true, ScreenDeviceConfig::Placement::topTrailing, ScreenDeviceConfig::EdgeDistance::small},
        {"SHOT-B", false, ScreenDeviceConfig::Placement::bottomLeading, ScreenDeviceConfig::EdgeDistance::tiny}});

    QWidget window;
    window.setWindowTitle("Displays");
    auto* column = new QVBoxLayout(&window);
    auto* preview = new ScreenDevicesArrangementPreview(&model, MultiShape(MultiShape::MultiShapeType::roundedRectangle), QSizeF(240, 150));
    preview->setMenuBarThickness(32);
    preview->setFixedSize(560, 240);
    column->addWidget(preview);
    auto* list = new ScreenDeviceConfigList(&model);
    column->addWidget(list);
    window.resize(600, 560);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100); // the compositor-free server paints on the next pass

    const QImage shot = photograph(window, "screen-views-two-displays");
    ASSERT_FALSE(shot.isNull());
    const qreal dpr = shot.devicePixelRatio();
    // Each tile's desktop colour shows at its left edge's middle, below the pattern's lines.
    for (const QString id : {"SHOT-A", "SHOT-B"}) {
        ScreenDeviceConfigTile* tile = preview->tile(id);
        ASSERT_TRUE(tile) << id.toStdString();
        const QColor background = Color::asset("settingsDeviceConfigTileBackground").resolve(tile);
        const QPoint inside = tile->mapTo(&window, QPoint(4, tile->height() / 2 + 3));
        bool found = false;
        for (int dx = 0; dx < 8 && !found; ++dx)
            found = near(shot.pixelColor(QPoint(inside.x() + dx, inside.y()) * dpr), background);
        EXPECT_TRUE(found) << id.toStdString() << " shows its desktop";
    }
    // The selected button of the primary display is drawn in the accent colour; the other display has none.
    auto* selected = preview->tile("SHOT-A")->button(ScreenDeviceConfig::Placement::topTrailing);
    const QColor accent = colors::accentColorExcludingGraphite().resolve(selected);
    const QPoint centre = selected->mapTo(&window, selected->rect().center());
    EXPECT_TRUE(near(shot.pixelColor(centre * dpr), accent, 40)) << shot.pixelColor(centre * dpr).name().toStdString();
    // The list shows two rows under the preview.
    EXPECT_EQ(list->cells().size(), 2);

    // The pointer over the other display's tile fades its buttons in; a click there switches its content on.
    ScreenDeviceConfigTile* other = preview->tile("SHOT-B");
    auto* corner = other->button(ScreenDeviceConfig::Placement::bottomTrailing);
    const QPoint cornerCentre = corner->mapTo(&window, corner->rect().center());
    const QColor hidden = shot.pixelColor(cornerCentre * dpr);
    QCursor::setPos(other->mapToGlobal(other->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hovering(); })) << "the pointer entered the tile";
    QTest::qWait(150);
    const QImage hovered = photograph(window, "screen-views-two-displays-hover");
    EXPECT_NE(hovered.pixelColor(cornerCentre * dpr), hidden) << "the buttons show under the pointer";
    QTest::mouseClick(corner, Qt::LeftButton, {}, corner->rect().center());
    EXPECT_TRUE(model.screenDeviceConfigs().at(1).displaysContents);
    EXPECT_EQ(model.screenDeviceConfigs().at(1).placement, ScreenDeviceConfig::Placement::bottomTrailing);
    EXPECT_TRUE(list->cells().at(1)->checkBox()->isChecked()) << "the list follows the tile";
}
