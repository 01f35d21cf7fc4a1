#include "Ostrel/Windows/HotKeyHelperModel.h"

#include "Platform/UserDefaults.h"

namespace ostrel {

using namespace std::chrono_literals;

HotKeyHelperModel::HotKeyHelperModel(QObject* parent)
    : QObject(parent)
    , m_shiftKeyQueuer(500ms)
    , m_controlKeyQueuer(500ms)
    , m_optionKeyQueuer(500ms)
    , m_commandKeyQueuer(500ms)
    , m_characterQueuer(500ms)
    , m_shiftKey(storedModifier(shiftKeyName))
    , m_controlKey(storedModifier(controlKeyName))
    , m_optionKey(storedModifier(optionKeyName))
    , m_commandKey(storedModifier(commandKeyName))
    , m_character(storedCharacter())
{
}

HotKeyHelperModel::~HotKeyHelperModel()
{
    for (Queuer* queuer : {&m_shiftKeyQueuer, &m_controlKeyQueuer, &m_optionKeyQueuer, &m_commandKeyQueuer, &m_characterQueuer}) queuer->flush();
}

bool HotKeyHelperModel::storedModifier(const QString& key) { return platform::UserDefaults::standard().boolValue(key).value_or(false); }

QString HotKeyHelperModel::storedCharacter()
{
    return platform::UserDefaults::standard().stringValue(characterKeyName).value_or(QStringLiteral("m"));
}

const QStringList& HotKeyHelperModel::allowedCharacter()
{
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

void HotKeyHelperModel::setModifier(bool& member, bool value, Queuer& queuer, const QString& key, void (HotKeyHelperModel::*changed)(bool))
{
    if (member == value) return;
    member = value;
    queuer.queue([key, value] { platform::UserDefaults::standard().set(key, value); });
    emit(this->*changed)(value);
}

void HotKeyHelperModel::setShiftKey(bool value) { setModifier(m_shiftKey, value, m_shiftKeyQueuer, shiftKeyName, &HotKeyHelperModel::shiftKeyChanged); }
void HotKeyHelperModel::setControlKey(bool value) { setModifier(m_controlKey, value, m_controlKeyQueuer, controlKeyName, &HotKeyHelperModel::controlKeyChanged); }
void HotKeyHelperModel::setOptionKey(bool value) { setModifier(m_optionKey, value, m_optionKeyQueuer, optionKeyName, &HotKeyHelperModel::optionKeyChanged); }
void HotKeyHelperModel::setCommandKey(bool value) { setModifier(m_commandKey, value, m_commandKeyQueuer, commandKeyName, &HotKeyHelperModel::commandKeyChanged); }

void HotKeyHelperModel::setCharacter(const QString& value)
{
    if (m_character == value) return;
    m_character = value;
    m_characterQueuer.queue([value] { platform::UserDefaults::standard().set(characterKeyName, value); });
    emit characterChanged(value);
}

} // namespace ostrel
