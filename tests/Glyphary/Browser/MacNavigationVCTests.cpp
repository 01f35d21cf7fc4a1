/*
 * Drives a navigation object through its public setters and through posted notifications, and
 * checks the selected group, the published search term and the search delay. Typed text becomes a
 * term only when the queuer fires, so the tests flush it in place of waiting, while clearing the
 * field takes effect at once. The selected group lives in the shared standard user defaults: it is
 * read when the object is built and written when it is set, so a stored value has to be in place
 * before construction.
 */
#include "BrowserTestSupport.h"

#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Core/UniversalLinkCoordinator.h"
#include "Ostrel/Foundation/MacDevice.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using glyphary::EntityGroup;
using glyphary::MacNavigationVC;
using namespace std::chrono_literals;

TEST(MacNavigationVC, TheSelectedGroupIsStoredAtOnceAndBadValuesFallBack)
{
    // An invalid stored variant means that the loop writes nothing for that row; visible lists the
    // collections that the fixture model displays.
    struct Case {
        const char* label;
        QVariant stored;
        QList<EntityGroup> visible;
        EntityGroup expected;
    };
    // The value 246 is taken when emoticons are visible and dropped when only Basic Latin is,
    // while -2 is accepted although no collection stands for it: library groups are not subject to
    // visibility. A fraction such as 2.5 is refused, not truncated to 2. With Basic Latin hidden
    // the title order decides, so arrows win although they come second in the list.
    const std::vector<Case> cases{
        {"absent, Basic Latin visible", QVariant(), {EntityGroup::emoticons, EntityGroup::basicLatin}, EntityGroup::basicLatin},
        {"a stored visible group", qint64(246), {EntityGroup::emoticons, EntityGroup::basicLatin}, EntityGroup::emoticons},
        {"a library group", qint64(-2), {EntityGroup::basicLatin}, EntityGroup::favorites},
        {"not an integer", QString("246"), {EntityGroup::basicLatin}, EntityGroup::basicLatin},
        {"a fraction", 2.5, {EntityGroup::basicLatin}, EntityGroup::basicLatin},
        {"no such group", qint64(260), {EntityGroup::basicLatin}, EntityGroup::basicLatin},
        {"beyond 32 bits", qint64(1) << 40, {EntityGroup::basicLatin}, EntityGroup::basicLatin},
        {"a hidden collection", qint64(246), {EntityGroup::basicLatin}, EntityGroup::basicLatin},
        {"Basic Latin hidden: the first visible collection by title", QVariant(), {EntityGroup::glypharyEmojis, EntityGroup::arrows},
            EntityGroup::arrows},
        {"nothing visible", QVariant(), {}, EntityGroup::search},
    };
    for (const Case& test : cases) {
        auto model = browsertest::fixtureModel(test.visible);
        if (test.stored.isValid()) platform::UserDefaults::standard().set(MacNavigationVC::selectedGroupKey(), test.stored);
        MacNavigationVC navigation(*model);
        EXPECT_EQ(navigation.selectedGroup(), test.expected) << test.label;
    }

    auto model = browsertest::fixtureModel();
    MacNavigationVC navigation(*model);
    navigation.setSelectedGroup(EntityGroup::glypharyEmojis);
    // The value is read back with no flush or wait in between, so the setter itself has to write
    // it. 259 is the raw value of glypharyEmojis.
    EXPECT_EQ(platform::UserDefaults::standard().integerValue(MacNavigationVC::selectedGroupKey()), 259);
}

TEST(MacNavigationVC, TheSearchTermFollowsTheFieldThroughTheQueuer)
{
    auto model = browsertest::fixtureModel();
    MacNavigationVC navigation(*model);
    QSignalSpy terms(&navigation, &MacNavigationVC::searchTermChanged);

    // A burst of typing publishes once, normalised, when the queuer's time comes.
    for (const char* text : {"G", "Gr", "Grí", "Grín"}) navigation.setSearchFieldValue(text);
    // Four edits leave one pending action; the count must still be zero here, or each keystroke
    // would start a search.
    EXPECT_EQ(terms.count(), 0);
    EXPECT_TRUE(navigation.searchQueuer().isPending());
    navigation.searchQueuer().flush();
    EXPECT_EQ(terms.count(), 1);
    // "Grín" loses both its capital and its accent.
    EXPECT_EQ(navigation.searchTerm(), "grin");

    // The same term again publishes nothing.
    navigation.setSearchFieldValue("GRIN ");
    // "GRIN " folds to "grin", which equals the current term, so the action runs but the count
    // stays at 1.
    navigation.searchQueuer().flush();
    EXPECT_EQ(terms.count(), 1);

    // Clearing is immediate, and a pending action then brings nothing back.
    navigation.setSearchFieldValue("grinning");
    // This leaves an action pending on purpose. The empty value that follows must publish at once
    // (count 1 to 2), and the later flush must not bring "grinning" back.
    navigation.setSearchFieldValue("");
    EXPECT_EQ(navigation.searchTerm(), "");
    EXPECT_EQ(terms.count(), 2);
    navigation.searchQueuer().flush();
    EXPECT_EQ(navigation.searchTerm(), "");
    EXPECT_EQ(terms.count(), 2);
}

