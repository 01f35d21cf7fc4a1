#pragma once
// Points MacDevice at one of the committed device trees for the life of a test.
#include "Ostrel/Foundation/MacDevice.h"

#include <QString>
#include <gtest/gtest.h>

namespace monitorsfixture {

inline QString deviceTree(const char* name)
{
    return QStringLiteral(GLYPHARY_BINARY_DIR "/share/glyphary/test-fixtures/ostrel/devices/") + QString::fromLatin1(name);
}

class DeviceTreeTest : public ::testing::Test {
protected:
    void TearDown() override { ostrel::MacDevice::resetSystem(); }
    void useTree(const char* name, const QString& machine = QStringLiteral("x86_64"), std::optional<QString> renderer = std::nullopt)
    {
        ostrel::MacDevice::setSystem({deviceTree(name), [machine] { return machine; }, [renderer] { return renderer; }});
    }
};

} // namespace monitorsfixture
