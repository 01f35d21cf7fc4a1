#pragma once
// The layout grid drawn as four stacked layers of tiled line patterns
// (primary lines at the bottom, quaternary on top), each in its own colour.
// When the host flips its flag the layers fade and sharpen in (or blur and
// fade out), each with its own animation; a layer without one switches at
// once, as does every layer when motion is reduced. Each layer is the
// smallest even multiple of the overshoot period that covers the view and
// overhangs it equally on both sides, unclipped. Decorative: accessibility
// skips it.
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/GridResolution.h"
#include "Ostrel/Style/ImageCatalogue.h"

#include <QWidget>
#include <array>
#include <optional>

namespace ostrel {

class EnvironmentWatcher;

class GridPatternView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool animationValue READ animationValue WRITE setAnimationValue NOTIFY animationValueChanged)
public:
    enum class Level { primary, secondary, tertiary, quaternary };

    struct LayerLook {
        images::Pattern pattern;
        Color color;
        double opacity; // 1 shown, 0 hidden
        double blurRadius; // 0 shown, 4 hidden
    };

    GridPatternView(GridResolution resolution, double overshoot, Color primaryColor, Color secondaryColor, Color tertiaryColor,
        Color quaternaryColor, bool animationValue, std::optional<AnimationSpec> primaryAnimation,
        std::optional<AnimationSpec> secondaryAnimation, std::optional<AnimationSpec> tertiaryAnimation,
        std::optional<AnimationSpec> quaternaryAnimation, QWidget* parent = nullptr);

    static images::Pattern pattern(GridResolution resolution, Level level);
    // The smallest even number of overshoot periods covering each side; empty
    // for an overshoot that is not a positive finite number or a size that is not finite.
    static QSizeF layerSize(const QSizeF& available, double overshoot);
    // A layer at a progress of its animation (0 hidden, 1 shown).
    static LayerLook layerLook(GridResolution resolution, Level level, const Color& color, double progress);
    // Draws the four layers at their progresses, centred on the rectangle.
    static void paint(QPainter& painter, const QRectF& rect, GridResolution resolution, double overshoot,
        const std::array<Color, 4>& colors, const std::array<double, 4>& progress, const ViewEnvironment& environment);

    GridResolution gridResolution() const { return m_resolution; }
    double overshoot() const { return m_overshoot; }
    bool animationValue() const { return m_animationValue; }
    void setAnimationValue(bool value);
    double layerProgress(Level level) const { return m_progress[size_t(level)]; }

signals:
    void animationValueChanged(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GridResolution m_resolution;
    double m_overshoot;
    std::array<Color, 4> m_colors;
    bool m_animationValue;
    std::array<std::optional<AnimationSpec>, 4> m_animations;
    std::array<double, 4> m_progress{};
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
