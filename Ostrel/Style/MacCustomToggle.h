#pragma once
// A drawn on/off switch: a rounded track with a shadowed base and a gradient
// rim, an accent fill when on, a sliding knob and, in the regular and large
// sizes, a white check mark beside it. A click anywhere on it (or Space) flips
// the drawn state at once, with a spring when turning on and an overshooting
// curve when turning off (neither with reduced motion), and writes the new
// value into the caller's binding a quarter second after the last click: a
// burst of clicks ends in one write of the final value. The binding is read
// once, when the switch is made; a later change of it does not move the knob.
// Screen readers see a check box with its state.
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/Binding.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"

#include <QAbstractButton>
#include <QList>

namespace ostrel {

class MacCustomToggle : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double writeDelay = 0.25; // seconds

    struct Look {
        QSizeF size;
        double cornerRadius;
        double fillRadius;
        double knobRadius;
        double opacity;
        Color base;
        Color baseShadow; // clear when shadows are dropped
        Color rimTop;
        Color rimBottom;
        QList<Color> fill; // leading to trailing
        Color innerRim;
        Color knob;
        Color knobShadow;
        double knobShadowRadius;
        QPointF knobShadowOffset;
        bool showsCheckmark;
        FontSpec checkmarkFont;
        Color checkmark;
        double checkmarkOpacity;
        double checkmarkOffsetX;
    };
    // Where the knob and check mark sit in the fill of width w, for the knob's travel t (0 off, 1 on).
    struct KnobGeometry {
        QRectF checkmarkArea;
        QRectF knob;
    };

    explicit MacCustomToggle(Binding<bool> isOn, QWidget* parent = nullptr);

    static QSizeF size(ControlSize controlSize);
    static const AnimationSpec& turnOnAnimation();
    static const AnimationSpec& turnOffAnimation();
    static Look look(bool isOn, bool isHovering, const ViewEnvironment& environment);
    static KnobGeometry knobGeometry(const QRectF& fill, double travel);
    // The fill inside the switch's frame: inset by 3.5 points.
    static QRectF fillRect(const QRectF& frame);
    // Draws the switch into its frame with the knob's travel (0 off, 1 on).
    static void paint(QPainter& painter, const QRectF& frame, const Look& look, double travel, const ViewEnvironment& environment);

    bool isOn() const { return isChecked(); }
    bool isHovering() const { return m_isHovering; }
    double knobTravel() const { return m_travel; }
    Look look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    bool hitButton(const QPoint& position) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovering(bool hovering);
    QRectF frame() const;

    Binding<bool> m_binding;
    bool m_isHovering = false;
    double m_travel = 0;
    double m_hoverTint = 0;
    quint64 m_pendingWrite = 0; // the click whose write is due
    EnvironmentWatcher* m_watcher;
};

// One form row: the title on the leading side, the switch on the trailing side.
class MacCustomFormToggle : public QWidget {
    Q_OBJECT
public:
    MacCustomFormToggle(Binding<bool> isOn, const QString& localizedTitle, QWidget* parent = nullptr);
    MacCustomToggle* toggle() const { return m_toggle; }

private:
    MacCustomToggle* m_toggle;
};

} // namespace ostrel
