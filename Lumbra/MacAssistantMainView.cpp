/*
 * Swaps the assistant's pages as the step index moves. Each change signal leads to
 * showCurrentStep(), which picks the step type with shownStep(), builds that page, hides the old
 * one and hands over the keyboard. A primary button that is still disabled is watched through
 * eventFilter() until it can take the focus.
 */
#include "Lumbra/MacAssistantMainView.h"

#include "Lumbra/Lumbra.h"
#include "Lumbra/MacAssistantPrivacyStepView.h"
#include "Lumbra/MacAssistantTermsStepView.h"
#include "Lumbra/MacAssistantWelcomeStepView.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

namespace lumbra {

MacAssistantMainView::MacAssistantMainView(Lumbra& lumbra, QWidget* parent) : QWidget(parent), m_lumbra(lumbra)
{
    setObjectName(QStringLiteral("assistantMainView"));
    setFixedSize(fixedWidth, fixedHeight);
    connect(&lumbra, &Lumbra::currentStepIndexChanged, this, &MacAssistantMainView::showCurrentStep);
    // The signal reports only changes, so the first page has to be made by hand.
    showCurrentStep();
}

StepType MacAssistantMainView::shownStep(const Lumbra& lumbra)
{
    const auto& config = lumbra.config();
    if (!config) return StepType::welcome;
    const int index = lumbra.currentStepIndex();
    // With three steps the valid indexes are 0 to 2, so 3 falls back to the welcome page.
    if (index < 0 || index >= config->steps.size()) return StepType::welcome;
    return config->steps.at(index);
}

// The old page is deleted later, not at once, because the change can come from a click on one of
// its own buttons, whose handler is then still running.
void MacAssistantMainView::showCurrentStep()
{
    // A page's own state lives only while it is shown.
    if (m_step) m_step->deleteLater();
    MacAssistantStep* step = nullptr;
    // Each step type needs a case here, since the page is used below without a null check.
    switch (shownStep(m_lumbra)) {
    case StepType::welcome: step = new MacAssistantWelcomeStepView(m_lumbra, this); break;
    case StepType::terms: step = new MacAssistantTermsStepView(m_lumbra, this); break;
    case StepType::analytics: step = new MacAssistantPrivacyStepView(m_lumbra, this); break;
    }
    if (m_step) m_step->hide();
    m_step = step;
    m_step->setGeometry(rect());
    m_step->show();
    // The keyboard starts on the page's default control, not on whatever the old page left behind.
    focusPrimaryButton();
}

void MacAssistantMainView::focusPrimaryButton()
{
    QPushButton* primary = m_step->primaryButton();
    if (!primary) return;
    if (primary->isEnabled()) {
        primary->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Remembers where the focus was, so that eventFilter() can tell whether the user has moved it
    // since.
    m_focusWhileWaiting = QApplication::focusWidget();
    primary->installEventFilter(this);
}

bool MacAssistantMainView::eventFilter(QObject* watched, QEvent* event)
{
    auto* primary = m_step ? m_step->primaryButton() : nullptr;
    // The event is also sent on disabling, hence the second check. The filter removes itself after
    // one use and lets the event through.
    if (watched == primary && event->type() == QEvent::EnabledChange && primary->isEnabled()) {
        primary->removeEventFilter(this);
        if (QApplication::focusWidget() == m_focusWhileWaiting) primary->setFocus(Qt::OtherFocusReason);
    }
    return QWidget::eventFilter(watched, event);
}

void MacAssistantMainView::resizeEvent(QResizeEvent*)
{
    if (m_step) m_step->setGeometry(rect());
}

} // namespace lumbra
