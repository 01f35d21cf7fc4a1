#pragma once
// The thumb of a custom slider (the track and the dragging are the caller's):
// a small rounded plate with a material, a soft shadow, a gradient hairline
// border, an optional value text whose digits keep one width, and a darkened
// inner area while the pointer is over it. The highlight shows at once when
// the pointer enters and fades out in 0.14 s when it leaves (at once with
// reduced motion); a disabled knob or one in an inactive window shows none.
// Increased contrast drops the shadow and draws the border in one colour.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"

#include <QWidget>
#include <optional>

namespace ostrel {

class MacCustomSliderKnob : public QWidget {
    Q_OBJECT
public:
    static constexpr QSizeF knobSize{44, 26};

    struct Look {
        QSizeF size;
        double cornerRadius;
        double innerCornerRadius;
        Color shadow; // clear with increased contrast
        QList<Color> highlight; // back to front; shown while hovering
        double highlightOpacity;
        Color borderTop;
        Color borderBottom;
        FontSpec font;
        Color text;
    };

    MacCustomSliderKnob(const std::optional<Color>& accentColor, double cornerRadius, const std::optional<QSizeF>& knobSize,
        const std::optional<QString>& displayedValue, QWidget* parent = nullptr);

    // cornerRadius x 0.7 to one decimal, halves away from zero.
    static double innerCornerRadius(double cornerRadius);
    // The hover rule: what isHovering becomes when the pointer enters or leaves.
    static bool hoveringAfter(bool entered, const ViewEnvironment& environment);
    static Look look(const std::optional<Color>& accentColor, double cornerRadius, const QSizeF& size, bool isHovering,
        const ViewEnvironment& environment);
    Look look() const;
    static void paint(QPainter& painter, const QRectF& bounds, const Look& look, const std::optional<QString>& displayedValue,
        const ViewEnvironment& environment);

    bool isHovering() const { return m_isHovering; }
    void setDisplayedValue(const std::optional<QString>& value);
    std::optional<QString> displayedValue() const { return m_displayedValue; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void hover(bool entered);
    std::optional<Color> m_accentColor;
    double m_cornerRadius;
    QSizeF m_size;
    std::optional<QString> m_displayedValue;
    bool m_isHovering = false;
    double m_highlight = 0;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
