/*
 * Drives the colour well through its shared panel as a user would, by click, by keyboard and by
 * picking colours. A pick travels from the panel to the well at once, and from there to
 * selectedColor and its signal in a later turn of the event loop, which is why the tests look both
 * before and after events are processed. The panel serves one well at a time, so activating
 * another well takes it over. Tests that open the panel close it at the end, since it is shared by
 * the whole process.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/ColorWellRepresentable.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;

namespace {
// The centre is well inside the widget whatever its size, and the mouse events are delivered
// before the call returns.
void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
} // namespace

TEST(ColorWell, APickedColourReachesTheBindingAfterTheCurrentTurn)
{
    ColorWellRepresentable well(QStringLiteral("Tint"), QColor(Qt::blue), false);
    well.resize(well.sizeHint());
    well.show();
    EXPECT_EQ(well.accessibleName(), "Tint");
    EXPECT_EQ(well.color(), QColor(Qt::blue));
    QSignalSpy written(&well, &ColorWellRepresentable::selectedColorChanged);

    click(&well);
    QColorDialog* panel = ColorWellRepresentable::sharedColorPanel();
    ASSERT_TRUE(well.isActive());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->currentColor(), QColor(Qt::blue)) << "the panel opens on the well's colour";

    panel->setCurrentColor(QColor(Qt::red));
    EXPECT_EQ(well.color(), QColor(Qt::red)) << "the well shows the pick at once";
    EXPECT_EQ(well.selectedColor(), QColor(Qt::blue)) << "the binding is written after the current turn";
    EXPECT_EQ(written.count(), 0);
    // Spins the event loop until the deferred write has arrived; up to here no events had been
    // processed since the pick.
    QTRY_COMPARE(written.count(), 1);
    EXPECT_EQ(well.selectedColor(), QColor(Qt::red));
    EXPECT_EQ(well.accessibleDescription(), "#ff0000");

    // Picking the bound colour again writes nothing.
    panel->setCurrentColor(QColor(Qt::red));
    // Gives a wrongly queued write the chance to arrive. Without this the count would still be 1
    // even if the repeated pick had been queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(written.count(), 1);

    // The host's colour is shown in the well and not echoed back as a pick.
    written.clear();
    // The new colour also goes to the open panel, whose own change must not come back as a pick.
    // The spy therefore expects exactly one signal, before and after pending events have run.
    well.setSelectedColor(QColor(Qt::green));
    EXPECT_EQ(well.color(), QColor(Qt::green));
    EXPECT_EQ(panel->currentColor(), QColor(Qt::green)) << "the open panel follows the well it edits";
    QCoreApplication::processEvents();
    EXPECT_EQ(written.count(), 1) << "only the host's own change is announced";
    EXPECT_EQ(well.selectedColor(), QColor(Qt::green));
    panel->close();
    EXPECT_FALSE(well.isActive());
}

TEST(ColorWell, EachActivationSetsThePanelsOpacityControl)
{
    ColorWellRepresentable withAlpha(QStringLiteral("Fill"), QColor(10, 20, 30, 128), true);
    ColorWellRepresentable opaque(QStringLiteral("Stroke"), QColor(Qt::black), false);
    for (auto* w : {&withAlpha, &opaque}) {
        w->resize(w->sizeHint());
        w->show();
    }
    QColorDialog* panel = ColorWellRepresentable::sharedColorPanel();
    click(&withAlpha);
    EXPECT_TRUE(panel->testOption(QColorDialog::ShowAlphaChannel));
    // The text is #AARRGGBB when opacity counts: alpha 128 is 80, and 10, 20, 30 are 0a, 14, 1e.
    // The opaque well in the test above gives the shorter #rrggbb.
    EXPECT_EQ(withAlpha.accessibleDescription(), "#800a141e");
    // The keyboard opens the other well; it hides the control the first one showed and takes the panel over.
    opaque.setFocus();
    QTest::keyClick(&opaque, Qt::Key_Space);
    EXPECT_FALSE(panel->testOption(QColorDialog::ShowAlphaChannel));
    EXPECT_TRUE(opaque.isActive());
    EXPECT_FALSE(withAlpha.isActive());
    // Both wells are visible, but the panel's change must reach just the one that was activated
    // last.
    panel->setCurrentColor(QColor(Qt::yellow));
    EXPECT_EQ(withAlpha.color(), QColor(10, 20, 30, 128)) << "the inactive well keeps its colour";
    EXPECT_EQ(opaque.color(), QColor(Qt::yellow));
    panel->close();
}

TEST(ColorWell, TheSwatchShowsTheColourInEveryAppearance)
{
    ColorWellRepresentable well(QStringLiteral("Tint"), QColor(200, 0, 0), false);
    well.resize(44, 24);
    for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        setEnvironment(&well, scheme);
        const QImage image = render(&well);
        // (22, 12) is the middle of the 44 × 24 well, inside the swatch; (2, 12) is two pixels
        // from the left edge, on the bezel. The swatch colour has to match exactly in both
        // schemes, so nothing may tint it.
        EXPECT_EQ(QColor(image.pixel(22, 12)), QColor(200, 0, 0));
        EXPECT_NE(QColor(image.pixel(2, 12)), QColor(200, 0, 0)) << "the bezel surrounds the swatch";
    }
}
