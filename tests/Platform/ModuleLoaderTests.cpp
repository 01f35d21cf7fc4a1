// The module loader: a module asked for an interface it does not implement is refused
// with a line that names both interfaces, once, and still serves its own interface.
#include "Platform/MultimediaModule.h"
#include "Platform/ModuleLoader.h"
#include "Platform/NetworkModule.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(ModuleLoader, AModuleOfAnotherInterfaceIsRefusedAndSaysSo)
{
    testsupport::LogCapture log;
    // The network module asked to play sounds.
    EXPECT_EQ(platform::moduleInterface<platform::MultimediaModule>(QString::fromLatin1(platform::networkModuleName)), nullptr);
    const QStringList errors = log.lines(QStringLiteral("io.glyphary.platform.ModuleLoader"), QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1) << log.messages().join('\n').toStdString();
    EXPECT_TRUE(errors.first().contains(QStringLiteral(GLYPHARY_NETWORK_MODULE_IID))) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains(QStringLiteral(GLYPHARY_MULTIMEDIA_MODULE_IID))) << errors.first().toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Loaded module")));

    // Reported once; the module still serves what it holds.
    EXPECT_EQ(platform::moduleInterface<platform::MultimediaModule>(QString::fromLatin1(platform::networkModuleName)), nullptr);
    EXPECT_NE(platform::moduleInterface<platform::NetworkModule>(QString::fromLatin1(platform::networkModuleName)), nullptr);
    EXPECT_EQ(log.lines(QStringLiteral("io.glyphary.platform.ModuleLoader"), QStringLiteral("error")).size(), 1);
}
