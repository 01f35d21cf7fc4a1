/*
 * Builds one display's settings row and keeps it in step with the model. The constructor picks one
 * of two forms: with a setting in the model it creates the controls, connects them and fills them;
 * without one it makes a single label and connects nothing. A user's choice goes to updateConfig()
 * under the display's identifier, and the controls are redrawn when the model announces a change.
 * refresh() is the one place that copies model values into the controls, and it also runs when an
 * update is refused.
 */
#include "Ostrel/Screens/ScreenDeviceConfigCell.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Screens/ScreenDevicesHelperModel.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/ContentBox.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ostrel {
namespace {
QFont mediumBody(const QFont& base)
{
    QFont font = base;
    font.setWeight(QFont::Medium);
    return font;
}

// A picker above its small caption.
QWidget* section(QComboBox* picker, const QString& caption, QWidget* parent)
{
    // The picker arrives with the cell as its parent; adding it to this column moves it under the
    // box, which then owns it.
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(picker, 0, Qt::AlignHCenter);
    auto* label = new QLabel(caption, box);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(10);
    label->setFont(font);
    QPalette palette = label->palette();
    // The colour is resolved once, while the row is built, and stays in the label's palette;
    // refresh() does not renew it.
    palette.setColor(QPalette::WindowText, colors::labelTextSecondary().resolve(parent));
    label->setPalette(palette);
    column->addWidget(label, 0, Qt::AlignHCenter);
    return box;
}
} // namespace

ScreenDeviceConfigCell::ScreenDeviceConfigCell(ScreenDevicesHelperModel* model, ScreenDevice screenDevice, QWidget* parent)
    : QWidget(parent), m_model(model), m_device(std::move(screenDevice))
{
    setObjectName(QStringLiteral("screenDeviceConfigCell"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(15, 14, 15, 14);
    // In this form m_check stays null, and ScreenDeviceConfigList reads that as a row without a
    // setting. Nothing is connected, so the row cannot grow controls later; the list replaces it
    // once the display gains a setting.
    if (!m_model || !m_model->configIndex(m_device)) {
        m_plainName = new QLabel(m_device.uiName, this);
        m_plainName->setTextFormat(Qt::PlainText);
        m_plainName->setFont(mediumBody(font()));
        row->addWidget(m_plainName);
        row->addStretch();
        return;
    }
    // The switch and the display's name, then its position and spacing menus.
    addSwitchAndName(row);
    row->addWidget(buildPlacementSection());
    row->addWidget(buildDistanceSection());
    connectControls();
    refresh();
}

void ScreenDeviceConfigCell::addSwitchAndName(QHBoxLayout* row)
{
    m_check = new QCheckBox(this);
    m_check->setAccessibleName(localized(QStringLiteral("show_content_on_display")).arg(m_device.uiName));
    row->addWidget(m_check);
    m_name = new QPushButton(m_device.uiName, this);
    m_name->setFlat(true);
    m_name->setFont(mediumBody(font()));
    m_name->setFixedWidth(110);
    m_name->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; padding: 0; }"));
    // refresh() casts the button's graphics effect to this type without a check, so another kind
    // of effect here needs a change there too.
    m_name->setGraphicsEffect(new QGraphicsOpacityEffect(m_name));
    // The name button switches the content as the check box does; the check box has the keyboard.
    m_name->setFocusPolicy(Qt::NoFocus);
    m_name->setAccessibleName(m_device.uiName);
    row->addWidget(m_name);
    row->addSpacing(5);
    row->addStretch();
}

QWidget* ScreenDeviceConfigCell::buildPlacementSection()
{
    m_placement = new QComboBox(this);
    // Screen readers read a menu by its choice; the description says what it chooses.
    m_placement->setAccessibleName(m_device.uiName + QStringLiteral(": ") + localized(QStringLiteral("position")));
    m_placement->setAccessibleDescription(m_placement->accessibleName());
    // The raw value travels with each item as its data. The handler and refresh() find a placement
    // by that value, not by its row, so the order of the menu can change freely.
    for (const auto placement : ScreenDeviceConfig::allPlacements())
        m_placement->addItem(SymbolIcons::icon(ScreenDeviceConfig::systemImage(placement)), ScreenDeviceConfig::localizedName(placement),
            ScreenDeviceConfig::rawValue(placement));
    return section(m_placement, localized(QStringLiteral("position")), this);
}

QWidget* ScreenDeviceConfigCell::buildDistanceSection()
{
    m_distance = new QComboBox(this);
    m_distance->setAccessibleName(m_device.uiName + QStringLiteral(": ") + localized(QStringLiteral("spacing")));
    m_distance->setAccessibleDescription(m_distance->accessibleName());
    const auto distances = ScreenDeviceConfig::allEdgeDistances();
    for (qsizetype i = 0; i < distances.size(); ++i) {
        m_distance->addItem(ScreenDeviceConfig::localizedName(distances.at(i)), double(ScreenDeviceConfig::rawValue(distances.at(i))));
        // The separator takes up an index of its own: the first distance is at 0, the separator at
        // 1 and the second distance at 2. Menu indexes therefore don't match positions in the list
        // of distances, and the item data has to be used.
        if (i == 0) m_distance->insertSeparator(1);
    }
    return section(m_distance, localized(QStringLiteral("spacing")), this);
}

void ScreenDeviceConfigCell::connectControls()
{
    // clicked comes from the user's action and not from setChecked(), so refresh() cannot set off
    // another toggle.
    connect(m_check, &QCheckBox::clicked, this, &ScreenDeviceConfigCell::toggle);
    connect(m_name, &QPushButton::clicked, this, &ScreenDeviceConfigCell::toggle);
    // activated is sent for a choice made by the user, not for setCurrentIndex(), so filling the
    // menu does not write back to the model.
    connect(m_placement, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const auto placement = ScreenDeviceConfig::placementFromRawValue(m_placement->itemData(index).toLongLong());
        if (!placement || !m_model) return;
        // The menu already shows the new choice at this point. If the model refuses it, refresh()
        // puts the stored one back. The change captures a local by reference, so it has to run
        // before updateConfig() returns.
        if (!m_model->updateConfig(m_device.screenIdentifier, [&](ScreenDeviceConfig& c) { c.placement = *placement; })) refresh();
    });
    connect(m_distance, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const auto distance = ScreenDeviceConfig::edgeDistanceFromRawValue(m_distance->itemData(index).toDouble());
        if (!distance || !m_model) return;
        if (!m_model->updateConfig(m_device.screenIdentifier, [&](ScreenDeviceConfig& c) { c.edgeDistance = *distance; })) refresh();
    });
    connect(m_model, &ScreenDevicesHelperModel::screenDeviceConfigsChanged, this, &ScreenDeviceConfigCell::refresh);
}

