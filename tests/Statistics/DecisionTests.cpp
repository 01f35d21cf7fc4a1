/*
 * Checks how a review request is decided, from single requirements up to the prompt. The lower
 * tests build ReviewDecision directly from values, battery level, configuration and clock, and
 * inspect its verdicts, log lines and scores. The upper tests go through a recorder, where a
 * consideration checks the requirements, waits for a delay, compares the predicted score with the
 * configured minimum and reports through a callback or notification. Time comes from a fake clock
 * set to a moment with no impact, so that each case moves the score by known steps from 1.0.
 */
#include "TestDoubles.h"
#include "TestSupport.h"

#include "Statistics/PredictionImpact.h"
#include "Statistics/ReviewDecision.h"
#include "Statistics/Tamsel.h"

#include <gtest/gtest.h>
#include <cmath>

using tamsel::Date;
using tamsel::PredictionImpact;
using tamsel::ReviewDecision;
using tamsel::UsageValues;
using Verdict = tamsel::ReviewDecision::Verdict;
using tamsel::Tamsel;
using tamsel::TamselConfig;
using R = tamsel::TamselConfig::ConsiderationRestrictiveness;
using namespace std::chrono_literals;

namespace {
// The logging category under which the recorder writes. LogCapture is asked for this name to pick
// out its lines.
const QString category = QStringLiteral("io.glyphary.tamsel.Tamsel");

// A Tuesday at 04:00 UTC: neither the hour nor the weekday has an impact.
Date neutralMoment() { return Date::fromComponents(2024, 6, 11, 4); }

// A rig with its own recorder. The recorder is held by pointer because it must be built after the
// clock has been set in the constructor body. As a member of the derived class it is also
// destroyed before the fakes in the base that it uses.
struct DecisionRig : tamseltest::Rig {
    std::unique_ptr<Tamsel> tamsel;
    explicit DecisionRig(std::optional<TamselConfig> config)
    {
        clock.wallNow = neutralMoment();
        tamsel = std::make_unique<Tamsel>(config, environment(60000ms));
    }
};
} // namespace

