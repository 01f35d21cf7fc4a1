/*
 * Each name sits in a function-local static that is built on the first call, so the returned
 * reference stays valid until static destruction and repeated calls hand out the same string.
 */
#include "Ostrel/Windows/UserInterfaceItemIdentifier.h"

namespace ostrel {

const QString& UserInterfaceItemIdentifier::aboutWindow()
{
    static const QString id = QStringLiteral("aboutWindow");
    return id;
}

const QString& UserInterfaceItemIdentifier::emptyAboutNSView()
{
    static const QString id = QStringLiteral("emptyAboutNSView");
    return id;
}

const QString& UserInterfaceItemIdentifier::onboardingWindow()
{
    static const QString id = QStringLiteral("onboardingWindow");
    return id;
}

const QString& UserInterfaceItemIdentifier::emptyOnboardingNSView()
{
    static const QString id = QStringLiteral("emptyOnboardingNSView");
    return id;
}

} // namespace ostrel
