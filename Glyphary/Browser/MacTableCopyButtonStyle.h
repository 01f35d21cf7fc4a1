#pragma once
// The look of the copy buttons inside the table's cells: a compact monospaced
// label in the secondary colour that lights up in the accent colour with a
// faint rounded fill under the pointer (not while the window is inactive) and
// dims while pressed. The favourite column shows the heart instead.
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace glyphary {

class MacTableCopyButtonStyle : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit MacTableCopyButtonStyle(QObject* parent = nullptr);

    void setHovered(const QPersistentModelIndex& index) { m_hovered = index; }
    void setPressed(const QPersistentModelIndex& index) { m_pressed = index; }
    // The button's plate inside a cell: the label's width and 5 points on each side.
    QRect buttonRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QFont labelFont(const QFont& base);

private:
    QPersistentModelIndex m_hovered;
    QPersistentModelIndex m_pressed;
};

} // namespace glyphary