TEST(Requirements, EachCheckAtItsBoundary)
{
    using Setup = std::function<void(TamselConfig&, UsageValues&, const Date& now)>;
    // Each case edits an open configuration and empty values, then names the check to run by
    // member pointer, so one loop serves all the checks.
    struct Case {
        const char* name;
        Setup setup;
        Verdict (ReviewDecision::*check)() const;
        bool expected;
        QString message;
    };
    // One fixed moment feeds both the clock and the expected texts, because the embargo messages
    // contain the printed date.
    const Date now = neutralMoment();
    const QString nowText = now.description();
    const QString beforeText = now.addingTimeInterval(-1).description();
    // The boundaries differ by check. An embargo equal to now still applies and ends once it is in
    // the past, whereas an interval that is exactly reached passes: 100 seconds of 100 is enough,
    // 99.5 is not. The active duration drops the fraction of its minimum, so 180 passes against
    // 180.9 and 179 reports 1s left. An absent first launch fails, but an absent last request
    // passes however long the required interval is.
    const Case cases[] = {
        {"no embargo", [](TamselConfig& c, UsageValues&, const Date&) { c.embargo.reset(); }, &ReviewDecision::checkEmbargo, true, "✅ Not set: 'embargo'"},
        {"embargo now", [](TamselConfig& c, UsageValues&, const Date& n) { c.embargo = n; }, &ReviewDecision::checkEmbargo, false,
         "🔴 Embargo applies (not reached yet: '" + nowText + "')"},
        {"embargo a second ago", [](TamselConfig& c, UsageValues&, const Date& n) { c.embargo = n.addingTimeInterval(-1); }, &ReviewDecision::checkEmbargo, true,
         "✅ Embargo does not apply (it’s reached: '" + beforeText + "')"},
        {"first launch exactly", [](TamselConfig& c, UsageValues& v, const Date& n) { c.minTimeIntervalSinceFirstAppLaunch = 100; v.appFirstLaunchDate = n.addingTimeInterval(-100); },
         &ReviewDecision::checkMinTimeIntervalSinceFirstAppLaunch, true, "✅ Min Time Interval since First App Launch reached"},
        {"first launch short", [](TamselConfig& c, UsageValues& v, const Date& n) { c.minTimeIntervalSinceFirstAppLaunch = 100; v.appFirstLaunchDate = n.addingTimeInterval(-99.5); },
         &ReviewDecision::checkMinTimeIntervalSinceFirstAppLaunch, false, "🔴 First app launch was not long enough ago ('99.500000' seconds)"},
        {"first launch absent", [](TamselConfig&, UsageValues& v, const Date&) { v.appFirstLaunchDate = std::nullopt; },
         &ReviewDecision::checkMinTimeIntervalSinceFirstAppLaunch, false, "🔴 Not set: 'appFirstLaunchDate'"},
        {"last request exactly", [](TamselConfig& c, UsageValues& v, const Date& n) { c.minTimeIntervalSinceLastReviewRequest = 50; v.appLastReviewRequestDate = n.addingTimeInterval(-50); },
         &ReviewDecision::checkMinTimeIntervalSinceLastReviewRequest, true, "✅ Min Time Interval since Last Review Request reached"},
        {"last request short", [](TamselConfig& c, UsageValues& v, const Date& n) { c.minTimeIntervalSinceLastReviewRequest = 50; v.appLastReviewRequestDate = n.addingTimeInterval(-49); },
         &ReviewDecision::checkMinTimeIntervalSinceLastReviewRequest, false, "🔴 Last Review Request was not long enough ago (49.000000s)"},
        {"never requested", [](TamselConfig& c, UsageValues&, const Date&) { c.minTimeIntervalSinceLastReviewRequest = 1e9; },
         &ReviewDecision::checkMinTimeIntervalSinceLastReviewRequest, true, "✅ Not set: 'appLastReviewRequestDate', meaning we never requested it before."},
        {"active 180 of 180.9", [](TamselConfig& c, UsageValues& v, const Date&) { c.minActiveDuration = 180.9; v.appActiveDuration = 180; },
         &ReviewDecision::checkMinActiveDuration, true, "✅ Min Active Duration reached"},
        {"active 179 of 180.9", [](TamselConfig& c, UsageValues& v, const Date&) { c.minActiveDuration = 180.9; v.appActiveDuration = 179; },
         &ReviewDecision::checkMinActiveDuration, false, "🔴 Min Active Duration not reached (1s left)"},
        {"launches met", [](TamselConfig& c, UsageValues& v, const Date&) { c.minAppLaunches = 3; v.appLaunches = 3; }, &ReviewDecision::checkMinAppLaunches, true, "✅ Min App Launches reached"},
        {"launches short", [](TamselConfig& c, UsageValues& v, const Date&) { c.minAppLaunches = 3; v.appLaunches = 2; }, &ReviewDecision::checkMinAppLaunches, false, "🔴 Min App Launches not reached (2 / 3)"},
        {"primary met", [](TamselConfig& c, UsageValues& v, const Date&) { c.minAppPrimaryActions = 10; v.appPrimaryActions = 10; }, &ReviewDecision::checkMinAppPrimaryActions, true, "✅ Min App Primary Actions reached"},
        {"primary short", [](TamselConfig& c, UsageValues& v, const Date&) { c.minAppPrimaryActions = 10; v.appPrimaryActions = 9; }, &ReviewDecision::checkMinAppPrimaryActions, false, "🔴 Min App Primary Actions not reached (9 / 10)"},
        {"secondary met", [](TamselConfig& c, UsageValues& v, const Date&) { c.minAppSecondaryActions = 0; v.appSecondaryActions = 0; }, &ReviewDecision::checkMinAppSecondaryActions, true, "✅ Min App Secondary Actions reached"},
        {"secondary short", [](TamselConfig& c, UsageValues& v, const Date&) { c.minAppSecondaryActions = 4; v.appSecondaryActions = 1; }, &ReviewDecision::checkMinAppSecondaryActions, false, "🔴 Min App Secondary Actions not reached (1 / 4)"},
    };
    tamseltest::FakeClock clock;
    clock.wallNow = now;
    for (const Case& c : cases) {
        // Fresh values and configuration for every case, so that no setup leaks into the next one.
        UsageValues values;
        std::optional<TamselConfig> config = tamseltest::openConfig();
        c.setup(*config, values, now);
        // The parentheses are required, since a call binds tighter than the member pointer
        // operator. The battery level is passed as unknown because these checks do not depend on
        // it.
        const Verdict verdict = (ReviewDecision(values, -1.0f, config, clock).*c.check)();
        EXPECT_EQ(verdict.passed, c.expected) << c.name;
        // Comparing with a one-element list also proves that a check logs exactly one line,
        // whether it passes or fails.
        EXPECT_EQ(verdict.log, QStringList{c.message}) << c.name;
    }
}

