#pragma once
// Ten persisted switches choosing which text forms of an entity are offered.
// Each is read at creation and written 500 ms after its last change, with its
// own writer, then counted as a secondary action.
#include "Glyphary/Core/SettingWriter.h"

#include <QObject>
#include <array>
#include <memory>

namespace glyphary {

class DisplayedEntityValuesModel : public QObject {
    Q_OBJECT
public:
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
    Q_ENUM(Switch)
    static constexpr int switchCount = 10;

    explicit DisplayedEntityValuesModel(QObject* parent = nullptr);

    static QString key(Switch which);
    static bool defaultValue(Switch which);
    static QList<Switch> allSwitches();

    bool value(Switch which) const { return m_values[index(which)]; }
    void setValue(Switch which, bool value);
    SettingWriter& writer(Switch which) { return *m_writers[index(which)]; }

signals:
    void valueChanged(glyphary::DisplayedEntityValuesModel::Switch which, bool value);

private:
    static int index(Switch which) { return static_cast<int>(which); }
    std::array<bool, switchCount> m_values{};
    std::array<std::unique_ptr<SettingWriter>, switchCount> m_writers;
};

} // namespace glyphary
