#pragma once
// A pulsing accent halo behind the button the user is expected to press: a
// rounded ring (radius 6) that swells to 10 pixels at 28 % opacity (full with
// increased contrast) and back, each leg 0.4 s after a pause of 0.8 s, without
// end. It follows its button's geometry and lies just below it. It shows
// nothing while the button is disabled or the window inactive, and never
// pulses with reduced motion; it starts anew each time it shows again.
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace lumbra {

class MacButtonNudgingBackgroundView : public QWidget {
    Q_OBJECT
public:
    // The halo of a button; it is a sibling of the button, owned by the button's parent.
    explicit MacButtonNudgingBackgroundView(QWidget* button);

    void setDisabled(bool disabled);
    bool isDisabled() const { return m_disabled; }
    // Whether a ring is drawn at all (not disabled, window active).
    bool isShown() const;
    // The pulse's position, 0 at rest and 1 at the full ring.
    double level() const { return m_level; }
    bool isPulsing() const;
    QVariantAnimation* animation() const { return m_animation; }

    static constexpr double lineWidth = 10;
    static constexpr double cornerRadius = 6;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void refresh();
    void startPulse();
    void stopPulse();

    QPointer<QWidget> m_button;
    QVariantAnimation* m_animation;
    bool m_disabled = false;
    bool m_wasShown = false;
    double m_level = 0;
};

} // namespace lumbra
