#pragma once
// Two small rings of the control kit, sized by their caller. The determinate
// one shows a fraction as an arc from twelve o'clock, clockwise, on a faint
// track and fades the fraction in as a percentage while the pointer is over
// it. The indeterminate one spins a short arc on the same track, one turn in
// 0.8 s (2.5 s with reduced motion: slowed, not stopped), swinging back and
// overshooting on every turn. Both take the secondary colour in an inactive
// window and the accent otherwise; screen readers read them as progress bars.
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"

#include <QPen>
#include <QWidget>

class QVariantAnimation;

namespace ostrel {

namespace progressring {
// The ring colour: secondary in an inactive window, else the control accent.
Color ringColor(const ViewEnvironment& environment);
// Round caps, miter joins, miter limit 10, no dash.
QPen ringPen(const QBrush& brush, double lineWidth);
// The ring's rectangle inside the view: padded by half the line width.
QRectF ringRect(const QRectF& bounds, double lineWidth);
// The faint full track (the colour at 0.28) and, over it, the arc of the given
// length turned by the angle, both in the ring colour of the environment.
void paintTrackAndArc(QPainter& painter, const QRectF& bounds, double lineWidth, const ViewEnvironment& environment, double arcLength,
    double arcRotationDegrees);
} // namespace progressring

class CustomDeterminateProgressIndicatorCircle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
public:
    CustomDeterminateProgressIndicatorCircle(double lineWidth, double progress, QWidget* parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);
    double lineWidth() const { return m_lineWidth; }
    bool isHovering() const { return m_isHovering; }
    double drawnProgress() const { return m_drawnProgress; }
    double overlayOpacity() const { return m_overlayOpacity; }
    static FontSpec percentFont();

signals:
    void progressChanged(double progress);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovering(bool hovering);
    double m_lineWidth;
    double m_progress;
    double m_drawnProgress;
    bool m_isHovering = false;
    double m_overlayOpacity = 0;
    EnvironmentWatcher* m_watcher;
};

class CustomIndeterminateProgressIndicatorCircle : public QWidget {
    Q_OBJECT
public:
    CustomIndeterminateProgressIndicatorCircle(double lineWidth, double indicatorLength, QWidget* parent = nullptr);

    // One turn: the overshooting curve over 0.8 s, or 2.5 s with reduced motion.
    static AnimationSpec turnAnimation(bool reduceMotion);
    // The drawn arc's rotation in degrees for a rotation offset.
    static double rotationDegrees(double indicatorLength, double indicatorRotationDegrees);
    double indicatorRotationDegrees() const { return m_rotation; }
    bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    double m_lineWidth;
    double m_indicatorLength;
    double m_rotation = 0;
    QVariantAnimation* m_spin = nullptr;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
