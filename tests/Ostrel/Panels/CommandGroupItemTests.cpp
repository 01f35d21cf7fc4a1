/*
 * Checks the menu commands for the about box, feature requests, problem reports and reviews. A
 * fixture replaces the system's URL opener, so triggering a mail command ends in a list of decoded
 * mails and the test chooses whether a client seems to answer. Other commands run a closure or
 * look for a named slot starting at the focused widget. When no client answers, the mail should
 * appear in a dialog to copy from. The opener, device data, clipboard and icon theme are shared by
 * the whole process, so what a test replaces there can reach the next one.
 */
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/MacDevice.h"
#include "Ostrel/Foundation/MailComposer.h"
#include "Platform/UrlOpener.h"
#include "Ostrel/Panels/CommandGroupItem.h"
#include "Ostrel/Panels/MailFallbackDialog.h"
#include "tests/UserInput.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QMenu>
#include <QApplication>
#include <QLineEdit>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using ostrel::CommandGroupItem;
using ostrel::MailComposer;

namespace {
// One captured mail with its URL escapes decoded, so tests compare plain text.
struct Mail {
    QString recipient;
    QString subject;
    QString body;
};

// Puts a recording URL handler and fixed device data in place before each test and removes them
// afterwards.
class CommandGroupItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The mail is recorded before the answer is given, so a refused mail can still be compared
        // with what the fallback dialog shows.
        platform::UrlOpener::setHandler([this](const QString& url) {
            // Strict mode keeps QUrl from correcting a badly escaped address, which tolerant
            // parsing would hide.
            const QUrl parsed = QUrl::fromEncoded(url.toLatin1(), QUrl::StrictMode);
            const QUrlQuery query(parsed);
            mails.push_back({parsed.path(QUrl::FullyDecoded), query.queryItemValue("subject", QUrl::FullyDecoded),
                query.queryItemValue("body", QUrl::FullyDecoded)});
            return opens;
        });
        // A fixed processor name makes the end of the problem report, "on Linux (x86_64)",
        // independent of the machine that runs the tests.
        ostrel::MacDevice::setSystem({"/nonexistent", [] { return QString("x86_64"); }, [] { return std::optional<QString>(); }});
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must be gone before the fixture is destroyed; a
        // later call would reach a dead object.
        platform::UrlOpener::resetHandler();
        ostrel::MacDevice::resetSystem();
    }
    std::vector<Mail> mails;
    bool opens = true; // whether a mail client answers
    // Parent of the actions made in the tests; they are deleted together with the fixture.
    QObject owner;
};
} // namespace

TEST_F(CommandGroupItemTest, TitlesAreLookedUpAndShownVerbatim)
{
    EXPECT_EQ(CommandGroupItem::aboutButton("Glyphary", [] {}, &owner)->text(), "About Glyphary");
    // Qt takes a single ampersand in an action's text as the mark of a shortcut letter, so a
    // literal one has to be doubled.
    EXPECT_EQ(CommandGroupItem::aboutButton("Tom & Jerry", [] {}, &owner)->text(), "About Tom && Jerry") << "no mnemonic";
    QAction* feature = CommandGroupItem::featureRequestButton("Glyphary", false, &owner);
    QAction* problem = CommandGroupItem::reportProblemButton("Glyphary", true, &owner);
    QAction* review = CommandGroupItem::writeReviewButton("Glyphary", [] {}, &owner);
    EXPECT_EQ(feature->text(), "Request a Feature");
    EXPECT_EQ(problem->text(), "Report a Problem");
    EXPECT_EQ(review->text(), "Write a Review");
    EXPECT_EQ(feature->property("symbolName").toString(), "paperplane.fill");
    EXPECT_EQ(problem->property("symbolName").toString(), "ladybug.fill");
    EXPECT_EQ(review->property("symbolName").toString(), "star.fill");
    for (QAction* item : {feature, problem, review}) EXPECT_TRUE(item->shortcut().isEmpty());
}

TEST_F(CommandGroupItemTest, MenuItemsAreNamedForScreenReaders)
{
    QMenu menu;
    menu.addAction(CommandGroupItem::aboutButton("Tom & Jerry", [] {}, &menu));
    menu.addAction(CommandGroupItem::reportProblemButton("Glyphary", true, &menu));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_TRUE(accessible);
    ASSERT_EQ(accessible->childCount(), 2);
    // The doubled ampersand belongs to the menu text only; a screen reader should get the name
    // with a single one.
    EXPECT_EQ(accessible->child(0)->text(QAccessible::Name), "About Tom & Jerry");
    EXPECT_EQ(accessible->child(1)->text(QAccessible::Name), "Report a Problem");
    EXPECT_EQ(accessible->child(1)->role(), QAccessible::MenuItem);
}

