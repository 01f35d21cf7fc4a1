#pragma once
// Puts the keyboard focus into the search field of the key window's toolbar:
// the line edit named toolbarSearchFieldName inside a QToolBar of the active
// window. Without an active window, a toolbar or such a field nothing happens.
#include <QString>

class QWidget;

namespace ostrel {

inline constexpr const char* toolbarSearchFieldName = "ostrel.toolbar.search";

// Whether a field took the focus.
bool beginSearchInteractionInKeyWindow();
// The same in the given window, active or not (it takes the keyboard when it comes up).
bool beginSearchInteraction(QWidget* window);

} // namespace ostrel
