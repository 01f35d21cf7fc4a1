/*
 * Drives the share picker through a whole request: setting the presented flag opens a menu beside
 * an anchor widget, and choosing an entry or dismissing the menu clears the flag again. The menu
 * opens from the event loop and not inside setPresented, so the tests wait with the QTRY macros
 * before they touch it. Mail and the save dialog are replaced by FakeServices where a test could
 * reach them. The static helpers for mail arguments, clipboard data and menu position are checked
 * directly.
 */
#include "tests/TestSupport.h"
#include "Ostrel/Style/MacSharePicker.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ostrel;
using Edge = MacSharePicker::Edge;

namespace {
// Replaces the picker's process-wide services while it lives and puts the defaults back when
// destroyed. The installed lambdas hold this pointer, so the object must outlive their use; the
// tests declare it before the picker, which is therefore destroyed first.
struct FakeServices {
    QList<QStringList> emails;
    QString savePath;
    FakeServices()
    {
        MacSharePicker::setServices({[this](const QStringList& a) {
                                         emails << a;
                                         return true;
                                     },
            [this](QWidget*, const QString&) { return savePath; }});
    }
    ~FakeServices() { MacSharePicker::setServices(MacSharePicker::defaultServices()); }
};

// Waits for the picker to open and chooses its entry at a position with the keyboard.
void choose(MacSharePicker& picker, int position)
{
    QTRY_VERIFY(picker.picker() && picker.picker()->isVisible());
    QMenu* menu = picker.picker();
    // Nothing is selected when the menu opens, so the first Down reaches entry 0 and position n
    // takes n + 1 presses.
    for (int i = 0; i <= position; ++i) QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
}
} // namespace

TEST(MacSharePicker, CopyPutsTheItemsOnTheClipboardAndClearsTheFlag)
{
    testsupport::LogCapture log;
    FakeServices fake;
    QWidget anchor;
    anchor.resize(60, 24);
    anchor.show();
    MacSharePicker picker(&anchor, {std::nullopt, QVariant(QStringLiteral("U+2318")), std::nullopt}, Edge::maxY);
    QSignalSpy shown(&picker, &MacSharePicker::pickerShown);
    QSignalSpy flag(&picker, &MacSharePicker::isPresentedChanged);
    picker.setPresented(true);
    // The count is taken before empty items are dropped: three were passed, though just one has a
    // value.
    EXPECT_TRUE(log.contains("sharingItems count: '3'"));
    EXPECT_FALSE(picker.picker() && picker.picker()->isVisible()) << "the picker opens after the current update";
    QTRY_COMPARE(shown.count(), 1);
    QMenu* menu = picker.picker();
    ASSERT_TRUE(menu);
    QStringList titles;
    for (QAction* a : menu->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"Copy", "Email…", "Save As…"}));
    // Anchored below the view.
    EXPECT_EQ(menu->pos(), anchor.mapToGlobal(QPoint(0, anchor.height())));

    // Updates while the request is open make no further picker.
    picker.setSharingItems({QVariant(QStringLiteral("U+2318"))});
    // The second call and the event loop run give a deferred opening the chance to happen; the
    // counts below show that none did.
    picker.setSharingItems({QVariant(QStringLiteral("U+2318"))});
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(anchor.findChildren<QMenu*>().size(), 1);

    // Emptied first, so that the text found afterwards can only come from the Copy entry.
    QApplication::clipboard()->clear();
    choose(picker, 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "U+2318");
    QTRY_VERIFY(!picker.isPresented());
    EXPECT_TRUE(log.contains("sharingServicePicker didChoose"));
    // One change to true by the request and one back to false by the choice.
    EXPECT_EQ(flag.count(), 2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(picker.isPresented());

    // A new request opens a new picker.
    picker.setPresented(true);
    QTRY_COMPARE(shown.count(), 2);
}

TEST(MacSharePicker, DismissingClearsTheFlagLikeAChoice)
{
    FakeServices fake;
    QWidget anchor;
    anchor.show();
    MacSharePicker picker(&anchor, {QVariant(QStringLiteral("text"))}, Edge::maxX);
    picker.setPresented(true);
    QTRY_VERIFY(picker.picker() && picker.picker()->isVisible());
    EXPECT_EQ(picker.picker()->pos(), anchor.mapToGlobal(QPoint(anchor.width(), 0)));
    QTest::keyClick(picker.picker(), Qt::Key_Escape);
    QTRY_VERIFY(!picker.isPresented());
    EXPECT_TRUE(fake.emails.isEmpty());
}

