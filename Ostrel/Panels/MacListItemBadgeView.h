#pragma once
// A small tinted small-caps label at the trailing end of a settings row (a
// count or a tag); it turns white when its row is selected in an active window.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"

#include <QMarginsF>
#include <QWidget>

namespace ostrel {

class MacListItemBadgeView : public QWidget {
    Q_OBJECT
public:
    struct Look {
        FontSpec font;
        double kerning;
        QMarginsF padding;
        Color textColor;
        Color background;
        double cornerRadius;
        QPointF offset;
    };

    MacListItemBadgeView(const QString& localizedTitle, bool isSelected, QWidget* parent = nullptr);

    static Look look(bool isSelected, const ViewEnvironment& environment);
    Look look() const;
    static QSizeF sizeFor(const QString& title, const Look& look);
    // Draws the badge filling the bounds, the title cut with an ellipsis when it does not fit.
    static void paint(QPainter& painter, const QRectF& bounds, const QString& title, const Look& look, const ViewEnvironment& environment);

    QString localizedTitle() const { return m_title; }
    void setLocalizedTitle(const QString& title);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    bool m_selected;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
