/*
 * Carries an alert's texts, button titles and style unchanged, and leaves showing it to whichever
 * AlertPresenter is current at the moment of the call.
 */
#include "Lumbra/DeclineAlert.h"

#include "Lumbra/AlertPresenter.h"

namespace lumbra {

DeclineAlert::DeclineAlert(QString messageText, QString informativeText, QStringList buttonTitles, Style style)
    : m_messageText(std::move(messageText)),
      m_informativeText(std::move(informativeText)),
      m_buttonTitles(std::move(buttonTitles)),
      m_style(style)
{
}

void DeclineAlert::present(QWidget* window, std::function<void(int)> completion) const
{
    AlertPresenter::current().present(*this, window, std::move(completion));
}

} // namespace lumbra
