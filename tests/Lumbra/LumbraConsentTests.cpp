// The start-up check, the debounced consent writes and their notifications.
#include "LumbraFixture.h"

#include "Platform/Queuer.h"

#include <QCoreApplication>
#include <QMetaObject>

using lumbra::AnalyticsAgreementChange;
using lumbra::Lumbra;
using namespace lumbratest;

namespace {
using LumbraStartup = LumbraFixture;
using LumbraConsent = LumbraFixture;
} // namespace

TEST_F(LumbraStartup, FirstLaunchRaisesTheAssistantAndStoresIt)
{
    testsupport::LogCapture log;
    auto state = make();
    EXPECT_TRUE(state->presentAssistant());
    EXPECT_FALSE(state->userDidAgreeToTerms());
    EXPECT_FALSE(state->userDidAgreeToAnalytics());
    // The assistant is raised in memory at once, while storing the flag waits for the delayed
    // check.
    EXPECT_FALSE(defaults().contains("app.present.assistant"));

    ASSERT_TRUE(testsupport::waitUntil([&] { return defaults().contains("app.present.assistant"); }, 1000));
    EXPECT_EQ(defaults().boolValue("app.present.assistant"), true);
    const auto finished = postedNamed(lumbra::didFinishAssistant);
    ASSERT_EQ(finished.size(), 1);
    // The type is checked separately because toBool() would also accept a number or a string.
    EXPECT_EQ(finished.first().object.typeId(), QMetaType::Bool);
    // The notification carries the opposite of the flag: the assistant is being presented, so
    // "finished" is false.
    EXPECT_EQ(finished.first().object.toBool(), false);
    EXPECT_TRUE(finished.first().userInfo.isEmpty());

    const QStringList lines = log.lines(kCategory, "debug");
    // value(0) returns an empty string when nothing was logged, so the test fails here instead of
    // reading out of range.
    EXPECT_EQ(lines.value(0), "init");
    EXPECT_TRUE(lines.contains("Validate"));
    EXPECT_TRUE(lines.contains("presentAssistant 'true'"));
    // Construction itself writes nothing.
    EXPECT_FALSE(defaults().contains("app.terms.consent"));
    EXPECT_FALSE(defaults().contains("app.analytics.consent"));
}

// One row of the start-up table. An empty storedFlag means that the key is absent, which is
// different from a stored false.
struct StartupCase {
    const char* name;
    std::optional<bool> storedFlag;
    bool termsAccepted;
    bool expectShown;
    bool expectWrite;
};

// TEST_P needs a parameter interface, which the shared fixture lacks, so it is mixed in here.
class LumbraStartupTable : public LumbraFixture, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(LumbraStartupTable, ShowsTheAssistantUnlessHiddenAndAccepted)
{
    const StartupCase c = GetParam();
    // The defaults are filled before the state is made, because construction already reads them.
    if (c.storedFlag) defaults().set("app.present.assistant", *c.storedFlag);
    if (c.termsAccepted) defaults().set("app.terms.consent", true);

    auto state = make();
    // Some rows expect that nothing is written, and that can be judged only after the delayed work
    // has had time to run.
    settle();
    EXPECT_EQ(state->presentAssistant(), c.expectShown);
    EXPECT_EQ(postedNamed(lumbra::didFinishAssistant).size(), c.expectWrite ? 1 : 0);
    // A write stores true; otherwise the seeded flag must be unchanged. The last branch is reached
    // by "absentButAccepted", where the key must stay absent.
    if (c.storedFlag || c.expectWrite)
        EXPECT_EQ(defaults().boolValue("app.present.assistant"), c.expectWrite ? std::optional<bool>(true) : c.storedFlag);
    else
        EXPECT_FALSE(defaults().contains("app.present.assistant"));
}

