#pragma once
// The header-material strip behind a settings list's header or footer bar,
// darkened by a 30 % black layer in the dark scheme.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QWidget>

namespace ostrel {

class MacSettingsListHeaderFooterBackground : public QWidget {
    Q_OBJECT
public:
    struct Look {
        VisualEffectView::BlendingMode blendingMode;
        VisualEffectView::Material material;
        // Over the material; clear in the light scheme.
        Color overlay;
    };

    explicit MacSettingsListHeaderFooterBackground(QWidget* parent = nullptr);

    static Look look(const ViewEnvironment& environment);
    static void paint(QPainter& painter, const QRectF& rect, const ViewEnvironment& environment);
    // A header or footer bar inside a settings-list panel: the strip with a
    // divider along its top or bottom edge, clipped to the panel's rounded shape.
    static void paintBar(QPainter& painter, const QRectF& panel, double cornerRadius, const QRectF& bar, Qt::Edge dividerEdge,
        const Color& dividerColor, const ViewEnvironment& environment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