TEST(Requirements, TheDecisionGivesItsLinesInOrderAndStopsAtTheFirstFailure)
{
    tamseltest::FakeClock clock;
    clock.wallNow = neutralMoment();
    UsageValues values;
    // A first launch ten seconds ago is enough for the open configuration, so the launch count is
    // the first requirement to fail.
    values.appFirstLaunchDate = neutralMoment().addingTimeInterval(-10);
    std::optional<TamselConfig> config = tamseltest::openConfig();
    config->minAppLaunches = 5;
    const Verdict verdict = ReviewDecision(values, -1.0f, config, clock).checkRequirements();
    EXPECT_FALSE(verdict.passed);
    // Four passes and then the failure. The checks for primary and secondary actions would come
    // next, and their lines must be absent.
    EXPECT_EQ(verdict.log, (QStringList{"✅ Not set: 'embargo'", "✅ Min Time Interval since First App Launch reached",
                                        "✅ Not set: 'appLastReviewRequestDate', meaning we never requested it before.",
                                        "✅ Min Active Duration reached", "🔴 Min App Launches not reached (0 / 5)"}));

    // A new ReviewDecision is built for each expectation after this change, so none of them relies
    // on an older object noticing the edit.
    values.appLaunches = 5;
    EXPECT_TRUE(ReviewDecision(values, -1.0f, config, clock).checkRequirements().passed);
    EXPECT_EQ(ReviewDecision(values, -1.0f, config, clock).minimumScore(), 0.9f);
    // Without a configuration the minimum is the same 0.9 as with the regular setting, so a
    // missing configuration drops the requirements but not the score threshold.
    EXPECT_EQ(ReviewDecision(values, -1.0f, std::nullopt, clock).minimumScore(), 0.9f);
    config->restrictiveness = R::strict;
    EXPECT_EQ(ReviewDecision(values, -1.0f, config, clock).minimumScore(), 1.1f);
}

TEST(Requirements, StopAtTheFirstFailureAndPassWithoutConfiguration)
{
    DecisionRig rig(std::nullopt);
    testsupport::LogCapture capture;
    EXPECT_TRUE(rig.tamsel->checkRequirements());
    // The combined check passes early with a single line. It does not run the individual checks,
    // one of which would fail here for lack of a first launch date.
    EXPECT_EQ(capture.lines(category, "debug"), QStringList{"🟢 Config Not Set: No requirements, No restrictions."});
    EXPECT_TRUE(rig.tamsel->checkMinAppLaunches());
    EXPECT_FALSE(rig.tamsel->checkMinTimeIntervalSinceFirstAppLaunch()) << "a missing first launch fails without configuration too";

    TamselConfig config = tamseltest::openConfig();
    config.minAppLaunches = 5;
    rig.tamsel->setConfig(config);
    rig.tamsel->setAppFirstLaunchDate(neutralMoment().addingTimeInterval(-10));
    // Drops the lines logged so far, so that the list below comes from the next check alone.
    capture.clear();
    EXPECT_FALSE(rig.tamsel->checkRequirements());
    const QStringList lines = capture.lines(category, "debug");
    EXPECT_EQ(lines.last(), QString("🔴 Min App Launches not reached (0 / 5)"));
    // The primary actions are checked after the launches, so no mention of them shows that the
    // recorder stops at the first failure too.
    EXPECT_FALSE(lines.join('\n').contains("Primary"));
}

