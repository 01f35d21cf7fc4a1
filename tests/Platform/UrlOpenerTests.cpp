/*
 * Puts a small xdg-open script first on PATH, opens a link and compares the argument the script
 * recorded with the text passed in.
 */
#include "Platform/UrlOpener.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The desktop's opener gets the link's text unchanged (QUrl would lower-case the component id).
TEST(UrlOpener, HandsTheLinkTextToTheDesktopOpenerAsItStands)
{
    QTemporaryDir bin;
    const QString received = bin.path() + "/received";
    {
        // The inner scope closes the script before it is run: Linux refuses to execute a file that
        // is still open for writing.
        QFile script(bin.path() + "/xdg-open");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes to a temporary name and renames it, so once the received file exists
        // it is complete.
        script.write("#!/bin/sh\nprintf '%s' \"$*\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + received.toUtf8() + "\"\n");
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + savedPath);
    const bool opened = platform::UrlOpener::open("appstream://io.glyphary.Glyphary");
    // Restored before the assertions, since a failing one leaves the test at once and later tests
    // would inherit the changed PATH.
    qputenv("PATH", savedPath);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(testsupport::waitUntil([&] { return QFile::exists(received); }, 5000));
    QFile file(received);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("appstream://io.glyphary.Glyphary"));
}
