// Configuration and signal names.
#include "Lumbra/Lumbra.h"

#include <QSet>
#include <gtest/gtest.h>

using lumbra::LumbraConfig;
using lumbra::StepType;
using lumbra::TelemetrySignal;

TEST(LumbraConfig, StepsDefaultToWelcomeOnly)
{
    // Leaving the steps out gives the welcome step, while a list passed explicitly is kept even
    // when it is empty. The two cases must stay apart.
    const LumbraConfig none(std::nullopt, std::nullopt, "AppIconMac", "AppIconPhonePad");
    EXPECT_EQ(none.steps, QList<StepType>{StepType::welcome});
    const LumbraConfig empty(std::nullopt, std::nullopt, "AppIconMac", "AppIconPhonePad", QList<StepType>{});
    EXPECT_TRUE(empty.steps.isEmpty());
    const LumbraConfig full(QString("Title"), QString("Suffix"), "M", "P", QList<StepType>{StepType::terms},
        LumbraConfig::WelcomeVideoConfig("intro", "mp4"), QString("beta"));
    EXPECT_EQ(full.title, QString("Title"));
    EXPECT_EQ(full.welcomeVideo->fileSuffix, "mp4");
    EXPECT_EQ(full.presentAssistantUserDefaultKeySuffix, QString("beta"));
    // The suffix is joined with a dot, so "beta" gives "app.present.assistant.beta". Without a
    // suffix the key has no trailing dot.
    EXPECT_EQ(lumbra::Lumbra::presentAssistantKey(full), "app.present.assistant.beta");
    EXPECT_EQ(lumbra::Lumbra::presentAssistantKey(none), "app.present.assistant");
}

// Rows are compared by index with allTelemetrySignals(), so their order matters as well as their
// names: a new signal needs a row at the same position.
TEST(LumbraTelemetrySignal, NineNamesRoundTripExactly)
{
    const QList<std::pair<TelemetrySignal, QString>> table{
        {TelemetrySignal::appLaunched, "app.launched"},
        {TelemetrySignal::appIsRunning, "app.is.running"},
        {TelemetrySignal::appDidBecomeActive, "app.did.become.active"},
        {TelemetrySignal::appWillResignActive, "app.will.resign.active"},
        {TelemetrySignal::appWillTerminate, "app.will.terminate"},
        {TelemetrySignal::appReviewRequested, "app.review.requested"},
        {TelemetrySignal::userDidOptInToAnalytics, "user.analytics.opt.in"},
        {TelemetrySignal::userDidOptOutFromAnalytics, "user.analytics.opt.out"},
        {TelemetrySignal::appDidPresentInAppEvent, "in.app.event.presented"},
    };
    // Equal sizes are required first, because the loop indexes both lists with at().
    ASSERT_EQ(lumbra::allTelemetrySignals().size(), table.size());
    for (int i = 0; i < table.size(); ++i) {
        EXPECT_EQ(lumbra::allTelemetrySignals().at(i), table.at(i).first);
        EXPECT_EQ(lumbra::rawValue(table.at(i).first), table.at(i).second);
        EXPECT_EQ(lumbra::telemetrySignalFromRawValue(table.at(i).second), table.at(i).first);
    }
    // Matching is exact: another case, a trailing space, an empty name and an extra "app." prefix
    // are all refused.
    for (const char* wrong : {"APP.IS.RUNNING", "app.is.running ", "", "app.in.app.event.presented"})
        EXPECT_EQ(lumbra::telemetrySignalFromRawValue(QString::fromLatin1(wrong)), std::nullopt) << wrong;
}