TEST(MacNavigationVC, TheDelayFollowsTheProcessor)
{
    EXPECT_EQ(MacNavigationVC::searchDelay(true), 1000ms);
    EXPECT_EQ(MacNavigationVC::searchDelay(false), 500ms);
    auto model = browsertest::fixtureModel();
    // The system description is global and is read when a navigation object is built: each one
    // keeps the delay of the processor that was set at that moment, even after the reset below.
    ostrel::MacDevice::setSystem({QStringLiteral("/"), [] { return QStringLiteral("x86_64"); }, {}});
    MacNavigationVC intel(*model);
    ostrel::MacDevice::setSystem({QStringLiteral("/"), [] { return QStringLiteral("aarch64"); }, {}});
    MacNavigationVC other(*model);
    // Later tests would otherwise go on seeing the processor set here.
    ostrel::MacDevice::resetSystem();
    EXPECT_EQ(intel.searchQueuer().delay(), 1000ms);
    EXPECT_EQ(other.searchQueuer().delay(), 500ms);
}

TEST(MacNavigationVC, DeepLinksReachEveryWindowAndSearchAllOnlyTheKeyWindow)
{
    auto model = browsertest::fixtureModel();
    bool firstIsKey = true;
    // Both callbacks capture firstIsKey by reference, so flipping it later swaps the key window
    // without rebuilding either object, and exactly one of the two is key at a time.
    MacNavigationVC first(*model, [&] { return firstIsKey; });
    MacNavigationVC second(*model, [&] { return !firstIsKey; });
    QSignalSpy firstFocus(&first, &MacNavigationVC::searchInteractionRequested);
    QSignalSpy secondFocus(&second, &MacNavigationVC::searchInteractionRequested);
    coretest::NotificationLog log;

    platform::NotificationCenter::defaultCenter().post(glyphary::UniversalLinkCoordinator::didReceiveDeepLink(), QString("U+1F600"));
    // Both objects take the group and the text, but only the key one asks for the search field,
    // hence the focus counts of 1 and 0 below.
    for (MacNavigationVC* navigation : {&first, &second}) {
        EXPECT_EQ(navigation->selectedGroup(), EntityGroup::search);
        EXPECT_EQ(navigation->searchFieldValue(), "U+1F600");
        navigation->searchQueuer().flush();
        EXPECT_EQ(navigation->searchTerm(), "u+1f600");
    }
    EXPECT_EQ(firstFocus.count(), 1);
    EXPECT_EQ(secondFocus.count(), 0);
    EXPECT_EQ(log.count(coretest::considerReview), 1) << "one review consideration per deep link";

    // Both leave the search group first, so that a return to it can only come from the command
    // posted below.
    first.setSelectedGroup(EntityGroup::basicLatin);
    second.setSelectedGroup(EntityGroup::basicLatin);
    firstIsKey = false;
    platform::NotificationCenter::defaultCenter().post("didReceiveSearchAllCommandNotificationName");
    EXPECT_EQ(first.selectedGroup(), EntityGroup::basicLatin);
    EXPECT_EQ(second.selectedGroup(), EntityGroup::search);
}

// One character or emoji sequence in the field is kept beside the folded term, so its entity can lead.
TEST(MacNavigationVC, OneCharacterIsKeptBesideTheFoldedTerm)
{
    auto model = browsertest::fixtureModel();
    MacNavigationVC navigation(*model);
    struct Case {
        const char* label;
        QString field;
        QString term;
        QString character;
    };
    // The rows run in order on one object. The first four all fold to "e" while the character
    // changes between them, so the character has to be updated even when the term stays equal. A
    // field of two characters has a term but an empty character.
    const Case cases[] = {
        {"an accented letter", QString::fromUtf8("é"), "e", QString::fromUtf8("é")},
        {"the same term from another character", "e", "e", "e"},
        {"a letter with a combining mark is one character", QString::fromUtf8("e\u0301"), "e", QString::fromUtf8("e\u0301")},
        {"spaces around are trimmed", QString::fromUtf8(" \u00E9\u00A0"), "e", QString::fromUtf8("é")},
        {"an emoji with a skin tone", QString::fromUtf8("👍🏽"), QString::fromUtf8("👍🏽"), QString::fromUtf8("👍🏽")},
        {"a joined family", QString::fromUtf8("👨‍👩‍👦"), QString::fromUtf8("👨‍👩‍👦"), QString::fromUtf8("👨‍👩‍👦")},
        {"a tag sequence flag", QString::fromUtf8("🏴󠁧󠁢󠁳󠁣󠁴󠁿"), QString::fromUtf8("🏴󠁧󠁢󠁳󠁣󠁴󠁿"), QString::fromUtf8("🏴󠁧󠁢󠁳󠁣󠁴󠁿")},
        {"two letters", "ab", "ab", ""},
        {"two emoji", QString::fromUtf8("😀😀"), QString::fromUtf8("😀😀"), ""},
        {"a full stop folds to nothing searchable", ".", " ", "."},
        {"only spaces", "   ", "", ""},
    };
    for (const Case& c : cases) {
        navigation.setSearchFieldValue(c.field);
        navigation.searchQueuer().flush();
        EXPECT_EQ(navigation.searchTerm(), c.term) << c.label;
        EXPECT_EQ(navigation.searchCharacter(), c.character) << c.label;
    }
    QSignalSpy changes(&navigation, &MacNavigationVC::searchTermChanged);
    // The same term from another character is announced: the results' first row changes.
    navigation.setSearchFieldValue("e");
    navigation.searchQueuer().flush();
    // Drops the signals raised while the field was brought to "e", so the counts below start from
    // zero.
    changes.clear();
    navigation.setSearchFieldValue(QString::fromUtf8("é"));
    navigation.searchQueuer().flush();
    EXPECT_EQ(changes.count(), 1);
    navigation.setSearchFieldValue("");
    EXPECT_EQ(navigation.searchCharacter(), "");
    // Clearing empties the term and the character with a single further signal, and without a
    // flush.
    EXPECT_EQ(changes.count(), 2);
}
