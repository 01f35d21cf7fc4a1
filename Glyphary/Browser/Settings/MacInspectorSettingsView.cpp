/*
 * Builds a settings pane with one row per text form, each row holding a check box and a sample of
 * that form for two example characters. The constructor fetches the two entities, makePanel stacks
 * the rows made by makeRow, and followSwitches then ties each row to the shared switches model. A
 * click goes from the box to the model, and the model's change signal comes back to refresh both
 * the box and its sample. Rows are found again by enumerator value, so they must be built in
 * enumerator order and before followSwitches connects them. The environment's model and switches
 * model are dereferenced unchecked and must be set.
 */
#include "Glyphary/Browser/Settings/MacInspectorSettingsView.h"

#include "Glyphary/Browser/MacDetailFetch.h"
#include "Glyphary/Core/EntityItem.h"
#include "Glyphary/Core/Model.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Ostrel/Panels/MacSettingsListBackground.h"
#include "Ostrel/Panels/MacSettingsListBottomFootnote.h"
#include "Ostrel/Panels/MacSettingsListItemBackground.h"
#include "Ostrel/Panels/MacSettingsListStroke.h"
#include "Ostrel/Panels/MacSettingsListTopBarWrapper.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace glyphary {

namespace {

using Switch = DisplayedEntityValuesModel::Switch;

// The two entities whose forms the pane shows.
const QStringList exampleEntities{QStringLiteral("U+0041"), QStringLiteral("U+1F600")};

// Absent data is decoded as an empty byte array and a failed decode gives an empty string, so
// callers need no error path. The strings "x" and "y" become "x y" with a space as separator and
// "xy" with an empty one.
QString joined(const std::optional<QByteArray>& data, const QString& separator)
{
    const auto strings = ostrel::stringArrayFrom(data.value_or(QByteArray()));
    return strings ? strings->join(separator) : QString();
}

} // namespace

QString MacInspectorSettingsView::label(Switch which)
{
    // There is no default case, so a compiler that checks enum switches can point out a new form
    // without a label here.
    switch (which) {
    case Switch::displaysSymbol: return ostrel::localized(QStringLiteral("symbol"));
    case Switch::displaysUnicodes: return ostrel::localized(QStringLiteral("unicode"));
    case Switch::displaysDecimals: return ostrel::localized(QStringLiteral("decimal"));
    case Switch::displaysHTMLHexs: return ostrel::localized(QStringLiteral("html_hex"));
    case Switch::displaysHTMLDecimals: return ostrel::localized(QStringLiteral("html_decimal"));
    case Switch::displaysHTMLNames: return ostrel::localized(QStringLiteral("html_named"));
    case Switch::displaysSwifts: return QStringLiteral("Swift");
    case Switch::displaysUTF8Encodings: return QStringLiteral("UTF-8");
    case Switch::displaysUTF16Encodings: return QStringLiteral("UTF-16");
    case Switch::displaysUTF32Encodings: return QStringLiteral("UTF-32");
    }
    // Reached for a value outside the enumerators; the row would then have an empty label.
    return {};
}

QString MacInspectorSettingsView::example(Switch which, const EntityItem& entity)
{
    // The separator depends on the form: the decimal, named and UTF values are kept apart by a
    // space, while the HTML hex, HTML decimal and Swift pieces are run together as one text. A
    // missing value ends up as an empty string in each case, which makeRow uses to skip it.
    switch (which) {
    case Switch::displaysSymbol: return entity.symbol().value_or(QString());
    case Switch::displaysUnicodes: return entity.joinedUnicodes().value_or(QString());
    case Switch::displaysDecimals: return joined(entity.decimalsData(), QStringLiteral(" "));
    case Switch::displaysHTMLHexs: return joined(entity.htmlHexsData(), QString());
    case Switch::displaysHTMLDecimals: return joined(entity.htmlDecimalsData(), QString());
    case Switch::displaysHTMLNames: return joined(entity.htmlEntitiesData(), QStringLiteral(" "));
    case Switch::displaysSwifts: return joined(entity.swiftsData(), QString());
    case Switch::displaysUTF8Encodings: return joined(entity.utf8ValuesData(), QStringLiteral(" "));
    case Switch::displaysUTF16Encodings: return joined(entity.utf16ValuesData(), QStringLiteral(" "));
    case Switch::displaysUTF32Encodings: return joined(entity.utf32ValuesData(), QStringLiteral(" "));
    }
    return {};
}