TEST(Prediction, ImpactTables)
{
    struct BatteryCase { float level; PredictionImpact impact; };
    // Up to and including 0.3 is very negative, then up to and including 0.6 is negative, and
    // anything higher is none. 0.30001 is already in the second band. The unknown level -1, NaN
    // and infinity must not count as low battery.
    for (const auto& c : {BatteryCase{0.3f, PredictionImpact::veryNegative}, BatteryCase{0.6f, PredictionImpact::negative},
                          BatteryCase{0.0f, PredictionImpact::veryNegative}, BatteryCase{-1.0f, PredictionImpact::none},
                          BatteryCase{0.61f, PredictionImpact::none}, BatteryCase{0.30001f, PredictionImpact::negative},
                          BatteryCase{std::nanf(""), PredictionImpact::none}, BatteryCase{INFINITY, PredictionImpact::none}})
        EXPECT_EQ(tamsel::batteryImpact(c.level), c.impact) << c.level;

    // Indexed by hour from 0 to 23. The best hours are 9 to 12 and the worst are 15 and 16.
    const PredictionImpact hours[24] = {
        PredictionImpact::none, PredictionImpact::negative, PredictionImpact::negative, PredictionImpact::none, PredictionImpact::none,
        PredictionImpact::none, PredictionImpact::none, PredictionImpact::positive, PredictionImpact::positive, PredictionImpact::veryPositive,
        PredictionImpact::veryPositive, PredictionImpact::veryPositive, PredictionImpact::veryPositive, PredictionImpact::negative,
        PredictionImpact::negative, PredictionImpact::veryNegative, PredictionImpact::veryNegative, PredictionImpact::negative,
        PredictionImpact::negative, PredictionImpact::none, PredictionImpact::none, PredictionImpact::none, PredictionImpact::none,
        PredictionImpact::none};
    for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(tamsel::hourImpact(hour), hours[hour]) << hour;
    // Hours outside the table have no impact and must not be wrapped around to a valid hour.
    EXPECT_EQ(tamsel::hourImpact(24), PredictionImpact::none);
    EXPECT_EQ(tamsel::hourImpact(-1), PredictionImpact::none);

    // Indexed by weekday with Sunday as 1 and Saturday as 7. The entries at 0 and 8 lie outside
    // the week and have to come out as none.
    const PredictionImpact weekdays[] = {PredictionImpact::none, PredictionImpact::positive, PredictionImpact::positive, PredictionImpact::none,
                                         PredictionImpact::negative, PredictionImpact::negative, PredictionImpact::none,
                                         PredictionImpact::veryPositive, PredictionImpact::none};
    for (int day = 0; day <= 8; ++day) EXPECT_EQ(tamsel::weekdayImpact(day), weekdays[day]) << day;

    EXPECT_EQ(tamsel::rawValue(PredictionImpact::veryNegative), -0.2f);
    EXPECT_EQ(tamsel::predictionImpactFromRawValue(0.1f), PredictionImpact::positive);
    // A raw value between two impacts gives an empty result and is not rounded to the nearest one.
    EXPECT_FALSE(tamsel::predictionImpactFromRawValue(0.15f));
}

