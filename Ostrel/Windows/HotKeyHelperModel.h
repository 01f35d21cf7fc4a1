#pragma once
// The stored hot key: four modifier switches and a character, declared
// settings written back 500 ms after the last change of each (at quit, and at
// once when the model goes).
#include "Platform/Setting.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace ostrel {

class HotKeyHelperModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shiftKey READ shiftKey WRITE setShiftKey NOTIFY shiftKeyChanged)
    Q_PROPERTY(bool controlKey READ controlKey WRITE setControlKey NOTIFY controlKeyChanged)
    Q_PROPERTY(bool optionKey READ optionKey WRITE setOptionKey NOTIFY optionKeyChanged)
    Q_PROPERTY(bool commandKey READ commandKey WRITE setCommandKey NOTIFY commandKeyChanged)
    Q_PROPERTY(QString character READ character WRITE setCharacter NOTIFY characterChanged)
public:
    static const platform::SettingDeclaration<bool> shiftKeySetting;
    static const platform::SettingDeclaration<bool> controlKeySetting;
    static const platform::SettingDeclaration<bool> optionKeySetting;
    static const platform::SettingDeclaration<bool> commandKeySetting;
    static const platform::SettingDeclaration<QString> characterSetting;

    explicit HotKeyHelperModel(QObject* parent = nullptr);
    ~HotKeyHelperModel() override;

    // The Bool stored under the key; false when nothing or something else is stored.
    static bool storedModifier(const QString& key);
    // The text stored under "hotKeyCharacter"; "m" when nothing or something else is stored.
    static QString storedCharacter();
    // "a" to "z" without "w", "1" to "9", "0", ";", "\", "/", ",", ".", "F1" to "F10" and "F12".
    static const QStringList& allowedCharacter();

    bool shiftKey() const { return m_shiftKey.value(); }
    bool controlKey() const { return m_controlKey.value(); }
    bool optionKey() const { return m_optionKey.value(); }
    bool commandKey() const { return m_commandKey.value(); }
    QString character() const { return m_character.value(); }

    void setShiftKey(bool value);
    void setControlKey(bool value);
    void setOptionKey(bool value);
    void setCommandKey(bool value);
    void setCharacter(const QString& value);

signals:
    void shiftKeyChanged(bool value);
    void controlKeyChanged(bool value);
    void optionKeyChanged(bool value);
    void commandKeyChanged(bool value);
    void characterChanged(const QString& value);

private:
    template <typename T, typename Signal>
    void follow(platform::Setting<T>& setting, Signal changed);
    template <typename T>
    static void assign(platform::Setting<T>& setting, const T& value);

    platform::Setting<bool> m_shiftKey;
    platform::Setting<bool> m_controlKey;
    platform::Setting<bool> m_optionKey;
    platform::Setting<bool> m_commandKey;
    platform::Setting<QString> m_character;
};

} // namespace ostrel
