#pragma once
// Shows a DeclineAlert and reports the chosen button. The process-wide
// presenter defaults to window-modal message boxes; tests install one that
// records the alert and answers it.
#include <functional>
#include <memory>

class QWidget;

namespace lumbra {

class DeclineAlert;

class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual void present(const DeclineAlert& alert, QWidget* window, std::function<void(int buttonIndex)> completion) = 0;

    static AlertPresenter& current();
    // nullptr restores the message-box presenter.
    static void setCurrent(std::shared_ptr<AlertPresenter> presenter);
};

} // namespace lumbra
