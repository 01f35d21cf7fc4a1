#pragma once
// The background of a window's content area: the window material, a faint
// tiled pattern (left out when the host reduces visual noise) and a thin
// veil on top, stronger when the host reduces visual noise. Increased
// contrast doubles the pattern's opacity.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/ImageCatalogue.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QWidget>
#include <optional>

namespace ostrel {

class MacContentBackgroundMaterial : public QWidget {
    Q_OBJECT
public:
    struct Look {
        VisualEffectView::BlendingMode blendingMode;
        VisualEffectView::Material material;
        std::optional<images::Pattern> pattern; // none: no pattern layer
        double patternOpacity;
        Color veil;
    };

    MacContentBackgroundMaterial(std::optional<images::Pattern> pattern, bool reduceVisualNoise, QWidget* parent = nullptr);

    static Look look(std::optional<images::Pattern> pattern, bool reduceVisualNoise, const ViewEnvironment& environment);
    Look look() const;
    static void paint(QPainter& painter, const QRectF& rect, const Look& look, const ViewEnvironment& environment);

    // The host's preference, applied at once.
    void setReduceVisualNoise(bool reduceVisualNoise);
    bool reduceVisualNoise() const { return m_reduceVisualNoise; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<images::Pattern> m_pattern;
    bool m_reduceVisualNoise;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
