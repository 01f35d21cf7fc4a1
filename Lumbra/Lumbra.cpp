/*
 * Keeps the assistant's step, its visibility and the user's consents, and supplies the legal
 * texts. A setter updates the value and emits its signal at once; the setting writes later, and
 * its written signal then calls the store method that adds the consent date or posts the
 * notification. Shortly after construction validate() brings the assistant up if the terms aren't
 * agreed to. Legal texts are loaded once per process, then copied into the instance on first use.
 * The static functions read the same settings without an instance, and some of them also write.
 */
#include "Lumbra/Lumbra.h"

#include "Lumbra/Module.h"
#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UrlOpener.h"
#include "Platform/UserDefaults.h"

#include <QFile>
#include <QStringDecoder>
#include <QTimer>
#include <QUuid>
#include <cstdlib>

namespace lumbra {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::assistant, "Lumbra");
    return log;
}

using namespace std::chrono_literals;
using OptionalDate = std::optional<QDateTime>;

// Every setting of the assistant. The flags are written the timing's store delay
// after their last change (500 ms unless a test says otherwise); the rest at once.
const platform::SettingDeclaration<bool> presentAssistantSetting{"app.present.assistant", true, 500ms};
const platform::SettingDeclaration<bool> termsConsentSetting{"app.terms.consent", false, 500ms};
const platform::SettingDeclaration<OptionalDate> termsConsentDateSetting{"app.terms.consent.date", std::nullopt, 0ms};
const platform::SettingDeclaration<bool> analyticsConsentSetting{"app.analytics.consent", false, 500ms};
const platform::SettingDeclaration<OptionalDate> analyticsConsentDateSetting{"app.analytics.consent.date", std::nullopt, 0ms};
// The identifier's UTF-8 bytes.
const platform::SettingDeclaration<std::optional<QByteArray>> userUUIDSetting{"app.uid", std::nullopt, 0ms};
// Only whether it holds anything counts.
const platform::SettingDeclaration<bool> legacyOnboardingSetting{"showOnboardingWindowOnLaunch", false, 0ms,
    [](const QVariant&) -> std::optional<bool> { return true; },
    [](const bool& present) { return present ? QVariant(true) : QVariant(); }};

platform::SettingOptions storeOptions(const LumbraTiming& timing, const QString& suffix = {})
{
    return platform::SettingOptions().after(timing.storeDelay).suffixed(suffix);
}

// Gives an empty string both without a config and without a suffix, which stands for the plain
// key.
QString presentAssistantSuffix(const std::optional<LumbraConfig>& config)
{
    return config && config->presentAssistantUserDefaultKeySuffix ? *config->presentAssistantUserDefaultKeySuffix : QString();
}

