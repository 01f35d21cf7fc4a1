/*
 * Mirrors five stored settings as properties of one object. A setter goes through assign, which
 * drops equal values; the setting then reports its change, and follow passes that on as the
 * model's own signal. The static readers use the declarations directly and need no model.
 */
#include "Ostrel/Windows/HotKeyHelperModel.h"


namespace ostrel {

using namespace std::chrono_literals;

// Each declaration holds the key, the value used when nothing fitting is stored, and the write
// delay. Changing a key would orphan what is already stored under it.
const platform::SettingDeclaration<bool> HotKeyHelperModel::shiftKeySetting{"hotKeyModifierShift", false, 500ms};
const platform::SettingDeclaration<bool> HotKeyHelperModel::controlKeySetting{"hotKeyModifierControl", false, 500ms};
const platform::SettingDeclaration<bool> HotKeyHelperModel::optionKeySetting{"hotKeyModifierOption", false, 500ms};
const platform::SettingDeclaration<bool> HotKeyHelperModel::commandKeySetting{"hotKeyModifierCommand", false, 500ms};
const platform::SettingDeclaration<QString> HotKeyHelperModel::characterSetting{"hotKeyCharacter", QStringLiteral("m"), 500ms};

HotKeyHelperModel::HotKeyHelperModel(QObject* parent)
    : QObject(parent)
    , m_shiftKey(shiftKeySetting, this)
    , m_controlKey(controlKeySetting, this)
    , m_optionKey(optionKeySetting, this)
    , m_commandKey(commandKeySetting, this)
    , m_character(characterSetting, this)
{
    // Connected only after all settings are constructed, so nothing they emit while being set up
    // reaches the model's signals.
    follow(m_shiftKey, &HotKeyHelperModel::shiftKeyChanged);
    follow(m_controlKey, &HotKeyHelperModel::controlKeyChanged);
    follow(m_optionKey, &HotKeyHelperModel::optionKeyChanged);
    follow(m_commandKey, &HotKeyHelperModel::commandKeyChanged);
    follow(m_character, &HotKeyHelperModel::characterChanged);
}

HotKeyHelperModel::~HotKeyHelperModel() = default;

template <typename T, typename Signal>
void HotKeyHelperModel::follow(platform::Setting<T>& setting, Signal changed)
{
    // Capturing the setting by reference is sound because it is a member of this model, and its
    // destruction ends the connection. The value is read when the signal arrives.
    connect(&setting, &platform::SettingBase::changed, this, [this, &setting, changed] { emit(this->*changed)(setting.value()); });
}

// An unchanged value is neither published nor written.
template <typename T>
void HotKeyHelperModel::assign(platform::Setting<T>& setting, const T& value)
{
    // The comparison also ends feedback loops: a control that writes back the value it was just
    // told stops here.
    if (setting.value() != value) setting.set(value);
}

bool HotKeyHelperModel::storedModifier(const QString& key)
{
    // Only the modifier declarations are searched, so "hotKeyCharacter" gives false like an
    // unknown key.
    for (const auto* setting : {&shiftKeySetting, &controlKeySetting, &optionKeySetting, &commandKeySetting})
        if (setting->keyText() == key) return setting->read();
    return false;
}

QString HotKeyHelperModel::storedCharacter() { return characterSetting.read(); }

const QStringList& HotKeyHelperModel::allowedCharacter()
{
    // Built on the first call and shared afterwards. The order is that of the appends below, 51
    // entries from "a" to "F12".
    static const QStringList list = [] {
        QStringList characters;
        for (char c = 'a'; c <= 'z'; ++c)
            if (c != 'w') characters << QString(QChar(c));
        for (char c = '1'; c <= '9'; ++c) characters << QString(QChar(c));
        characters << QStringLiteral("0") << QStringLiteral(";") << QStringLiteral("\\") << QStringLiteral("/") << QStringLiteral(",")
                   << QStringLiteral(".");
        for (int f = 1; f <= 10; ++f) characters << QStringLiteral("F%1").arg(f);
        characters << QStringLiteral("F12");
        return characters;
    }();
    return list;
}

void HotKeyHelperModel::setShiftKey(bool value) { assign(m_shiftKey, value); }
void HotKeyHelperModel::setControlKey(bool value) { assign(m_controlKey, value); }
void HotKeyHelperModel::setOptionKey(bool value) { assign(m_optionKey, value); }
void HotKeyHelperModel::setCommandKey(bool value) { assign(m_commandKey, value); }
// The text is taken as given; keeping to allowedCharacter is up to the caller.
void HotKeyHelperModel::setCharacter(const QString& value) { assign(m_character, value); }

} // namespace ostrel