TEST(MacSharePicker, WithoutUsableItemsNothingIsShownAndTheFlagStays)
{
    testsupport::LogCapture log;
    QWidget anchor;
    anchor.show();
    MacSharePicker picker(&anchor, {std::nullopt, std::nullopt}, Edge::minY);
    QSignalSpy shown(&picker, &MacSharePicker::pickerShown);
    picker.setPresented(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.contains("No items to share."));
    // One fault line for the request, not one for each event loop pass or each empty item.
    EXPECT_EQ(log.lines("io.glyphary.ostrel.MacSharePicker", "fault").size(), 1);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_TRUE(picker.isPresented());
    // Items that arrive while the request is open are shown.
    picker.setSharingItems({QVariant(QStringLiteral("late"))});
    QTRY_COMPARE(shown.count(), 1);
}

TEST(MacSharePicker, EmailAndSaveAsUseTheRealServicesArguments)
{
    FakeServices fake;
    QTemporaryDir dir;
    QFile attachment(dir.filePath("notes.txt"));
    ASSERT_TRUE(attachment.open(QIODevice::WriteOnly));
    attachment.write("hello");
    attachment.close();
    QImage image(6, 6, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // One value of each kind: text and a web address go into the mail body, a local file and an
    // image become attachments.
    const QList<QVariant> values{QVariant(QStringLiteral("A")), QVariant(QUrl(QStringLiteral("https://example.org/a"))),
        QVariant(QUrl::fromLocalFile(attachment.fileName())), QVariant(image)};

    const QStringList arguments = MacSharePicker::emailArguments(values);
    // Guards the reads of arguments[4] and arguments[5] below.
    ASSERT_GE(arguments.size(), 6);
    EXPECT_EQ(arguments.mid(0, 4), (QStringList{"--body", "A\nhttps://example.org/a", "--attach", attachment.fileName()}));
    EXPECT_EQ(arguments[4], "--attach");
    // Loading the path proves that the file exists and can be decoded; a failed load would give a
    // null image of size 0 by 0.
    QImage attachedImage(arguments[5]);
    EXPECT_EQ(attachedImage.size(), QSize(6, 6)) << "the image travels as a PNG file";

    // The caller owns the returned data, as it isn't handed to the clipboard here.
    std::unique_ptr<QMimeData> clip(MacSharePicker::clipboardData(values));
    EXPECT_EQ(clip->text(), "A\nhttps://example.org/a");
    EXPECT_EQ(clip->urls().size(), 2);
    EXPECT_TRUE(clip->hasImage());

    // Email… through the menu with the keyboard.
    QWidget anchor;
    anchor.show();
    MacSharePicker picker(&anchor, {QVariant(QStringLiteral("U+0041"))}, Edge::maxY);
    picker.setPresented(true);
    choose(picker, 1);
    // Checked without waiting, since the service is called while the Return key is being handled.
    ASSERT_EQ(fake.emails.size(), 1);
    EXPECT_EQ(fake.emails.first(), (QStringList{"--body", "U+0041"}));
    // The first request has to end before setPresented(true) below can start another.
    QTRY_VERIFY(!picker.isPresented());

    // Save As… writes the text where the dialog says.
    fake.savePath = dir.filePath("saved.txt");
    picker.setPresented(true);
    choose(picker, 2);
    QFile saved(fake.savePath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "U+0041");
    // A cancelled dialog writes nothing.
    fake.savePath.clear();
    // The fake now returns an empty path, which counts as cancelled, and perform reports that as
    // false.
    EXPECT_FALSE(picker.perform(MacSharePicker::Service::saveAs, {QVariant(QStringLiteral("x"))}));
}

TEST(MacSharePicker, PopupPositionsAtEachEdge)
{
    const QRect anchor(100, 200, 50, 20);
    const QSize menu(80, 60);
    // Left of the anchor is 100 - 80 = 20 and above it 200 - 60 = 140. The far sides are position
    // plus size, 150 and 220; QRect::right() and bottom() would give one less.
    EXPECT_EQ(MacSharePicker::popupPosition(anchor, menu, Edge::minX), QPoint(20, 200));
    EXPECT_EQ(MacSharePicker::popupPosition(anchor, menu, Edge::maxX), QPoint(150, 200));
    EXPECT_EQ(MacSharePicker::popupPosition(anchor, menu, Edge::minY), QPoint(100, 140));
    EXPECT_EQ(MacSharePicker::popupPosition(anchor, menu, Edge::maxY), QPoint(100, 220));
}