// Flips the value held by the model instead of copying the check box, since a click on the name
// leaves the check box as it was. After a successful update nothing is redrawn here; the model's
// change signal does that through refresh().
void ScreenDeviceConfigCell::toggle()
{
    // The setting may be gone by now; the controls then show what the model holds.
    if (!m_model || !m_model->updateConfig(m_device.screenIdentifier, [](ScreenDeviceConfig& c) { c.displaysContents = !c.displaysContents; }))
        refresh();
}

void ScreenDeviceConfigCell::refresh()
{
    if (!m_check || !m_model) return;
    const auto config = m_model->config(m_device);
    // Without a setting there is nothing to show, so the controls keep their last state. The list
    // compares the presence of a setting with the row's form and makes a plain row instead.
    if (!config) return;
    // Keeps the programmatic changes below from sending signals such as toggled or
    // currentIndexChanged to listeners outside this class.
    const QSignalBlocker a(m_check), b(m_placement), c(m_distance);
    m_check->setChecked(config->displaysContents);
    static_cast<QGraphicsOpacityEffect*>(m_name->graphicsEffect())->setOpacity(config->displaysContents ? 1.0 : 0.7);
    // findData() gives -1 for a value that is not in the menu, and the menu then shows no choice.
    m_placement->setCurrentIndex(m_placement->findData(ScreenDeviceConfig::rawValue(config->placement)));
    m_distance->setCurrentIndex(m_distance->findData(double(ScreenDeviceConfig::rawValue(config->edgeDistance))));
    m_placement->setEnabled(config->displaysContents);
    m_distance->setEnabled(config->displaysContents);
}

void ScreenDeviceConfigCell::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = resolveEnvironment(this);
    QPainter painter(this);
    const QRectF r = QRectF(rect());
    const ContentBox::Look idle = ContentBox::look(BackgroundLevelColor::tertiary, std::nullopt, false, false, env);
    const ContentBox::Look hovered = ContentBox::look(BackgroundLevelColor::tertiary, std::nullopt, false, true, env);
    ContentBox::paint(painter, r, 7, idle, hovered, 0.0, env);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor stroke = env.isLight() ? QColor(0, 0, 0) : QColor(255, 255, 255);
    stroke.setAlphaF(0.02);
    painter.setPen(QPen(stroke, 1));
    painter.setBrush(Qt::NoBrush);
    // Moving in by half a pixel puts the one-pixel line on whole pixels: in a row 300 wide it runs
    // from 0.5 to 299.5 and fills the first and last columns instead of being cut at the edge.
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace ostrel
