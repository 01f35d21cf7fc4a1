#include "Lumbra/MacAssistantMainView.h"

#include "Lumbra/Lumbra.h"
#include "Lumbra/MacAssistantPrivacyStepView.h"
#include "Lumbra/MacAssistantTermsStepView.h"
#include "Lumbra/MacAssistantWelcomeStepView.h"

namespace lumbra {

MacAssistantMainView::MacAssistantMainView(Lumbra& lumbra, QWidget* parent) : QWidget(parent), m_lumbra(lumbra)
{
    setObjectName(QStringLiteral("assistantMainView"));
    setFixedSize(fixedWidth, fixedHeight);
    connect(&lumbra, &Lumbra::currentStepIndexChanged, this, &MacAssistantMainView::showCurrentStep);
    showCurrentStep();
}

StepType MacAssistantMainView::shownStep(const Lumbra& lumbra)
{
    const auto& config = lumbra.config();
    if (!config) return StepType::welcome;
    const int index = lumbra.currentStepIndex();
    if (index < 0 || index >= config->steps.size()) return StepType::welcome;
    return config->steps.at(index);
}

void MacAssistantMainView::showCurrentStep()
{
    // A page's own state lives only while it is shown.
    if (m_step) m_step->deleteLater();
    MacAssistantStep* step = nullptr;
    switch (shownStep(m_lumbra)) {
    case StepType::welcome: step = new MacAssistantWelcomeStepView(m_lumbra, this); break;
    case StepType::terms: step = new MacAssistantTermsStepView(m_lumbra, this); break;
    case StepType::analytics: step = new MacAssistantPrivacyStepView(m_lumbra, this); break;
    }
    if (m_step) m_step->hide();
    m_step = step;
    m_step->setGeometry(rect());
    m_step->show();
}

void MacAssistantMainView::resizeEvent(QResizeEvent*)
{
    if (m_step) m_step->setGeometry(rect());
}

} // namespace lumbra
