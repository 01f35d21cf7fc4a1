#include "Glyphary/Core/DisplayedEntityValuesModel.h"

#include "Platform/UserDefaults.h"
#include "Statistics/Tamsel.h"

namespace glyphary {

using namespace std::chrono_literals;

namespace {
using Switch = DisplayedEntityValuesModel::Switch;

struct SwitchInfo {
    const char* key;
    bool defaultValue;
};

// The key and the start value of each switch, in declaration order.
constexpr platform::EnumTable<Switch, SwitchInfo, DisplayedEntityValuesModel::switchCount> switches{{
    {Switch::displaysSymbol, {"entity.displays.symbol", true}},
    {Switch::displaysUnicodes, {"entity.displays.unicodes", true}},
    {Switch::displaysDecimals, {"entity.displays.decimals", true}},
    {Switch::displaysHTMLHexs, {"entity.displays.htmlhexs", true}},
    {Switch::displaysHTMLDecimals, {"entity.displays.htmldecimals", true}},
    {Switch::displaysHTMLNames, {"entity.displays.htmlnames", true}},
    {Switch::displaysSwifts, {"entity.displays.swifts", true}},
    {Switch::displaysUTF8Encodings, {"entity.displays.utf8", false}},
    {Switch::displaysUTF16Encodings, {"entity.displays.utf16", false}},
    {Switch::displaysUTF32Encodings, {"entity.displays.utf32", false}},
}};
static_assert(platform::isComplete(switches));

using Notifier = void (DisplayedEntityValuesModel::*)(bool);
constexpr std::array<Notifier, DisplayedEntityValuesModel::switchCount> notifiers{
    &DisplayedEntityValuesModel::displaysSymbolChanged,
    &DisplayedEntityValuesModel::displaysUnicodesChanged,
    &DisplayedEntityValuesModel::displaysDecimalsChanged,
    &DisplayedEntityValuesModel::displaysHTMLHexsChanged,
    &DisplayedEntityValuesModel::displaysHTMLDecimalsChanged,
    &DisplayedEntityValuesModel::displaysHTMLNamesChanged,
    &DisplayedEntityValuesModel::displaysSwiftsChanged,
    &DisplayedEntityValuesModel::displaysUTF8EncodingsChanged,
    &DisplayedEntityValuesModel::displaysUTF16EncodingsChanged,
    &DisplayedEntityValuesModel::displaysUTF32EncodingsChanged,
};
} // namespace

QString DisplayedEntityValuesModel::key(Switch which) { return QString::fromLatin1(platform::rawValueIn(switches, which).key); }

bool DisplayedEntityValuesModel::defaultValue(Switch which) { return platform::rawValueIn(switches, which).defaultValue; }

QList<DisplayedEntityValuesModel::Switch> DisplayedEntityValuesModel::allSwitches() { return platform::allCasesIn(switches); }

DisplayedEntityValuesModel::DisplayedEntityValuesModel(QObject* parent) : QObject(parent)
{
    auto& defaults = platform::UserDefaults::standard();
    for (Switch which : allSwitches()) {
        const int i = index(which);
        m_writers[i] = std::make_unique<platform::SettingWriter>(500ms, [this, which] {
            platform::UserDefaults::standard().set(key(which), value(which));
            tamsel::Tamsel::postIncreaseNotification(tamsel::Tamsel::IncrementalValueKey::appSecondaryActions);
        }, this);
        m_values[i] = defaults.boolValue(key(which)).value_or(defaultValue(which));
    }
}

void DisplayedEntityValuesModel::setValue(Switch which, bool value)
{
    m_values[index(which)] = value;
    emit (this->*notifiers[index(which)])(value);
    m_writers[index(which)]->schedule();
}

} // namespace glyphary
