#pragma once
// Runs a DeclineAlert as a window-modal QMessageBox over the given (or active)
// window, the first button being the default one; never blocks the caller.
#include "Lumbra/AlertPresenter.h"

namespace lumbra {

class MessageBoxAlertPresenter : public AlertPresenter {
public:
    void present(const DeclineAlert& alert, QWidget* window, std::function<void(int buttonIndex)> completion) override;
};

} // namespace lumbra
