#pragma once
// The text a key types on a keyboard layout, in lower case, with Caps Lock
// held and dead keys not applied. Key codes are XKB key codes (the X11 key
// codes Qt reports as a key event's native scan code on X11 and Wayland).
#include <QString>
#include <optional>

namespace ostrel {

// An XKB layout by rules, model, layout, variant and options; empty fields
// take libxkbcommon's defaults (the XKB_DEFAULT_* variables, else "us").
struct KeyboardLayoutNames {
    QString rules;
    QString model;
    QString layout;
    QString variant;
    QString options;
};

// Nothing (after a fault line of the "extension Int" logger) when the layout
// cannot be compiled or the key code is not in it; nothing without a line
// when the key types no text.
std::optional<QString> keyCodeInterpretation(quint16 keyCode, const KeyboardLayoutNames& layout = {});

} // namespace ostrel