// A text that doesn't parse strictly or lacks a scheme gives an empty QUrl.
QUrl webPage(const char* text)
{
    const QUrl url(QString::fromLatin1(text), QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl::fromLocalFile(QString());
}

// The separate flag tells "not tried yet" from "tried, but there is no text", so a failed load
// isn't repeated.
struct AcknowledgementsSlot {
    bool loaded = false;
    std::optional<QString> text;
};

AcknowledgementsSlot& acknowledgementsSlot()
{
    static AcknowledgementsSlot slot;
    return slot;
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
} // namespace

// Members are initialised in the order the class declares them, whatever the order here. The
// timing must stay declared before the settings that use its delay, and m_userDidAgreeToTerms
// before m_analyticsConsent.
Lumbra::Lumbra(std::optional<LumbraConfig> config, LumbraTiming timing, QObject* parent)
    : QObject(parent),
      m_timing(std::move(timing)),
      m_presentAssistant(presentAssistantSetting, this, storeOptions(m_timing, presentAssistantSuffix(config))),
      m_termsConsent(termsConsentSetting, this, storeOptions(m_timing)),
      m_userDidAgreeToTerms(storedTermsConsent()),
      // After the terms: reading them may carry a legacy consent over to the analytics.
      m_analyticsConsent(analyticsConsentSetting, this, storeOptions(m_timing)),
      m_urlOpener([](const QUrl& url) { return platform::UrlOpener::open(url.toString(QUrl::FullyEncoded)); }),
      m_terminator([](int status) { std::exit(status); })
{
    logger().debug(QStringLiteral("init"));
    // Moved only now, because the initialisers above still read the key suffix from the parameter.
    m_config = std::move(config);
    connect(&m_presentAssistant, &platform::SettingBase::written, this, &Lumbra::storePresentAssistant);
    connect(&m_termsConsent, &platform::SettingBase::written, this, &Lumbra::storeTermsConsent);
    // When the write happens the setting already holds the new value, so the old one comes from
    // the member that the setter filled.
    connect(&m_analyticsConsent, &platform::SettingBase::written, this, [this] { storeAnalyticsConsent(m_analyticsConsentBeforeWrite); });
    // The check runs from the event loop, after the constructor has returned, so listeners
    // connected right after construction still receive presentAssistantChanged.
    QTimer::singleShot(m_timing.validateDelay, Qt::PreciseTimer, this, &Lumbra::validate);
}

// Flushing belongs here, while the settings and their connections to the store methods still
// exist; in the QObject destructor both would be gone.
Lumbra::~Lumbra() { flushPendingStores(); }

// Without consent the flag is set to true even if false was stored, so the assistant returns until
// the terms are agreed to. With consent the stored flag is left as it is.
void Lumbra::validate()
{
    logger().debug(QStringLiteral("Validate"));
    if (m_userDidAgreeToTerms) {
        logger().debug(QStringLiteral("presentAssistant 'false'"));
        return;
    }
    logger().debug(QStringLiteral("presentAssistant 'true'"));
    setPresentAssistant(true);
}

// A clock supplied by the timing replaces the system time, which makes the consent dates
// predictable.
QDateTime Lumbra::now() const { return m_timing.now ? m_timing.now() : QDateTime::currentDateTime(); }

// Step navigation

void Lumbra::setCurrentStepIndex(int index)
{
    m_currentStepIndex = index;
    emit currentStepIndexChanged(index);
}

std::optional<int> Lumbra::nextStepIndex() const
{
    if (!m_config) return std::nullopt;
    const int index = m_currentStepIndex + 1;
    // Both bounds are checked because setCurrentStepIndex() accepts any number. With three steps,
    // index 2 leads to 3 and gives nothing; from -5 the candidate -4 is refused too.
    if (index < 0 || index >= m_config->steps.size()) return std::nullopt;
    return index;
}

std::optional<int> Lumbra::previousStepIndex() const
{
    if (!m_config) return std::nullopt;
    const int index = m_currentStepIndex - 1;
    if (index < 0 || index >= m_config->steps.size()) return std::nullopt;
    return index;
}

void Lumbra::nextStep()
{
    // An index of 0 is a valid result: the condition tests whether the optional holds a value, not
    // the number.
    if (const auto index = nextStepIndex()) setCurrentStepIndex(*index);
    else logger().debug(QStringLiteral("There is no next step"));
}

void Lumbra::previousStep()
{
    if (const auto index = previousStepIndex()) setCurrentStepIndex(*index);
    else logger().debug(QStringLiteral("There is no previous step"));
}

// Published flags

void Lumbra::setPresentAssistant(bool present)
{
    // The value changes before the signal goes out, so a slot that reads the property back sees
    // the new state.
    m_presentAssistant.set(present);
    emit presentAssistantChanged(present);
}

void Lumbra::setPresentsTermsOfUseSheet(bool presents)
{
    m_presentsTermsOfUseSheet = presents;
    emit presentsTermsOfUseSheetChanged(presents);
}

void Lumbra::setPresentsPrivacyPolicySheet(bool presents)
{
    m_presentsPrivacyPolicySheet = presents;
    emit presentsPrivacyPolicySheetChanged(presents);
}

void Lumbra::setPresentsAcknowledgementsSheet(bool presents)
{
    m_presentsAcknowledgementsSheet = presents;
    emit presentsAcknowledgementsSheetChanged(presents);
}

void Lumbra::setUserDidAgreeToTerms(bool agreed)
{
    // The agreement is kept beside the setting because a legacy consent can make it true without a
    // stored value; from here on both agree.
    m_userDidAgreeToTerms = agreed;
    m_termsConsent.set(agreed);
    emit userDidAgreeToTermsChanged(agreed);
}

void Lumbra::setUserDidAgreeToAnalytics(bool agreed)
{
    // Must be read before set(). Each assignment overwrites it: going from false to true and back
    // to false within the store delay leaves true here, so the notification carries (true, false).
    m_analyticsConsentBeforeWrite = m_analyticsConsent.value();
    m_analyticsConsent.set(agreed);
    emit userDidAgreeToAnalyticsChanged(agreed);
    logger().debug(QStringLiteral("didSet userDidAgreeToAnalytics '%1'").arg(boolText(agreed)));
}

// Persistence

void Lumbra::storePresentAssistant()
{
    // Negated because a flag of false means the assistant is done: storing false posts true.
    platform::NotificationCenter::defaultCenter().post(didFinishAssistant, QVariant(!m_presentAssistant.value()));
}

void Lumbra::storeTermsConsent()
{
    // The date is that of the write, not of the click, and withdrawing the consent replaces it
    // with an empty one.
    platform::writeSetting(termsConsentDateSetting, m_termsConsent.value() ? OptionalDate(now()) : std::nullopt);
}

void Lumbra::storeAnalyticsConsent(bool oldValue)
{
    const bool agreed = m_analyticsConsent.value();
    // Written before the notification, so an observer that looks up the date finds the one that
    // belongs to the new consent.
    platform::writeSetting(analyticsConsentDateSetting, agreed ? OptionalDate(now()) : std::nullopt);
    platform::NotificationCenter::defaultCenter().post(userDidChangeAgreementToAnalytics, QVariant::fromValue(AnalyticsAgreementChange{oldValue, agreed}));
}

void Lumbra::flushPendingStores()
{
    m_presentAssistant.flush();
    m_termsConsent.flush();
    m_analyticsConsent.flush();
}

bool Lumbra::hasPendingStores() const
{
    return m_presentAssistant.isPending() || m_termsConsent.isPending() || m_analyticsConsent.isPending();
}

void Lumbra::quitAfterDecliningTerms()
{
    setUserDidAgreeToTerms(false);
    // Needed before the terminator: std::exit doesn't destroy local objects, so the destructor's
    // flush can't be counted on.
    flushPendingStores();
    if (m_terminator) m_terminator(0);
}

void Lumbra::setUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }
void Lumbra::setTerminator(Terminator terminator) { m_terminator = std::move(terminator); }