MacInspectorSettingsView::MacInspectorSettingsView(SettingsEnvironment environment, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("inspectorSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 8);
    layout->setSpacing(0);
    // The entities are fetched once here and the samples are not rebuilt later; switching a form
    // changes just whether its sample is enabled.
    layout->addWidget(makePanel(exampleItems()));
    auto* footnote = new ostrel::MacSettingsListBottomFootnote(QStringLiteral("inspector_settings_footnote"), &ostrel::frameworkBundle(), {}, this);
    // The stretch factor of 1 gives the footnote the spare height, while the panel has no stretch
    // of its own.
    layout->addWidget(footnote, 1);
    // Must come after makePanel, since the refresh handlers look up the boxes and labels that
    // makeRow appends.
    followSwitches();
}

QList<EntityItem> MacInspectorSettingsView::exampleItems() const
{
    // The example entities from the catalogue, in the order named, whatever order the catalogue gives.
    QList<EntityItem> entities;
    // The favorites group serves here as a lookup by identifier: the list handed over is the two
    // example strings, not the user's own favorites.
    MacDetailFetch fetch;
    fetch.group = EntityGroup::favorites;
    fetch.favoriteItems = exampleEntities;
    auto& context = m_environment.model->storage().viewContext();
    for (const auto& row : context.fetch(fetch.request(context)).rows()) entities << EntityItem(row);
    // The sort key is the position in exampleEntities, so "U+0041" gets 0 and "U+1F600" gets 1. An
    // entity whose joined text is not in the list would get -1 and come first.
    std::sort(entities.begin(), entities.end(), [](const EntityItem& a, const EntityItem& b) {
        return exampleEntities.indexOf(a.joinedUnicodes().value_or(QString())) < exampleEntities.indexOf(b.joinedUnicodes().value_or(QString()));
    });
    return entities;
}

QWidget* MacInspectorSettingsView::makePanel(const QList<EntityItem>& entities)
{
    // A row per form below the titled top bar, the outline over all.
    m_panel = new ostrel::MacSettingsListBackground(5, this);
    // The overlays are not in the layout, so the panel's resize events are watched to size them.
    m_panel->installEventFilter(this);
    auto* rows = new QVBoxLayout(m_panel);
    // The first row starts below the top bar.
    rows->setContentsMargins(0, int(ostrel::MacSettingsListTopBarWrapper::barHeight), 0, 0);
    rows->setSpacing(0);
    // Each call appends one box and one sample to the member lists, so this order decides the
    // index under which toggle and exampleLabel find them. m_panel must already be set, because
    // makeRow uses it as parent.
    for (Switch which : DisplayedEntityValuesModel::allSwitches()) rows->addWidget(makeRow(which, entities));
    // Takes up any extra height, keeping the fixed-height rows together under the bar.
    rows->addStretch(1);
    // The order in this list is also the stacking order: eventFilter raises the bar first and the
    // outline after it, so the outline ends on top.
    m_overlays << new ostrel::MacSettingsListTopBarWrapper(ostrel::localized(QStringLiteral("inspector_forms_title")), nullptr, m_panel)
               << new ostrel::MacSettingsListStroke(5, m_panel);
    // The 30 is the row height fixed in makeRow, and the two must change together. Ten switches
    // need 300 pixels below the bar.
    m_panel->setMinimumHeight(int(ostrel::MacSettingsListTopBarWrapper::barHeight) + 30 * DisplayedEntityValuesModel::switchCount);
    return m_panel;
}

QWidget* MacInspectorSettingsView::makeRow(Switch which, const QList<EntityItem>& entities)
{
    // The form's toggle and its examples, dimmed while the form is off.
    DisplayedEntityValuesModel& values = *m_environment.displayedEntitiyValuesModel;
    // The number of boxes made so far is this row's index, 0 for the first and 9 for the last,
    // because the new box is appended further down.
    auto* background = new ostrel::MacSettingsListItemBackground(int(m_toggles.size()), false, m_panel);
    background->setFixedHeight(30);
    auto* row = new QHBoxLayout(background);
    row->setContentsMargins(11, 0, 11, 0);
    auto* box = new QCheckBox(label(which), background);
    // The object name is the enumerator's own name, such as "displaysSymbol", and the sample adds
    // ".example" to it. Renaming an enumerator therefore renames the widgets too.
    box->setObjectName(QString::fromLatin1(QMetaEnum::fromType<Switch>().valueToKey(int(which))));
    box->setAccessibleName(label(which));
    // Set before toggled is connected, so showing the initial value does not write it back to the
    // model.
    box->setChecked(values.value(which));
    row->addWidget(box);
    row->addStretch(1);
    // An entity without this form is left out rather than joined as an empty piece, so no stray
    // gap appears when just one of the two has it.
    QStringList forms;
    for (const EntityItem& entity : entities)
        if (const QString form = example(which, entity); !form.isEmpty()) forms << form;
    auto* sample = new QLabel(forms.join(QStringLiteral("   ")), background);
    sample->setObjectName(box->objectName() + QStringLiteral(".example"));
    // The samples include HTML entities and raw symbols; without this QLabel may take a text for
    // markup and render it instead of showing it literally.
    sample->setTextFormat(Qt::PlainText);
    sample->setEnabled(values.value(which));
    sample->setAccessibleName(ostrel::localized(QStringLiteral("example")) + QStringLiteral(": ") + sample->text());
    row->addWidget(sample);
    // Both lists grow together, one entry per row, so the same index reaches a box and its sample.
    m_toggles << box;
    m_examples << sample;
    // The box does not touch the sample itself; the sample is enabled or disabled when the model's
    // change signal arrives. The model is the context object, so the connection ends with it.
    connect(box, &QCheckBox::toggled, &values, [&values, which](bool on) { values.setValue(which, on); });
    return background;
}

void MacInspectorSettingsView::followSwitches()
{
    // Every switch follows its owner, whichever window changed it.
    DisplayedEntityValuesModel& values = *m_environment.displayedEntitiyValuesModel;
    for (Switch which : DisplayedEntityValuesModel::allSwitches()) {
        // Reads the current value from the model instead of the signal's argument, so one handler
        // shape fits all the signals. With this pane as context, the connections end when it is
        // destroyed.
        auto refresh = [this, &values, which] {
            QCheckBox* box = toggle(which);
            // Without the blocker, setChecked would emit toggled and send the value straight back
            // into setValue.
            const QSignalBlocker blocker(box);
            box->setChecked(values.value(which));
            exampleLabel(which)->setEnabled(values.value(which));
        };
        // The model has a separate signal for each form and none that carries the Switch, so every
        // enumerator needs its own connection. A form left out would still write its clicks but
        // would not follow changes made elsewhere.
        switch (which) {
        case Switch::displaysSymbol: connect(&values, &DisplayedEntityValuesModel::displaysSymbolChanged, this, refresh); break;
        case Switch::displaysUnicodes: connect(&values, &DisplayedEntityValuesModel::displaysUnicodesChanged, this, refresh); break;
        case Switch::displaysDecimals: connect(&values, &DisplayedEntityValuesModel::displaysDecimalsChanged, this, refresh); break;
        case Switch::displaysHTMLHexs: connect(&values, &DisplayedEntityValuesModel::displaysHTMLHexsChanged, this, refresh); break;
        case Switch::displaysHTMLDecimals: connect(&values, &DisplayedEntityValuesModel::displaysHTMLDecimalsChanged, this, refresh); break;
        case Switch::displaysHTMLNames: connect(&values, &DisplayedEntityValuesModel::displaysHTMLNamesChanged, this, refresh); break;
        case Switch::displaysSwifts: connect(&values, &DisplayedEntityValuesModel::displaysSwiftsChanged, this, refresh); break;
        case Switch::displaysUTF8Encodings: connect(&values, &DisplayedEntityValuesModel::displaysUTF8EncodingsChanged, this, refresh); break;
        case Switch::displaysUTF16Encodings: connect(&values, &DisplayedEntityValuesModel::displaysUTF16EncodingsChanged, this, refresh); break;
        case Switch::displaysUTF32Encodings: connect(&values, &DisplayedEntityValuesModel::displaysUTF32EncodingsChanged, this, refresh); break;
        }
    }
}

// Relies on rows being appended in enumerator order. QList::value gives a null pointer for an
// index outside the list, for instance before the rows exist.
QCheckBox* MacInspectorSettingsView::toggle(Switch which) const { return m_toggles.value(int(which)); }

QLabel* MacInspectorSettingsView::exampleLabel(Switch which) const { return m_examples.value(int(which)); }

bool MacInspectorSettingsView::eventFilter(QObject* watched, QEvent* event)
{
    // The bar and the outline lie over the whole panel.
    if (watched == m_panel && event->type() == QEvent::Resize)
        for (QWidget* overlay : m_overlays) {
            // The rectangle is in the panel's own coordinates, which suits the overlays because
            // they are its children.
            overlay->setGeometry(m_panel->rect());
            overlay->raise();
        }
    // The resize is observed and not consumed: the base class returns false, so the panel still
    // handles the event itself.
    return QWidget::eventFilter(watched, event);
}

} // namespace glyphary
