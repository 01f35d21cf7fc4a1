#include "Glyphary/Core/DisplayedEntityValuesModel.h"

#include "Platform/UserDefaults.h"
#include "Statistics/Tamsel.h"

namespace glyphary {

using namespace std::chrono_literals;

QString DisplayedEntityValuesModel::key(Switch which)
{
    switch (which) {
    case Switch::displaysSymbol: return QStringLiteral("entity.displays.symbol");
    case Switch::displaysUnicodes: return QStringLiteral("entity.displays.unicodes");
    case Switch::displaysDecimals: return QStringLiteral("entity.displays.decimals");
    case Switch::displaysHTMLHexs: return QStringLiteral("entity.displays.htmlhexs");
    case Switch::displaysHTMLDecimals: return QStringLiteral("entity.displays.htmldecimals");
    case Switch::displaysHTMLNames: return QStringLiteral("entity.displays.htmlnames");
    case Switch::displaysSwifts: return QStringLiteral("entity.displays.swifts");
    case Switch::displaysUTF8Encodings: return QStringLiteral("entity.displays.utf8");
    case Switch::displaysUTF16Encodings: return QStringLiteral("entity.displays.utf16");
    case Switch::displaysUTF32Encodings: return QStringLiteral("entity.displays.utf32");
    }
    return {};
}

bool DisplayedEntityValuesModel::defaultValue(Switch which)
{
    return which != Switch::displaysUTF8Encodings && which != Switch::displaysUTF16Encodings && which != Switch::displaysUTF32Encodings;
}

QList<DisplayedEntityValuesModel::Switch> DisplayedEntityValuesModel::allSwitches()
{
    QList<Switch> all;
    for (int i = 0; i < switchCount; ++i) all << static_cast<Switch>(i);
    return all;
}

DisplayedEntityValuesModel::DisplayedEntityValuesModel(QObject* parent) : QObject(parent)
{
    auto& defaults = platform::UserDefaults::standard();
    for (Switch which : allSwitches()) {
        const int i = index(which);
        m_writers[i] = std::make_unique<SettingWriter>(500ms, [this, which] {
            platform::UserDefaults::standard().set(key(which), value(which));
            tamsel::Tamsel::postIncreaseNotification(tamsel::Tamsel::IncrementalValueKey::appSecondaryActions);
        }, this);
        m_values[i] = defaults.boolValue(key(which)).value_or(defaultValue(which));
    }
}

void DisplayedEntityValuesModel::setValue(Switch which, bool value)
{
    m_values[index(which)] = value;
    emit valueChanged(which, value);
    m_writers[index(which)]->schedule();
}

} // namespace glyphary
