#pragma once
// The launch assistant's and the user's consent state: the step on screen,
// whether the assistant shows, the consent to the terms of use and to
// anonymous usage analytics (each a declared setting, written 500 ms after
// its last assignment, and at once when the application quits), the legal
// texts with their sheet flags, and the two decline alerts. The static members
// give the anonymous user identifier and the analytics consent gate to the
// application without an instance.
#include "Lumbra/DeclineAlert.h"
#include "Lumbra/LumbraConfig.h"
#include "Lumbra/LumbraTiming.h"
#include "Lumbra/StepType.h"
#include "Lumbra/TelemetrySignal.h"
#include "Platform/Bundle.h"
#include "Platform/Setting.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace lumbra {

// Posted after the assistant's flag was stored; the object is a bool: the negated flag.
inline const QString didFinishAssistant = QStringLiteral("didFinishAssistant");
// Posted after the analytics consent was stored; the object is an
// AnalyticsAgreementChange (the value before the last assignment, the stored value).
inline const QString userDidChangeAgreementToAnalytics = QStringLiteral("userDidChangeAgreementToAnalytics");
using AnalyticsAgreementChange = std::pair<bool, bool>;

class Lumbra : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentStepIndex READ currentStepIndex WRITE setCurrentStepIndex NOTIFY currentStepIndexChanged)
    Q_PROPERTY(bool presentAssistant READ presentAssistant WRITE setPresentAssistant NOTIFY presentAssistantChanged)
    Q_PROPERTY(bool presentsTermsOfUseSheet READ presentsTermsOfUseSheet WRITE setPresentsTermsOfUseSheet NOTIFY presentsTermsOfUseSheetChanged)
    Q_PROPERTY(bool presentsPrivacyPolicySheet READ presentsPrivacyPolicySheet WRITE setPresentsPrivacyPolicySheet NOTIFY presentsPrivacyPolicySheetChanged)
    Q_PROPERTY(bool presentsAcknowledgementsSheet READ presentsAcknowledgementsSheet WRITE setPresentsAcknowledgementsSheet NOTIFY presentsAcknowledgementsSheetChanged)
    Q_PROPERTY(bool userDidAgreeToTerms READ userDidAgreeToTerms WRITE setUserDidAgreeToTerms NOTIFY userDidAgreeToTermsChanged)
    Q_PROPERTY(bool userDidAgreeToAnalytics READ userDidAgreeToAnalytics WRITE setUserDidAgreeToAnalytics NOTIFY userDidAgreeToAnalyticsChanged)