TEST_F(CommandGroupItemTest, EveryTitleExistsInAllFiveLanguages)
{
    for (const char* language : {"en", "de", "fr", "it", "es"})
        for (const char* key : {"about", "request_feature", "report_problem", "write_review"}) {
            const QString text = ostrel::localized(key, ostrel::Corvale::LocalizationTable::common, nullptr, {}, language);
            // A missing translation is recognised by this suffix on the returned text, so the
            // check needs no list of expected words.
            EXPECT_FALSE(text.endsWith("___not_localized")) << language << " " << key;
        }
    EXPECT_EQ(ostrel::localized("report_problem", ostrel::Corvale::LocalizationTable::common, nullptr, {}, "de"), "Problem melden");
}

TEST_F(CommandGroupItemTest, MailCommandsAddressTheMakerWithTheirSubjects)
{
    struct Case {
        const char* name;
        const char* featureTo;
        const char* featureSubject;
        const char* problemTo;
        const char* problemSubject;
    };
    // For the address the name is put in lower case and each space becomes a hyphen, so two spaces
    // give two hyphens. The feature subject keeps the name as it is, but the problem subject
    // treats punctuation differently: "My.App/2" becomes "My App2", with the dot turned into a
    // space and the slash dropped.
    const std::vector<Case> cases{
        {"Foo Bar", "foo-bar-feature@glyphary.io", "Foo Bar \u2013 Request a Feature", "foo-bar-support@glyphary.io", "Foo Bar \u2013 Report a Problem"},
        {"Foo  Bar", "foo--bar-feature@glyphary.io", "Foo  Bar \u2013 Request a Feature", "foo--bar-support@glyphary.io", "Foo  Bar \u2013 Report a Problem"},
        {"My.App/2", "my.app/2-feature@glyphary.io", "My.App/2 \u2013 Request a Feature", "my.app/2-support@glyphary.io", "My App2 \u2013 Report a Problem"},
    };
    for (const Case& c : cases) {
        mails.clear();
        CommandGroupItem::featureRequestButton(c.name, false, &owner)->trigger();
        CommandGroupItem::reportProblemButton(c.name, true, &owner)->trigger();
        // Stops here if a mail is absent, because the checks below index both entries.
        ASSERT_EQ(mails.size(), 2u) << c.name;
        EXPECT_EQ(mails[0].recipient, QString::fromUtf8(c.featureTo));
        EXPECT_EQ(mails[0].subject, QString::fromUtf8(c.featureSubject));
        EXPECT_EQ(mails[0].body, "") << "no system information asked";
        EXPECT_EQ(mails[1].recipient, QString::fromUtf8(c.problemTo));
        EXPECT_EQ(mails[1].subject, QString::fromUtf8(c.problemSubject));
        // The body starts with a carriage return, not a line feed, and that character has to
        // survive the escaping in the URL. The text names Glyphary even where the item was made
        // for another title.
        EXPECT_TRUE(mails[1].body.startsWith(QString::fromUtf8("\r\u2014\nI am using Glyphary "))) << mails[1].body.toStdString();
        EXPECT_TRUE(mails[1].body.endsWith("on Linux (x86_64)")) << mails[1].body.toStdString();
    }
}

TEST_F(CommandGroupItemTest, ClosureItemsRunTheirActions)
{
    int about = 0;
    int review = 0;
    CommandGroupItem::aboutButton("Glyphary", [&] { ++about; }, &owner)->trigger();
    CommandGroupItem::writeReviewButton("ignored", [&] { ++review; }, &owner)->trigger();
    EXPECT_EQ(about, 1);
    EXPECT_EQ(review, 1);
}

namespace {
// Stands in for a window that offers an action by name. The name is looked up at run time, so
// showAbout has to be a slot that Qt's meta-object knows, which is why this class needs Q_OBJECT
// and the moc include at the end.
class Responder : public QWidget {
    Q_OBJECT
public:
    int shown = 0;
public slots:
    void showAbout() { ++shown; }
};
} // namespace

