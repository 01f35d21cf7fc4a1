/*
 * Draws the table's cells as copy buttons and works out where each button lies. The helpers
 * cellFont, cellSymbolName and cellText settle what a cell shows, and both buttonRect and paint
 * rely on them, so the plate fits the label drawn in it. Painting starts with the style's own cell
 * without text, then adds either the heart or the plate with its label or icon. The hovered and
 * pressed indexes, set from outside, pick the lit and dimmed looks.
 */
#include "Glyphary/Browser/MacTableCopyButtonStyle.h"

#include "Glyphary/Browser/EntityGridDelegate.h"
#include "Glyphary/Browser/EntityItemsModel.h"
#include "Ostrel/Style/SymbolicIcon.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QtMath>

namespace glyphary {

MacTableCopyButtonStyle::MacTableCopyButtonStyle(QObject* parent) : QStyledItemDelegate(parent) {}

QFont MacTableCopyButtonStyle::labelFont(const QFont& base)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A font sized in pixels reports a point size of -1, which setPointSizeF cannot take; 10
    // points stand in for it.
    font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() : 10);
    font.setWeight(QFont::Medium);
    return font;
}

namespace {
QFont cellFont(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (index.column() != EntityItemsModel::glyphColumn) return MacTableCopyButtonStyle::labelFont(option.font);
    const auto* model = qobject_cast<const EntityItemsModel*>(index.model());
    // The size follows the row's height: 40 pixels give 28, 30 give 18, and anything under 26
    // stays at 14. An index from another model, such as a proxy, has no entity to ask and gets the
    // view's font.
    return model ? EntityGridDelegate::glyphFont(model->entity(index.row()), qMax(14, option.rect.height() - 12)) : option.font;
}

// The icon-theme name a glyph cell draws instead of its text; empty for other cells.
QString cellSymbolName(const QModelIndex& index)
{
    if (index.column() != EntityItemsModel::glyphColumn) return {};
    const auto* model = qobject_cast<const EntityItemsModel*>(index.model());
    return model ? model->entity(index.row()).sfSymbolName().value_or(QString()) : QString();
}

// The label as drawn: the cell's text, elided to the room the cell leaves.
QString cellText(const QStyleOptionViewItem& option, const QModelIndex& index, const QFont& font)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // A glyph the font cannot draw gives an empty label, which in turn leaves the cell without a
    // button.
    if (index.column() == EntityItemsModel::glyphColumn && !EntityGridDelegate::canDraw(text, font)) return {};
    // A 100-pixel cell leaves 82 for the text. The plate is then 82 + 11 = 93 wide and starts 4
    // in, so 3 pixels stay free at the end.
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, option.rect.width() - 18);
}
} // namespace

QRect MacTableCopyButtonStyle::buttonRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFont font = cellFont(option, index);
    const QFontMetricsF metrics(font);
    const bool isSymbol = !cellSymbolName(index).isEmpty();
    const QString text = isSymbol ? QString() : cellText(option, index, font);
    // Cells with neither text nor icon have no button; callers get an empty rectangle.
    if (text.isEmpty() && !isSymbol) return {};
    // The 11 is the 5 of padding on each side plus one spare pixel: a label 40.3 wide gives 41 +
    // 11 = 52. An icon has no text to measure, so the font's height serves as its width.
    const int width = qCeil(isSymbol ? metrics.height() : metrics.horizontalAdvance(text)) + 11;
    const int height = qCeil(metrics.height()) + 4;
    return QRect(option.rect.left() + 4, option.rect.center().y() - height / 2, width, height);
}

QSize MacTableCopyButtonStyle::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only the height has a lower limit; the width stays as the base class finds it.
    size.setHeight(qMax(size.height(), 30));
    return size;
}

void MacTableCopyButtonStyle::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    // Without its text the style paints just the cell's background and selection, and the label is
    // not drawn twice.
    base.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &base, painter, widget);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor accent = option.palette.color(QPalette::Highlight);
    QColor secondary = option.palette.color(QPalette::Text);
    secondary.setAlphaF(0.6);
    if (index.column() == EntityItemsModel::favoriteColumn) {
        const bool favorite = index.data(EntityItemsModel::IsFavoriteRole).toBool();
        const QRectF heart(option.rect.center().x() - 7, option.rect.center().y() - 7, 14, 14);
        EntityGridDelegate::paintHeart(painter, heart, favorite, favorite ? QColor(0xff, 0x3b, 0x5c) : secondary);
        // The heart's branch leaves early, so it needs its own restore to match the save above.
        painter->restore();
        return;
    }
    const bool inactive = !(option.state & QStyle::State_Active);
    const bool lit = m_hovered == index && !inactive;
    const QFont font = cellFont(option, index);
    const QString text = cellText(option, index, font);
    const QRect plate = buttonRect(option, index);
    if (lit) {
        QColor fill = accent;
        fill.setAlphaF(0.16);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(plate, 3, 3);
    }
    // Set after the plate is filled, so pressing dims the label or icon but not the plate.
    if (m_pressed == index) painter->setOpacity(0.5);
    painter->setFont(font);
    const bool selected = option.state & QStyle::State_Selected;
    QColor resting = index.column() == EntityItemsModel::glyphColumn ? option.palette.color(QPalette::Text) : secondary;
    // The accent of a lit button wins over the selection's text colour, which wins over the
    // resting colour.
    painter->setPen(lit ? accent : (selected ? option.palette.color(QPalette::HighlightedText) : resting));
    if (const QString symbolName = cellSymbolName(index); !symbolName.isEmpty()) {
        const int side = qRound(plate.height() * 0.7);
        const QPixmap icon = ostrel::SymbolicIcon::tintedPixmap(symbolName, QSize(side, side), painter->pen().color(),
                                                                painter->device() ? painter->device()->devicePixelRatioF() : 1.0);
        // QRect::center() gives a whole pixel: for a plate 21 high starting at 0 it is 10, and the
        // added half reaches the true middle, 10.5.
        painter->drawPixmap(QPointF(plate.center().x() - side / 2.0 + 0.5, plate.center().y() - side / 2.0 + 0.5), icon);
    } else {
        // The 5 on each side matches the padding buttonRect added, and TextDontClip keeps strokes
        // that reach past the box.
        painter->drawText(plate.adjusted(5, 0, -5, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip, text);
    }
    painter->restore();
}

} // namespace glyphary
