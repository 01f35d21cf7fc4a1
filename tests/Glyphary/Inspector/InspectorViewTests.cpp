/*
 * Checks the inspector column from its arithmetic up to the whole view: glyph sizes and font
 * bands, the flat preview's hover and messages, the 3D preview's drags, and the view that switches
 * between them. The widget tests feed fixture entities through setItem or setItemSelected and read
 * back state or child widgets found by object name. Order matters in them, because hover state,
 * rotation and preview mode carry over from one step to the next. The view test also changes the
 * process-wide default locale and the stored defaults.
 */
#include "InspectorTestSupport.h"

#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/Model.h"
#include "Glyphary/Inspector/MacInspectorSymbol3DPreview.h"
#include "Glyphary/Inspector/MacInspectorSymbolPreview.h"
#include "Glyphary/Inspector/MacInspectorView.h"
#include "Glyphary/Inspector/SymbolPreviewMetrics.h"
#include "Ostrel/Style/MacText3DView.h"
#include "Platform/UserDefaults.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace glyphary;
using namespace inspectortest;

TEST(SymbolPreviewMetrics, SizesFollowTheCard)
{
    struct Case {
        double width, factor, size;
    };
    // The size is width times factor, rounded to one decimal: 100.9 x 0.56 = 56.504 gives 56.5. A
    // width of zero gives zero.
    for (const Case& c : {Case{200, 0.56, 112.0}, Case{100.9, 0.56, 56.5}, Case{250, 0.052, 13.0}, Case{0, 0.56, 0}}) {
        SCOPED_TRACE(c.width);
        EXPECT_DOUBLE_EQ(SymbolPreviewMetrics::glyphSize(QSizeF(c.width, c.width / 0.7), c.factor), c.size);
    }
    // 0.25 is exact in binary, so this is a true tie; rounding half to even would give 0.2.
    EXPECT_DOUBLE_EQ(SymbolPreviewMetrics::roundedToOneDecimal(0.25), 0.3);   // half away from zero
    EXPECT_DOUBLE_EQ(SymbolPreviewMetrics::roundedToOneDecimal(-0.25), -0.3);
    for (const double size : {112.0, 56.5, 13.0}) {
        SCOPED_TRACE(size);
        QFont font(QStringLiteral("Noto Sans"));
        font.setPointSizeF(size);
        const auto m = SymbolPreviewMetrics::measure(font);
        // Measures independently at the given pixel size to compare with measure(). Were points
        // scaled for a 96 dpi screen, the text would be a third taller, about 1.81 times the size,
        // and miss the 1.16 to 1.56 range allowed at the end of the loop.
        const QFontMetricsF f(SymbolPreviewMetrics::atPixelSize(font, size));
        EXPECT_DOUBLE_EQ(m.fontSize, size);
        // The box height and the two upper bands are rounded to one decimal, while the x-height
        // and descender bands keep the font's exact values.
        EXPECT_DOUBLE_EQ(m.glyphBoxHeight, SymbolPreviewMetrics::roundedToOneDecimal(size + f.descent()));
        EXPECT_DOUBLE_EQ(m.ascenderBand, SymbolPreviewMetrics::roundedToOneDecimal(f.ascent() - f.capHeight()));
        EXPECT_DOUBLE_EQ(m.capBand, SymbolPreviewMetrics::roundedToOneDecimal(f.capHeight() - f.xHeight()));
        EXPECT_DOUBLE_EQ(m.xBand, f.xHeight());
        EXPECT_DOUBLE_EQ(m.descenderBand, f.descent());
        // One point is one pixel: the font's em is as tall as its size.
        EXPECT_NEAR(f.ascent() + f.descent(), size * 1.36, size * 0.2);
    }
}

TEST(MacInspectorSymbolPreview, HoverBandsFollowTheGroupRule)
{
    MacInspectorSymbolPreview preview;
    preview.resize(200, 286);
    preview.setHovering(true);
    EXPECT_FALSE(preview.isHovering()); // no entity: ignored
    // Hovering is accepted only from here on, so it has to be set again after the item.
    preview.setItem(letterA());
    preview.setHovering(true);
    EXPECT_TRUE(preview.isHovering());
    preview.setItem(family()); // the application's own emoji keep the state they find
    preview.setHovering(false);
    // Still true from letterA: changing the item does not reset hovering, and the family emoji
    // ignored the call that would have ended it.
    EXPECT_TRUE(preview.isHovering());
    preview.setItem(controlCharacter());
    EXPECT_EQ(preview.messageKey(), QStringLiteral("this_entity_is_invisible"));
    // A row without a symbol column gets a different message from one whose symbol is flagged
    // invisible.
    preview.setItem(entity({{"name", "x"}}));
    EXPECT_EQ(preview.messageKey(), QStringLiteral("this_entity_cant_be_displayed"));
    // The glyph is sized from the card less 3 on every side, and the metrics stay valid even
    // though the current item cannot be drawn.
    EXPECT_DOUBLE_EQ(preview.metrics().fontSize, SymbolPreviewMetrics::glyphSize(preview.cardRect().adjusted(3, 3, -3, -3).size(), 0.56));
}