TEST(Prediction, ScoresFromTheClockTimeZoneBatteryAndHistory)
{
    // A negative firstLaunchAge means that no first launch is recorded, which leaves the score
    // unchanged.
    struct Case { const char* name; Date now; QTimeZone zone; float battery; double firstLaunchAge; qint64 active; float score; };
    const QTimeZone utc = QTimeZone::utc();
    // Impacts are added to 1.0. The best case gains 0.2 for Saturday, 0.2 for the hour, 0.1 for
    // the first launch and 0.1 for the active time, giving 1.6. The worst loses 0.1 for Wednesday,
    // 0.2 for the hour and 0.2 for the battery, giving 0.5. A first launch must be more than 30
    // days old to count, while exactly 3600 active seconds are enough. The time zone case loses
    // 0.1 each for hour 1 and Wednesday; read as UTC it would stay at 1.0.
    const Case cases[] = {
        {"neutral", neutralMoment(), utc, -1.0f, -1, 0, 1.0f},
        {"one negative", neutralMoment(), utc, 0.5f, -1, 0, 0.9f},
        {"one positive", neutralMoment(), utc, -1.0f, -1, 3600, 1.1f},
        {"active one second short", neutralMoment(), utc, -1.0f, -1, 3599, 1.0f},
        {"first launch exactly 30 days", neutralMoment(), utc, -1.0f, 2592000, 0, 1.0f},
        {"first launch a second more", neutralMoment(), utc, -1.0f, 2592001, 0, 1.1f},
        // Saturday 10:00, first launch 40 days ago, 2 hours active.
        {"best", Date::fromComponents(2024, 6, 15, 10), utc, -1.0f, 40 * 86400.0, 7200, 1.6f},
        // Wednesday 15:30, battery 25 %, first launch 5 days ago, 20 minutes active.
        {"worst", Date::fromComponents(2024, 6, 12, 15, 30), utc, 0.25f, 5 * 86400.0, 1200, 0.5f},
        // 23:30 UTC on a Tuesday is 01:30 on Wednesday two hours east.
        {"time zone", Date::fromComponents(2024, 6, 11, 23, 30), QTimeZone(7200), -1.0f, -1, 0, 0.8f},
    };
    for (const Case& c : cases) {
        tamseltest::FakeClock clock;
        clock.wallNow = c.now;
        clock.zone = c.zone;
        UsageValues values;
        if (c.firstLaunchAge >= 0) values.appFirstLaunchDate = c.now.addingTimeInterval(-c.firstLaunchAge);
        values.appActiveDuration = c.active;
        const auto prediction = ReviewDecision(values, c.battery, std::nullopt, clock).predictCallForActionSuccess();
        // Several float additions may each round, so the sum is compared with a small tolerance.
        EXPECT_NEAR(prediction.score, c.score, 1e-6f) << c.name;
        EXPECT_TRUE(prediction.log.isEmpty()) << c.name;
    }
}

TEST(Prediction, NinetyAndOneTenAreExactAtTheirThresholds)
{
    struct Case { float battery; qint64 active; R restrictiveness; bool requested; };
    // One step up or down from 1.0 must give exactly the float that the threshold holds. Otherwise
    // a score equal to its threshold could fall just below it and refuse the request. The strict
    // row with 0.5f is the counterpart, where 0.9 stays clearly under 1.1.
    const Case cases[] = {
        {0.5f, 0, R::regular, true},     // 1 - 0.1 == 0.9f
        {0.5f, 0, R::strict, false},
        {-1.0f, 3600, R::strict, true},  // 1 + 0.1 == 1.1f
        {0.5f, 0, R::lazy, true},
    };
    for (const Case& c : cases) {
        DecisionRig rig(tamseltest::openConfig(c.restrictiveness));
        // Needed to pass the requirements. A first launch at this very moment is too recent to
        // raise the score.
        rig.tamsel->setAppFirstLaunchDate(neutralMoment());
        rig.tamsel->setBatteryLevel(c.battery);
        rig.tamsel->setAppActiveDuration(c.active);
        const float score = rig.tamsel->predictCallForActionSuccess();
        // Exact comparison on purpose, since a tolerance would hide the rounding that this test
        // guards against.
        if (c.active) EXPECT_EQ(score, 1.1f);
        else EXPECT_EQ(score, 0.9f);
        std::optional<bool> result;
        rig.tamsel->considerCallToAction(5ms, [&](bool requested) { result = requested; });
        // The answer arrives after the 5 ms delay, so the event loop has to run. The wait returns
        // as soon as the callback has stored a value, with one second as the upper limit.
        EXPECT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }, 1000));
        EXPECT_EQ(*result, c.requested) << score << " against " << tamsel::rawValue(c.restrictiveness);
        EXPECT_EQ(rig.prompter->requests, c.requested ? 1 : 0);
    }

    DecisionRig twoNegatives(tamseltest::openConfig(R::lazy));
    // Wednesday and the half-full battery take 0.1 each. Exactness is promised for single steps,
    // so two of them are compared with a tolerance.
    twoNegatives.clock.wallNow = Date::fromComponents(2024, 6, 12, 4); // Wednesday
    twoNegatives.tamsel->setBatteryLevel(0.5f);
    EXPECT_NEAR(twoNegatives.tamsel->predictCallForActionSuccess(), 0.8f, 1e-6f);
}