// Legal texts and sheets

const std::optional<QString>& Lumbra::termsOfUse()
{
    // The outer optional says whether the text was fetched, the inner one whether it exists. A
    // missing text therefore also fills the outer one and isn't fetched again.
    if (!m_termsOfUse) m_termsOfUse = defaultTermsOfUse();
    return *m_termsOfUse;
}

const std::optional<QString>& Lumbra::privacyPolicy()
{
    if (!m_privacyPolicy) m_privacyPolicy = defaultPrivacyPolicy();
    return *m_privacyPolicy;
}

const std::optional<QString>& Lumbra::acknowledgements()
{
    // The copy is taken at the first call, so setDefaultAcknowledgements() has to run before that
    // to reach this instance.
    if (!m_acknowledgements) m_acknowledgements = defaultAcknowledgements();
    return *m_acknowledgements;
}

void Lumbra::openUrl(const QUrl& url)
{
    if (m_urlOpener) m_urlOpener(url);
}

void Lumbra::showTermsOfUse()
{
    // Calling this again while the sheet flag is set clears it.
    if (termsOfUse()) setPresentsTermsOfUseSheet(!m_presentsTermsOfUseSheet);
    else openUrl(termsOfUseURL());
}

void Lumbra::showPrivacyPolicy()
{
    if (privacyPolicy()) setPresentsPrivacyPolicySheet(!m_presentsPrivacyPolicySheet);
    else openUrl(privacyPolicyURL());
}