public:
    using StepType = lumbra::StepType;
    using TelemetrySignal = lumbra::TelemetrySignal;
    using UrlOpener = std::function<bool(const QUrl&)>;
    using Terminator = std::function<void(int status)>;

    explicit Lumbra(std::optional<LumbraConfig> config, LumbraTiming timing = {}, QObject* parent = nullptr);
    ~Lumbra() override;

    const std::optional<LumbraConfig>& config() const { return m_config; }

    int currentStepIndex() const { return m_currentStepIndex; }
    void setCurrentStepIndex(int index);
    std::optional<int> nextStepIndex() const;
    std::optional<int> previousStepIndex() const;
    void nextStep();
    void previousStep();

    bool presentAssistant() const { return m_presentAssistant.value(); }
    void setPresentAssistant(bool present);
    bool presentsTermsOfUseSheet() const { return m_presentsTermsOfUseSheet; }
    void setPresentsTermsOfUseSheet(bool presents);
    bool presentsPrivacyPolicySheet() const { return m_presentsPrivacyPolicySheet; }
    void setPresentsPrivacyPolicySheet(bool presents);
    bool presentsAcknowledgementsSheet() const { return m_presentsAcknowledgementsSheet; }
    void setPresentsAcknowledgementsSheet(bool presents);

    bool userDidAgreeToTerms() const { return m_userDidAgreeToTerms; }
    void setUserDidAgreeToTerms(bool agreed);
    bool userDidAgreeToAnalytics() const { return m_analyticsConsent.value(); }
    void setUserDidAgreeToAnalytics(bool agreed);

    // Copies of the static texts, taken on first use.
    const std::optional<QString>& termsOfUse();
    const std::optional<QString>& privacyPolicy();
    const std::optional<QString>& acknowledgements();

    // Created on first use and kept. Terms: "ok" (0) closes, "quit_app" (1) quits.
    // Analytics: decline (0), accept (1).
    const DeclineAlert& termsDeclineAlert();
    const DeclineAlert& analyticsDeclineAlert();

    // Toggle the sheet when its text exists, else open the web page.
    void showTermsOfUse();
    void showPrivacyPolicy();
    void showAcknowledgements();

    // What follows each write: the consent dates and the notifications.
    void storePresentAssistant();
    void storeTermsConsent();
    void storeAnalyticsConsent(bool oldValue);

    // Runs the consent writes still waiting for their delay (done at quit).
    void flushPendingStores();
    bool hasPendingStores() const;

    // The answer "quit_app" of the terms alert: withdraws the terms consent,
    // writes it, and ends the process with status 0.
    void quitAfterDecliningTerms();

    // Opens web pages; the platform's URL opener unless replaced.
    void setUrlOpener(UrlOpener opener);
    // Ends the process; std::exit unless replaced.
    void setTerminator(Terminator terminator);

    static QString storedUserUUID();
    static void checkAnalyticsConsent(const std::function<void(bool)>& completion);
    static bool storedAnalyticsConsent();
    static bool storedTermsConsent();
    // The same, as seen by the application with the given bundle identifier.
    static bool storedTermsConsent(const QString& bundleIdentifier);
    static bool storedPresentAssistant(const std::optional<LumbraConfig>& config);
    static QString presentAssistantKey(const std::optional<LumbraConfig>& config);
    static std::optional<QString> loadLegalText(
        const QString& name, const QString& missingMessage, const platform::Bundle& bundle = platform::Bundle::main());

    static const std::optional<QString>& defaultTermsOfUse();
    static const std::optional<QString>& defaultPrivacyPolicy();
    static std::optional<QString> defaultAcknowledgements();
    static void setDefaultAcknowledgements(std::optional<QString> text);

    static QUrl termsOfUseURL();
    static QUrl privacyPolicyURL();

    // Bundle identifiers of the maker's earlier applications, with their names,
    // whose onboarding key is migrated.
    static QMap<QString, QString> legacyApplications();

signals:
    void currentStepIndexChanged(int index);
    void presentAssistantChanged(bool present);
    void presentsTermsOfUseSheetChanged(bool presents);
    void presentsPrivacyPolicySheetChanged(bool presents);
    void presentsAcknowledgementsSheetChanged(bool presents);
    void userDidAgreeToTermsChanged(bool agreed);
    void userDidAgreeToAnalyticsChanged(bool agreed);

private:
    void validate();
    void openUrl(const QUrl& url);
    QDateTime now() const;

    std::optional<LumbraConfig> m_config;
    LumbraTiming m_timing;
    int m_currentStepIndex = 0;
    platform::Setting<bool> m_presentAssistant;
    bool m_presentsTermsOfUseSheet = false;
    bool m_presentsPrivacyPolicySheet = false;
    bool m_presentsAcknowledgementsSheet = false;
    platform::Setting<bool> m_termsConsent;
    // The legacy onboarding key counts as consent without a stored one.
    bool m_userDidAgreeToTerms = false;
    std::unique_ptr<DeclineAlert> m_termsDeclineAlert;
    std::optional<std::optional<QString>> m_termsOfUse;
    std::optional<std::optional<QString>> m_privacyPolicy;
    std::optional<std::optional<QString>> m_acknowledgements;
    platform::Setting<bool> m_analyticsConsent;
    bool m_analyticsConsentBeforeWrite = false; // the value before the last assignment, for the write's notification
    std::unique_ptr<DeclineAlert> m_analyticsDeclineAlert;
    UrlOpener m_urlOpener;
    Terminator m_terminator;
};

} // namespace lumbra
