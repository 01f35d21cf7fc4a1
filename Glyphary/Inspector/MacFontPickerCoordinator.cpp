/*
 * Keeps the selected font family, its list of typefaces and the selected typeface in step, and
 * saves the selection through two delayed settings. The constructor loads the families and
 * restores the selection without emitting signals or queuing a write. Later changes go through the
 * two setters, which update the state, emit, then queue both settings. Fonts are looked up through
 * a replaceable source of three functions.
 */
#include "Glyphary/Inspector/MacFontPickerCoordinator.h"

#include "Glyphary/Inspector/FontCatalog.h"
#include "Platform/Log.h"
#include "Platform/TypedValue.h"

namespace glyphary {
namespace {

const platform::Logger& logger()
{
    static const platform::Logger instance(platform::subsystem::application, "MacFontPickerCoordinator");
    return instance;
}

// Each function is filled in on its own, so a caller may replace just one and keep FontCatalog for
// the others.
MacFontPickerCoordinator::FontSource withDefaults(MacFontPickerCoordinator::FontSource s)
{
    if (!s.families) s.families = &FontCatalog::families;
    if (!s.members) s.members = &FontCatalog::members;
    if (!s.containsAll) s.containsAll = &FontCatalog::faceContainsAllCharacters;
    return s;
}

// The outer optional tells whether the stored value could be read, the inner one is the setting's
// own value. Wrong type or unparsable data gives an empty outer one; success fills both.
std::optional<std::optional<UniversalFontFamilyMember>> decodedMember(const QVariant& stored)
{
    const auto data = platform::asData(stored);
    if (!data) return std::nullopt;
    auto member = UniversalFontFamilyMember::fromData(*data);
    if (!member) return std::nullopt;
    return member;
}

// No member, or one that fails to encode, becomes an invalid QVariant.
QVariant encodedMember(const std::optional<UniversalFontFamilyMember>& member)
{
    const auto data = member ? member->jsonData() : std::nullopt;
    return data ? QVariant(*data) : QVariant();
}

} // namespace

using namespace std::chrono_literals;

const platform::SettingDeclaration<std::optional<QString>> MacFontPickerCoordinator::familySetting{
    "app.3d.editor.selected.font.family", std::nullopt, 1000ms};
const platform::SettingDeclaration<std::optional<UniversalFontFamilyMember>> MacFontPickerCoordinator::memberSetting{
    "app.3d.editor.selected.font.family.member", std::nullopt, 1000ms, &decodedMember, &encodedMember};

// Stands in when a family lists no typefaces, so that the selection still names the family.
UniversalFontFamilyMember MacFontPickerCoordinator::placeholder(const QString& family)
{
    return {family, QStringLiteral("unknown"), QStringLiteral("Unknown"), 0, 0};
}

MacFontPickerCoordinator::MacFontPickerCoordinator(FontSource source, QObject* parent)
    : QObject(parent),
      m_source(withDefaults(std::move(source))),
      m_storedFamily(familySetting, this),
      m_storedMember(memberSetting, this)
{
    m_fontFamilies = m_source.families();
    // value(0) yields an empty string when no family is installed, where first() would need a
    // non-empty list.
    const QString first = m_fontFamilies.value(0);
    const auto storedFamily = m_storedFamily.value();
    m_fontFamilyMembers = members(storedFamily.value_or(first));
    m_selectedFontFamily = storedFamily.value_or(first);
    // The typeface is restored on its own; without it the first family's first typeface.
    if (const auto stored = m_storedMember.value()) {
        m_selectedFontFamilyMember = *stored;
    } else {
        const auto firstMembers = members(first);
        m_selectedFontFamilyMember = firstMembers.isEmpty() ? placeholder(first) : firstMembers.first();
    }
}

// System families are recognised by name and answered without asking the source. For others,
// entries that cannot be parsed are dropped, so the result may be shorter than the source's list,
// or empty.
QList<UniversalFontFamilyMember> MacFontPickerCoordinator::members(const QString& family) const
{
    if (const auto system = UniversalFontFamilyMember::systemFontFamilyIdentifier(family))
        return UniversalFontFamilyMember::systemMembers(*system);
    QList<UniversalFontFamilyMember> result;
    for (const QVariantList& entry : m_source.members(family))
        if (auto member = UniversalFontFamilyMember::fromFontManagerMember(family, entry)) result << *member;
    return result;
}

// All three fields are set before the first signal, so a slot on any of them reads a matching
// family, list and typeface. The typeface goes back to the first of the list even when the same
// family is set again.
void MacFontPickerCoordinator::setSelectedFontFamily(const QString& family)
{
    m_selectedFontFamily = family;
    m_fontFamilyMembers = members(family);
    m_selectedFontFamilyMember = m_fontFamilyMembers.isEmpty() ? placeholder(family) : m_fontFamilyMembers.first();
    emit selectedFontFamilyChanged();
    emit fontFamilyMembersChanged();
    emit selectedFontFamilyMemberChanged();
    queuePersist();
}

void MacFontPickerCoordinator::setSelectedFontFamilyMember(const UniversalFontFamilyMember& member)
{
    m_selectedFontFamilyMember = member;
    emit selectedFontFamilyMemberChanged();
    queuePersist();
}

// Both settings are set together whichever setter ran, so a new typeface is stored along with the
// family selected at that moment.
void MacFontPickerCoordinator::queuePersist()
{
    m_storedFamily.set(m_selectedFontFamily);
    m_storedMember.set(m_selectedFontFamilyMember);
}

void MacFontPickerCoordinator::persistSelection()
{
    logger().debug(QStringLiteral("persistSelection"));
    m_storedFamily.flush();
    m_storedMember.flush();
}

// The source is asked only about a non-system typeface and a non-empty text.
bool MacFontPickerCoordinator::selectedFontContainsGlyph(const QString& text) const
{
    if (UniversalFontFamilyMember::systemFontMemberIdentifier(m_selectedFontFamilyMember.postScriptName)) return true;
    if (text.isEmpty()) return true;
    return m_source.containsAll(m_selectedFontFamilyMember.postScriptName, text);
}

} // namespace glyphary