void Lumbra::showAcknowledgements()
{
    if (acknowledgements()) setPresentsAcknowledgementsSheet(!m_presentsAcknowledgementsSheet);
    else openUrl(termsOfUseURL());
}

const DeclineAlert& Lumbra::termsDeclineAlert()
{
    // Built once, so the strings are those localized at the first call, and the returned reference
    // holds as long as this object lives.
    if (!m_termsDeclineAlert)
        m_termsDeclineAlert = std::make_unique<DeclineAlert>(localized(QStringLiteral("terms_decline_alert_title")),
            localized(QStringLiteral("terms_explanation")),
            QStringList{localized(QStringLiteral("ok")), localized(QStringLiteral("quit_app"))});
    return *m_termsDeclineAlert;
}

const DeclineAlert& Lumbra::analyticsDeclineAlert()
{
    if (!m_analyticsDeclineAlert)
        m_analyticsDeclineAlert = std::make_unique<DeclineAlert>(localized(QStringLiteral("analytics_decline_alert_question")),
            localized(QStringLiteral("analytics_alert_explanation")),
            QStringList{localized(QStringLiteral("analytics_alert_decline_title")),
                localized(QStringLiteral("analytics_alert_accept_title"))});
    return *m_analyticsDeclineAlert;
}

// Static state

QString Lumbra::storedUserUUID()
{
    if (const auto data = userUUIDSetting.read()) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // decode() converts only when its result is assigned to a QString, so hasError() means
        // something only after this line; with auto the check would come too early.
        const QString text = decoder.decode(*data);
        if (!decoder.hasError()) return text;
        // Unreadable bytes are cleared, and control then falls through to create a new identifier,
        // just as when none was stored.
        platform::writeSetting(userUUIDSetting, std::optional<QByteArray>());
        logger().fault(platform::fmt("Cannot determine String for Data returned by key '%s'", userUUIDSetting.keyText()));
    } else {
        logger().debug(QStringLiteral("Cannot find stored User UUID."));
    }
    // The result is 36 characters, hyphens included, in upper case.
    const QString identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    platform::writeSetting(userUUIDSetting, std::optional<QByteArray>(identifier.toUtf8()));
    logger().debug(QStringLiteral("New User UUID stored."));
    return identifier;
}

void Lumbra::checkAnalyticsConsent(const std::function<void(bool)>& completion)
{
    const bool consent = storedAnalyticsConsent();
    // The completion runs synchronously, before this function returns; an empty one is skipped.
    if (completion) completion(consent);
}

bool Lumbra::storedAnalyticsConsent() { return analyticsConsentSetting.read(); }

bool Lumbra::storedTermsConsent() { return storedTermsConsent(platform::Bundle::main().identifier()); }

bool Lumbra::storedTermsConsent(const QString& bundleIdentifier)
{
    // This read can also write: a legacy key found in a listed application is migrated here. In an
    // application that isn't listed the key stays, and the stored terms consent decides.
    if (legacyOnboardingSetting.read()) {
        logger().debug(QStringLiteral("Legacy 'Show Onboarding Window' UserDefaultKey found! 💀"));
        const auto legacy = legacyApplications();
        if (legacy.contains(bundleIdentifier)) {
            logger().debug(platform::fmt("Legacy application identified: '%s'", legacy.value(bundleIdentifier)));
            platform::writeSetting(analyticsConsentSetting, true);
            logger().debug(QStringLiteral("Did set Analytics Consent to 'true'"));
            // False encodes to an invalid QVariant, meaning no value. It comes after the analytics
            // write, so an interruption between the two leaves the key in place and the migration
            // runs again.
            platform::writeSetting(legacyOnboardingSetting, false);
            logger().debug(QStringLiteral("Did remove Legacy Key."));
            return true;
        }
    }
    return termsConsentSetting.read();
}

