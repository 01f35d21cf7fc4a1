/*
 * Decides from one snapshot of usage values whether a review may be asked for and how promising
 * the moment is. Each check yields a pass flag with its log line, and checkRequirements() chains
 * the checks and joins their lines. The prediction is separate: it adds up impacts around a base
 * of one, on the same scale as minimumScore(). Nothing is changed or logged here; the clock is
 * read anew by each check that needs it.
 */
#include "Statistics/ReviewDecision.h"

#include "Platform/Log.h"
#include "Statistics/PredictionImpact.h"
#include "Statistics/TamselLog.h"

#include <cmath>
#include <limits>

namespace tamsel {

namespace {
constexpr qint64 maxValue = std::numeric_limits<qint64>::max();
constexpr qint64 minValue = std::numeric_limits<qint64>::min();

using Verdict = ReviewDecision::Verdict;

Verdict verdict(bool passed, const QString& line) { return {passed, {line}}; }

qint64 saturatingSubtract(qint64 a, qint64 b)
{
    qint64 out = 0;
    // Overflow when subtracting a negative number means the true result is too large, otherwise
    // too small, so the sign of b picks the limit.
    if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? maxValue : minValue;
    return out;
}

// Whole seconds toward zero; NaN asks for nothing, the infinities clamp.
qint64 wholeSeconds(double seconds)
{
    if (std::isnan(seconds)) return 0;
    // As a double this literal rounds up to 2^63, the first value that no longer fits, so the
    // comparison must include equality; converting such a value to qint64 would be undefined.
    if (seconds >= 9223372036854775807.0) return maxValue;
    if (seconds <= -9223372036854775808.0) return minValue;
    return qint64(std::trunc(seconds));
}

// Reaching the minimum exactly is enough: 5 of 5 passes, while 4 of 5 fails and logs "(4 / 5)".
Verdict minimumCount(const char* what, qint64 value, qint64 minimum)
{
    if (value >= minimum) return verdict(true, QStringLiteral("✅ Min App %1 reached").arg(QLatin1String(what)));
    return verdict(false, platform::fmt("🔴 Min App %s not reached (%ld / %ld)", QString::fromLatin1(what), value, minimum));
}
} // namespace

Verdict ReviewDecision::checkRequirements() const
{
    if (!m_config) return verdict(true, QStringLiteral("🟢 Config Not Set: No requirements, No restrictions."));
    Verdict all{true, {}};
    for (auto check : {&ReviewDecision::checkEmbargo, &ReviewDecision::checkMinTimeIntervalSinceFirstAppLaunch,
                       &ReviewDecision::checkMinTimeIntervalSinceLastReviewRequest, &ReviewDecision::checkMinActiveDuration,
                       &ReviewDecision::checkMinAppLaunches, &ReviewDecision::checkMinAppPrimaryActions,
                       &ReviewDecision::checkMinAppSecondaryActions}) {
        const Verdict one = (this->*check)();
        // Lines of passed checks are kept too, so after a failure the log ends with the reason for
        // it.
        all.log += one.log;
        if (!one.passed) {
            all.passed = false;
            break;
        }
    }
    return all;
}

Verdict ReviewDecision::checkEmbargo() const
{
    if (!m_config) return {true, {}};
    if (!m_config->embargo) return verdict(true, QStringLiteral("✅ Not set: 'embargo'"));
    const Date embargo = *m_config->embargo;
    // The comparison is strict, so the embargo still applies at the very instant it names.
    if (m_clock.now().timeIntervalSince(embargo) > 0)
        return verdict(true, platform::fmt("✅ Embargo does not apply (it’s reached: '%s')", embargo.description()));
    return verdict(false, platform::fmt("🔴 Embargo applies (not reached yet: '%s')", embargo.description()));
}

Verdict ReviewDecision::checkMinTimeIntervalSinceFirstAppLaunch() const
{
    // This test comes before the configuration test, so called alone the check fails without a
    // first launch date even when nothing is configured. checkRequirements() never gets that far
    // without a configuration.
    if (!m_values.appFirstLaunchDate) return verdict(false, QStringLiteral("🔴 Not set: 'appFirstLaunchDate'"));
    if (!m_config) return {true, {}};
    const double elapsed = m_clock.now().timeIntervalSince(*m_values.appFirstLaunchDate);
    if (elapsed >= m_config->minTimeIntervalSinceFirstAppLaunch)
        return verdict(true, QStringLiteral("✅ Min Time Interval since First App Launch reached"));
    return verdict(false, platform::fmt("🔴 First app launch was not long enough ago ('%f' seconds)", fixed(elapsed)));
}

Verdict ReviewDecision::checkMinTimeIntervalSinceLastReviewRequest() const
{
    // A missing date passes here, unlike the first launch date: no earlier request means there is
    // nothing to keep a distance from.
    if (!m_values.appLastReviewRequestDate)
        return verdict(true, QStringLiteral("✅ Not set: 'appLastReviewRequestDate', meaning we never requested it before."));
    if (!m_config) return {true, {}};
    const double elapsed = m_clock.now().timeIntervalSince(*m_values.appLastReviewRequestDate);
    if (elapsed >= m_config->minTimeIntervalSinceLastReviewRequest)
        return verdict(true, QStringLiteral("✅ Min Time Interval since Last Review Request reached"));
    return verdict(false, platform::fmt("🔴 Last Review Request was not long enough ago (%fs)", fixed(elapsed)));
}

Verdict ReviewDecision::checkMinActiveDuration() const
{
    if (!m_config) return {true, {}};
    const qint64 minimum = wholeSeconds(m_config->minActiveDuration);
    if (m_values.appActiveDuration >= minimum) return verdict(true, QStringLiteral("✅ Min Active Duration reached"));
    // With a minimum of 3600 and 3000 seconds of use, the line reports 600 seconds left. The
    // subtraction saturates because a configured infinity has been clamped to the largest integer.
    return verdict(false, platform::fmt("🔴 Min Active Duration not reached (%lds left)", saturatingSubtract(minimum, m_values.appActiveDuration)));
}

Verdict ReviewDecision::checkMinAppLaunches() const
{
    if (!m_config) return {true, {}};
    return minimumCount("Launches", m_values.appLaunches, m_config->minAppLaunches);
}

Verdict ReviewDecision::checkMinAppPrimaryActions() const
{
    if (!m_config) return {true, {}};
    return minimumCount("Primary Actions", m_values.appPrimaryActions, m_config->minAppPrimaryActions);
}

Verdict ReviewDecision::checkMinAppSecondaryActions() const
{
    if (!m_config) return {true, {}};
    return minimumCount("Secondary Actions", m_values.appSecondaryActions, m_config->minAppSecondaryActions);
}

ReviewDecision::Prediction ReviewDecision::predictCallForActionSuccess() const
{
    const Date now = m_clock.now();
    // The first launch counts as positive after more than 30 days (2592000 seconds), and active
    // use from one full hour. A missing first launch date is neutral here, not a failure.
    const PredictionImpact impacts[] = {
        batteryImpact(m_batteryLevel),
        hourImpact(m_clock.hour()),
        weekdayImpact(m_clock.weekday()),
        m_values.appFirstLaunchDate && now.timeIntervalSince(*m_values.appFirstLaunchDate) > 2592000.0 ? PredictionImpact::positive
                                                                                                       : PredictionImpact::none,
        m_values.appActiveDuration >= 3600 ? PredictionImpact::positive : PredictionImpact::none,
    };
    // Disqualification has to end the prediction before the sum: its raw value is -1, which
    // positive impacts could otherwise lift back above zero.
    for (PredictionImpact impact : impacts)
        if (impact == PredictionImpact::disqualified)
            return {-1.0f, {QStringLiteral("🔴 Success Prediction Detected a disqualifying parameter.")}};
    float sum = 0.0f;
    for (PredictionImpact impact : impacts) sum += rawValue(impact);
    // Battery 0.5 (-0.1), hour 10 (+0.2), weekday 7 (+0.2), a first launch 40 days ago (+0.1) and
    // two active hours (+0.1) add up to about 0.5, a score of about 1.5. With neutral inputs the
    // score is 1.
    return {sum + 1.0f, {}};
}

// A neutral score of 1 lies above the default of 0.9, while a single very negative impact brings
// it down to about 0.8, below it.
float ReviewDecision::minimumScore() const { return m_config ? rawValue(m_config->restrictiveness) : 0.9f; }

} // namespace tamsel
