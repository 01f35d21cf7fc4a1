/*
 * Tests storage helpers against process-wide stores: the standard defaults and the application
 * clipboard. Geometry and colours go in through a setter and come back through the matching
 * getter, which yields nothing for a missing key or a value of the wrong kind. Written keys are
 * not removed afterwards, so a new test should set its key before reading it.
 */
#include "Ostrel/Foundation/SharedContainer.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(SharedContainer, AppGroupContainerAndSuites)
{
    testsupport::LogCapture capture;
    EXPECT_TRUE(appGroupURL("io.glyphary.shared"));
    EXPECT_FALSE(appGroupURL("com.example.not.ours"));
    // Has to run before the fallback lookup below, which writes an error into the same capture.
    EXPECT_TRUE(capture.messages().isEmpty()) << "locating the container logs nothing";

    EXPECT_NE(&appGroup("io.glyphary.shared"), &platform::UserDefaults::standard());
    EXPECT_EQ(&appGroup(""), &platform::UserDefaults::standard());
    EXPECT_EQ(capture.lines("io.glyphary.ostrel.UserDefaults", "error"), QStringList{"Unable to determine appGroup named ''"});
}

TEST(SharedContainer, GeometryRoundTripsAndReadsWhatNumbersItFinds)
{
    auto& d = platform::UserDefaults::standard();
    setPoint(d, QPointF(3, -4), "p");
    EXPECT_EQ(d.dataValue("p"), QByteArray("{3, -4}"));
    EXPECT_EQ(cgPoint(d, "p"), QPointF(3, -4));
    setRect(d, QRectF(1, 2, 30, 40.5), "r");
    EXPECT_EQ(d.dataValue("r"), QByteArray("{{1, 2}, {30, 40.5}}"));
    EXPECT_EQ(cgRect(d, "r"), QRectF(1, 2, 30, 40.5));
    setSize(d, QSizeF(8, 9), "s");
    EXPECT_EQ(cgSize(d, "s"), QSizeF(8, 9));
    d.set("text", QStringLiteral("{1, 2}"));
    EXPECT_FALSE(cgPoint(d, "text")) << "text is not data";
    d.set("junk", QByteArray("no numbers"));
    // Data without numbers still counts as data and reads as zeros, while a missing key reads as
    // nothing.
    EXPECT_EQ(cgPoint(d, "junk"), QPointF(0, 0));
    EXPECT_FALSE(cgSize(d, "absent"));
}

TEST(SharedContainer, PasteboardHoldsOnlyThePlainText)
{
    auto* earlier = new QMimeData;
    earlier->setHtml("<b>old</b>");
    earlier->setData("application/x-other", "x");
    // The clipboard takes ownership of earlier. Its extra formats would show up in formats() below
    // if the write merged instead of replacing.
    QGuiApplication::clipboard()->setMimeData(earlier);
    EXPECT_TRUE(writeToPasteboard(QStringLiteral("&#x41;")));
    const QMimeData* now = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->text(), "&#x41;");
    EXPECT_EQ(now->formats(), QStringList{"text/plain"});
}

TEST(SharedContainer, ColoursRoundTripAndBadArchivesReadAsNothing)
{
    testsupport::LogCapture capture;
    auto& d = platform::UserDefaults::standard();
    const QColor orange = QColor::fromRgbF(1.0f, 0.5f, 0.0f, 0.75f);
    setColor(d, orange, "c");
    const auto back = nsColor(d, "c");
    ASSERT_TRUE(back);
    // rgba() holds eight bits per channel, so finer rounding of 0.5 and 0.75 does not matter here.
    EXPECT_EQ(back->rgba(), orange.rgba());
    setColor(d, QColor(), "c");
    EXPECT_EQ(nsColor(d, "c")->rgba(), orange.rgba()) << "an invalid colour leaves the earlier value";
    for (const QByteArray& bad : {QByteArray("junk"), QByteArray(R"({"class":"NSColor","space":"sRGB","components":[1,2,0,1]})"),
             QByteArray(R"({"class":"Other","space":"sRGB","components":[1,0,0,1]})")}) {
        d.set("bad", bad);
        EXPECT_FALSE(nsColor(d, "bad")) << bad.constData();
    }
    // The loop makes three failing reads, so the count also takes in a message from the steps
    // before it. The text value is read later and is not counted.
    EXPECT_EQ(capture.lines("io.glyphary.ostrel.UserDefaults", "debug").size(), 4);
    d.set("text", QStringLiteral("red"));
    EXPECT_FALSE(nsColor(d, "text"));
}
