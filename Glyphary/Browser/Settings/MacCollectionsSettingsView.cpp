/*
 * Builds the pane that chooses which collection groups are displayed and keeps it in step with the
 * model. Ticking a box or pressing a button does not store anything here: the handler takes the
 * model's current list, derives a new one with a static helper and hands it back, and the model's
 * change signal then repaints the boxes. The rows collected while the pane is built are the shared
 * state that painting, filtering and counting walk through. Counting queries the storage, so it is
 * put off until the pane has first been shown.
 */
#include "Glyphary/Browser/Settings/MacCollectionsSettingsView.h"

#include "Glyphary/Browser/MacDetailFetch.h"
#include "Glyphary/Core/Model.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Panels/MacListItemBadgeView.h"
#include "Ostrel/Panels/MacSettingsListBackground.h"
#include "Ostrel/Panels/MacSettingsListItemBackground.h"
#include "Ostrel/Panels/MacSettingsSectionFootnote.h"
#include "Ostrel/Style/HelpButton.h"
#include "Ostrel/Style/LineEditButtonNames.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Platform/UrlOpener.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace glyphary {

// Works on its own copy of the list, so the caller's list stays as it was until the result is
// stored. Entries keep their places; a group without an entry gets one at the end. For [A hidden,
// B shown], switching A on gives [A shown, B shown], and switching C off gives [A hidden, B shown,
// C hidden].
QList<EntityGroupVisibility> MacCollectionsSettingsView::toggled(QList<EntityGroupVisibility> list, EntityGroup group, bool isDisplayed)
{
    for (auto& entry : list) {
        // Stops at the first match, as isDisplayed does, so with duplicate entries both work on
        // the same one.
        if (entry.groupRawValue != rawValue(group)) continue;
        entry.isDisplayed = isDisplayed;
        return list;
    }
    list << EntityGroupVisibility{rawValue(group), isDisplayed};
    return list;
}

// Goes through the full set of collection groups, not the pane's rows, so groups that the filter
// hides or that have no row are set as well. The list is moved through each step instead of being
// copied per group.
QList<EntityGroupVisibility> MacCollectionsSettingsView::allSet(QList<EntityGroupVisibility> list, bool isDisplayed)
{
    for (EntityGroup group : entityGroupCollectionGroups()) list = toggled(std::move(list), group, isDisplayed);
    return list;
}

bool MacCollectionsSettingsView::isDisplayed(const QList<EntityGroupVisibility>& list, EntityGroup group)
{
    for (const auto& entry : list)
        if (entry.groupRawValue == rawValue(group)) return entry.isDisplayed;
    // A group without an entry counts as hidden, so an empty list leaves all boxes unticked.
    return false;
}

bool MacCollectionsSettingsView::matchesFilter(EntityGroup group, const QString& filter)
{
    // Surrounding blanks are dropped first, so a filter of spaces alone matches like an empty one,
    // and " greek " still finds "Greek & Coptic".
    const QString term = filter.trimmed();
    return term.isEmpty() || title(group).contains(term, Qt::CaseInsensitive);
}

