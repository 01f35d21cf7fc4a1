/*
 * Builds the intent, response and handler types from three templates, so that a family differs
 * only in the name constant it is given. Class name, selectors and archive are all derived from
 * that constant. A caller passes an intent and a completion to a handler, which answers with a
 * response carrying a code and an optional activity text. Intents hold no state, so an archive
 * needs only the class name and unarchiving is a name check.
 */
#pragma once
// The configuration intents of the three day widgets, one per widget and
// device family, shared by the application and the widgets. They carry no
// parameters and nothing looks them up by name: they are plain types so the
// names, codes and archive round trip stay as declared.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// The seven response codes every intent of the family shares.
enum class ConfigIntentResponseCode { unspecified, ready, continueInApp, inProgress, success, failure, failureRequiringAppLaunch };
// The inverse of rawValue(): 4 gives success. The result is optional because not every integer
// belongs to a code.
std::optional<ConfigIntentResponseCode> configIntentResponseCodeFromRawValue(qint64 rawValue);
qint64 rawValue(ConfigIntentResponseCode code);

// Archives name the intent's class; unarchiving gives back the same class only.
QByteArray archiveConfigIntent(const QString& className);
std::optional<QString> unarchivedConfigIntentClassName(const QByteArray& archive);

// The array's address is the template argument, so each name makes a distinct type, and an intent
// cannot be passed where another family's is expected.
template <const char* Name>
class ConfigIntent {
public:
    static QString className() { return QString::fromLatin1(Name); }
    // For "RUWKWidgetMacConfigIntent" this gives "handleRUWKWidgetMacConfig:completion:".
    static QString handleSelector() { return "handle" + widgetConfigName() + ":completion:"; }
    static QString confirmSelector() { return "confirm" + widgetConfigName() + ":completion:"; }

    QByteArray archive() const { return archiveConfigIntent(className()); }
    static std::optional<ConfigIntent> unarchive(const QByteArray& archive)
    {
        // An unreadable archive gives an empty optional, which is unequal to any string, so this
        // one test refuses both bad data and another intent's archive.
        if (unarchivedConfigIntentClassName(archive) != className()) return std::nullopt;
        return ConfigIntent();
    }

private:
    // "RUWKWidgetMacConfig" of "RUWKWidgetMacConfigIntent".
    static QString widgetConfigName() { return className().chopped(int(sizeof("Intent") - 1)); }
};

// Only Intent's static className() is used here. The parameter mainly keeps the responses of
// different intents from being interchangeable.
template <typename Intent>
class ConfigIntentResponse {
public:
    using Code = ConfigIntentResponseCode;
    ConfigIntentResponse() = default;
    ConfigIntentResponse(Code code, std::optional<QString> userActivity) : m_code(code), m_userActivity(std::move(userActivity)) {}
    static QString className() { return Intent::className() + "Response"; }
    Code code() const { return m_code; }
    void setCode(Code code) { m_code = code; }
    const std::optional<QString>& userActivity() const { return m_userActivity; }

private:
    // The initializer is what the defaulted constructor relies on; without it a default response
    // would hold an indeterminate code.
    Code m_code = Code::unspecified;
    std::optional<QString> m_userActivity;
};

// The handling protocol: two optional operations, each answering with a response.
template <typename Intent>
class ConfigIntentHandling {
public:
    using Response = ConfigIntentResponse<Intent>;
    virtual ~ConfigIntentHandling() = default;
    // The default answers at once, inside the call, with an unspecified code, so a caller gets a
    // reply from a handler that overrides nothing. An override has to call the completion itself.
    // An empty completion makes the default throw std::bad_function_call.
    virtual void handle(const Intent&, const std::function<void(Response)>& completion) { completion(Response()); }
    virtual void confirm(const Intent&, const std::function<void(Response)>& completion) { completion(Response()); }
};

namespace intentnames {
// These names must end in "Intent", because widgetConfigName() cuts that many characters without
// looking at them. They are also the text stored in archives, so after a change archives written
// under the old name no longer unarchive. Being inline, each array has one address across the
// program, which keeps ConfigIntent of that name the same type in every source file.
inline constexpr char ruwkMac[] = "RUWKWidgetMacConfigIntent";
inline constexpr char ruwkPhonePad[] = "RUWKWidgetPhonePadConfigIntent";
inline constexpr char sgwkMac[] = "SGWKWidgetMacConfigIntent";
inline constexpr char sgwkPhonePad[] = "SGWKWidgetPhonePadConfigIntent";
inline constexpr char smwkMac[] = "SMWKWidgetMacConfigIntent";
inline constexpr char smwkPhonePad[] = "SMWKWidgetPhonePadConfigIntent";
} // namespace intentnames

using RUWKWidgetMacConfigIntent = ConfigIntent<intentnames::ruwkMac>;
using RUWKWidgetMacConfigIntentResponse = ConfigIntentResponse<RUWKWidgetMacConfigIntent>;
using RUWKWidgetMacConfigIntentResponseCode = ConfigIntentResponseCode;
using RUWKWidgetMacConfigIntentHandling = ConfigIntentHandling<RUWKWidgetMacConfigIntent>;
using RUWKWidgetPhonePadConfigIntent = ConfigIntent<intentnames::ruwkPhonePad>;
using RUWKWidgetPhonePadConfigIntentResponse = ConfigIntentResponse<RUWKWidgetPhonePadConfigIntent>;
using RUWKWidgetPhonePadConfigIntentResponseCode = ConfigIntentResponseCode;
using RUWKWidgetPhonePadConfigIntentHandling = ConfigIntentHandling<RUWKWidgetPhonePadConfigIntent>;
using SGWKWidgetMacConfigIntent = ConfigIntent<intentnames::sgwkMac>;
using SGWKWidgetMacConfigIntentResponse = ConfigIntentResponse<SGWKWidgetMacConfigIntent>;
using SGWKWidgetMacConfigIntentResponseCode = ConfigIntentResponseCode;
using SGWKWidgetMacConfigIntentHandling = ConfigIntentHandling<SGWKWidgetMacConfigIntent>;
using SGWKWidgetPhonePadConfigIntent = ConfigIntent<intentnames::sgwkPhonePad>;
using SGWKWidgetPhonePadConfigIntentResponse = ConfigIntentResponse<SGWKWidgetPhonePadConfigIntent>;
using SGWKWidgetPhonePadConfigIntentResponseCode = ConfigIntentResponseCode;
using SGWKWidgetPhonePadConfigIntentHandling = ConfigIntentHandling<SGWKWidgetPhonePadConfigIntent>;
using SMWKWidgetMacConfigIntent = ConfigIntent<intentnames::smwkMac>;
using SMWKWidgetMacConfigIntentResponse = ConfigIntentResponse<SMWKWidgetMacConfigIntent>;
using SMWKWidgetMacConfigIntentResponseCode = ConfigIntentResponseCode;
using SMWKWidgetMacConfigIntentHandling = ConfigIntentHandling<SMWKWidgetMacConfigIntent>;
using SMWKWidgetPhonePadConfigIntent = ConfigIntent<intentnames::smwkPhonePad>;
using SMWKWidgetPhonePadConfigIntentResponse = ConfigIntentResponse<SMWKWidgetPhonePadConfigIntent>;
using SMWKWidgetPhonePadConfigIntentResponseCode = ConfigIntentResponseCode;
using SMWKWidgetPhonePadConfigIntentHandling = ConfigIntentHandling<SMWKWidgetPhonePadConfigIntent>;

} // namespace platform
