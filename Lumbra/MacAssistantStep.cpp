/*
 * Gives the assistant's pages their shared controls, their way forward and their response to
 * palette changes. A page makes its primary button once with makePrimaryButton(), and
 * changeEvent() later repaints it before calling the page's own appearanceChanged().
 */
#include "Lumbra/MacAssistantStep.h"

#include "Lumbra/Lumbra.h"
#include "Lumbra/LumbraStyle.h"
#include "Lumbra/MacAssistantBottomBarView.h"
#include "Lumbra/MacButtonNudgingBackgroundView.h"
#include "Lumbra/Module.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace lumbra {

// Held by reference, so the Lumbra object must outlive the page.
MacAssistantStep::MacAssistantStep(Lumbra& lumbra, QWidget* parent) : QWidget(parent), m_lumbra(lumbra) {}

void MacAssistantStep::advance(Lumbra& lumbra)
{
    if (!lumbra.nextStepIndex()) lumbra.setPresentAssistant(false);
    else lumbra.nextStep();
}

QPushButton* MacAssistantStep::makePrimaryButton(const QString& key, QWidget* parent)
{
    m_primary = MacAssistantBottomBarView::prominentButton(localized(key), parent);
    // The key serves both as the text to look up and as the object name.
    m_primary->setObjectName(key);
    m_halo = new MacButtonNudgingBackgroundView(m_primary);
    return m_primary;
}

QLabel* MacAssistantStep::makeLabel(const QString& text, QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // Keeps QLabel from guessing at rich text, so markup in a string is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

void MacAssistantStep::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        MacAssistantBottomBarView::updateProminentButton(m_primary);
        appearanceChanged();
    }
}

} // namespace lumbra
