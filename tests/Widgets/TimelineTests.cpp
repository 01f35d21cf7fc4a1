/*
 * Drives the day widget's timeline with injected clocks, so a whole day passes without waiting. A
 * provider reads the clock through its environment and turns it into entries and a reload policy,
 * which the first tests check directly. The next ones run the same provider inside a host
 * timeline, where start() and wakeUp() show the entry that is due and ask for a new timeline once
 * the reload date has come. The last tests check the schedule arithmetic alone and the parsing of
 * the host's command line.
 */
#include "Widgets/Shared/WidgetConfigIntents.h"
#include "Platform/WidgetHost/TimelineSchedule.h"
#include "Platform/WidgetHost/WidgetHost.h"
#include "Platform/WidgetHost/WidgetTimeline.h"
#include "Widgets/Shared/Provider.h"

#include <gtest/gtest.h>

using Intent = widgets::SMWKWidgetMacConfigIntent;
using Entry = widgets::SimpleEntry<Intent>;
using platform::TimelineReloadPolicy;

namespace {
const QDate day(2026, 3, 10);
// dayOffset counts days from 10 March 2026, so at(0, 0, 0, 0, 1) is the midnight that ends the
// test day.
QDateTime at(int h, int m, int s, int ms = 0, int dayOffset = 0) { return QDateTime(day.addDays(dayOffset), QTime(h, m, s, ms)); }

// A clock the test moves by hand.
struct FakeClock {
    QDateTime now;
    // The returned function holds a pointer to this clock: setting now later changes what the
    // provider reads, and the clock must stay in place and outlive every user of the function.
    std::function<QDateTime()> function() { return [this] { return now; }; }
};

QList<QDateTime> datesOf(const platform::Timeline<Entry>& timeline)
{
    QList<QDateTime> dates;
    for (const Entry& entry : timeline.entries) dates << entry.date;
    return dates;
}

// The callback writes into a local, so this works only because getTimeline calls it before
// returning; a later call would leave the result empty and write to a dead variable.
platform::Timeline<Entry> timelineOf(const widgets::Provider<Intent>& provider)
{
    platform::Timeline<Entry> result;
    provider.getTimeline(platform::widgetContext(platform::WidgetFamily::systemSmall, false), [&](platform::Timeline<Entry> t) { result = t; });
    return result;
}
} // namespace

TEST(DayWidgetTimeline, EntriesNowAndAtTheLastSecondOfTheDayThenAReload)
{
    FakeClock clock{at(10, 0, 0)};
    widgets::ProviderEnvironment environment;
    environment.now = clock.function();
    const widgets::Provider<Intent> provider(environment);
    const auto morning = timelineOf(provider);
    EXPECT_EQ(datesOf(morning), (QList<QDateTime>{at(10, 0, 0), at(23, 59, 59)}));
    EXPECT_EQ(morning.policy, TimelineReloadPolicy::atEnd());

    // Within the last second the end entry, 23:59:59.000, lies before the entry of now,
    // 23:59:59.500. The provider keeps its order, so readers of a timeline can't assume sorted
    // dates.
    clock.now = at(23, 59, 59, 500);
    const auto late = timelineOf(provider);
    EXPECT_EQ(datesOf(late), (QList<QDateTime>{at(23, 59, 59, 500), at(23, 59, 59)}));

    // Placeholder and snapshot: one entry of now each.
    const auto context = platform::widgetContext(platform::WidgetFamily::systemSmall, true);
    EXPECT_EQ(provider.placeholder(context).date, clock.now);
    // Stays empty unless the callback has run, which tells a missing call from an entry with a
    // wrong date.
    std::optional<Entry> snapshot;
    provider.getSnapshot(context, [&](Entry e) { snapshot = e; });
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->date, clock.now);
}