QString Lumbra::presentAssistantKey(const std::optional<LumbraConfig>& config)
{
    const QString suffix = presentAssistantSuffix(config);
    // A suffix of "beta" gives "app.present.assistant.beta".
    return suffix.isEmpty() ? presentAssistantSetting.keyText() : presentAssistantSetting.keyText() + u'.' + suffix;
}

bool Lumbra::storedPresentAssistant(const std::optional<LumbraConfig>& config)
{
    // If nothing can be decoded under the key, the assistant counts as due.
    return presentAssistantSetting.decoded(platform::UserDefaults::standard().object(presentAssistantKey(config))).value_or(true);
}

QMap<QString, QString> Lumbra::legacyApplications()
{
    // The keys are compared with the bundle identifier in storedTermsConsent(). Adding an entry
    // makes that application's legacy key count as consent to both the terms and the analytics.
    return {
        {QStringLiteral("io.glyphary.Runeboard"), QStringLiteral("Runeboard")},
        {QStringLiteral("io.glyphary.Sigilpad"), QStringLiteral("Sigilpad")},
        {QStringLiteral("io.glyphary.Emberlist"), QStringLiteral("Emberlist")},
    };
}

std::optional<QString> Lumbra::loadLegalText(const QString& name, const QString& missingMessage, const platform::Bundle& bundle)
{
    // A missing, unopenable or wrongly encoded file gives no value, but an empty file gives an
    // empty text, which counts as present and shows the sheet.
    const QString path = bundle.pathForResource(name, QStringLiteral("txt"));
    if (path.isEmpty()) {
        logger().error(missingMessage);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logger().debug(platform::fmt("%s", file.errorString()));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // Stateless makes a character cut off at the end of the file count as an error instead of
    // being held back for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        logger().debug(platform::fmt("%s", QStringLiteral("The text of '%1.txt' is not valid UTF-8.").arg(name)));
        return std::nullopt;
    }
    return text;
}

const std::optional<QString>& Lumbra::defaultTermsOfUse()
{
    // The static is initialised once per process, and a failed load is kept as well, so a file
    // added later isn't noticed until a restart.
    static const std::optional<QString> text =
        loadLegalText(QStringLiteral("terms"), QStringLiteral("🔴 Bundle does not contain 'terms.txt'"));
    return text;
}

const std::optional<QString>& Lumbra::defaultPrivacyPolicy()
{
    static const std::optional<QString> text =
        loadLegalText(QStringLiteral("privacy"), QStringLiteral("🔴 Bundle does not contain 'privacy.txt'"));
    return text;
}

// Returned by value, since setDefaultAcknowledgements() can replace the slot's text at any time.
std::optional<QString> Lumbra::defaultAcknowledgements()
{
    auto& slot = acknowledgementsSlot();
    if (!slot.loaded) {
        slot.text = loadLegalText(QStringLiteral("acknowledgements"), QStringLiteral("🟡 Bundle does not contain 'acknowledgements.txt'"));
        slot.loaded = true;
    }
    return slot.text;
}

void Lumbra::setDefaultAcknowledgements(std::optional<QString> text)
{
    auto& slot = acknowledgementsSlot();
    slot.text = std::move(text);
    // Marks the slot as loaded even when no text is given, so the bundle isn't consulted
    // afterwards.
    slot.loaded = true;
}

QUrl Lumbra::termsOfUseURL()
{
    static const QUrl url = webPage("https://glyphary.io/terms");
    return url;
}

QUrl Lumbra::privacyPolicyURL()
{
    static const QUrl url = webPage("https://glyphary.io/privacy");
    return url;
}

} // namespace lumbra
