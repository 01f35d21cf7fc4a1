#include "Glyphary/Browser/EntityGridDelegate.h"

#include "Glyphary/Browser/EntityItemsModel.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QtMath>

namespace glyphary {

EntityGridDelegate::EntityGridDelegate(const EntityItemsModel& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

void EntityGridDelegate::setPulse(int row, qreal progress)
{
    m_pulseRow = row;
    m_pulseProgress = progress;
}

QSize EntityGridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(qRound(m_metrics.minWidth + m_metrics.spacing), qRound(m_metrics.height + m_metrics.spacing));
}

QRectF EntityGridDelegate::cellRect(const QRect& slot) const
{
    const qreal half = m_metrics.spacing / 2;
    return QRectF(slot).adjusted(half, half, -half, -half);
}

QRectF EntityGridDelegate::heartRect(const QRect& slot) const
{
    const QRectF cell = cellRect(slot);
    const qreal side = 18;
    return QRectF(cell.right() - side - 6, cell.top() + 6, side, side);
}

QFont EntityGridDelegate::glyphFont(const EntityItem& item, qreal pixelSize)
{
    QFont font = item.font(pixelSize);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    // Pictographs and sequences with an emoji variation selector or joiner are drawn in colour.
    const QList<uint> scalars = item.symbol().value_or(QString()).toUcs4();
    const bool emoji = std::any_of(scalars.cbegin(), scalars.cend(), [](uint c) { return c >= 0x1F000 || c == 0xFE0F || c == 0x200D || c == 0x20E3; });
    if (emoji) font.setFamilies({font.family(), QStringLiteral("Noto Color Emoji")});
    return font;
}

bool EntityGridDelegate::canDraw(const QString& symbol, const QFont& font)
{
    if (symbol.isEmpty()) return false;
    static QHash<QString, bool> drawable;
    const QString key = font.families().join(QLatin1Char(',')) + QLatin1Char('\n') + symbol;
    const auto cached = drawable.constFind(key);
    if (cached != drawable.constEnd()) return *cached;
    QTextLayout layout(symbol, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool found = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const auto glyphs = run.glyphIndexes();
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

void EntityGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const EntityItem item = m_model.entity(index.row());
    if (!item.isValid()) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    QRectF cell = cellRect(option.rect);
    if (index.row() == m_pulseRow && m_pulseProgress > 0 && m_pulseProgress < 1) {
        // A short swell and return: the selection pulse after a click.
        const qreal scale = 1 + 0.06 * qSin(M_PI * m_pulseProgress);
        const QPointF centre = cell.center();
        painter->translate(centre);
        painter->scale(scale, scale);
        painter->translate(-centre);
    }
    const QPalette& palette = option.palette;
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const QColor accent = palette.color(QPalette::Highlight);

    QColor surface = dark ? QColor(255, 255, 255, 14) : QColor(255, 255, 255, 200);
    if (hovered) surface = dark ? QColor(255, 255, 255, 26) : QColor(0, 0, 0, 14);
    if (selected) {
        surface = accent;
        surface.setAlphaF(dark ? 0.30 : 0.18);
    }
    const qreal radius = 10;
    painter->setPen(Qt::NoPen);
    painter->setBrush(surface);
    painter->drawRoundedRect(cell, radius, radius);
    if (selected) {
        painter->setPen(QPen(accent, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(cell.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    } else if (!dark) {
        painter->setPen(QPen(QColor(0, 0, 0, 18), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

    const QColor text = palette.color(QPalette::WindowText);
    QColor secondary = text;
    secondary.setAlphaF(0.55);

    // Caption: the code point label, small and quiet.
    QFont captionFont = option.font;
    captionFont.setPixelSize(qMax(10, qRound(m_metrics.contentSize / 4.4)));
    const QFontMetricsF captionMetrics(captionFont);
    const qreal captionHeight = captionMetrics.height() + 8;
    const QRectF captionRect(cell.left() + 4, cell.bottom() - captionHeight, cell.width() - 8, captionHeight - 4);
    painter->setFont(captionFont);
    painter->setPen(selected ? text : secondary);
    painter->drawText(captionRect, Qt::AlignHCenter | Qt::AlignVCenter,
        captionMetrics.elidedText(item.unicodeLabel().value_or(QString()), Qt::ElideRight, captionRect.width()));

    // Glyph.
    const QRectF glyphArea(cell.left(), cell.top() + 4, cell.width(), cell.height() - captionHeight - 4);
    const QFont glyphFont = EntityGridDelegate::glyphFont(item, m_metrics.contentSize);
    const QString symbol = item.symbol().value_or(QString());
    if (!item.isInvisible() && canDraw(symbol, glyphFont)) {
        painter->setFont(glyphFont);
        painter->setPen(text);
        painter->drawText(glyphArea, Qt::AlignCenter | Qt::TextSingleLine, symbol);
    } else {
        const qreal side = m_metrics.contentSize * 0.8;
        const QRectF box(glyphArea.center().x() - side / 2, glyphArea.center().y() - side / 2, side, side);
        QPen pen(secondary, 1.2, Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box, 4, 4);
    }

    // Favourite heart: filled and always shown for favourites, an outline on hover.
    const bool favorite = m_model.data(index, EntityItemsModel::IsFavoriteRole).toBool();
    if (favorite || hovered) {
        const QRectF heart = heartRect(option.rect);
        paintHeart(painter, heart.adjusted(2, 2, -2, -2), favorite, favorite ? QColor(0xff, 0x3b, 0x5c) : secondary);
    }
    painter->restore();
}

} // namespace glyphary
