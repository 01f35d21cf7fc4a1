#pragma once
// The bordered prominent button of the assistant and the legal sheets: a
// rounded capsule of the accent with white medium-weight text. Its colours are
// read when it is drawn, so an appearance switch reaches it; the accent is
// darkened where the white text on it would not be legible (4.5:1). The
// style's own button panel is not used: it lightens the fill under the text.
#include <QPushButton>

namespace lumbra {

class MacProminentButton : public QPushButton {
    Q_OBJECT
public:
    explicit MacProminentButton(const QString& text, QWidget* parent = nullptr);

    // The fill as drawn now (pressed and disabled states included).
    QColor fill() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumbra
