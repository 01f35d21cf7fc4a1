/*
 * Keeps a corner radius and a watcher, and paints through a static function that other code can
 * call with its own rectangle, radius and environment.
 */
#pragma once
// The rounded, tinted panel behind a whole settings list.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QWidget>

namespace ostrel {

class MacSettingsListBackground : public QWidget {
    Q_OBJECT
public:
    explicit MacSettingsListBackground(double cornerRadius, QWidget* parent = nullptr);

    static Color backgroundColor() { return colors::settingsListBackgroundColor(); }
    double cornerRadius() const { return m_cornerRadius; }
    // Saves and restores the painter, so the antialiasing it turns on does not stay with the
    // caller.
    static void paint(QPainter& painter, const QRectF& rect, double cornerRadius, const ViewEnvironment& environment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_cornerRadius;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
