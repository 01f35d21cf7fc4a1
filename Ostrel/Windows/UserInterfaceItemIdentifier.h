#pragma once
// Object names that mark the framework's own windows and placeholder views,
// so that a host can find them among its widgets.
#include <QString>

namespace ostrel {

struct UserInterfaceItemIdentifier {
    static const QString& aboutWindow();           // "aboutWindow"
    static const QString& emptyAboutNSView();      // "emptyAboutNSView"
    static const QString& onboardingWindow();      // "onboardingWindow"
    static const QString& emptyOnboardingNSView(); // "emptyOnboardingNSView"
};

} // namespace ostrel
