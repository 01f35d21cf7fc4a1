/*
 * Offers the same ten Booleans in two ways: by Switch value, for code that loops over all forms,
 * and as named Qt properties, for code that wants one of them. Both ways end at the same entry of
 * m_settings, so they cannot disagree. The static functions describe a switch without needing an
 * instance, while reading and writing go through the object.
 */
#pragma once
// Ten persisted switches choosing which text forms of an entity are offered.
// Each is a declared setting, written 500 ms after its last change (and at
// quit) with its own writer, then counted as a secondary action.
#include "Platform/EnumTable.h"
#include "Platform/Setting.h"

#include <QObject>
#include <array>
#include <memory>

namespace glyphary {

// Each property has the same name as its enumerator, and its NOTIFY signal is the one the
// notifiers table emits for that enumerator. The object holds its settings by unique_ptr, so it
// also ends their life.
class DisplayedEntityValuesModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool displaysSymbol READ displaysSymbol WRITE setDisplaysSymbol NOTIFY displaysSymbolChanged)
    Q_PROPERTY(bool displaysUnicodes READ displaysUnicodes WRITE setDisplaysUnicodes NOTIFY displaysUnicodesChanged)
    Q_PROPERTY(bool displaysDecimals READ displaysDecimals WRITE setDisplaysDecimals NOTIFY displaysDecimalsChanged)
    Q_PROPERTY(bool displaysHTMLHexs READ displaysHTMLHexs WRITE setDisplaysHTMLHexs NOTIFY displaysHTMLHexsChanged)
    Q_PROPERTY(bool displaysHTMLDecimals READ displaysHTMLDecimals WRITE setDisplaysHTMLDecimals NOTIFY displaysHTMLDecimalsChanged)
    Q_PROPERTY(bool displaysHTMLNames READ displaysHTMLNames WRITE setDisplaysHTMLNames NOTIFY displaysHTMLNamesChanged)
    Q_PROPERTY(bool displaysSwifts READ displaysSwifts WRITE setDisplaysSwifts NOTIFY displaysSwiftsChanged)
    Q_PROPERTY(bool displaysUTF8Encodings READ displaysUTF8Encodings WRITE setDisplaysUTF8Encodings NOTIFY displaysUTF8EncodingsChanged)
    Q_PROPERTY(bool displaysUTF16Encodings READ displaysUTF16Encodings WRITE setDisplaysUTF16Encodings NOTIFY displaysUTF16EncodingsChanged)
    Q_PROPERTY(bool displaysUTF32Encodings READ displaysUTF32Encodings WRITE setDisplaysUTF32Encodings NOTIFY displaysUTF32EncodingsChanged)
public:
    // The values run from 0 to 9 without gaps and serve directly as array indices, so none may be
    // given a number of its own. A new form also needs switchCount raised, a property with
    // accessors and signal, an entry in both tables of the implementation, and cases in the
    // inspector settings pane.
    enum class Switch {
        displaysSymbol,
        displaysUnicodes,
        displaysDecimals,
        displaysHTMLHexs,
        displaysHTMLDecimals,
        displaysHTMLNames,
        displaysSwifts,
        displaysUTF8Encodings,
        displaysUTF16Encodings,
        displaysUTF32Encodings,
    };
    // Makes the enumerator names available at run time; the inspector settings pane takes its
    // widgets' object names from them.
    Q_ENUM(Switch)
    static constexpr int switchCount = 10;

    explicit DisplayedEntityValuesModel(QObject* parent = nullptr);

    // The user-defaults key of a switch.
    static const platform::SettingDeclaration<bool>& declaration(Switch which);
    // Taken from the declaration, so changing the text there makes the switch read and write under
    // another key.
    static QString key(Switch which);
    // The first seven forms are on by default and the three UTF encodings are off.
    static bool defaultValue(Switch which);
    // Follows the settings table, which is in enumerator order; the settings pane relies on that
    // order to find its rows by index.
    static QList<Switch> allSwitches();

    // Dereferences without a check, because the constructor fills every slot before any caller can
    // reach it.
    bool value(Switch which) const { return m_settings[index(which)]->value(); }
    void setValue(Switch which, bool value);
    // Gives access to the setting's base interface. The model keeps ownership, so the reference is
    // valid as long as the model lives.
    platform::SettingBase& writer(Switch which) { return *m_settings[index(which)]; }

    // This pair and the ones after it hold no state; they forward to value and setValue with a
    // fixed switch, so a property write and a setValue call have the same effect.
    bool displaysSymbol() const { return value(Switch::displaysSymbol); }
    void setDisplaysSymbol(bool on) { setValue(Switch::displaysSymbol, on); }
    bool displaysUnicodes() const { return value(Switch::displaysUnicodes); }
    void setDisplaysUnicodes(bool on) { setValue(Switch::displaysUnicodes, on); }
    bool displaysDecimals() const { return value(Switch::displaysDecimals); }
    void setDisplaysDecimals(bool on) { setValue(Switch::displaysDecimals, on); }
    bool displaysHTMLHexs() const { return value(Switch::displaysHTMLHexs); }
    void setDisplaysHTMLHexs(bool on) { setValue(Switch::displaysHTMLHexs, on); }
    bool displaysHTMLDecimals() const { return value(Switch::displaysHTMLDecimals); }
    void setDisplaysHTMLDecimals(bool on) { setValue(Switch::displaysHTMLDecimals, on); }
    bool displaysHTMLNames() const { return value(Switch::displaysHTMLNames); }
    void setDisplaysHTMLNames(bool on) { setValue(Switch::displaysHTMLNames, on); }
    bool displaysSwifts() const { return value(Switch::displaysSwifts); }
    void setDisplaysSwifts(bool on) { setValue(Switch::displaysSwifts, on); }
    bool displaysUTF8Encodings() const { return value(Switch::displaysUTF8Encodings); }
    void setDisplaysUTF8Encodings(bool on) { setValue(Switch::displaysUTF8Encodings, on); }
    bool displaysUTF16Encodings() const { return value(Switch::displaysUTF16Encodings); }
    void setDisplaysUTF16Encodings(bool on) { setValue(Switch::displaysUTF16Encodings, on); }
    bool displaysUTF32Encodings() const { return value(Switch::displaysUTF32Encodings); }
    void setDisplaysUTF32Encodings(bool on) { setValue(Switch::displaysUTF32Encodings, on); }

signals:
    // These are emitted from the constructor's connection to the settings, not from the setters,
    // so a change is announced whichever way it was made.
    void displaysSymbolChanged(bool value);
    void displaysUnicodesChanged(bool value);
    void displaysDecimalsChanged(bool value);
    void displaysHTMLHexsChanged(bool value);
    void displaysHTMLDecimalsChanged(bool value);
    void displaysHTMLNamesChanged(bool value);
    void displaysSwiftsChanged(bool value);
    void displaysUTF8EncodingsChanged(bool value);
    void displaysUTF16EncodingsChanged(bool value);
    void displaysUTF32EncodingsChanged(bool value);

private:
    // The cast is unchecked, so a number outside the enumerators must not be turned into a Switch
    // and passed in.
    static int index(Switch which) { return static_cast<int>(which); }
    // One slot per switch, filled once in the constructor and not replaced afterwards.
    std::array<std::unique_ptr<platform::Setting<bool>>, switchCount> m_settings;
};

} // namespace glyphary
