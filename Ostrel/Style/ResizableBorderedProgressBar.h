#pragma once
// A battery-style bar: a rounded, gradient-stroked frame with a gradient fill
// growing from the leading edge over a faint track, and optionally a small
// knob after the frame. It takes the size it is offered (kept to an aspect
// ratio when one is given) and keeps border, inset and knob in points, so it
// resizes freely. Empty colour lists draw nothing; NaN fills nothing.
#include "Ostrel/Style/AngledGradient.h"
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QWidget>
#include <optional>

namespace ostrel {

// Applies an aspect ratio (width / height) only when one is given: the
// largest rectangle of that ratio that fits (or fills) the offer, centred.
struct ConditionalAspectRatio {
    enum class ContentMode { fit, fill };
    std::optional<double> aspectRatio;
    ContentMode contentMode = ContentMode::fit;
    QRectF apply(const QRectF& offered) const;
};

class ResizableBorderedProgressBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double percentage READ percentage WRITE setPercentage NOTIFY percentageChanged)
public:
    struct Metrics {
        double fillInset;
        double innerCornerRadius;
        double knobGap;
        QSizeF knob;
    };
    struct Layout {
        QRectF frame;
        QRectF track;
        QRectF fill;
        std::optional<QRectF> knob;
    };

    ResizableBorderedProgressBar(double percentage, std::optional<double> aspectRatio, double strokeWidth, double cornerRadius,
        bool showsBatteryKnob, const std::optional<QList<Color>>& frameColors, std::optional<FixedAngle> frameColorsAngle,
        const std::optional<QList<Color>>& tintColors, std::optional<FixedAngle> tintColorsAngle, bool animates, QWidget* parent = nullptr);

    static Metrics metrics(double strokeWidth, double cornerRadius);
    Layout layout(const QRectF& bounds, double percentage) const;
    void paintBar(QPainter& painter, const QRectF& bounds, const ViewEnvironment& environment, double percentage) const;

    double percentage() const { return m_percentage; }
    void setPercentage(double percentage);
    double cornerRadius() const { return m_cornerRadius; }
    const AngledGradient& frameGradient() const { return m_frame; }
    AngledGradient tintGradient() const;

signals:
    void percentageChanged(double percentage);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_percentage;
    double m_drawn;
    ConditionalAspectRatio m_aspect;
    double m_strokeWidth;
    double m_cornerRadius;
    bool m_showsKnob;
    AngledGradient m_frame;
    std::optional<QList<Color>> m_tintColors;
    FixedAngle m_tintAngle;
    bool m_animates;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
