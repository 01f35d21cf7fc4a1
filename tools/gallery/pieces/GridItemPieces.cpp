// Gallery pieces of the browser grid's surfaces: cells at rest, hovered and
// selected in an active and an inactive window, the empty-state pill, the
// material depths and the inspector column.
#include "GalleryRegistry.h"
#include "PaintedPiece.h"

#include "Ostrel/Panels/GridItemSizeClass.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/MacContentBackgroundMaterial.h"
#include "Ostrel/Style/SettingsPreviewCanvasBackground.h"
#include "Ostrel/Style/MacGridEmptyStateLabel.h"
#include "Ostrel/Style/MacGridItemBackgroundMaterial.h"
#include "Ostrel/Style/MacGridItemCaption.h"
#include "Ostrel/Style/MacGridItemSelectionBorder.h"
#include "Ostrel/Style/MacInspectorWrapper.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace ostrel;
using gallery::PaintedPiece;

namespace {
// The three flags are independent. The first two are passed to the materials as they are, while
// inactive is applied by changing the environment the cell is painted with.
struct CellState {
    const char* glyph;
    const char* caption;
    bool selected;
    bool hovered;
    bool inactive;
};

// Inactive cells come in a selected and a hovered form, so each can be compared with its active
// counterpart. The count is taken with std::size, but the piece's width is fixed, so a new entry
// also needs a wider piece.
const CellState kCells[] = {
    {"A", "U+0041", false, false, false},
    {"\u00e9", "U+00E9", false, true, false},
    {"\u2603", "U+2603", true, false, false},
    {"\u03a9", "U+03A9", true, false, true},
    {"\u2192", "U+2192", false, true, true},
};

// One grid cell drawn the way the browser's grid draws it.
void paintCell(QPainter& p, const ViewEnvironment& base, const QRectF& cell, const CellState& state)
{
    // A copy is changed, since the base environment is shared by the cells that follow.
    ViewEnvironment env = base;
    if (state.inactive) env.controlActiveState = ControlActiveState::inactive;
    const GridItemSize size = ostrel::size(GridItemSizeClass::regular);
    const double radius = 8;
    // Painting goes from back to front: background, glyph, caption, then border. The border is
    // inset by 2 and the background by 4, so the ring's rectangle lies outside the surface.
    MacGridItemBackgroundMaterial::paint(p, cell.adjusted(4, 4, -4, -4), MacGridItemBackgroundMaterial::look(state.selected, radius, env), env);
    p.setPen(Color::asset(QStringLiteral("readingTextPrimary")).resolve(env));
    p.setFont(fontOfSize(size.contentSize * 0.75));
    // The glyph is centred in the area above the bottom 34 pixels. The caption takes the first 26
    // of those and leaves 8 free below it. The glyph is decoded as UTF-8 because the table holds
    // characters beyond Latin-1; the captions are plain ASCII.
    p.drawText(cell.adjusted(0, 0, 0, -34), Qt::AlignCenter, QString::fromUtf8(state.glyph));
    const auto caption = MacGridItemCaption::look(QString::fromLatin1(state.caption), 5, state.selected, state.hovered, env);
    MacGridItemCaption::paint(p, QRectF(cell.left(), cell.bottom() - 34, cell.width(), 26), caption, env);
    // The border is painted from two looks that differ only in the pulse flag, plus a progress
    // between them. Progress 0 here gives the resting ring.
    const auto rest = MacGridItemSelectionBorder::look(state.selected, state.hovered, false, radius, 2, 2, env);
    const auto pulse = MacGridItemSelectionBorder::look(state.selected, state.hovered, true, radius, 2, 2, env);
    MacGridItemSelectionBorder::paint(p, cell.adjusted(2, 2, -2, -2), rest, pulse, 0, env);
}
} // namespace

GALLERY_PIECE(gridItems, "grid-items", 600, 150)
{
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        const GridItemSize size = ostrel::size(GridItemSizeClass::regular);
        // Cells stand 118 pixels apart, so the fifth starts at 476. Their width and height come
        // from the regular size class, which must therefore stay within that pitch and the piece's
        // height.
        for (int i = 0; i < int(std::size(kCells)); ++i) paintCell(p, env, QRectF(i * 118 + 4, 8, size.maxWidth, size.height), kCells[i]);
    });
}

