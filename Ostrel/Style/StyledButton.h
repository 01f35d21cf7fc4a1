#pragma once
// A push button drawn by a ButtonStyle: a label of text and an optional
// symbol, hover with the pointer's offset from the centre, pressed state, and
// the environment it resolves. Its accessible name is its label, or its
// tooltip when the label has no text, after the accessible label when it has
// one ("HTML Hex, &#x1F600;": the row a value button sits in).
#include "Ostrel/Style/ButtonStyle.h"

#include <QAbstractButton>
#include <memory>

namespace ostrel {

class StyledButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit StyledButton(std::shared_ptr<const ButtonStyle> style, const QString& text = {}, QWidget* parent = nullptr);

    void setButtonStyle(std::shared_ptr<const ButtonStyle> style);
    const ButtonStyle& buttonStyle() const { return *m_style; }
    QString systemImageName() const { return m_systemImageName; }
    void setSystemImageName(const QString& name);
    QString accessibleLabel() const { return m_accessibleLabel; }
    void setAccessibleLabel(const QString& label);

    ButtonState state() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void setHovered(bool hovered);
    void updateAccessibleName();
    std::shared_ptr<const ButtonStyle> m_style;
    QString m_systemImageName;
    QString m_accessibleLabel;
    bool m_hovered = false;
    double m_hoverLevel = 0;
    QPointF m_mouseOffset;
};

} // namespace ostrel
