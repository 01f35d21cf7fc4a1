#pragma once
// Screen readers see every top-level window as a window (a frame on AT-SPI),
// named by its accessible name, else its title. Qt gives a plain QWidget
// shown as a window the role of a client area; this factory gives it the
// role of a window. Classes with interfaces of their own (dialogs, main
// windows) keep them.
namespace ostrel {

class WindowAccessibility {
public:
    WindowAccessibility() = delete;
    // Installs the factory once; later calls do nothing.
    static void install();
};

} // namespace ostrel
