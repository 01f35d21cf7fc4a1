/*
 * Holds the process-wide presenter in a function-local static, built on first use, and swaps null
 * for a message-box presenter so current() has an object to return.
 */
#include "Lumbra/AlertPresenter.h"

#include "Lumbra/MessageBoxAlertPresenter.h"

namespace lumbra {
namespace {
std::shared_ptr<AlertPresenter>& slot()
{
    static std::shared_ptr<AlertPresenter> presenter = std::make_shared<MessageBoxAlertPresenter>();
    return presenter;
}
} // namespace

AlertPresenter& AlertPresenter::current() { return *slot(); }

void AlertPresenter::setCurrent(std::shared_ptr<AlertPresenter> presenter)
{
    slot() = presenter ? std::move(presenter) : std::make_shared<MessageBoxAlertPresenter>();
}

} // namespace lumbra