TEST(Consideration, FailedRequirementsAnswerAtOnceAndResetTheScore)
{
    TamselConfig config = tamseltest::openConfig();
    config.minAppLaunches = 10;
    DecisionRig rig(config);
    rig.tamsel->setAppFirstLaunchDate(neutralMoment());
    std::vector<QVariant> answers;
    QObject context;
    platform::NotificationCenter::defaultCenter().addObserver(Tamsel::didRequestReviewNotification, &context,
                                                               [&](const platform::Notification& n) { answers.push_back(n.object); });
    testsupport::LogCapture capture;
    // A static call without a recorder argument: the request travels through the notification
    // center to the recorder in the rig, and the answer comes back the same way.
    Tamsel::postConsiderReviewRequest();
    ASSERT_EQ(answers.size(), 1u) << "posted before the observer returns";
    // A QVariant holding a number would convert to bool as well, so the stored type is checked
    // separately from the value.
    EXPECT_EQ(answers[0].metaType(), QMetaType::fromType<bool>());
    EXPECT_FALSE(answers[0].toBool());
    // The answer is sent at once, but the score is reset later from the event loop. It therefore
    // still has its initial value here and becomes 0 after the spin.
    EXPECT_EQ(rig.tamsel->callForActionSuccessPredictionScore(), -99.0f);
    testsupport::spin(10);
    EXPECT_EQ(rig.tamsel->callForActionSuccessPredictionScore(), 0.0f);
    const QStringList lines = capture.lines(category, "debug");
    EXPECT_EQ(lines.first(), QString("didReceiveNotificationToConsiderReviewRequest"));
    EXPECT_TRUE(lines.contains("considerCallToAction"));
    EXPECT_EQ(lines.last(), QString("🛑 Considering Call-To-Action: Requirements Not Met."));
    EXPECT_EQ(rig.prompter->requests, 0);

    capture.clear();
    // A null notification is logged as one error and sends no answer, so the number of answers
    // stays at one.
    rig.tamsel->didReceiveNotificationToConsiderReviewRequest(nullptr);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(capture.lines(category, "error").size(), 1);
}

