#pragma once
// Carries the name of the notification that hands a deep link's text to the browser windows.
#include <QString>

namespace glyphary {

class UniversalLinkCoordinator {
public:
    // "didReceiveDeepLink": object = the decoded text, no user info.
    static const QString& didReceiveDeepLink()
    {
        static const QString name = QStringLiteral("didReceiveDeepLink");
        return name;
    }
};

} // namespace glyphary
