/*
 * Posts notifications to a local center and checks which handlers ran, in what order and with what
 * payload. Handlers record into captured locals that are read straight after post() returns, so
 * delivery is expected to be synchronous.
 */
#include "Platform/NotificationCenter.h"

#include <gtest/gtest.h>
#include <memory>

using platform::Notification;
using platform::NotificationCenter;

TEST(NotificationCenter, DeliversByNameWithObjectAndUserInfo)
{
    NotificationCenter center;
    QStringList heard;
    QVariant object;
    QVariantMap info;
    center.addObserver("didReceiveDeepLink", nullptr, [&](const Notification& n) {
        heard << n.name;
        object = n.object;
        info = n.userInfo;
    });
    // A null name matches both posts below, and this handler runs after the named one because it
    // was added later.
    center.addObserver(QString(), nullptr, [&](const Notification& n) { heard << "any:" + n.name; });
    center.post("didReceiveDeepLink", QStringLiteral("U+0041"), {{"k", 1}});
    center.post("other");
    EXPECT_EQ(heard, (QStringList{"didReceiveDeepLink", "any:didReceiveDeepLink", "any:other"}));
    EXPECT_EQ(object.toString(), "U+0041");
    EXPECT_EQ(info.value("k").toInt(), 1);
}

TEST(NotificationCenter, ObserversGoAwayWithTheirContextOrToken)
{
    NotificationCenter center;
    int calls = 0;
    auto context = std::make_unique<QObject>();
    center.addObserver("n", context.get(), [&](const Notification&) { ++calls; });
    const auto token = center.addObserver("n", nullptr, [&](const Notification&) { ++calls; });
    center.post("n");
    EXPECT_EQ(calls, 2);
    // Destroying the context ends the first observer and the token ends the second, so calls stays
    // at 2.
    context.reset();
    center.removeObserver(token);
    center.post("n");
    EXPECT_EQ(calls, 2);
}

TEST(NotificationCenter, AHandlerMayRemoveAnotherObserverOrPostAgain)
{
    NotificationCenter center;
    int second = 0;
    int nested = 0;
    NotificationCenter::Token later = 0;
    // The handler reads later when it runs, after the next line has set it. Removal must count
    // within the delivery already under way, so second stays 0.
    center.addObserver("n", nullptr, [&](const Notification&) { center.removeObserver(later); center.post("nested"); });
    later = center.addObserver("n", nullptr, [&](const Notification&) { ++second; });
    center.addObserver("nested", nullptr, [&](const Notification&) { ++nested; });
    center.post("n");
    EXPECT_EQ(second, 0);
    EXPECT_EQ(nested, 1);
}
