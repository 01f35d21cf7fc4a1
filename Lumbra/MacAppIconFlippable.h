#pragma once
// The application's icon as a 128-pixel card that turns about its vertical
// axis, in perspective, between a back side and the icon: it starts on the
// back, turns to the icon 0.28 s after it shows, and turns again whenever the
// pointer enters or leaves it, each turn with a whoosh. A turn is two phases:
// the showing side swings away (ease-in, 0.11 s) and blurs, then the other
// swings in with a small overshoot (0.22 s) and sharpens. With reduced motion
// the card never turns: the icon faces the viewer and the back stands edge-on.
#include <QImage>
#include <QWidget>

class QVariantAnimation;

namespace lumbra {

class MacAppIconFlippable : public QWidget {
    Q_OBJECT
public:
    static constexpr int length = 128;

    explicit MacAppIconFlippable(QWidget* parent = nullptr);

    bool frontsideVisible() const { return m_frontsideVisible; }
    bool backsideVisible() const { return m_backsideVisible; }
    // The angles (degrees) and blur radii the sides are drawn with now.
    double backAngle() const;
    double frontAngle() const;
    double backBlur() const { return 3 * (1 - m_backLevel); }
    double frontBlur() const { return 3 * (1 - m_frontLevel); }

    void flip();

    QSize sizeHint() const override { return {length, length}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void turn(bool front, const QEasingCurve& curve, int ms);

    bool m_frontsideVisible = false;
    bool m_backsideVisible = true;
    double m_frontLevel = 0; // 1 when facing the viewer
    double m_backLevel = 1;
    QImage m_backside;
    QVariantAnimation* m_frontAnimation;
    QVariantAnimation* m_backAnimation;
};

} // namespace lumbra