TEST(Consideration, ARequestRecordsDateBuildAndCountAndTwoCloseConsiderationsBothPrompt)
{
    TamselConfig config = tamseltest::openConfig();
    // With a day required between requests, the second consideration would fail if it were checked
    // after the first had prompted. Both pass because the requirements are checked at the call,
    // before either delay has run out.
    config.minTimeIntervalSinceLastReviewRequest = 86400;
    DecisionRig rig(config);
    rig.tamsel->setAppFirstLaunchDate(neutralMoment());
    testsupport::LogCapture capture;
    int answered = 0;
    // Adding the bool counts the positive answers, so reaching 2 means that both considerations
    // led to a request.
    rig.tamsel->considerCallToAction(10ms, [&](bool requested) { answered += requested; });
    rig.tamsel->considerCallToAction(10ms, [&](bool requested) { answered += requested; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return answered == 2; }, 1000));
    // The count is waited for on its own, so the test does not depend on it being updated before
    // the callbacks run.
    EXPECT_TRUE(testsupport::waitUntil([&] { return rig.tamsel->appReviewRequestCount() == 2; }, 1000));
    EXPECT_EQ(rig.prompter->requests, 2);
    // The fake clock stands still during the waits, which allows an exact comparison of the date.
    EXPECT_EQ(rig.tamsel->appLastReviewRequestDate(), neutralMoment());
    EXPECT_EQ(rig.tamsel->appReviewedBuildVersion(), platform::Bundle::main().infoValue("CFBundleVersion").toString());
    EXPECT_EQ(rig.tamsel->callForActionSuccessPredictionScore(), 1.0f);
    const QStringList lines = capture.lines(category, "debug");
    EXPECT_TRUE(lines.contains("predictionScore: '1.000000'"));
    EXPECT_TRUE(lines.contains("minScore: '0.900000'"));

    // The stored copy follows through the queues.
    rig.tamsel->flushPendingWrites();
    // The date is stored in its encoded byte form, while the build version is stored as a plain
    // string.
    EXPECT_EQ(rig.defaults->dataValue("app.last.rr.date"), neutralMoment().data());
    EXPECT_EQ(rig.defaults->stringValue("app.reviewed.build"), rig.tamsel->appReviewedBuildVersion());
}

TEST(Consideration, PreviewScoresWithoutPrompting)
{
    DecisionRig rig(tamseltest::openConfig());
    rig.tamsel->setAppFirstLaunchDate(neutralMoment());
    std::optional<bool> result;
    rig.tamsel->previewCallToAction(5ms, [&](bool met) { result = met; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }, 1000));
    EXPECT_TRUE(*result);
    EXPECT_EQ(rig.prompter->requests, 0);
    // A preview answers whether the score would be enough, but it must leave no trace of a
    // request, or it would delay the next real one.
    EXPECT_FALSE(rig.tamsel->appLastReviewRequestDate());
    EXPECT_EQ(rig.tamsel->callForActionSuccessPredictionScore(), 1.0f);
}

TEST(Consideration, NoConfigurationRequestsFromNinety)
{
    DecisionRig rig(std::nullopt);
    rig.tamsel->setAppFirstLaunchDate(neutralMoment());
    // 0.8 lies below the default minimum of 0.9, so the first answer is no. The battery level of
    // 0.5 set later gives exactly 0.9, which is enough.
    rig.tamsel->setBatteryLevel(0.2f); // very negative: 0.8
    std::optional<bool> result;
    rig.tamsel->considerCallToAction(5ms, [&](bool requested) { result = requested; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }, 1000));
    EXPECT_FALSE(*result);
    rig.tamsel->setBatteryLevel(0.5f);
    // Without clearing the old answer, the next wait would end at once and the test would read the
    // first result again.
    result.reset();
    rig.tamsel->considerCallToAction(5ms, [&](bool requested) { result = requested; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }, 1000));
    EXPECT_TRUE(*result);
}

TEST(Restrictiveness, RawValuesAndConstruction)
{
    EXPECT_EQ(tamsel::rawValue(R::lazy), 0.7f);
    EXPECT_EQ(tamsel::considerationRestrictivenessFromRawValue(0.9f), R::regular);
    EXPECT_EQ(tamsel::considerationRestrictivenessFromRawValue(1.1f), R::strict);
    // 0.8 lies between lazy and regular and has no match. NaN compares unequal to every value, so
    // it has none either.
    EXPECT_FALSE(tamsel::considerationRestrictivenessFromRawValue(0.8f));
    EXPECT_FALSE(tamsel::considerationRestrictivenessFromRawValue(std::nanf("")));
    EXPECT_NE(tamsel::qHash(R::lazy), tamsel::qHash(R::strict));
}
