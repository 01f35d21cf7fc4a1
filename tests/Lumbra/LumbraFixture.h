/*
 * Provides the GoogleTest base class that isolates Lumbra tests from each other, since user
 * defaults and the notification center are shared by the process. SetUp clears the defaults before
 * a test can build its state, then registers an observer whose callbacks fill a list that
 * postedNamed() filters by name. Tests get their object from make(), which joins appConfig() with
 * timing(), or pass timing() to a Lumbra of their own. A subclass that overrides SetUp or TearDown
 * has to call the base version as well.
 */
#pragma once
// A first launch for every test: empty user defaults, the shipped
// acknowledgements, short delays, a fixed clock, and a record of the
// notifications Lumbra posts.
#include "Lumbra/Lumbra.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>

namespace lumbratest {

inline const QString kCategory = QStringLiteral("io.glyphary.lumbra.Lumbra");
inline const QDateTime kNow = QDateTime(QDate(2024, 3, 1), QTime(9, 30), Qt::UTC);

class LumbraFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        defaults().clear();
        lumbra::Lumbra::setDefaultAcknowledgements(lumbra::Lumbra::loadLegalText(
            QStringLiteral("acknowledgements"), QStringLiteral("🟡 Bundle does not contain 'acknowledgements.txt'")));
        observer = std::make_unique<QObject>();
        auto& center = platform::NotificationCenter::defaultCenter();
        for (const QString& name : {lumbra::didFinishAssistant, lumbra::userDidChangeAgreementToAnalytics})
            center.addObserver(name, observer.get(), [this](const platform::Notification& n) { posted.push_back(n); });
    }

    void TearDown() override
    {
        // The callbacks registered with this observer capture the fixture, so it is released here,
        // before the defaults are cleared and while the fixture is still whole.
        observer.reset();
        defaults().clear();
    }

    static platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }

    // The two delays add up to 60 ms, which leaves room within the 150 ms that settle() waits.
    // Raising them means raising that wait too.
    static lumbra::LumbraTiming timing()
    {
        lumbra::LumbraTiming t;
        t.validateDelay = std::chrono::milliseconds(20);
        t.storeDelay = std::chrono::milliseconds(40);
        t.now = [] { return kNow; };
        return t;
    }

    // The order of the steps matters to the tests, which address pages by index: 0 is welcome, 1
    // is terms and 2 is analytics.
    static lumbra::LumbraConfig appConfig(std::optional<QString> suffix = std::nullopt)
    {
        using lumbra::StepType;
        return lumbra::LumbraConfig(std::nullopt, std::nullopt, QStringLiteral("AppIconMac"), QStringLiteral("AppIconPhonePad"),
            QList<StepType>{StepType::welcome, StepType::terms, StepType::analytics}, std::nullopt, suffix);
    }

    std::unique_ptr<lumbra::Lumbra> make(std::optional<QString> suffix = std::nullopt)
    {
        return std::make_unique<lumbra::Lumbra>(appConfig(suffix), timing());
    }

    QList<platform::Notification> postedNamed(const QString& name) const
    {
        QList<platform::Notification> out;
        for (const auto& n : posted)
            if (n.name == name) out.append(n);
        return out;
    }

    // Lets the start-up check and any write it queues run.
    static void settle() { testsupport::spin(150); }

    std::unique_ptr<QObject> observer;
    QList<platform::Notification> posted;
};

} // namespace lumbratest
