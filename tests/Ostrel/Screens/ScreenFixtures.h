#pragma once
// Displays given as records, a private defaults suite, and a counter of the
// model's change notification.
#include "Ostrel/Screens/ScreenDevicesHelperModel.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"

#include <QObject>
#include <QUuid>

namespace screenfixtures {

inline ostrel::ScreenDevice display(const QString& id, const QString& name, QRectF frame, double dock = 0)
{
    return ostrel::ScreenDevice(id, name, frame, 27, dock);
}

// The primary display 1440 x 900 and one 1920 x 1080 below and left of it.
inline QList<ostrel::ScreenDevice> twoDisplays()
{
    return {display("AAAA", "Built-in Display", QRectF(0, 0, 1440, 900), 70), display("BBBB", "DELL U2720Q", QRectF(-1920, -200, 1920, 1080))};
}

// A suite of its own for each test.
inline platform::UserDefaults& freshStore()
{
    platform::UserDefaults* store = platform::UserDefaults::suite(QStringLiteral("io.glyphary.screens-test-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces));
    return *store;
}

struct NotificationCount : QObject {
    int count = 0;
    NotificationCount()
    {
        platform::NotificationCenter::defaultCenter().addObserver(ostrel::ScreenDevicesHelperModel::didChangeScreenDeviceConfigsNotification(),
            this, [this](const auto&...) { ++count; });
    }
};

} // namespace screenfixtures
