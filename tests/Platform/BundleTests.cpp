/*
 * Checks where the program finds its resources and where data shared by a group is kept. Bundles
 * are folders, looked up by path; a lookup that fails gives an empty path, bundle or container
 * rather than an error.
 */
#include "Platform/AppGroup.h"
#include "Platform/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Bundle;

TEST(Bundle, MainBundleIsTheShareFolderBesideTheExecutable)
{
    const Bundle& main = Bundle::main();
    // cleanPath() resolves the "..", so the bundle has to report its path in that form to compare
    // equal.
    EXPECT_EQ(main.resourcePath(), QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/glyphary"));
    EXPECT_EQ(main.infoValue("CFBundleName").toString(), "Glyphary");
    EXPECT_FALSE(main.identifier().isEmpty());
    EXPECT_FALSE(main.infoValue("CFBundleShortVersionString").toString().isEmpty());
    EXPECT_FALSE(main.infoValue("CFBundleVersion").toString().isEmpty());
    EXPECT_FALSE(main.pathForResource("Ostrel_Ostrel", "bundle").isEmpty());
    EXPECT_TRUE(main.pathForResource("../etc", "passwd").isEmpty());
    EXPECT_TRUE(main.pathForResource("missing", "txt").isEmpty());
}

TEST(Bundle, PackageBundlesOpenOnlyExistingFolders)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("X_X.bundle");
    const auto bundle = Bundle::open(dir.filePath("X_X.bundle"));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->resourcePath(), QDir::cleanPath(dir.filePath("X_X.bundle")));
    EXPECT_FALSE(Bundle::open(dir.filePath("Missing.bundle")));
    // An empty path must not be taken for the current directory.
    EXPECT_FALSE(Bundle::open(QString()));
}

TEST(AppGroup, ContainerIsMadeForEntitledGroupsOnly)
{
    const auto path = platform::containerPath("io.glyphary.shared");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/io.glyphary.shared");
    // The folder exists once the path is returned, so callers need not make it.
    EXPECT_TRUE(QFileInfo(*path).isDir());
    EXPECT_FALSE(platform::containerPath("com.example.other"));
    // The whole identifier has to match: a known group behind "../" is refused.
    EXPECT_FALSE(platform::containerPath("../io.glyphary.shared"));
}
