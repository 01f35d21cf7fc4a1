#pragma once
// The launch assistant's content, 580 x 460: the page of the configured step
// that Lumbra's step index points to, made afresh whenever the index changes
// (no transition), with the keyboard on the page's primary button. Without a configuration, and for an index outside the
// step list (an empty list among them), it shows the welcome page.
#include "Lumbra/MacAssistantStep.h"
#include "Lumbra/StepType.h"

#include <QPointer>
#include <QWidget>

namespace lumbra {

class Lumbra;
class MacAssistantStep;

class MacAssistantMainView : public QWidget {
    Q_OBJECT
public:
    static constexpr int fixedWidth = 580;
    static constexpr int fixedHeight = 460;

    explicit MacAssistantMainView(Lumbra& lumbra, QWidget* parent = nullptr);

    // The step shown for the state's configuration and index.
    static StepType shownStep(const Lumbra& lumbra);
    MacAssistantStep* currentStep() const { return m_step; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrentStep();
    // The keyboard goes to the page's primary button; one that is not yet
    // enabled takes it when it is, unless the user has moved it by then.
    void focusPrimaryButton();
    Lumbra& m_lumbra;
    QPointer<MacAssistantStep> m_step;
    QPointer<QWidget> m_focusWhileWaiting;
};

} // namespace lumbra
