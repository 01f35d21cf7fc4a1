/*
 * Holds one window's navigation state and emits a signal when a value really changes. Search text
 * is kept in two stages: the field value changes at once, while the term derived from it follows
 * through m_searchQueuer, except that emptying the field clears the term immediately. The selected
 * group is also written to the settings, from which the next instance picks its start. Two
 * application notifications feed the same setters, and the isKeyWindow callback decides which
 * window reacts to them in full.
 */
#include "Glyphary/Browser/MacNavigationVC.h"

#include "Glyphary/Core/Model.h"
#include "Glyphary/Core/UniversalLinkCoordinator.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Ostrel/Foundation/MacDevice.h"
#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"
#include "Platform/StringCoding.h"
#include "Platform/UserDefaults.h"
#include "Statistics/Tamsel.h"

namespace glyphary {
namespace {
const platform::Logger& log()
{
    static const platform::Logger logger(platform::subsystem::application, "MacNavigationVC");
    return logger;
}

// A whole number of the int range; not a real number or a text.
std::optional<std::optional<int>> decodedGroup(const QVariant& stored)
{
    bool isInteger = false;
    // toLongLong would also convert a real number or a numeric text, so those types skip it and
    // leave isInteger false.
    const qlonglong raw = stored.typeId() == QMetaType::Double || stored.typeId() == QMetaType::QString ? 0 : stored.toLongLong(&isInteger);
    // The outer optional says whether decoding worked, the inner one carries the number.
    // 2147483648 is one above INT_MAX and is rejected instead of wrapping in the cast.
    if (!isInteger || raw < INT_MIN || raw > INT_MAX) return std::nullopt;
    return std::optional<int>(int(raw));
}

// No group becomes an invalid variant; a group is stored as a 64-bit integer, a type decodedGroup
// accepts.
QVariant encodedGroup(const std::optional<int>& raw) { return raw ? QVariant(qint64(*raw)) : QVariant(); }
} // namespace

const platform::SettingDeclaration<std::optional<int>> MacNavigationVC::selectedGroupSetting{
    "app.mac.selected.group", std::nullopt, std::chrono::milliseconds::zero(), &decodedGroup, &encodedGroup};

std::chrono::milliseconds MacNavigationVC::searchDelay(bool intelArchitecture)
{
    using namespace std::chrono_literals;
    return intelArchitecture ? 1000ms : 500ms;
}

bool MacNavigationVC::intelArchitecture()
{
    return ostrel::MacDevice::deviceArchitecture() == ostrel::MacDevice::DeviceArchitecture::intel;
}

// The starting group is set directly, without a signal or a write, so a fallback picked by
// initialGroup is not stored until setSelectedGroup changes the group.
MacNavigationVC::MacNavigationVC(Model& model, std::function<bool()> isKeyWindow, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_isKeyWindow(std::move(isKeyWindow))
    , m_storedGroup(selectedGroupSetting, this)
    , m_selectedGroup(initialGroup(model))
    , m_searchQueuer(searchDelay(intelArchitecture()), this)
{
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(UniversalLinkCoordinator::didReceiveDeepLink(), this,
        [this](const platform::Notification& notification) { didReceiveDeepLink(notification.object.toString()); });
    center.addObserver(QStringLiteral("didReceiveSearchAllCommandNotificationName"), this,
        [this](const platform::Notification&) { didReceiveSearchAllCommand(); });
}

EntityGroup MacNavigationVC::initialGroup(const Model& model)
{
    const QList<EntityGroup> visible = model.displayedEntityGroupsSortedByTitle();
    // The undecoded value is kept for the log line below, which can then show what was stored even
    // if it is no number.
    const QVariant stored = platform::UserDefaults::standard().object(selectedGroupKey());
    if (const auto raw = selectedGroupSetting.read()) {
        if (const auto group = entityGroupFromRawValue(*raw)) {
            // The library groups are always in the sidebar; a collection only while it is shown.
            if (rawValue(*group) < 0 || visible.contains(*group)) return *group;
        }
    }
    if (stored.isValid()) log().debug(platform::fmt("Stored group '%s' cannot be shown", stored.toString()));
    // The fallbacks in order: basicLatin if shown, then the first shown collection, then search.
    // Library groups have negative raw values, so with -3, 4 and 7 shown and no basicLatin, 4 is
    // chosen.
    if (visible.contains(EntityGroup::basicLatin)) return EntityGroup::basicLatin;
    for (EntityGroup group : visible)
        if (rawValue(group) >= 0) return group;
    return EntityGroup::search;
}

void MacNavigationVC::setSelectedGroup(EntityGroup group)
{
    if (group == m_selectedGroup) return;
    m_selectedGroup = group;
    // Member and setting are both updated before the signal, so a slot that reads either one sees
    // the new group.
    m_storedGroup.set(rawValue(group));
    emit selectedGroupChanged();
}

void MacNavigationVC::setItemSelected(const std::optional<EntityItem>& item)
{
    // Nothing happens when both are empty or both hold equal items; the values are compared only
    // once both are known to exist.
    if (item.has_value() == m_itemSelected.has_value() && (!item || *item == *m_itemSelected)) return;
    m_itemSelected = item;
    emit itemSelectedChanged();
}

void MacNavigationVC::setSearchFieldValue(const QString& value)
{
    if (value != m_searchFieldValue) {
        m_searchFieldValue = value;
        emit searchFieldValueChanged();
    }
    // Emptying takes effect without the delay, and the signal is sent only if there was a term or
    // character to drop.
    if (value.isEmpty()) {
        if (!m_searchTerm.isEmpty() || !m_searchCharacter.isEmpty()) {
            m_searchTerm.clear();
            m_searchCharacter.clear();
            emit searchTermChanged();
        }
        return;
    }
    // The action reads the field when it runs: a field cleared meanwhile brings nothing back.
    m_searchQueuer.queue([this] { applySearchFieldValue(); });
}

void MacNavigationVC::applySearchFieldValue()
{
    const QString term = m_searchFieldValue.isEmpty() ? QString() : ostrel::searchableFormatted(m_searchFieldValue);
    const QString trimmed = m_searchFieldValue.trimmed();
    // The character is set only when the trimmed text is a single one: " A " can give "A", while
    // "ab" leaves it empty. It is compared along with the term below, since either can change
    // alone.
    const QString character = !term.isEmpty() && platform::isSingleCharacter(trimmed) ? trimmed : QString();
    if (term == m_searchTerm && character == m_searchCharacter) return;
    log().debug(platform::fmt("Search term: '%s'", term));
    m_searchTerm = term;
    m_searchCharacter = character;
    emit searchTermChanged();
}

void MacNavigationVC::setPresents3DItemEditor(bool presents)
{
    if (presents == m_presents3DItemEditor) return;
    m_presents3DItemEditor = presents;
    emit presents3DItemEditorChanged();
}

void MacNavigationVC::didReceiveDeepLink(const QString& text)
{
    // Every window takes over the group and the text. The text is set before the signal below, so
    // beginSearchInteraction selects the new text, not the old.
    setSelectedGroup(EntityGroup::search);
    setSearchFieldValue(text);
    // An empty std::function would throw when called; without a callback the window counts as not
    // key.
    if (m_isKeyWindow && m_isKeyWindow()) {
        emit searchInteractionRequested();
        tamsel::Tamsel::postConsiderReviewRequest();
    }
}

void MacNavigationVC::didReceiveSearchAllCommand()
{
    // Unlike a deep link, this command leaves windows other than the key one as they are.
    if (m_isKeyWindow && m_isKeyWindow()) setSelectedGroup(EntityGroup::search);
}

} // namespace glyphary
