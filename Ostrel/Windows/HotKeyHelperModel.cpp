#include "Ostrel/Windows/HotKeyHelperModel.h"

#include "Platform/UserDefaults.h"

namespace ostrel {

using namespace std::chrono_literals;

HotKeyHelperModel::HotKeyHelperModel(QObject* parent)
    : QObject(parent)
    , m_shiftKeyWriter(500ms, [this] { platform::UserDefaults::standard().set(shiftKeyName, m_shiftKey); })
    , m_controlKeyWriter(500ms, [this] { platform::UserDefaults::standard().set(controlKeyName, m_controlKey); })
    , m_optionKeyWriter(500ms, [this] { platform::UserDefaults::standard().set(optionKeyName, m_optionKey); })
    , m_commandKeyWriter(500ms, [this] { platform::UserDefaults::standard().set(commandKeyName, m_commandKey); })
    , m_characterWriter(500ms, [this] { platform::UserDefaults::standard().set(characterKeyName, m_character); })
    , m_shiftKey(storedModifier(shiftKeyName))
    , m_controlKey(storedModifier(controlKeyName))
    , m_optionKey(storedModifier(optionKeyName))
    , m_commandKey(storedModifier(commandKeyName))
    , m_character(storedCharacter())
{
}

HotKeyHelperModel::~HotKeyHelperModel()
{
    for (platform::SettingWriter* writer : {&m_shiftKeyWriter, &m_controlKeyWriter, &m_optionKeyWriter, &m_commandKeyWriter, &m_characterWriter})
        writer->flush();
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

void HotKeyHelperModel::setModifier(bool& member, bool value, platform::SettingWriter& writer, void (HotKeyHelperModel::*changed)(bool))
{
    if (member == value) return;
    member = value;
    writer.schedule();
    emit(this->*changed)(value);
}

void HotKeyHelperModel::setShiftKey(bool value) { setModifier(m_shiftKey, value, m_shiftKeyWriter, &HotKeyHelperModel::shiftKeyChanged); }
void HotKeyHelperModel::setControlKey(bool value) { setModifier(m_controlKey, value, m_controlKeyWriter, &HotKeyHelperModel::controlKeyChanged); }
void HotKeyHelperModel::setOptionKey(bool value) { setModifier(m_optionKey, value, m_optionKeyWriter, &HotKeyHelperModel::optionKeyChanged); }
void HotKeyHelperModel::setCommandKey(bool value) { setModifier(m_commandKey, value, m_commandKeyWriter, &HotKeyHelperModel::commandKeyChanged); }

void HotKeyHelperModel::setCharacter(const QString& value)
{
    if (m_character == value) return;
    m_character = value;
    m_characterWriter.schedule();
    emit characterChanged(value);
}

} // namespace ostrel
