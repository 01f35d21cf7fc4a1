#pragma once
// The bar at the foot of an assistant page or sheet, 52 pixels tall on a
// translucent material with a separator along its top: a leading slot (plain
// buttons, secondary), a centred slot and a trailing slot (bordered buttons),
// kept apart by two stretches, so an empty slot moves nothing else. The slot
// contents are given once, when the bar is made.
#include <QWidget>

class QPushButton;

namespace lumbra {

class MacAssistantBottomBarView : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 52;

    // A slot given nullptr stays empty.
    MacAssistantBottomBarView(QWidget* leading, QWidget* centred, QWidget* trailing, QWidget* parent = nullptr);

    QWidget* leading() const { return m_leading; }
    QWidget* centred() const { return m_centred; }
    QWidget* trailing() const { return m_trailing; }

    // The buttons the slots hold: plain (no bezel, secondary text), bordered,
    // and bordered prominent (filled with the accent, medium weight).
    // A plain button's text follows the appearance; its opacity is folded into the colour, never below legible contrast.
    static QPushButton* plainButton(const QString& text, QWidget* parent = nullptr, double opacity = 1.0);
    static QPushButton* borderedButton(const QString& text, QWidget* parent = nullptr);
    static QPushButton* prominentButton(const QString& text, QWidget* parent = nullptr);
    // Draws a prominent button again (it reads the accent of its surroundings when drawn).
    static void updateProminentButton(QPushButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_leading;
    QWidget* m_centred;
    QWidget* m_trailing;
};

} // namespace lumbra
