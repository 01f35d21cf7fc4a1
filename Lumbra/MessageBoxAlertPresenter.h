#pragma once
// Runs a DeclineAlert as a window-modal QMessageBox over the given (or active)
// window, the first button being the default one; never blocks the caller. Escape
// or the window's close button dismisses it with no button chosen (-1).
#include "Lumbra/AlertPresenter.h"

namespace lumbra {

class MessageBoxAlertPresenter : public AlertPresenter {
public:
    void present(const DeclineAlert& alert, QWidget* window, std::function<void(int buttonIndex)> completion) override;
};

} // namespace lumbra