TEST_F(CommandGroupItemTest, SelectorItemReachesTheFirstResponderThatHandlesIt)
{
    Responder window;
    auto* field = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(field);
    window.show();
    // A widget only becomes the application's focus widget while its window is active, and the
    // search for a handler begins there.
    QApplication::setActiveWindow(&window);
    field->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);

    CommandGroupItem::aboutButton("Glyphary", "showAbout", &owner)->trigger();
    EXPECT_EQ(window.shown, 1) << "the field does not handle it, its window does";

    CommandGroupItem::aboutButton("Glyphary", "noSuchAction", &owner)->trigger();
    // A name that nobody handles is reported as false, and triggering an item with such a name
    // does nothing.
    EXPECT_FALSE(CommandGroupItem::sendAction("noSuchAction"));
    EXPECT_EQ(window.shown, 1);
}

namespace {
// Closed dialogs may still be among the top level widgets until they are deleted, so only visible
// ones count.
QList<ostrel::MailFallbackDialog*> shownFallbacks()
{
    QList<ostrel::MailFallbackDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<ostrel::MailFallbackDialog*>(widget); dialog && dialog->isVisible()) dialogs << dialog;
    return dialogs;
}
} // namespace

// Without a mail client the mail is shown for copying; with one nothing else appears.
TEST_F(CommandGroupItemTest, AMailNoClientTookIsShownToCopy)
{
    CommandGroupItem::featureRequestButton("Glyphary", false, &owner)->trigger();
    EXPECT_TRUE(shownFallbacks().isEmpty()) << "the mail client took it";

    // From here on the handler still records each mail but reports that nothing opened it.
    opens = false;
    for (QAction* item : {CommandGroupItem::featureRequestButton("Glyphary", false, &owner), CommandGroupItem::reportProblemButton("Glyphary", true, &owner)}) {
        item->trigger();
        const auto dialogs = shownFallbacks();
        // Exactly one dialog is expected in each round, which depends on the previous round having
        // closed its own.
        ASSERT_EQ(dialogs.size(), 1) << item->text().toStdString();
        ostrel::MailFallbackDialog* dialog = dialogs.first();
        const Mail& mail = mails.back();
        const QString text = dialog->textField()->toPlainText();
        EXPECT_TRUE(text.startsWith("To: " + mail.recipient + "\nSubject: " + mail.subject + "\n")) << text.toStdString();
        EXPECT_TRUE(dialog->textField()->isReadOnly());
        EXPECT_TRUE(dialog->textField()->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_FALSE(dialog->windowTitle().contains("not_localized"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        // Without clearing, text left from before could make the comparison pass although the
        // button copied nothing.
        QApplication::clipboard()->clear();
        userinput::clickAt(dialog->copyButton());
        EXPECT_EQ(QApplication::clipboard()->text(), text);
        dialog->close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(mails.back().body.contains("I am using")) << "the problem report carries the system information";
    // The mail body has a carriage return before the dash, yet the dialog's text has a line feed
    // there. The conversion happens when the text is built, so it reads as separate lines once
    // pasted.
    EXPECT_TRUE(ostrel::MailFallbackDialog::text({mails.back().recipient, mails.back().subject, mails.back().body}).contains("\n\u2014\nI am using"));
    for (const char* language : {"en", "de", "fr", "it", "es"})
        for (const char* key : {"mail_not_opened", "mail_not_opened_info"})
            EXPECT_FALSE(ostrel::localized(key, ostrel::Corvale::LocalizationTable::common, nullptr, {}, language).endsWith("___not_localized"))
                << language << " " << key;
}

// A theme without the items' icons leaves them with the framework's drawings.
TEST_F(CommandGroupItemTest, MailItemsShowTheirSymbolsWithoutAnIconTheme)
{
    // The icon theme settings are global to the process, so they are saved here and put back at
    // the end for the tests that follow.
    const QString theme = QIcon::themeName();
    const QStringList paths = QIcon::themeSearchPaths();
    const QString fallback = QIcon::fallbackThemeName();
    // With the search path, fallback and theme all pointing nowhere, an icon can only come from
    // the items' own drawings.
    QIcon::setThemeSearchPaths({"/nonexistent"});
    QIcon::setFallbackThemeName("no-such-theme");
    QIcon::setThemeName("no-such-theme");
    for (QAction* item : {CommandGroupItem::featureRequestButton("Glyphary", false, &owner), CommandGroupItem::reportProblemButton("Glyphary", true, &owner)}) {
        EXPECT_FALSE(item->icon().isNull()) << item->text().toStdString();
        // An icon can be non-null and still draw nothing, so a pixmap is requested as well.
        EXPECT_FALSE(item->icon().pixmap(16, 16).isNull()) << item->text().toStdString();
        EXPECT_TRUE(item->isIconVisibleInMenu());
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setFallbackThemeName(fallback);
    QIcon::setThemeName(theme);
}

#include "CommandGroupItemTests.moc"
