// Gallery pieces of the text formats, colours, gradients, images and button styles.
#include "GalleryRegistry.h"
#include "PaintedPiece.h"

#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/AppStyle.h"
#include "Ostrel/Style/CustomRoundButtonStyle.h"
#include "Ostrel/Style/FlatLinkStyle.h"
#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/ImageCatalogue.h"
#include "Ostrel/Style/MacInspectorButtonStyle.h"
#include "Ostrel/Style/StyledButton.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Ostrel/Style/UUIDGradient.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ostrel;
using gallery::PaintedPiece;

namespace {
// Resolves the colour against the environment passed in, so the dashed outline and the captions
// drawn with it follow the same environment as the pieces around them.
QColor text(const ViewEnvironment& env) { return colors::labelTextSecondary().resolve(env); }

// Paints a style for a crafted state into a cell, so hover and press can be shown side by side.
void paintButton(QPainter& p, const ButtonStyle& style, StyledButton& button, const ButtonState& state, const QPointF& at)
{
    // The button is resized to the style's own hint before painting, and callers read its width
    // and height afterwards to place the next cell. The hint depends on the environment, not on
    // hover or press.
    const QSize size = style.sizeHint(button, state.environment);
    // Only a button without text and with a hint narrower than 60 is widened, to at least 37: a
    // hint of 20 becomes 37, while 45 stays 45. A labelled button keeps its hint as it is.
    button.resize(size.width() < 60 && button.text().isEmpty() ? QSize(std::max(size.width(), 37), size.height()) : size);
    p.save();
    p.translate(at);
    style.paint(p, button, state);
    p.restore();
}
} // namespace

GALLERY_PIECE(textFormats, "text-formats", 520, 330)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (auto format : AppStyle::allTextFormats()) {
        // Each label shows the format's own name set in that format, with digits added so that
        // figures can be compared too.
        layout->addWidget(AppStyle::label(AppStyle::name(format) + QStringLiteral(" 0123"), format));
    }
    // Takes up the spare height, so the labels stay packed at the top instead of spreading out.
    layout->addStretch();
    return box;
}

GALLERY_PIECE(gradients, "gradients", 560, 150)
{
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        const auto sets = UUIDGradient::allColorSets();
        for (int i = 0; i < sets.size(); ++i) {
            // Nine cells to a row: index 10 gives column 1, row 1, so its corner is at (62, 74).
            const QRectF cell((i % 9) * 62, (i / 9) * 74, 56, 56);
            // The directions repeat after eight sets, so set 8 uses the first direction again. The
            // list must hold at least eight entries for this index to be valid.
            const auto direction = UUIDGradient::allDirections()[i % 8];
            p.save();
            // The clip rounds the corners of the gradient, which is given the plain rectangle. It
            // must be undone by the restore below, or the next cell would be cut to this one.
            p.setClipPath(roundedRectPath(cell, 12));
            UUIDGradient(sets[i], direction).paint(p, cell, env);
            p.restore();
        }
        // An empty colour list draws nothing: the last cell stays empty but for its outline.
        const QRectF empty(8 * 62, 74, 56, 56);
        UUIDGradient(QList<Color>{}, UUIDGradient::GradientDirection::top).paint(p, empty, env);
        p.setPen(QPen(text(env), 1, Qt::DashLine));
        // Moving the path in by half a unit keeps the stroke, 1 wide and centred on the path,
        // inside the cell.
        p.drawPath(roundedRectPath(empty.adjusted(0.5, 0.5, -0.5, -0.5), 12));
    });
}

GALLERY_PIECE(backgroundLevels, "background-levels", 400, 70)
{
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        int i = 0;
        for (auto level : allBackgroundLevels()) {
            // Cells are 70 wide on a step of 78, which leaves a gap of 8. The index advances here,
            // so it must be read only once per level.
            const QRectF cell(i++ * 78, 4, 70, 60);
            p.fillPath(roundedRectPath(cell, 10), colorView(level).resolve(env));
            p.setPen(QPen(colors::backgroundContainerStroke().resolve(env), 1));
            p.drawPath(roundedRectPath(cell.adjusted(0.5, 0.5, -0.5, -0.5), 10));
        }
    });
}

GALLERY_PIECE(roundButtons, "round-buttons", 600, 180)
{
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        // One button serves all cells and only supplies the content and size. Its own
        // FlatLinkStyle is not what appears, because paintButton calls the style under test
        // directly.
        StyledButton button(std::make_shared<FlatLinkStyle>(), QStringLiteral("Button"));
        double y = 4;
        for (ControlSize size : {ControlSize::mini, ControlSize::small, ControlSize::regular, ControlSize::large}) {
            double x = 0;
            ButtonState state;
            state.environment = env;
            // Set after the environment has been copied, since the copy would otherwise overwrite
            // the size.
            state.environment.controlSize = size;
            for (auto position : allRoundedCornerPositions()) {
                // Only the position with all corners rounded gets the symbol name; the others are
                // built without one.
                CustomRoundButtonStyle style(position == RoundedCornerPosition::all ? std::optional(QStringLiteral("star.fill")) : std::nullopt, position);
                paintButton(p, style, button, state, QPointF(x, y));
                // The width is the one paintButton has just set. A leading shape is followed by a
                // gap of 1, so that it reads as joined to the next one, and the others by 8.
                x += button.width() + (position == RoundedCornerPosition::leading ? 1 : 8);
            }
            // Hovered with the pointer near the centre, and pressed.
            CustomRoundButtonStyle style(std::nullopt, RoundedCornerPosition::all);
            // Copied from the resting state, so the hovered and pressed samples keep the control
            // size of this row.
            ButtonState hovered = state;
            hovered.hovered = true;
            hovered.hoverLevel = 1;
            paintButton(p, style, button, hovered, QPointF(x + 12, y));
            ButtonState pressed = state;
            pressed.pressed = true;
            // The width still comes from the hovered sample, as arguments are evaluated before the
            // call. Both use the same style and environment, so the pressed one starts 12 after
            // the hovered one ends.
            paintButton(p, style, button, pressed, QPointF(x + 24 + button.width(), y));
            // The row step follows the height of the last button painted, so larger control sizes
            // get taller rows.
            y += button.height() + 8;
        }
    });
}

