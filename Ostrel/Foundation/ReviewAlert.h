#pragma once
// A ready-made alert asking the user to review the application: the localised
// question and hint, a default "review" button that runs the caller's action and
// a cancel button that only dismisses. It requests nothing by itself.
#include <QMessageBox>
#include <functional>

namespace ostrel {

// The alert is deleted when closed; the caller shows it (open() or exec()).
QMessageBox* reviewApp(std::function<void()> okButtonAction, QWidget* parent = nullptr);

} // namespace ostrel
