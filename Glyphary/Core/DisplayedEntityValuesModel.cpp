/*
 * Backs each switch with its own persisted setting and translates that setting's generic signals
 * into the model's named ones. Two constant tables drive this: one gives each switch its key,
 * default and delay, the other its change signal. Both are indexed by the enumerator's numeric
 * value, so their order must match the enum. The constructor creates and connects all settings,
 * after which values flow through them alone.
 */
#include "Glyphary/Core/DisplayedEntityValuesModel.h"

#include "Statistics/Tamsel.h"

namespace glyphary {

using namespace std::chrono_literals;

namespace {
using Switch = DisplayedEntityValuesModel::Switch;

// The setting of each switch, in declaration order.
constexpr platform::EnumTable<Switch, platform::SettingDeclaration<bool>, DisplayedEntityValuesModel::switchCount> switches{{
    {Switch::displaysSymbol, {"entity.displays.symbol", true, 500ms}},
    {Switch::displaysUnicodes, {"entity.displays.unicodes", true, 500ms}},
    {Switch::displaysDecimals, {"entity.displays.decimals", true, 500ms}},
    {Switch::displaysHTMLHexs, {"entity.displays.htmlhexs", true, 500ms}},
    {Switch::displaysHTMLDecimals, {"entity.displays.htmldecimals", true, 500ms}},
    {Switch::displaysHTMLNames, {"entity.displays.htmlnames", true, 500ms}},
    {Switch::displaysSwifts, {"entity.displays.swifts", true, 500ms}},
    {Switch::displaysUTF8Encodings, {"entity.displays.utf8", false, 500ms}},
    {Switch::displaysUTF16Encodings, {"entity.displays.utf16", false, 500ms}},
    {Switch::displaysUTF32Encodings, {"entity.displays.utf32", false, 500ms}},
}};
// Stops the build if the settings table does not satisfy the completeness check, since
// declaration() indexes it without a check at run time.
static_assert(platform::isComplete(switches));

using Notifier = void (DisplayedEntityValuesModel::*)(bool);
// No assertion guards this table: a signal in the wrong place would announce another switch, and a
// missing last entry would leave a null member pointer. Keep it in enumerator order.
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

const platform::SettingDeclaration<bool>& DisplayedEntityValuesModel::declaration(Switch which) { return switches[size_t(index(which))].raw; }

QString DisplayedEntityValuesModel::key(Switch which) { return declaration(which).keyText(); }

bool DisplayedEntityValuesModel::defaultValue(Switch which) { return declaration(which).defaultValue; }

QList<DisplayedEntityValuesModel::Switch> DisplayedEntityValuesModel::allSwitches() { return platform::allCasesIn(switches); }

DisplayedEntityValuesModel::DisplayedEntityValuesModel(QObject* parent) : QObject(parent)
{
    // The settings are held by m_settings, which is destroyed before the QObject base deletes its
    // children, so a setting that is also a child is not deleted twice.
    for (Switch which : allSwitches()) {
        auto& setting = m_settings[index(which)];
        setting = std::make_unique<platform::Setting<bool>>(declaration(which), this);
        // The value is read when the signal fires, so listeners get the current one.
        connect(setting.get(), &platform::SettingBase::changed, this, [this, which] { emit (this->*notifiers[index(which)])(value(which)); });
        // Counting hangs on written rather than changed, so a change that is not yet stored is not
        // yet counted.
        connect(setting.get(), &platform::SettingBase::written, this,
            [] { tamsel::Tamsel::postIncreaseNotification(tamsel::Tamsel::IncrementalValueKey::appSecondaryActions); });
    }
}

// Emits nothing itself; the named signal follows from the setting's changed signal connected in
// the constructor.
void DisplayedEntityValuesModel::setValue(Switch which, bool value) { m_settings[index(which)]->set(value); }

} // namespace glyphary