// Each clock read is one second later than the one before, so an entry's date tells which read it
// came from. With settingTime finding no 23:59:59, the entries carry the first read (10:00:01) and
// the third (10:00:03); the second shows up in neither.
TEST(DayWidgetTimeline, ADayWithoutTheLastSecondEndsWithTheMomentReadAThirdTime)
{
    int reads = 0;
    widgets::ProviderEnvironment environment;
    environment.now = [&] { return at(10, 0, ++reads); };
    environment.settingTime = [](const QDateTime&, QTime) { return std::optional<QDateTime>(); };
    const auto timeline = timelineOf(widgets::Provider<Intent>(environment));
    EXPECT_EQ(datesOf(timeline), (QList<QDateTime>{at(10, 0, 1), at(10, 0, 3)}));
    EXPECT_EQ(reads, 3);
}

TEST(DayWidgetTimeline, TheHostShowsEachEntryWhenDueAndReloadsAtTheEnd)
{
    FakeClock clock{at(10, 0, 0)};
    widgets::ProviderEnvironment environment;
    environment.now = clock.function();
    const widgets::Provider<Intent> provider(environment);
    QList<QDateTime> shown;
    platform::WidgetTimeline<Entry> timeline(provider, platform::widgetContext(platform::WidgetFamily::systemSmall, false),
                                             [&](const Entry& e) { shown << e.date; }, clock.function());
    timeline.start();
    EXPECT_EQ(shown, (QList<QDateTime>{at(10, 0, 0), at(10, 0, 0)})); // the placeholder, then the first entry
    EXPECT_EQ(timeline.timelineRequests(), 1);
    EXPECT_EQ(timeline.nextWakeUp(), at(23, 59, 59));

    clock.now = at(12, 0, 0); // an early wake-up changes nothing
    timeline.wakeUp();
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(timeline.timelineRequests(), 1);

    // The new timeline holds 23:59:59.002 and 23:59:59.000. Both are due and the later one is
    // shown; its end is not ahead of the request, so the next wake-up moves to midnight.
    clock.now = at(23, 59, 59, 2); // the end: a new timeline, asked for just after 23:59:59
    timeline.wakeUp();
    EXPECT_EQ(timeline.timelineRequests(), 2);
    EXPECT_EQ(shown.last(), at(23, 59, 59, 2));
    EXPECT_EQ(timeline.nextWakeUp(), at(0, 0, 0, 0, 1));
}

TEST(DayWidgetTimeline, ATimelineAskedForAtTheLastSecondWaitsForMidnight)
{
    FakeClock clock{at(23, 59, 59, 500)};
    widgets::ProviderEnvironment environment;
    environment.now = clock.function();
    const widgets::Provider<Intent> provider(environment);
    int shown = 0;
    platform::WidgetTimeline<Entry> timeline(provider, platform::widgetContext(platform::WidgetFamily::systemSmall, false),
                                             [&](const Entry&) { ++shown; }, clock.function());
    timeline.start();
    EXPECT_EQ(timeline.timelineRequests(), 1);
    EXPECT_EQ(timeline.shownIndex(), 0); // the entry of now, the later of the two due
    EXPECT_EQ(timeline.nextWakeUp(), at(0, 0, 0, 0, 1));
    // The end of this timeline had passed before it was requested. If that counted as a reload
    // date, each of these wake-ups would ask for another timeline until the second was over.
    for (const int ms : {600, 800, 999}) {
        clock.now = at(23, 59, 59, ms);
        timeline.wakeUp();
    }
    EXPECT_EQ(timeline.timelineRequests(), 1);
    // The placeholder and the first entry, both from start(); the three wake-ups drew nothing
    // again.
    EXPECT_EQ(shown, 2);

    // Midnight brings the second request, and its timeline ends at 23:59:59 of the new day.
    clock.now = at(0, 0, 0, 0, 1);
    timeline.wakeUp();
    EXPECT_EQ(timeline.timelineRequests(), 2);
    EXPECT_EQ(timeline.nextWakeUp(), at(23, 59, 59, 0, 1));
}

