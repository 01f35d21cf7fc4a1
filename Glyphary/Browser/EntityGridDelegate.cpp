/*
 * Paints a grid cell from back to front: background, caption, glyph or icon or placeholder box,
 * selection ring, favourite heart. The geometry starts from the slot the view passes in, which
 * cellRect shrinks to the visible cell. The view uses heartRect for its hit test as paint does for
 * drawing, so the two stay in step. The view also feeds the click pulse through setPulse and has
 * to request the repaint itself. Answers about drawable text and finished backgrounds are cached
 * beyond a single paint.
 */
#include "Glyphary/Browser/EntityGridDelegate.h"

#include "Glyphary/Browser/EntityItemsModel.h"
#include "Ostrel/Style/MacGridItemBackgroundMaterial.h"
#include "Ostrel/Style/MacGridItemCaption.h"
#include "Ostrel/Style/MacGridItemSelectionBorder.h"
#include "Ostrel/Style/SymbolicIcon.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPixmapCache>
#include <QPainterPath>
#include <QTextLayout>
#include <QtMath>

namespace glyphary {

// The model is held by reference, so it must outlive all painting through this delegate.
EntityGridDelegate::EntityGridDelegate(const EntityItemsModel& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

// Only stores the values. Row -1 matches no cell, and paint shows a pulse only for progress
// strictly between 0 and 1.
void EntityGridDelegate::setPulse(int row, qreal progress)
{
    m_pulseRow = row;
    m_pulseProgress = progress;
}

// The narrowest cell plus one spacing: with the default metrics 96 + 12 by 128 + 12, so 108 by
// 140.
QSize EntityGridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(qRound(m_metrics.minWidth + m_metrics.spacing), qRound(m_metrics.height + m_metrics.spacing));
}

// Takes half the spacing off each side, so neighbouring cells end up one full spacing apart. With
// the default metrics a slot 150 wide leaves 138, which is 26 over the maximum of 112, so another
// 13 comes off left and right.
QRectF EntityGridDelegate::cellRect(const QRect& slot) const
{
    const qreal half = m_metrics.spacing / 2;
    QRectF cell = QRectF(slot).adjusted(half, half, -half, -half);
    // A slot wider than the widest cell keeps the cell in its middle: spare room spreads between the columns.
    if (cell.width() > m_metrics.maxWidth) cell.adjust((cell.width() - m_metrics.maxWidth) / 2, 0, -(cell.width() - m_metrics.maxWidth) / 2, 0);
    return cell;
}

// An 18-pixel square, 6 pixels in from the cell's top right corner. For a default slot of 108 by
// 140 at the origin the cell spans x 6 to 102, so the heart spans x 78 to 96 and y 12 to 30.
QRectF EntityGridDelegate::heartRect(const QRect& slot) const
{
    const QRectF cell = cellRect(slot);
    const qreal side = 18;
    return QRectF(cell.right() - side - 6, cell.top() + 6, side, side);
}

// Rounds to whole pixels and keeps at least 1, because QFont does not accept a pixel size of zero
// or less.
QFont EntityGridDelegate::glyphFont(const EntityItem& item, qreal pixelSize)
{
    QFont font = item.font(pixelSize);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}

bool EntityGridDelegate::canDraw(const QString& symbol, const QFont& font)
{
    if (symbol.isEmpty()) return false;
    static QHash<QString, bool> drawable;
    // The size is left out of the key, so one answer serves the same families and text at every
    // size. Entries stay until the process ends, and the table has no lock, so calls belong on one
    // thread.
    const QString key = font.families().join(QLatin1Char(',')) + QLatin1Char('\n') + symbol;
    const auto cached = drawable.constFind(key);
    if (cached != drawable.constEnd()) return *cached;
    // Laying the text out runs Qt's font fallback, so the glyph runs show which glyphs would
    // really be used, not just what the first family offers.
    QTextLayout layout(symbol, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool found = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const auto glyphs = run.glyphIndexes();
        // An empty run proves nothing; text that yields no glyphs at all therefore counts as not
        // drawable.
        if (glyphs.isEmpty()) continue;
        found = true;
        // Glyph 0 is the font's "missing" box: the fallback chain found nothing.
        if (std::find(glyphs.cbegin(), glyphs.cend(), 0u) != glyphs.cend()) {
            found = false;
            break;
        }
    }
    drawable.insert(key, found);
    return found;
}

// Two mirrored curves run from the bottom tip up to the notch and back. Their control points must
// stay symmetric about the middle (-0.05 with 1.05, 0.05 with 0.95), or the heart leans.
void EntityGridDelegate::paintHeart(QPainter* painter, const QRectF& rect, bool filled, const QColor& color)
{
    const qreal w = rect.width();
    const qreal h = rect.height();
    const qreal x = rect.left();
    const qreal y = rect.top();
    QPainterPath heart;
    heart.moveTo(x + w / 2, y + h * 0.92);
    heart.cubicTo(x - w * 0.05, y + h * 0.55, x + w * 0.05, y + h * 0.02, x + w / 2, y + h * 0.27);
    heart.cubicTo(x + w * 0.95, y + h * 0.02, x + w * 1.05, y + h * 0.55, x + w / 2, y + h * 0.92);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (filled) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
    } else {
        painter->setPen(QPen(color, 1.4));
        painter->setBrush(Qt::NoBrush);
    }
    painter->drawPath(heart);
    painter->restore();
}