// The build order matters: makeHeader creates the filter field and makeRows fills m_rows, and both
// must exist before the connections and the first showDisplayedGroups use them.
MacCollectionsSettingsView::MacCollectionsSettingsView(SettingsEnvironment environment, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("collectionsSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(8);
    layout->addLayout(makeHeader());
    layout->addWidget(makeRows(), 1);
    layout->addLayout(makeButtons());
    layout->addWidget(new ostrel::MacSettingsSectionFootnote(QStringLiteral("collections_settings_footnote"), &ostrel::frameworkBundle(), {}, this));

    connect(m_environment.model, &Model::displayedEntityGroupsChanged, this, &MacCollectionsSettingsView::showDisplayedGroups);
    connect(m_filter, &QLineEdit::textChanged, this, &MacCollectionsSettingsView::applyFilter);
    // The boxes are created unticked, and the signal reports later changes only, so the stored
    // state has to be painted once here.
    showDisplayedGroups();
}

QLayout* MacCollectionsSettingsView::makeHeader()
{
    // The heading with the Unicode version's help button, and the filter at the trailing end.
    auto* header = new QHBoxLayout;
    auto* heading = new QLabel(ostrel::localized(QStringLiteral("sidebar_collections")), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    header->addWidget(heading);
    auto* help = new ostrel::HelpButton([] { platform::UrlOpener::open(Model::unicodeVersionURL()); }, this);
    help->setObjectName(QStringLiteral("unicodeVersionHelp"));
    help->setAccessibleName(ostrel::localized(QStringLiteral("unicode_version_help")));
    help->setToolTip(help->accessibleName());
    header->addWidget(help);
    header->addStretch(1);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("collectionsFilter"));
    m_filter->setPlaceholderText(ostrel::localized(QStringLiteral("filter_collections")));
    m_filter->setAccessibleName(m_filter->placeholderText());
    m_filter->setClearButtonEnabled(true);
    ostrel::nameLineEditButtons(*m_filter);
    m_filter->setMaximumWidth(220);
    header->addWidget(m_filter);
    return header;
}

QWidget* MacCollectionsSettingsView::makeRows()
{
    // One row per collection group on the rounded panel, scrolling.
    auto* panel = new ostrel::MacSettingsListBackground(5);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (EntityGroup group : entityGroupCollectionGroups()) {
        // Groups the model does not offer get no row, so toggle() returns null for them.
        if (m_environment.model->offersGroup(group)) rows->addWidget(makeRow(group, panel));
    }
    rows->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("collectionsList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the panel, which was created without a parent; the rows
    // are children of the panel and go with it.
    scroll->setWidget(panel);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which switches the panel's background filling on; in the other
    // order the panel would be filled again.
    panel->setAutoFillBackground(false);
    return scroll;
}

QWidget* MacCollectionsSettingsView::makeRow(EntityGroup group, QWidget* panel)
{
    // The group's toggle with its icon and title, and its count once known.
    Model& model = *m_environment.model;
    // The number of rows so far is the new row's index for the alternating tone: the first row
    // gets 0, the second 1. This relies on the row being appended to m_rows at the end of this
    // method.
    auto* background = new ostrel::MacSettingsListItemBackground(int(m_rows.size()), false, panel);
    background->setFixedHeight(28);
    auto* row = new QHBoxLayout(background);
    row->setContentsMargins(10, 0, 10, 0);
    // "&" in a title ("Greek & Coptic") is a letter here, not a mnemonic.
    auto* box = new QCheckBox(QString(title(group)).replace(u'&', QStringLiteral("&&")), background);
    box->setObjectName(QStringLiteral("group.") + caseName(group));
    box->setIcon(ostrel::SymbolIcons::icon(systemImageName(group)));
    // Screen readers get the plain title, without the doubled "&" that the visible label needs.
    box->setAccessibleName(title(group));
    connect(box, &QCheckBox::toggled, this, [&model, group](bool on) {
        // Reads the list at the moment of the click rather than keeping one from construction, so
        // changes made elsewhere in the meantime are not overwritten.
        model.setDisplayedEntityGroups(toggled(model.displayedEntityGroups(), group, on));
    });
    row->addWidget(box);
    row->addStretch(1);
    auto* badge = new ostrel::MacListItemBadgeView(QString(), false, background);
    // Stays hidden until countEntities has a number above zero for it.
    badge->setVisible(false);
    row->addWidget(badge);
    // The pointers in a Row are not owning: the widgets belong to their Qt parents, and the pane
    // keeps them just to reach them later.
    m_rows << Row{group, background, box, badge};
    return background;
}

QLayout* MacCollectionsSettingsView::makeButtons()
{
    // Show all and hide all.
    Model& model = *m_environment.model;
    auto* buttons = new QHBoxLayout;
    auto* showAll = new QPushButton(ostrel::localized(QStringLiteral("show_all_collections")), this);
    showAll->setObjectName(QStringLiteral("showAllCollections"));
    showAll->setAccessibleName(showAll->text());
    auto* hideAll = new QPushButton(ostrel::localized(QStringLiteral("hide_all_collections")), this);
    hideAll->setObjectName(QStringLiteral("hideAllCollections"));
    hideAll->setAccessibleName(hideAll->text());
    // The whole new list is stored in one call, so the model is not updated group by group.
    connect(showAll, &QPushButton::clicked, this, [&model] { model.setDisplayedEntityGroups(allSet(model.displayedEntityGroups(), true)); });
    connect(hideAll, &QPushButton::clicked, this, [&model] { model.setDisplayedEntityGroups(allSet(model.displayedEntityGroups(), false)); });
    buttons->addWidget(showAll);
    buttons->addWidget(hideAll);
    buttons->addStretch(1);
    return buttons;
}

void MacCollectionsSettingsView::showDisplayedGroups()
{
    const auto list = m_environment.model->displayedEntityGroups();
    for (const Row& row : m_rows) {
        // Without the blocker, setChecked would emit toggled, and the row's handler would write to
        // the model while the pane is merely painting what the model holds.
        const QSignalBlocker blocker(row.toggle);
        row.toggle->setChecked(isDisplayed(list, row.group));
    }
}

void MacCollectionsSettingsView::applyFilter()
{
    // Counts the rows that pass, not all rows. If the second of three rows is filtered out, the
    // first keeps index 0 and the third moves from 2 to 1, so neighbours still differ in tone.
    int index = 0;
    for (const Row& row : m_rows) {
        const bool visible = matchesFilter(row.group, m_filter->text());
        row.background->setVisible(visible);
        // The rows that stay keep alternating tones.
        if (visible) row.background->setIndex(index++);
    }
}

QList<EntityGroup> MacCollectionsSettingsView::visibleGroups() const
{
    // Asks isHidden rather than isVisible: it tells whether the row itself was hidden, as
    // applyFilter does, so the answer also holds while the pane is not on screen.
    QList<EntityGroup> groups;
    for (const Row& row : m_rows)
        if (!row.background->isHidden()) groups << row.group;
    return groups;
}

// The returned box stays owned by its row; callers must expect null for a group that has no row.
QCheckBox* MacCollectionsSettingsView::toggle(EntityGroup group) const
{
    for (const Row& row : m_rows)
        if (row.group == group) return row.toggle;
    return nullptr;
}

void MacCollectionsSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_counted) return;
    // Set before the count has run, so showing the pane again before the timer fires does not
    // queue a second count. The numbers are taken once per pane and are not refreshed when it is
    // shown again.
    m_counted = true;
    // The counts come right after the pane is first shown.
    QTimer::singleShot(0, this, &MacCollectionsSettingsView::countEntities);
}

void MacCollectionsSettingsView::countEntities()
{
    auto& context = m_environment.model->storage().viewContext();
    for (const Row& row : m_rows) {
        MacDetailFetch fetch;
        fetch.group = row.group;
        // One count query per row, run in sequence on the view context.
        const int count = context.count(fetch.request(context));
        const QString text = QLocale().toString(count);
        row.badge->setLocalizedTitle(text);
        // An empty group shows no badge, but its box still gets "0" as the accessible description.
        row.badge->setVisible(count > 0);
        row.toggle->setAccessibleDescription(text);
    }
}

} // namespace glyphary
