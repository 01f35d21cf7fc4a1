#pragma once
// The stored hot key: four modifier switches and a character, read from the
// standard defaults at creation and written back 500 ms after the last change
// of each (a pending write is made at once when the model goes).
#include "Platform/SettingWriter.h"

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
    static inline const QString shiftKeyName = QStringLiteral("hotKeyModifierShift");
    static inline const QString controlKeyName = QStringLiteral("hotKeyModifierControl");
    static inline const QString optionKeyName = QStringLiteral("hotKeyModifierOption");
    static inline const QString commandKeyName = QStringLiteral("hotKeyModifierCommand");
    static inline const QString characterKeyName = QStringLiteral("hotKeyCharacter");

    explicit HotKeyHelperModel(QObject* parent = nullptr);
    ~HotKeyHelperModel() override;

    // The Bool stored under the key; false when nothing or something else is stored.
    static bool storedModifier(const QString& key);
    // The text stored under "hotKeyCharacter"; "m" when nothing or something else is stored.
    static QString storedCharacter();
    // "a" to "z" without "w", "1" to "9", "0", ";", "\", "/", ",", ".", "F1" to "F10" and "F12".
    static const QStringList& allowedCharacter();

    bool shiftKey() const { return m_shiftKey; }
    bool controlKey() const { return m_controlKey; }
    bool optionKey() const { return m_optionKey; }
    bool commandKey() const { return m_commandKey; }
    QString character() const { return m_character; }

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
    void setModifier(bool& member, bool value, platform::SettingWriter& writer, void (HotKeyHelperModel::*changed)(bool));

    platform::SettingWriter m_shiftKeyWriter;
    platform::SettingWriter m_controlKeyWriter;
    platform::SettingWriter m_optionKeyWriter;
    platform::SettingWriter m_commandKeyWriter;
    platform::SettingWriter m_characterWriter;
    bool m_shiftKey;
    bool m_controlKey;
    bool m_optionKey;
    bool m_commandKey;
    QString m_character;
};

} // namespace ostrel