// In "hiddenButNotAccepted" the stored false is overruled by the missing consent: the assistant
// shows, true is stored and one notification is posted. In "absentButAccepted" it shows by
// default, with no write. The lambda turns the row names into test names, so they must be unique
// and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, LumbraStartupTable,
    ::testing::Values(StartupCase{"hiddenAndAccepted", false, true, false, false},
        StartupCase{"absentButAccepted", std::nullopt, true, true, false},
        StartupCase{"hiddenButNotAccepted", false, false, true, true},
        StartupCase{"shownAndAccepted", true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LumbraStartup, ShippedDelaysAreHalfASecond)
{
    const lumbra::LumbraTiming shipped;
    EXPECT_EQ(shipped.validateDelay, std::chrono::milliseconds(500));
    EXPECT_EQ(shipped.storeDelay, std::chrono::milliseconds(500));
    // No timing is passed, unlike in the fixture's states, so the queuers get the default delays.
    Lumbra state(appConfig());
    const auto queuers = state.findChildren<platform::Queuer*>();
    ASSERT_EQ(queuers.size(), 3);
    for (const auto* queuer : queuers) EXPECT_EQ(queuer->delay(), std::chrono::milliseconds(500));
    EXPECT_EQ(testsupport::propertiesWithoutOwnNotify(state), QStringList{});
}

TEST_F(LumbraStartup, KeySuffixIsTheOnlyKeyReadAndWritten)
{
    defaults().set("app.present.assistant", false);
    // With the terms accepted, missing consent cannot be what raises the assistant, so the result
    // depends on which flag key was read.
    defaults().set("app.terms.consent", true);
    auto state = make(QStringLiteral("glyphary2"));
    EXPECT_TRUE(state->presentAssistant()) << "the unsuffixed key must not be read";

    state->setPresentAssistant(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return defaults().contains("app.present.assistant.glyphary2"); }, 1000));
    EXPECT_EQ(defaults().boolValue("app.present.assistant.glyphary2"), false);
    // The unsuffixed flag was seeded with false as well, and it must still be there after the
    // suffixed write.
    EXPECT_EQ(defaults().boolValue("app.present.assistant"), false);
    const auto finished = postedNamed(lumbra::didFinishAssistant);
    ASSERT_EQ(finished.size(), 1);
    // Hiding the assistant posts true, the counterpart of the false posted on first launch.
    EXPECT_EQ(finished.first().object.toBool(), true);
}

TEST_F(LumbraStartup, WrongTypesCountAsAbsent)
{
    // Each seeded value would convert to a bool: 0 to false, "true" and 1 to true. Conversion
    // would hide the assistant and grant both consents, so the expectations below hold only if the
    // stored type itself is checked.
    defaults().set("app.present.assistant", qint64(0));
    defaults().set("app.terms.consent", QStringLiteral("true"));
    defaults().set("app.analytics.consent", qint64(1));
    auto state = make();
    EXPECT_TRUE(state->presentAssistant());
    EXPECT_FALSE(state->userDidAgreeToTerms());
    EXPECT_FALSE(state->userDidAgreeToAnalytics());
    // The static readers, which need no state object, follow the same strict rule.
    EXPECT_FALSE(Lumbra::storedAnalyticsConsent());
    EXPECT_FALSE(Lumbra::storedTermsConsent());
}

TEST_F(LumbraConsent, TermsConsentIsWrittenWithItsDateAndWithdrawnWithout)
{
    // Consent starts out stored without a date, so the date that appears later must come from the
    // setter.
    defaults().set("app.terms.consent", true);
    auto state = make();
    // The start-up check is allowed to finish first, so that it cannot mix with the write under
    // test.
    settle();
    state->setUserDidAgreeToTerms(true);
    EXPECT_FALSE(defaults().contains("app.terms.consent.date")) << "the write waits for its delay";
    ASSERT_TRUE(testsupport::waitUntil([&] { return defaults().contains("app.terms.consent.date"); }, 1000));
    EXPECT_EQ(defaults().dateValue("app.terms.consent.date"), kNow);

    state->setUserDidAgreeToTerms(false);
    // The date disappears but the consent key stays as an explicit false, so a refusal remains
    // distinguishable from never having been asked.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !defaults().contains("app.terms.consent.date"); }, 1000));
    EXPECT_EQ(defaults().boolValue("app.terms.consent"), false);
}

