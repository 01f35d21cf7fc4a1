#include "Glyphary/Inspector/MacFontPickerCoordinator.h"

#include "Glyphary/Inspector/FontCatalog.h"
#include "Platform/Log.h"
#include "Platform/UserDefaults.h"

namespace glyphary {
namespace {

const platform::Logger& logger()
{
    static const platform::Logger instance(platform::subsystem::application, "MacFontPickerCoordinator");
    return instance;
}

MacFontPickerCoordinator::FontSource withDefaults(MacFontPickerCoordinator::FontSource s)
{
    if (!s.families) s.families = &FontCatalog::families;
    if (!s.members) s.members = &FontCatalog::members;
    if (!s.containsAll) s.containsAll = &FontCatalog::faceContainsAllCharacters;
    return s;
}

} // namespace

UniversalFontFamilyMember MacFontPickerCoordinator::placeholder(const QString& family)
{
    return {family, QStringLiteral("unknown"), QStringLiteral("Unknown"), 0, 0};
}

MacFontPickerCoordinator::MacFontPickerCoordinator(FontSource source, QObject* parent)
    : QObject(parent),
      m_source(withDefaults(std::move(source))),
      m_selectionPersistQueuer(std::chrono::milliseconds(1000), this, platform::Queuer::Lifetime::keepsPending)
{
    auto& defaults = platform::UserDefaults::standard();
    m_fontFamilies = m_source.families();
    const QString first = m_fontFamilies.value(0);
    const auto storedFamily = defaults.stringValue(familyKey());
    m_fontFamilyMembers = members(storedFamily.value_or(first));
    m_selectedFontFamily = storedFamily.value_or(first);
    // The typeface is restored on its own; without it the first family's first typeface.
    std::optional<UniversalFontFamilyMember> stored;
    if (const auto data = defaults.dataValue(memberKey())) stored = UniversalFontFamilyMember::fromData(*data);
    if (stored) {
        m_selectedFontFamilyMember = *stored;
    } else {
        const auto firstMembers = members(first);
        m_selectedFontFamilyMember = firstMembers.isEmpty() ? placeholder(first) : firstMembers.first();
    }
}

QList<UniversalFontFamilyMember> MacFontPickerCoordinator::members(const QString& family) const
{
    if (const auto system = UniversalFontFamilyMember::systemFontFamilyIdentifier(family))
        return UniversalFontFamilyMember::systemMembers(*system);
    QList<UniversalFontFamilyMember> result;
    for (const QVariantList& entry : m_source.members(family))
        if (auto member = UniversalFontFamilyMember::fromFontManagerMember(family, entry)) result << *member;
    return result;
}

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

void MacFontPickerCoordinator::queuePersist()
{
    // The write carries its values, so it still runs right after the editor has closed.
    m_selectionPersistQueuer.queue([family = m_selectedFontFamily, member = m_selectedFontFamilyMember] { persist(family, member); });
}

void MacFontPickerCoordinator::persistSelection() { persist(m_selectedFontFamily, m_selectedFontFamilyMember); }

void MacFontPickerCoordinator::persist(const QString& family, const UniversalFontFamilyMember& member)
{
    logger().debug(QStringLiteral("persistSelection"));
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(familyKey(), family);
    if (const auto data = member.jsonData()) defaults.set(memberKey(), *data);
    else defaults.remove(memberKey());
}

bool MacFontPickerCoordinator::selectedFontContainsGlyph(const QString& text) const
{
    if (UniversalFontFamilyMember::systemFontMemberIdentifier(m_selectedFontFamilyMember.postScriptName)) return true;
    if (text.isEmpty()) return true;
    return m_source.containsAll(m_selectedFontFamilyMember.postScriptName, text);
}

} // namespace glyphary
