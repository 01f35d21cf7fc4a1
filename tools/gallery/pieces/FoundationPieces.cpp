// Gallery pieces of the style kit's drawing foundations.
#include "GalleryRegistry.h"
#include "PaintedPiece.h"

#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/ColorAssets.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/SymbolIcons.h"

using namespace ostrel;
using gallery::PaintedPiece;

GALLERY_PIECE(colorAssets, "color-assets", 760, 620)
{
    // Names and colours are looked up again at each paint, so a change of appearance needs no
    // state of its own here.
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        const QStringList names = ColorAssets::shared().names();
        const QColor label = Color::asset("labelTextPrimary").resolve(env);
        p.setFont(fontOfSize(9));
        // Four columns of 190 fill the piece's width of 760, and its height of 620 holds 32 full
        // rows, or 128 names. Index 5 lands in column 1, row 1, at (190, 19). Adjust the piece's
        // size if the list outgrows that.
        constexpr int columns = 4, cellW = 190, cellH = 19;
        for (int i = 0; i < names.size(); ++i) {
            const QRectF cell((i % columns) * cellW, (i / columns) * cellH, cellW - 6, cellH - 3);
            const QRectF swatch(cell.left(), cell.top(), 26, cell.height());
            // A grey layer goes under the swatch first, so a translucent asset shows as a tint
            // over it.
            p.fillPath(roundedRectPath(swatch, 3), Color::system(SystemColor::gray).opacity(0.25).resolve(env));
            p.fillPath(roundedRectPath(swatch, 3), Color::asset(names[i]).resolve(env));
            p.setPen(QPen(Color::asset("strokePrimary").resolve(env), 1));
            // Insetting by half a pixel keeps the one-pixel outline inside the swatch and on whole
            // pixels at scale 1.
            p.drawPath(roundedRectPath(swatch.adjusted(0.5, 0.5, -0.5, -0.5), 3));
            p.setPen(label);
            p.drawText(cell.adjusted(32, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, names[i]);
        }
    });
}

GALLERY_PIECE(symbols, "symbols", 760, 300)
{
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        const QStringList names = SymbolIcons::symbolNames();
        const QColor tint = Color::asset("readingTextPrimary").resolve(env);
        // 19 columns of 40 also make 760. Index 20 is drawn at (50, 48), and seven full rows hold
        // 133 symbols.
        constexpr int columns = 19, cell = 40;
        for (int i = 0; i < names.size(); ++i) {
            const QPointF at((i % columns) * cell + 10, (i / columns) * cell + 8);
            p.drawPixmap(at, SymbolIcons::tintedPixmap(names[i], QSize(20, 20), tint, p.device()->devicePixelRatioF()));
        }
    });
}

GALLERY_PIECE(roundedRectangles, "rounded-rectangles", 520, 120)
{
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        const QColor fill = Color::asset("buttonSurface").resolve(env);
        const QColor stroke = Color::asset("buttonStroke").resolve(env);
        // On a 92-pixel square a radius of 40 stays under half the side, leaving 12 pixels of
        // straight edge.
        const QList<CornerRadii> shapes{CornerRadii::all(4), CornerRadii::all(12), CornerRadii::all(40), CornerRadii{12, 1, 12, 1},
            CornerRadii{1, 12, 1, 12}};
        for (int i = 0; i < shapes.size(); ++i) {
            // The fifth square runs from 420 to 512, within the width of 520.
            const QRectF r(i * 104 + 4, 10, 92, 92);
            const QPainterPath path = roundedRectPath(r, shapes[i]);
            p.fillPath(path, fill);
            p.setPen(QPen(stroke, env.isIncreasedContrast() ? 2 : 1));
            p.drawPath(path);
        }
    });
}
