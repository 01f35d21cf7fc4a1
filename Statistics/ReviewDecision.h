#pragma once
// The review-request decision as pure functions of the usage values, the battery
// level, the configuration and the clock: the seven hard requirements (each also
// used alone by the context view) and the success prediction. Each result carries
// the log lines of its evaluation; the recorder writes them to its logger.
#include "Statistics/Clock.h"
#include "Statistics/TamselConfig.h"
#include "Statistics/UsageValues.h"

#include <QStringList>
#include <optional>

namespace tamsel {

class ReviewDecision {
public:
    struct Verdict {
        bool passed = false;
        QStringList log;
    };
    struct Prediction {
        float score = 0.0f;
        QStringList log;
    };

    // Takes copies of the values and the configuration; the clock is read when a result is asked for.
    ReviewDecision(UsageValues values, float batteryLevel, std::optional<TamselConfig> config, const Clock& clock)
        : m_values(std::move(values)), m_batteryLevel(batteryLevel), m_config(std::move(config)), m_clock(clock)
    {
    }

    // Every requirement in order, stopping at the first that fails; passes without configuration.
    Verdict checkRequirements() const;
    Verdict checkEmbargo() const;
    Verdict checkMinTimeIntervalSinceFirstAppLaunch() const;
    Verdict checkMinTimeIntervalSinceLastReviewRequest() const;
    Verdict checkMinActiveDuration() const;
    Verdict checkMinAppLaunches() const;
    Verdict checkMinAppPrimaryActions() const;
    Verdict checkMinAppSecondaryActions() const;

    // One plus the five impacts, or -1 when one of them disqualifies.
    Prediction predictCallForActionSuccess() const;
    // The configured restrictiveness's raw value, 0.9 without configuration.
    float minimumScore() const;

private:
    UsageValues m_values;
    float m_batteryLevel;
    std::optional<TamselConfig> m_config;
    const Clock& m_clock;
};

} // namespace tamsel
