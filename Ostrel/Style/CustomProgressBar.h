#pragma once
// The family of gradient-filled progress views: a full ring, a gauge (a ring
// open at the bottom), a bar filling from the leading edge and one filling
// from the bottom. They share one model, kept here: the caller's fraction, the
// progress and track colours as gradients along fixed angles (the accent and
// the accent at 0.36 by default; an empty list draws nothing), a linear
// animation of the fraction when asked (never with reduced motion), and
// drawing as one flattened layer. Each member adds only its geometry.
// Screen readers read each as a progress bar with its percentage.
#include "Ostrel/Style/AngledGradient.h"
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QWidget>
#include <optional>

namespace ostrel {

class CustomProgressBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double percentage READ percentage WRITE setPercentage NOTIFY percentageChanged)
public:
    static QList<Color> defaultForegroundColors();
    static QList<Color> defaultBackgroundColors();
    // The platform's default linear animation when the bar animates and motion is not reduced.
    static std::optional<AnimationSpec> percentageAnimation(bool animates, bool reduceMotion);
    // NaN counts as 0; nothing else is clamped.
    static double finitePercentage(double percentage);

    double percentage() const { return m_percentage; }
    void setPercentage(double percentage);
    double drawnPercentage() const { return m_drawn; }
    bool animates() const { return m_animates; }
    const AngledGradient& foreground() const { return m_foreground; }
    const AngledGradient& background() const { return m_background; }

    // Draws the bar as it stands into a rectangle (as paintEvent does, without the layer).
    virtual void paintBar(QPainter& painter, const QRectF& bounds, const ViewEnvironment& environment, double percentage) const = 0;

signals:
    void percentageChanged(double percentage);

protected:
    CustomProgressBar(double percentage, const std::optional<QList<Color>>& foregroundColors, std::optional<FixedAngle> foregroundAngle,
        const std::optional<QList<Color>>& backgroundColors, std::optional<FixedAngle> backgroundAngle, bool animates, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    ViewEnvironment environment() const { return m_watcher->environment(); }

private:
    double m_percentage;
    double m_drawn;
    AngledGradient m_foreground;
    AngledGradient m_background;
    bool m_animates;
    EnvironmentWatcher* m_watcher;
};

// The stroke of the two rings: thickness (12 by default), the rim of track
// left on each side of the progress stroke, and the progress arc's shadow
// (none by default, and none with increased contrast).
struct ProgressRingStroke {
    double thickness = 12;
    double borderWidth = 0;
    Color shadowColor;
    double shadowRadius = 0;
    QPointF shadowOffset;

    static ProgressRingStroke from(std::optional<double> thickness, std::optional<double> borderWidth, const std::optional<Color>& shadowColor,
        std::optional<double> shadowRadius, std::optional<double> shadowOffsetX, std::optional<double> shadowOffsetY);
    double progressWidth() const { return std::max(0.0, thickness - 2 * borderWidth); }
};

class CustomProgressBarGauge : public CustomProgressBar {
    Q_OBJECT
public:
    CustomProgressBarGauge(double percentage, double gapPercentage, std::optional<double> thickness, std::optional<double> borderWidth,
        const std::optional<QList<Color>>& foregroundColors, std::optional<FixedAngle> foregroundAngle,
        const std::optional<QList<Color>>& backgroundColors, std::optional<FixedAngle> backgroundAngle, std::optional<Qt::PenCapStyle> lineCap,
        const std::optional<Color>& shadowColor, std::optional<double> shadowRadius, std::optional<double> shadowOffsetX,
        std::optional<double> shadowOffsetY, bool animates, QWidget* parent = nullptr);

    struct Trim {
        double from;
        double to;
    };
    static Trim trackTrim(double gapPercentage);
    static Trim progressTrim(double gapPercentage, double percentage);
    // Turns the ring so the gap is centred on six o'clock.
    static double rotationDegrees(double gapPercentage);

    const ProgressRingStroke& stroke() const { return m_stroke; }
    Qt::PenCapStyle lineCap() const { return m_lineCap; }
    void paintBar(QPainter& painter, const QRectF& bounds, const ViewEnvironment& environment, double percentage) const override;

private:
    double m_gap;
    ProgressRingStroke m_stroke;
    Qt::PenCapStyle m_lineCap;
};

class CustomProgressBarCircleFull : public CustomProgressBar {
    Q_OBJECT
public:
    CustomProgressBarCircleFull(double percentage, std::optional<double> thickness, std::optional<double> borderWidth,
        const std::optional<QList<Color>>& foregroundColors, std::optional<FixedAngle> foregroundAngle,
        const std::optional<QList<Color>>& backgroundColors, std::optional<FixedAngle> backgroundAngle, std::optional<double> startAngleDegree,
        const std::optional<Color>& shadowColor, std::optional<double> shadowRadius, std::optional<double> shadowOffsetX,
        std::optional<double> shadowOffsetY, bool animates, QWidget* parent = nullptr);

    // The progress arc ends at the fraction, never beyond a full ring.
    static double progressTrimEnd(double percentage);
    double startAngleDegree() const { return m_startAngle; }
    const ProgressRingStroke& stroke() const { return m_stroke; }
    void paintBar(QPainter& painter, const QRectF& bounds, const ViewEnvironment& environment, double percentage) const override;

private:
    ProgressRingStroke m_stroke;
    double m_startAngle;
};

class CustomProgressBarHorizontal : public CustomProgressBar {
    Q_OBJECT
public:
    CustomProgressBarHorizontal(double percentage, const std::optional<QList<Color>>& foregroundColors, std::optional<FixedAngle> foregroundAngle,
        const std::optional<QList<Color>>& backgroundColors, std::optional<FixedAngle> backgroundAngle, bool animates, QWidget* parent = nullptr);

    // The fill: full height, growing from the leading edge.
    static QRectF fillRect(const QRectF& bounds, double percentage, Qt::LayoutDirection direction = Qt::LeftToRight);
    void paintBar(QPainter& painter, const QRectF& bounds, const ViewEnvironment& environment, double percentage) const override;
};

class CustomProgressBarVertical : public CustomProgressBar {
    Q_OBJECT
public:
    CustomProgressBarVertical(double percentage, const std::optional<QList<Color>>& foregroundColors, std::optional<FixedAngle> foregroundAngle,
        const std::optional<QList<Color>>& backgroundColors, std::optional<FixedAngle> backgroundAngle, bool animates, QWidget* parent = nullptr);

    // The fill: full width, growing from the bottom.
    static QRectF fillRect(const QRectF& bounds, double percentage);
    void paintBar(QPainter& painter, const QRectF& bounds, const ViewEnvironment& environment, double percentage) const override;
};

} // namespace ostrel
