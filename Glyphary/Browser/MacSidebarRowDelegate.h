#pragma once
// Paints a sidebar row with its title cut short of the count badge the
// sidebar draws at the row's trailing end, so a long title ends in an
// ellipsis before the count instead of running under it.
#include <QStyledItemDelegate>

namespace glyphary {

class MacSidebar;

class MacSidebarRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    MacSidebarRowDelegate(const MacSidebar& sidebar, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const MacSidebar& m_sidebar;
};

} // namespace glyphary
