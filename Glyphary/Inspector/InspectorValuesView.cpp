/*
 * Lays out one row widget per kind of copy row and refills those widgets whenever the entity, a
 * display switch or the appearance changes. The constructor creates the rows hidden and wires the
 * triggers; setItem stores the entity and all paths end in refresh, which asks the row model what
 * to show. Buttons are made on demand and then reused, each carrying its current copy text in a
 * property that the click handler reads.
 */
#include "Glyphary/Inspector/InspectorValuesView.h"

#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Inspector/CopyInspectorValue.h"
#include "Glyphary/Inspector/InspectorButtonStyle.h"
#include "Ostrel/Style/StyledButton.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>

namespace glyphary {
namespace {

// One style object is shared by all the value buttons; it is const, so no button can change it for
// the others.
const std::shared_ptr<const InspectorButtonStyle>& buttonStyle()
{
    static const auto style = std::make_shared<const InspectorButtonStyle>();
    return style;
}

} // namespace

InspectorValuesView::InspectorValuesView(Model& model, tamsel::Tamsel* tamsel, DisplayedEntityValuesModel& switches, QWidget* parent)
    : QWidget(parent), m_model(model), m_tamsel(tamsel), m_switches(switches)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(6);
    for (int i = 0; i < InspectorCopyRow::kindCount; ++i) {
        // The row's index is its Kind, and refresh relies on the same mapping.
        RowWidgets& r = m_rows[std::size_t(i)];
        r.row = new QWidget(this);
        r.row->setObjectName(InspectorCopyRow::typeName(InspectorCopyRow::Kind(i)));
        auto* h = new QHBoxLayout(r.row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        r.label = new QLabel(r.row);
        r.label->setObjectName(QStringLiteral("label"));
        r.label->setTextFormat(Qt::PlainText);
        r.label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        r.spacer = new QWidget(r.row);
        r.spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        r.buttons = new QVBoxLayout;
        r.buttons->setSpacing(4);
        r.buttons->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->addWidget(r.label, 0, Qt::AlignVCenter);
        h->addWidget(r.spacer);
        h->addLayout(r.buttons);
        // Hidden until refresh finds a value; a hidden row takes no room in the layout.
        r.row->hide();
        layout->addWidget(r.row);
    }
    // Every display switch re-reads the rows.
    const QMetaObject* meta = m_switches.metaObject();
    // Looked up by its signature at run time, so refresh() has to stay a slot under this exact
    // name: otherwise the index is -1 and the connections below fail without a compile error.
    const QMetaMethod refreshSlot = metaObject()->method(metaObject()->indexOfSlot("refresh()"));
    // Starting at propertyOffset skips inherited properties such as objectName. A new switch is
    // picked up here by itself as long as its property has a notify signal.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal()) connect(&m_switches, property.notifySignal(), this, refreshSlot);
    }
    // The labels' tone depends on the scheme: an appearance switch re-reads them too.
    new ostrel::EnvironmentWatcher(this, [this] { refresh(); });
}

// Adds buttons until index exists and then returns that one; asking for index 2 in an empty row
// makes three. The layout must hold nothing but these buttons, because the cast below and refresh
// both take items by position.
ostrel::StyledButton* InspectorValuesView::button(RowWidgets& row, int index)
{
    while (row.buttons->count() <= index) {
        auto* b = new ostrel::StyledButton(buttonStyle(), QString(), row.row);
        b->setObjectName(QStringLiteral("valueButton"));
        b->setFocusPolicy(Qt::TabFocus);
        // A long value is elided to the column's width instead of widening it.
        b->setMinimumWidth(1);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Reads the property at the click and not at creation, so a reused button copies the value
        // it shows now.
        connect(b, &QAbstractButton::clicked, this, [this, b] {
            if (m_item) copyInspectorValue(b->property(copiedTextProperty).toString(), m_model, m_tamsel, *m_item);
        });
        row.buttons->addWidget(b, 0, Qt::AlignRight);
    }
    return static_cast<ostrel::StyledButton*>(row.buttons->itemAt(index)->widget());
}

void InspectorValuesView::setItem(const std::optional<EntityItem>& item)
{
    m_item = item;
    refresh();
}

void InspectorValuesView::refresh()
{
    const bool dark = !ostrel::resolveEnvironment(this).isLight();
    for (int i = 0; i < InspectorCopyRow::kindCount; ++i) {
        const auto kind = InspectorCopyRow::Kind(i);
        RowWidgets& r = m_rows[std::size_t(i)];
        const std::optional<InspectorCopyRow> row =
            m_item && InspectorCopyRow::isShown(kind, m_switches) ? InspectorCopyRow::make(kind, *m_item) : std::nullopt;
        // The widgets keep their old contents while hidden and are refilled before the row is
        // shown again.
        if (!row) {
            r.row->hide();
            continue;
        }
        r.label->setText(row->label);
        QPalette labelPalette = r.label->palette();
        // The label's secondary colour is resolved here for the current scheme, with its own
        // opacity for dark and light, so it has to be set again on each refresh.
        labelPalette.setColor(QPalette::WindowText, ostrel::Color::system(ostrel::SystemColor::secondary).opacity(dark ? 0.64 : 0.82).resolve(this));
        r.label->setPalette(labelPalette);
        r.spacer->setMinimumWidth(row->spacing);
        // Hides surplus buttons left from an earlier entity: after a row with three values, a row
        // with one keeps button 0 and hides 1 and 2.
        for (int b = 0; b < r.buttons->count(); ++b) r.buttons->itemAt(b)->widget()->setVisible(b < row->buttons.size());
        for (int b = 0; b < row->buttons.size(); ++b) {
            ostrel::StyledButton* button = this->button(r, b);
            const InspectorCopyButton& value = row->buttons[b];
            button->setText(value.shown);
            // Has to follow setText, which derives a shortcut from an "&" in the text.
            button->setShortcut(QKeySequence()); // "&" in a value is text, never a mnemonic
            button->setToolTip(value.tooltip);
            button->setAccessibleLabel(row->label);
            button->setProperty(copiedTextProperty, value.copied);
            button->setSystemImageName(row->systemImageName);
            // The flag tells the style to measure and draw with this font. It need not be cleared,
            // since a button stays in its row and this row's kind is fixed.
            if (kind == InspectorCopyRow::Kind::symbol) {
                QFont glyph = m_item->font(13);
                glyph.setWeight(dark ? QFont::Light : QFont::Normal);
                button->setFont(glyph);
                button->setProperty(InspectorButtonStyle::ownFontProperty, true);
            }
            button->setVisible(true);
            // The size hint depends on the own-font property as well, which the layout does not
            // watch, so it is told to measure again.
            button->updateGeometry();
        }
        r.row->show();
    }
}

} // namespace glyphary
