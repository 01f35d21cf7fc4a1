#include "Ostrel/Foundation/AppReduceVisualNoisePreferenceVC.h"

#include "Ostrel/Foundation/AppColorSchemePreference.h"
#include "Platform/UserDefaults.h"

namespace ostrel {

using namespace std::chrono_literals;

AppReduceVisualNoisePreferenceVC::AppReduceVisualNoisePreferenceVC(std::optional<bool> defaultValue,
    std::function<void()> didSetCompletion, QObject* parent)
    : QObject(parent)
    , m_updateQueuer(1000ms, [this] {
        platform::UserDefaults::standard().set(QString::fromLatin1(appReduceVisualNoiseKey), m_preference);
        if (m_didSetCompletion) m_didSetCompletion();
    }, this)
    , m_didSetCompletion(std::move(didSetCompletion))
    , m_preference(platform::UserDefaults::standard().boolValue(QString::fromLatin1(appReduceVisualNoiseKey)).value_or(defaultValue.value_or(false)))
{
}

void AppReduceVisualNoisePreferenceVC::setPreference(bool preference)
{
    m_preference = preference;
    emit preferenceChanged(preference);
    m_updateQueuer.schedule();
}

} // namespace ostrel