GALLERY_PIECE(gridItemPulse, "grid-item-pulse", 360, 150)
{
    // The selection ring at rest, halfway into the pulse and at its peak.
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        // Fixed progress values replace a running animation, so the three phases stand side by
        // side and each repaint gives the same picture. The looks for rest and pulse are alike in
        // all three cells; only this value differs.
        const double progress[] = {0, 0.5, 1};
        for (int i = 0; i < 3; ++i) {
            // The last cell spans 240 to 352 of the piece's 360 pixels.
            const QRectF cell(i * 118 + 4, 8, 112, 128);
            MacGridItemBackgroundMaterial::paint(p, cell.adjusted(4, 4, -4, -4), MacGridItemBackgroundMaterial::look(true, 8, env), env);
            const auto rest = MacGridItemSelectionBorder::look(true, false, false, 8, 2, 2, env);
            const auto pulse = MacGridItemSelectionBorder::look(true, false, true, 8, 2, 2, env);
            MacGridItemSelectionBorder::paint(p, cell.adjusted(2, 2, -2, -2), rest, pulse, progress[i], env);
        }
    });
}

GALLERY_PIECE(gridItemCaptions, "grid-item-captions", 420, 110)
{
    // Real caption widgets are used here instead of the static paint call, so their own sizing and
    // text handling are shown as well. The rows are plain, selected, hovered without a text, and
    // too long for the width.
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MacGridItemCaption(QStringLiteral("LATIN SMALL LETTER A"), 5, false, false));
    layout->addWidget(new MacGridItemCaption(QStringLiteral("LATIN SMALL LETTER A"), 5, true, false));
    layout->addWidget(new MacGridItemCaption(std::nullopt, 5, false, true));
    auto* narrow = new MacGridItemCaption(QStringLiteral("A CAPTION LONGER THAN ITS CELL STAYS ON ONE LINE"), 5, false, false);
    // The fixed width is what makes this caption longer than its room; in the full 420 pixels it
    // could have more space than it needs.
    narrow->setFixedWidth(180);
    layout->addWidget(narrow);
    return box;
}

GALLERY_PIECE(gridEmptyState, "grid-empty-state", 420, 160)
{
    return new MacGridEmptyStateLabel(QStringLiteral("No Results"), VisualEffectView::Material::underPageBackground);
}

GALLERY_PIECE(visualEffectDepths, "visual-effect-depths", 560, 130)
{
    // The upper row darkens and the lower one lightens, each through ten levels from 0 to 0.9.
    // Tiles are 55 pixels apart, so the last ends at 547 of 560, and the lower row ends at 120 of
    // 130.
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        using V = VisualEffectView;
        const V::DepthStyle styles[] = {V::DepthStyle::darken, V::DepthStyle::lighten};
        for (int row = 0; row < 2; ++row) {
            for (int level = 0; level <= 9; ++level) {
                const QRectF tile(level * 55 + 2, row * 62 + 2, 50, 56);
                QPainterPath shape;
                shape.addRect(tile);
                // The result is dereferenced at once, so each tenth from 0 to 0.9 must name a
                // level. Dividing the integer gives the same double as the literal 0.3, whereas
                // adding 0.1 three times does not.
                const auto depth = *V::depthLevelFromRawValue(level / 10.0);
                V::paint(p, shape, V::look(V::Material::windowBackground, std::nullopt, styles[row], depth, env));
                p.setPen(Color::system(SystemColor::secondary).resolve(env));
                p.setFont(fontOfSize(10));
                p.drawText(tile, Qt::AlignCenter, QString::number(level / 10.0));
            }
        }
    });
}

GALLERY_PIECE(inspectorColumn, "inspector-column", 420, 200)
{
    auto* window = new QWidget;
    auto* row = new QHBoxLayout(window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* grid = new QLabel(QStringLiteral("grid"));
    grid->setAlignment(Qt::AlignCenter);
    // The stretch of 1 gives the spare width to this label, while the inspector beside it has no
    // stretch.
    row->addWidget(grid, 1);
    auto* contents = new QLabel(QStringLiteral("Inspector"));
    contents->setAlignment(Qt::AlignCenter);
    row->addWidget(new MacInspectorWrapper(contents, true, MacInspectorWrapper::defaultColumnWidth));
    return window;
}

GALLERY_PIECE(contentBackground, "content-background", 600, 140)
{
    // The grid's backdrop with the opaque dots, the same with reduced visual
    // noise, and with the grid pattern.
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        // Each pair holds the pattern and whether visual noise is reduced. The first two differ
        // only in that flag, the first and third only in the pattern.
        const std::pair<std::optional<images::Pattern>, bool> variants[] = {
            {images::Pattern::dotsOpaque, false}, {images::Pattern::dotsOpaque, true}, {images::Pattern::grid, false}};
        for (int i = 0; i < 3; ++i) {
            // Panels are 192 wide at a pitch of 200, leaving gaps of 8 in which the frame's
            // background shows.
            const QRectF panel(i * 200, 0, 192, 140);
            MacContentBackgroundMaterial::paint(p, panel, MacContentBackgroundMaterial::look(variants[i].first, variants[i].second, env), env);
        }
    });
}

GALLERY_PIECE(previewCanvas, "settings-preview-canvas", 300, 160)
{
    // These numbers repeat the piece's size and should change together with it.
    return new SettingsPreviewCanvasBackground(300, 160);
}
