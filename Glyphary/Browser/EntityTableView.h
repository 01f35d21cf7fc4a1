#pragma once
// The table of results: glyph, name, code points and decimals as copy buttons,
// and a favourite column; the header sorts by code point or by name. Return or
// Ctrl+C copies the selected glyph; a click on a cell's button copies its text.
#include "Glyphary/Browser/MacTableCopyButtonStyle.h"

#include <QTableView>

namespace glyphary {

class EntityItemsModel;

class EntityTableView : public QTableView {
    Q_OBJECT
public:
    explicit EntityTableView(EntityItemsModel& model, QWidget* parent = nullptr);

signals:
    void copyRequested(const QModelIndex& index);
    void copyTextRequested(const QModelIndex& index, const QString& text);
    void heartClicked(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool onButton(const QModelIndex& index, const QPoint& position) const;

    EntityItemsModel& m_model;
    MacTableCopyButtonStyle* m_style;
    QPersistentModelIndex m_pressed;
};

} // namespace glyphary
