#pragma once
// The indicator of an area that accepts dropped items. It fills the space it
// is offered and, while its host says a drag is over the area, shows three
// stacked outlines of a rectangle with its own radius at each corner: a soft
// dark glow, a solid ring in the accent colour and a dashed accent border
// whose dashes keep moving (8 points a second; still with reduced motion).
// The outlines grow and fade in or out with an overshooting curve; their
// track is inset by half the widest line so that each shows whole. It accepts
// no drop itself: drags pass through to the host, which owns the drop and
// sets dropZoneIsTargeted.
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/Color.h"

#include <QPainterPath>
#include <QWidget>
#include <array>

class QVariantAnimation;

namespace ostrel {

class EnvironmentWatcher;

class MacDropletDropZoneView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool dropZoneIsTargeted READ dropZoneIsTargeted WRITE setDropZoneIsTargeted NOTIFY dropZoneIsTargetedChanged)
public:
    enum class Outline { glow, ring, dashedBorder };

    struct OutlineLook {
        Color color;
        double lineWidth;
        double opacity;
        double blurRadius;
        AnimationSpec animation; // of changes of the targeted flag
    };

    MacDropletDropZoneView(double topLeftCornerRadius, double topRightCornerRadius, double bottomLeftCornerRadius, double bottomRightCornerRadius,
        bool dropZoneIsTargeted, QWidget* parent = nullptr);

    static OutlineLook look(Outline outline, bool targeted, const ViewEnvironment& environment);
    // The dash pattern of the border in points (drawn, left out).
    static QList<qreal> dashPattern() { return {2, 2}; }
    // The three outlines, each a fraction of the way from its untargeted to its targeted look (curves overshoot).
    static void paint(QPainter& painter, const QRectF& rect, const QPainterPath& shape, const std::array<double, 3>& progress, double dashPhase,
        const ViewEnvironment& environment);

    bool dropZoneIsTargeted() const { return m_targeted; }
    void setDropZoneIsTargeted(bool targeted);
    double dashPhase() const { return m_dashPhase; }
    double progress(Outline outline) const { return m_progress[size_t(outline)]; }
    // The track of the outlines in the view's coordinates.
    QPainterPath shape() const;

signals:
    void dropZoneIsTargetedChanged(bool targeted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateDashes();
    void updateAccessibility();
    double m_radii[4];
    bool m_targeted;
    std::array<double, 3> m_progress{};
    double m_dashPhase = 0;
    double m_dashStart = 0;
    QVariantAnimation* m_dashes;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
