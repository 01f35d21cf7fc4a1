#pragma once
// The fixed-size backdrop of a settings preview canvas: a flat colour, and
// under standard contrast a depth image at its own size and the dots pattern
// over it; increased contrast leaves the flat colour only.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QWidget>

namespace ostrel {

class SettingsPreviewCanvasBackground : public QWidget {
    Q_OBJECT
public:
    struct Look {
        Color background;
        bool showsDepthAndPattern;
    };

    SettingsPreviewCanvasBackground(double width, double height, QWidget* parent = nullptr);

    static Color backgroundColor() { return Color::asset(QStringLiteral("settingsPreviewCanvasBackground")); }
    static QString depthImageName() { return QStringLiteral("settingsPreviewCanvasDepth"); }
    static Look look(const ViewEnvironment& environment);
    static void paint(QPainter& painter, const QRectF& rect, const ViewEnvironment& environment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
