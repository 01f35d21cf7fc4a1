/*
 * Rig owns the doubles and packs them into a TamselEnvironment that a test passes to the recorder.
 * The clock and the defaults travel as raw pointers, so the Rig has to outlive whatever was built
 * from its environment; the power source and prompter are shared. Tests steer the code through the
 * doubles' public fields and read the outcome from the same fields or from the defaults store.
 */
#pragma once
// Doubles for the recorder's environment: a settable clock, a power source
// with fixed descriptions, a prompter that counts, and defaults stores laid
// out from fixture files.
#include "Statistics/Clock.h"
#include "Platform/PowerSource.h"
#include "Statistics/ReviewPrompter.h"
#include "Statistics/Tamsel.h"

#include "Platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace tamseltest {

class FakeClock : public tamsel::Clock {
public:
    tamsel::Date wallNow = tamsel::Date::fromComponents(2024, 6, 15, 10, 0, 0); // a Saturday, 10:00 UTC
    qint64 monotonicMs = 5000;
    QTimeZone zone = QTimeZone::utc();

    tamsel::Date now() const override { return wallNow; }
    qint64 monotonicMilliseconds() const override { return monotonicMs; }
    QTimeZone timeZone() const override { return zone; }

    // Moves wall time and monotonic time in step: advance(1.5) takes monotonicMs from 5000 to
    // 6500. Fractions of a millisecond are cut off on the monotonic side. Assign wallNow directly
    // to model a clock change during which no time elapsed.
    void advance(double seconds)
    {
        wallNow = wallNow.addingTimeInterval(seconds);
        monotonicMs += qint64(seconds * 1000);
    }
};

class FakePowerSource : public platform::PowerSource {
public:
    QList<QVariantMap> sources;
    QList<QVariantMap> descriptions() const override { return sources; }
    // The numbers are wrapped as qint64 so that the variants hold 64-bit integers.
    static QVariantMap battery(qint64 current, qint64 maximum)
    {
        return {{"Current Capacity", QVariant::fromValue(current)}, {"Max Capacity", QVariant::fromValue(maximum)}};
    }
};

class CountingPrompter : public tamsel::ReviewPrompter {
public:
    int requests = 0;
    void requestReview() override { ++requests; }
};

// A fresh defaults store; with a fixture, laid out from tests/Statistics/fixtures/<fixture>.
inline platform::UserDefaults& defaultsStore(const QString& fixture = {})
{
    // Shared by all callers in the process, so two calls never return the same suite name.
    static int next = 0;
    const QString name = QStringLiteral("tamsel-test-%1").arg(++next);
    const QString dir = platform::UserDefaults::directory() + "/suites";
    QDir().mkpath(dir);
    if (!fixture.isEmpty()) {
        // QFile::copy refuses to overwrite, so a file left under this name would otherwise win
        // over the fixture.
        QFile::remove(dir + "/" + name + ".json");
        QFile::copy(QStringLiteral(GLYPHARY_SOURCE_DIR "/tests/Statistics/fixtures/") + fixture, dir + "/" + name + ".json");
        // The copy takes over the fixture's permissions; a read-only source tree would leave a
        // store that cannot be written.
        QFile::setPermissions(dir + "/" + name + ".json", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return *platform::UserDefaults::suite(name);
}

struct Rig {
    FakeClock clock;
    std::shared_ptr<FakePowerSource> power = std::make_shared<FakePowerSource>();
    std::shared_ptr<CountingPrompter> prompter = std::make_shared<CountingPrompter>();
    // Evaluated for each Rig, so two rigs in one test do not see each other's values.
    platform::UserDefaults* defaults = &defaultsStore();

    tamsel::TamselEnvironment environment(std::chrono::milliseconds delay = std::chrono::milliseconds(20))
    {
        tamsel::TamselEnvironment env;
        env.defaults = defaults;
        env.clock = &clock;
        env.powerSource = power;
        env.reviewPrompter = prompter;
        env.launchDelay = delay;
        env.writeDelay = delay;
        env.followApplication = false;
        return env;
    }
};

// Every limit met by the values allOpen() plants.
inline tamsel::TamselConfig openConfig(tamsel::TamselConfig::ConsiderationRestrictiveness restrictiveness =
                                           tamsel::TamselConfig::ConsiderationRestrictiveness::regular)
{
    return tamsel::TamselConfig{tamsel::AppIdentifier::Glyphary, std::nullopt, 0, 0, 0, 0, 0, 0, restrictiveness};
}

} // namespace tamseltest
