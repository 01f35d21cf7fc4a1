#pragma once
// Receives the URLs the desktop asks Glyphary to open. The first URL of scheme
// "glyphary-widget" or "glyphary" (compared case-sensitively) becomes a deep
// link: every "<scheme>://" is removed from its text, the rest is strictly
// percent-decoded and posted as "didReceiveDeepLink"; an invalid encoding drops it.
#include <QString>
#include <QStringList>

namespace glyphary {

class AppDelegate {
public:
    static const QString& widgetScheme();
    static const QString& appScheme();

    // application(_:open:): handles the first URL of the list.
    void application(const QStringList& urls);
};

} // namespace glyphary