GALLERY_PIECE(inspectorButtons, "inspector-buttons", 460, 100)
{
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        using W = MacInspectorButtonStyle::InspectorButtonWidth;
        StyledButton button(std::make_shared<FlatLinkStyle>());
        button.setSystemImageName(QStringLiteral("doc.on.doc"));
        const Color accent = colors::accentColorExcludingGraphite();
        double x = 0;
        // The tiny and small buttons stand alone with no rounded corner position, while the two
        // regular ones form a pair, leading then trailing, drawn 1 apart.
        const QList<std::pair<W, RoundedCornerPosition>> row{{W::tiny, RoundedCornerPosition::none}, {W::small, RoundedCornerPosition::none},
            {W::regular, RoundedCornerPosition::leading}, {W::regular, RoundedCornerPosition::trailing}};
        for (int line = 0; line < 3; ++line) {
            x = 0;
            for (const auto& [width, position] : row) {
                MacInspectorButtonStyle style(accent, width, position);
                ButtonState state;
                state.environment = env;
                state.hovered = line == 1;
                state.pressed = false;
                // Changes only this state's copy of the environment, so the caption below is still
                // drawn with the unchanged one.
                state.environment.isEnabled = line != 2;
                // Measured with the shared environment rather than the disabled copy, so the
                // columns line up across the three lines.
                const QSize size = style.sizeHint(button, env);
                button.resize(size);
                p.save();
                p.translate(x, 4 + line * 32);
                style.paint(p, button, state);
                p.restore();
                x += size.width() + (position == RoundedCornerPosition::leading ? 1 : 8);
            }
            p.setPen(text(env));
            p.setFont(fontOfSize(10));
            // The point is the text baseline: the captions sit at y 20, 52 and 84, beside buttons
            // whose tops are at 4, 36 and 68.
            p.drawText(QPointF(x + 12, 20 + line * 32), line == 0 ? QStringLiteral("at rest") : line == 1 ? QStringLiteral("hovered") : QStringLiteral("disabled"));
        }
    });
}

GALLERY_PIECE(flatLink, "flat-link", 200, 30)
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new StyledButton(std::make_shared<FlatLinkStyle>(), QStringLiteral("Terms of Use")));
    // Takes the spare width, so the link keeps to the left edge.
    layout->addStretch();
    return box;
}

GALLERY_PIECE(imageAssets, "image-assets", 760, 250)
{
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        QStringList names;
        // The three groups go into one list, so the grid below runs on from one to the next
        // without a break.
        for (const char* asset : images::CustomSymbol::all()) names << QString::fromLatin1(asset);
        for (auto m : images::allMenuImages()) names << images::rawValue(m);
        for (auto s : images::allSliderImages()) names << images::rawValue(s);
        const QColor tint = colors::primaryReadingText().resolve(env);
        const qreal dpr = p.device()->devicePixelRatioF();
        for (int i = 0; i < names.size(); ++i) {
            QImage image = ImageAssets::image(names[i], QSize(22, 22), dpr);
            // Assets are black drawings: tint them for the scheme.
            QPainter tinter(&image);
            // SourceIn keeps the tint only where the image already has opacity, so the shape and
            // its soft edges survive and the transparent parts stay clear.
            tinter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tinter.fillRect(image.rect(), tint);
            // Painting on the image has to be finished before the image is drawn into the piece.
            tinter.end();
            // Twenty-four to a row: index 25 lands at (35, 38). Four rows, or 96 images, end above
            // the patterns at y 150.
            p.drawImage(QPointF((i % 24) * 31 + 4, (i / 24) * 34 + 4), image);
        }
        // Patterns, tiled.
        const auto patterns = images::allPatterns();
        for (int i = 0; i < patterns.size(); ++i) {
            const QRectF cell((i % 20) * 37 + 4, 150, 32, 64);
            // Patterns are not tinted; the colour scheme is passed to the loader instead.
            const QImage tile = ImageAssets::image(images::rawValue(patterns[i]), {}, dpr, env.colorScheme);
            p.save();
            p.setClipPath(roundedRectPath(cell, 6));
            // Laid down first, so that it shows through wherever the tile is transparent.
            p.fillRect(cell, colors::controlBackground().resolve(env));
            // A brush made from an image repeats it over the whole cell. The tiling starts at the
            // painter's origin, not at the cell's corner, so neighbouring cells may begin at
            // different points of the pattern.
            p.fillRect(cell, QBrush(tile));
            p.restore();
        }
    });
}
