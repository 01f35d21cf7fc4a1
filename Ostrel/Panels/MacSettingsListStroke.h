#pragma once
// The 1-point outline of a settings-list panel. The outline is centred on the
// frame's edge; a widget cannot draw outside itself, so the widget form lies
// half a point inside its frame (paint() draws on the given frame exactly).
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QWidget>

namespace ostrel {

class MacSettingsListStroke : public QWidget {
    Q_OBJECT
public:
    explicit MacSettingsListStroke(double cornerRadius, QWidget* parent = nullptr);

    static Color strokeColor() { return colors::strokePrimary(); }
    static constexpr double lineWidth = 1;
    double cornerRadius() const { return m_cornerRadius; }
    static void paint(QPainter& painter, const QRectF& frame, double cornerRadius, const ViewEnvironment& environment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_cornerRadius;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