void EntityGridDelegate::paintCellBackground(QPainter& painter, const QRectF& cell, bool selected, qreal radius, const ostrel::ViewEnvironment& environment)
{
    // Every cell of a size shares one backing: it is drawn once per look and reused while scrolling.
    const qreal dpr = painter.device() ? std::max<qreal>(1, painter.device()->devicePixelRatioF()) : 1;
    // Whatever changes the look has to be in this key, or a stale backing is reused. The radius is
    // not part of it, which holds while paint, the sole caller, passes a constant.
    const QString key = QStringLiteral("glyphary.cell:%1x%2@%3:%4:%5:%6")
                            .arg(cell.width())
                            .arg(cell.height())
                            .arg(dpr)
                            .arg(selected)
                            .arg(environment.description())
                            .arg(environment.palette.color(QPalette::Window).rgba());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        // Sized in device pixels with 2 to spare for fractional sizes: a cell of 96 by 128 at
        // ratio 2 gets 194 by 258. Setting the ratio afterwards lets the drawing below use logical
        // coordinates.
        pixmap = QPixmap((cell.size() * dpr).toSize() + QSize(2, 2));
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        ostrel::MacGridItemBackgroundMaterial::paint(p, QRectF(QPointF(0, 0), cell.size()),
            ostrel::MacGridItemBackgroundMaterial::look(selected, radius, environment), environment);
        // Painting must end before the pixmap is shared with the cache.
        p.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter.drawPixmap(cell.topLeft(), pixmap);
}

void EntityGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const EntityItem item = m_model.entity(index.row());
    // Leaves before save(), so save and restore stay paired.
    if (!item.isValid()) return;
    const ostrel::ViewEnvironment environment = ostrel::resolveEnvironment(option.widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    const QRectF cell = cellRect(option.rect);
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const qreal radius = 12;

    paintCellBackground(*painter, cell, selected, radius, environment);

    // Caption: the code point label in its capsule at the bottom.
    const auto caption = ostrel::MacGridItemCaption::look(
        ostrel::MacGridItemCaption::captionText(item.unicodeLabel()), radius / 2, selected, hovered, environment);
    const QSizeF captionSize = ostrel::MacGridItemCaption::sizeFor(caption);
    const QRectF captionBounds(cell.left(), cell.bottom() - captionSize.height() - 6, cell.width(), captionSize.height());
    ostrel::MacGridItemCaption::paint(*painter, captionBounds, caption, environment);

    // Glyph, or a placeholder box where no installed font can draw it.
    const QRectF glyphArea(cell.left(), cell.top() + 4, cell.width(), captionBounds.top() - cell.top() - 6);
    const QFont glyphFont = EntityGridDelegate::glyphFont(item, m_metrics.contentSize);
    const QString symbol = item.symbol().value_or(QString());
    const QColor text = option.palette.color(QPalette::WindowText);
    QColor secondary = text;
    secondary.setAlphaF(0.45);
    // The icon and the placeholder share this square, 80 percent of the content size: 38.4 pixels
    // for the default 48.
    const qreal side = m_metrics.contentSize * 0.8;
    const QRectF box(glyphArea.center().x() - side / 2, glyphArea.center().y() - side / 2, side, side);
    // A symbol is the icon theme's drawing of its name, in the text colour.
    const QString symbolName = item.sfSymbolName().value_or(QString());
    const QPixmap icon = symbolName.isEmpty() ? QPixmap()
        : ostrel::SymbolicIcon::tintedPixmap(symbolName, box.size().toSize(), text, painter->device() ? painter->device()->devicePixelRatioF() : 1.0);
    // An item with a symbol name is never drawn as text: if its icon is null it gets the dashed
    // box. Without a name, invisible characters and undrawable text get the box too.
    if (!icon.isNull()) {
        painter->drawPixmap(box.topLeft(), icon);
    } else if (symbolName.isEmpty() && !item.isInvisible() && canDraw(symbol, glyphFont)) {
        painter->setFont(glyphFont);
        painter->setPen(text);
        painter->drawText(glyphArea, Qt::AlignCenter | Qt::TextSingleLine, symbol);
    } else {
        painter->setPen(QPen(secondary, 1.2, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box, 4, 4);
    }

    // The selection ring; a click pulses it (not with reduced motion).
    const bool pulsing = index.row() == m_pulseRow && m_pulseProgress > 0 && m_pulseProgress < 1 && !environment.reduceMotion;
    using Border = ostrel::MacGridItemSelectionBorder;
    const auto rest = Border::look(selected, hovered, false, radius, 0, 2, environment);
    const auto pulse = Border::look(selected, hovered, true, radius, 0, 2, environment);
    // The sine rises from 0 to 1 at half way and falls back to 0, so the ring leaves and rejoins
    // its resting look without a jump.
    Border::paint(*painter, cell, rest, pulse, pulsing ? qSin(M_PI * m_pulseProgress) : 0.0, environment);

    // Favourite heart: filled and always shown for favourites, an outline on hover.
    const bool favorite = m_model.data(m_model.index(index.row(), 0), EntityItemsModel::IsFavoriteRole).toBool();
    if (favorite || hovered) {
        // Drawn 2 pixels inside the clickable square, so the target is a little larger than the
        // visible heart.
        const QRectF heart = heartRect(option.rect);
        paintHeart(painter, heart.adjusted(2, 2, -2, -2), favorite, favorite ? QColor(0xff, 0x3b, 0x5c) : secondary);
    }
    painter->restore();
}

} // namespace glyphary
