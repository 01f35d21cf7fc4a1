#pragma once
// The application's own shared modules, each holding a feature whose libraries
// are heavy (Qt Multimedia and GStreamer, OpenGL, networking): a module is
// loaded the first time its feature is used, so none of those libraries is
// mapped while the first window starts. A module is a Qt plugin whose root
// object implements the feature's interface (Q_DECLARE_INTERFACE); it is
// looked up in moduleDirectory() and stays loaded until the process ends.
#include <QObject>
#include <QString>

namespace platform {

// "<executable dir>/../lib/glyphary" in the build tree and when installed;
// GLYPHARY_MODULE_PATH replaces it when set.
QString moduleDirectory();

// The root object of module "name" (the file "lib<name>.so" in moduleDirectory()),
// loaded on the first call; nullptr, with an error line naming the reason, when the
// module is missing or broken, or (with an interface id) when its root object does
// not implement that interface. Main thread only.
QObject* loadModule(const QString& name, const char* interfaceId = nullptr);

// The module's root object as the feature's interface, or nullptr.
template <class Interface>
Interface* moduleInterface(const QString& name)
{
    return qobject_cast<Interface*>(loadModule(name, qobject_interface_iid<Interface*>()));
}

} // namespace platform
