#pragma once
// The assistant's first page: the flippable icon, a small "welcome to" line
// above the application's name in large bold letters (the configured title and
// suffix when there are any), over the moving dot pattern (or the configured
// welcome video), and one primary button that starts the assistant, with
// "back" before it where a previous step exists.
#include "Lumbra/MacAssistantStep.h"

namespace lumbra {

class MacAppIconFlippable;
class MovingImageEffect;

class MacAssistantWelcomeStepView : public MacAssistantStep {
    Q_OBJECT
public:
    explicit MacAssistantWelcomeStepView(Lumbra& lumbra, QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_name; }
    QLabel* welcomeLabel() const { return m_welcome; }
    QPushButton* backButton() const { return m_back; }
    MovingImageEffect* movingImage() const { return m_moving; }

    // The mask over the moving pattern, centre first.
    static QList<QColor> maskColors(bool dark);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void appearanceChanged() override;

private:
    void makeBackground(bool dark);
    QWidget* makeBody(bool dark);
    QLabel* makeWelcomeLine(QWidget* body, bool dark);
    QLabel* makeNameLabel(QWidget* body, bool dark);
    QWidget* makeButtons();

    QWidget* m_background = nullptr;
    QWidget* m_wrapper = nullptr;
    MovingImageEffect* m_moving = nullptr;
    QLabel* m_welcome = nullptr;
    QLabel* m_name = nullptr;
    QPushButton* m_back = nullptr;
};

} // namespace lumbra