TEST(MacInspectorSymbol3DPreview, DragsTurnByOneRadianPerHundredPoints)
{
    MacInspectorSymbol3DPreview preview;
    preview.resize(250, 357);
    preview.setItem(letterA());
    EXPECT_EQ(preview.textView(), nullptr); // made once the card is on screen with its size
    preview.show();
    ASSERT_NE(preview.textView(), nullptr);
    // 250 x 0.052 = 13.0, the same case as in the metrics test.
    EXPECT_DOUBLE_EQ(preview.textFont().pointSizeF(), 13.0);
    EXPECT_NE(preview.textView()->sceneView(), nullptr); // OpenGL once shown
    // The arguments are the start and the current point. The pointer moved by (50, 20), so the
    // horizontal part gives 50 / 100 = 0.5 about y and the vertical part 20 / 100 = 0.2 about x.
    preview.dragChanged(QPointF(10, 10), QPointF(60, 30));
    EXPECT_TRUE(preview.isDragging());
    EXPECT_DOUBLE_EQ(preview.yRotation(), 0.5);
    EXPECT_DOUBLE_EQ(preview.xRotation(), 0.2);
    EXPECT_TRUE(preview.textView()->isDragging());
    EXPECT_DOUBLE_EQ(preview.textView()->yRotation(), 0.5);
    preview.dragEnded();
    EXPECT_FALSE(preview.isDragging());
    EXPECT_DOUBLE_EQ(preview.xRotation(), 0.2); // kept until the 3D view resets them
    // A second drag starts from its own origin.
    preview.dragChanged(QPointF(100, 100), QPointF(110, 100));
    // 10 / 100 = 0.1. Adding to the earlier drag would give 0.6.
    EXPECT_DOUBLE_EQ(preview.yRotation(), 0.1);
}

TEST(MacInspectorView, ColumnFollowsSelectionModeAndLanguage)
{
    // Starts from empty defaults, so settings left by another test cannot affect the view.
    platform::UserDefaults::standard().clear();
    Model model;
    DisplayedEntityValuesModel switches;
    MacInspectorView view(BrowserEnvironment{&model, nullptr, nullptr, &switches});
    view.resize(260, 800);
    // The view holds a second stack for the previews. With no name given, findChild returns the
    // match nearest to the view, which is the page stack.
    auto* pages = view.findChild<QStackedWidget*>();
    auto* placeholder = view.findChild<QLabel*>(QStringLiteral("placeholder"));
    EXPECT_EQ(pages->currentWidget(), placeholder);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    view.setItemSelected(letterA());
    EXPECT_NE(pages->currentWidget(), placeholder);
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("nameLine"))->text(), QStringLiteral("LATIN CAPITAL LETTER A"));
    // The view is never shown, so isVisible() would be false for every child. isHidden() tells
    // whether the widget itself was hidden.
    EXPECT_FALSE(view.findChild<QLabel*>(QStringLiteral("groupLine"))->isHidden());
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("comment"))->text(), QStringLiteral("Der erste Buchstabe."));
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Changing the default locale does not notify the view, so it has to be told to choose the
    // comment again.
    view.refresh();
    EXPECT_TRUE(view.findChild<QLabel*>(QStringLiteral("comment"))->parentWidget()->isHidden()); // no fallback to English
    // The default locale belongs to the whole process; later tests should not run in Japanese.
    QLocale::setDefault(QLocale::c());

    EXPECT_EQ(view.threeDimensionalPreview()->textView(), nullptr); // the flat mode never starts OpenGL
    model.setGlyphPreviewMode(Model::GlyphPreviewMode::threeDimensional);
    // A page's parent is the stack that holds it, which is how the unnamed preview stack is
    // reached and why the casts below hold.
    auto* previews = view.flatPreview()->parentWidget();
    EXPECT_EQ(static_cast<QStackedWidget*>(previews)->currentWidget(), view.threeDimensionalPreview());
    EXPECT_TRUE(view.findChild<QToolButton*>(QStringLiteral("previewMode3D"))->isChecked());
    // An emoji cannot turn: flat preview, no picker, the stored mode stays.
    view.setItemSelected(grinningFace());
    EXPECT_EQ(static_cast<QStackedWidget*>(previews)->currentWidget(), view.flatPreview());
    EXPECT_TRUE(view.findChild<QToolButton*>(QStringLiteral("arkit"))->parentWidget()->isHidden());
    // Only the display falls back to flat. The model keeps the user's choice for the next entity
    // that can turn.
    EXPECT_EQ(model.glyphPreviewMode(), Model::GlyphPreviewMode::threeDimensional);
    // No name, no name line; a group number outside the table, no group line.
    view.setItemSelected(entity({{"symbol", "x"}, {"groupRawValue", n(999)}}));
    EXPECT_TRUE(view.findChild<QLabel*>(QStringLiteral("nameLine"))->isHidden());
    EXPECT_TRUE(view.findChild<QLabel*>(QStringLiteral("groupLine"))->isHidden());
    // The editor button asks the window to toggle its editor.
    int toggles = 0;
    QObject::connect(&view, &MacInspectorView::presents3DItemEditorToggled, [&] { ++toggles; });
    view.setItemSelected(letterA());
    // letterA is selected again first because the emoji had hidden the row this button sits in.
    view.findChild<QToolButton*>(QStringLiteral("arkit"))->click();
    EXPECT_EQ(toggles, 1);
}