TEST_F(LumbraConsent, RapidAnalyticsChangesStoreOnceWithTheLastOldValue)
{
    testsupport::LogCapture log;
    auto state = make();
    // Three quick assignments fall within one delay and must lead to a single write of the last
    // value.
    state->setUserDidAgreeToAnalytics(true);
    state->setUserDidAgreeToAnalytics(false);
    state->setUserDidAgreeToAnalytics(true);
    EXPECT_FALSE(defaults().contains("app.analytics.consent"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return defaults().contains("app.analytics.consent"); }, 1000));
    // Once the first write is seen, more time passes so that a surplus second one would show up in
    // the count.
    settle();

    EXPECT_EQ(defaults().boolValue("app.analytics.consent"), true);
    EXPECT_EQ(defaults().dateValue("app.analytics.consent.date"), kNow);
    const auto changes = postedNamed(lumbra::userDidChangeAgreementToAnalytics);
    ASSERT_EQ(changes.size(), 1);
    ASSERT_TRUE(changes.first().object.canConvert<AnalyticsAgreementChange>());
    // The pair holds the old and new value of the last assignment, which went from false to true.
    EXPECT_EQ(changes.first().object.value<AnalyticsAgreementChange>(), AnalyticsAgreementChange(false, true));
    // Logging is not debounced: the assignments true, false, true leave two lines for true and one
    // for false.
    EXPECT_EQ(log.lines(kCategory, "debug").count("didSet userDidAgreeToAnalytics 'true'"), 2);
    EXPECT_EQ(log.lines(kCategory, "debug").count("didSet userDidAgreeToAnalytics 'false'"), 1);
}

TEST_F(LumbraConsent, WithdrawingAnalyticsRemovesTheDate)
{
    // An old date is seeded so that its absence at the end proves a removal.
    defaults().set("app.analytics.consent.date", kNow.addDays(-3));
    auto state = make();
    state->setUserDidAgreeToAnalytics(true);
    state->setUserDidAgreeToAnalytics(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !postedNamed(lumbra::userDidChangeAgreementToAnalytics).isEmpty(); }, 1000));
    EXPECT_EQ(defaults().boolValue("app.analytics.consent"), false);
    EXPECT_FALSE(defaults().contains("app.analytics.consent.date"));
    // The old value is that of the last assignment, not the stored one. From false, the steps true
    // and then false give (true, false); comparing with the start would give (false, false).
    EXPECT_EQ(postedNamed(lumbra::userDidChangeAgreementToAnalytics).first().object.value<AnalyticsAgreementChange>(),
        AnalyticsAgreementChange(true, false));
}

TEST_F(LumbraConsent, AssigningTheSameValueStillStoresAndPosts)
{
    defaults().set("app.analytics.consent", true);
    auto state = make();
    ASSERT_TRUE(state->userDidAgreeToAnalytics());
    // The setter does not skip an equal value: confirming consent again posts (true, true) and
    // stores a date that was missing before.
    state->setUserDidAgreeToAnalytics(true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !postedNamed(lumbra::userDidChangeAgreementToAnalytics).isEmpty(); }, 1000));
    EXPECT_EQ(postedNamed(lumbra::userDidChangeAgreementToAnalytics).first().object.value<AnalyticsAgreementChange>(),
        AnalyticsAgreementChange(true, true));
    EXPECT_EQ(defaults().dateValue("app.analytics.consent.date"), kNow);
}

