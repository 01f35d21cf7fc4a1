#pragma once
// Names the icon buttons inside a line edit for a screen reader: each after
// its action's text, the built-in clear button "Clear Search".
class QLineEdit;

namespace ostrel {

void nameLineEditButtons(QLineEdit& field);

} // namespace ostrel