TEST(DayWidgetTimeline, TheScheduleFollowsEveryPolicy)
{
    const QDateTime requested = at(10, 0, 0);
    struct Case {
        const char* what;
        QList<QDateTime> dates;
        TimelineReloadPolicy policy;
        std::optional<QDateTime> reload;
    };
    // The end is the latest date, not the last in the list: 10:00, 12:00, 11:00 reloads at 12:00.
    // A reload date before the request at 10:00, or no entries under atEnd, falls back to the next
    // midnight, while never gives no reload at all.
    const Case cases[] = {
        {"at the end", {at(10, 0, 0), at(12, 0, 0), at(11, 0, 0)}, TimelineReloadPolicy::atEnd(), at(12, 0, 0)},
        {"an end already past", {at(9, 0, 0)}, TimelineReloadPolicy::atEnd(), at(0, 0, 0, 0, 1)},
        {"no entries", {}, TimelineReloadPolicy::atEnd(), at(0, 0, 0, 0, 1)},
        {"after a date", {at(10, 0, 0)}, TimelineReloadPolicy::after(at(15, 0, 0)), at(15, 0, 0)},
        {"after a past date", {at(10, 0, 0)}, TimelineReloadPolicy::after(at(9, 0, 0)), at(0, 0, 0, 0, 1)},
        {"never", {at(10, 0, 0)}, TimelineReloadPolicy::never(), std::nullopt},
    };
    for (const Case& c : cases) {
        const platform::TimelineSchedule schedule(c.dates, c.policy, requested);
        EXPECT_EQ(schedule.reloadDate(), c.reload) << c.what;
    }
    // Indexes refer to the list as passed in, not to date order: 0 is 11:00, 1 is 10:30 and 2 is
    // 12:00. At 11:30 both 0 and 1 are due and the later date wins.
    const platform::TimelineSchedule schedule({at(11, 0, 0), at(10, 30, 0), at(12, 0, 0)}, TimelineReloadPolicy::never(), requested);
    EXPECT_EQ(schedule.entryIndex(at(10, 0, 0)), 1); // before any is due: the earliest
    EXPECT_EQ(schedule.entryIndex(at(11, 30, 0)), 0);
    EXPECT_EQ(schedule.entryIndex(at(13, 0, 0)), 2);
    EXPECT_EQ(schedule.nextEvent(at(10, 45, 0)), at(11, 0, 0));
    // The next event lies strictly after the given moment, so the 12:00 entry is no longer ahead
    // at 12:00, and the policy adds no reload.
    EXPECT_EQ(schedule.nextEvent(at(12, 0, 0)), std::nullopt);
    EXPECT_FALSE(platform::TimelineSchedule({}, TimelineReloadPolicy::never(), requested).entryIndex(requested));
}

TEST(DayWidgetTimeline, TheCommandLineNamesARenderingAFamilyAndALook)
{
    platform::WidgetConfiguration configuration{"kind", "Name", "Description", {platform::WidgetFamily::systemSmall}, true};
    QString error;
    const auto options = platform::WidgetHostOptions::parse({"w", "--render", "out.png", "--appearance", "dark", "--family", "systemSmall"},
                                                            configuration, &error);
    ASSERT_TRUE(options) << error.toStdString();
    EXPECT_EQ(options->renderPath, "out.png");
    EXPECT_EQ(options->prefersDark, true);
    EXPECT_EQ(options->family, platform::WidgetFamily::systemSmall);
    // One mistake each: a family the configuration doesn't list, an unknown look, an option
    // without its value, and an argument that belongs to no option.
    for (const QStringList& wrong : {QStringList{"w", "--family", "systemLarge"}, QStringList{"w", "--appearance", "blue"},
                                     QStringList{"w", "--render"}, QStringList{"w", "glyphary-widget://U+0041"}}) {
        // Cleared for each case, so a message left by the previous one can't pass for this one's.
        error.clear();
        EXPECT_FALSE(platform::WidgetHostOptions::parse(wrong, configuration, &error)) << wrong.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}