TEST_F(LumbraConsent, GateFollowsTheStoredValueNotTheSwitch)
{
    auto state = make();
    // The callback captures locals by reference, so it has to run before checkAnalyticsConsent
    // returns. The count confirms that it ran exactly once.
    auto gate = [] {
        std::optional<bool> seen;
        int calls = 0;
        Lumbra::checkAnalyticsConsent([&](bool consent) { seen = consent; ++calls; });
        EXPECT_EQ(calls, 1);
        return seen;
    };
    state->setUserDidAgreeToAnalytics(true);
    // The switch is already on, but its write is still waiting, so the gate must report the stored
    // state.
    EXPECT_EQ(gate(), false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return defaults().contains("app.analytics.consent"); }, 1000));
    EXPECT_EQ(gate(), true);
}

TEST_F(LumbraConsent, QuittingWritesPendingChangesAtOnce)
{
    auto state = make();
    state->setUserDidAgreeToAnalytics(true);
    state->setUserDidAgreeToTerms(true);
    state->setPresentAssistant(false);
    ASSERT_TRUE(state->hasPendingStores());

    // aboutToQuit is a private signal that a test cannot emit directly, so it is raised through
    // the meta-object. The direct connection runs the handlers before the call returns, and the
    // checks below need no waiting.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_FALSE(state->hasPendingStores());
    EXPECT_EQ(defaults().boolValue("app.analytics.consent"), true);
    EXPECT_EQ(defaults().boolValue("app.terms.consent"), true);
    EXPECT_EQ(defaults().boolValue("app.present.assistant"), false);
    EXPECT_EQ(postedNamed(lumbra::userDidChangeAgreementToAnalytics).size(), 1);
    EXPECT_EQ(postedNamed(lumbra::didFinishAssistant).size(), 1);

    // The original delays now run out; the counts would grow if flushing had left a timer active.
    settle();
    EXPECT_EQ(postedNamed(lumbra::userDidChangeAgreementToAnalytics).size(), 1) << "a flushed write must not run again";
}

TEST_F(LumbraConsent, DecliningTermsAndQuittingStoresTheRefusalFirst)
{
    defaults().set("app.terms.consent", true);
    auto state = make();
    std::optional<int> status;
    // The replacement keeps the test process alive. Its inner check runs at the moment of
    // quitting, which proves that the refusal was already stored and did not wait for the delay.
    state->setTerminator([&](int code) {
        status = code;
        EXPECT_EQ(defaults().boolValue("app.terms.consent"), false);
    });
    state->quitAfterDecliningTerms();
    // The status stays empty if the terminator is never called, so this covers the call as well as
    // the exit code.
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(state->userDidAgreeToTerms());
}

TEST_F(LumbraConsent, StepsMoveWithinTheConfiguredSteps)
{
    testsupport::LogCapture log;
    auto state = make();
    EXPECT_EQ(state->previousStepIndex(), std::nullopt);
    // Stepping back from index 0 changes nothing except the log, so callers need not check the
    // range first.
    state->previousStep();
    EXPECT_EQ(state->currentStepIndex(), 0);
    EXPECT_TRUE(log.lines(kCategory, "debug").contains("There is no previous step"));

    state->nextStep();
    state->nextStep();
    EXPECT_EQ(state->currentStepIndex(), 2);
    EXPECT_EQ(state->nextStepIndex(), std::nullopt);
    // The configuration has three steps, so 2 is the last index and a further step leaves it
    // there.
    state->nextStep();
    EXPECT_EQ(state->currentStepIndex(), 2);
    EXPECT_TRUE(log.lines(kCategory, "debug").contains("There is no next step"));
    EXPECT_EQ(state->previousStepIndex(), 1);

    // Without a configuration there are no steps in either direction, yet the assistant is still
    // presented.
    Lumbra bare(std::nullopt, timing());
    EXPECT_EQ(bare.nextStepIndex(), std::nullopt);
    EXPECT_EQ(bare.previousStepIndex(), std::nullopt);
    EXPECT_TRUE(bare.presentAssistant());
}
