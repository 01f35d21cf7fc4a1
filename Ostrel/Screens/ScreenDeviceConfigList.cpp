/*
 * Keeps a scrolling column of display rows matched to the model. Both model signals, for displays
 * and for settings, lead to syncRows(), which reuses the rows that still fit, creates the others
 * and drops the rest. The constructor calls it once after the column exists, since it inserts into
 * that column.
 */
#include "Ostrel/Screens/ScreenDeviceConfigList.h"

#include "Ostrel/Screens/ScreenDeviceConfigCell.h"
#include "Ostrel/Screens/ScreenDevicesHelperModel.h"

#include <QVBoxLayout>

namespace ostrel {

ScreenDeviceConfigList::ScreenDeviceConfigList(ScreenDevicesHelperModel* model, QWidget* parent) : QScrollArea(parent), m_model(model)
{
    setObjectName(QStringLiteral("screenDeviceConfigList"));
    setFixedHeight(fixedHeight);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("screenDeviceConfigListContent"));
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(10);
    m_column->setContentsMargins(21, 21, 21, 42);
    m_column->addStretch();
    setWidget(content);
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    if (model) {
        connect(model, &ScreenDevicesHelperModel::screenDevicesChanged, this, &ScreenDeviceConfigList::syncRows);
        connect(model, &ScreenDevicesHelperModel::screenDeviceConfigsChanged, this, &ScreenDeviceConfigList::syncRows);
    }
    syncRows();
}

void ScreenDeviceConfigList::syncRows()
{
    const QList<ScreenDevice> devices = m_model ? m_model->screenDevices() : QList<ScreenDevice>();
    QList<ScreenDeviceConfigCell*> next;
    for (const auto& device : devices) {
        // A row is kept while its display is attached with the same name and
        // the same presence of a setting; otherwise it is made anew.
        auto found = std::find_if(m_cells.begin(), m_cells.end(), [&](ScreenDeviceConfigCell* c) {
            // Calling the model here needs no null check, as the loop has devices to visit only
            // when the model exists.
            return c->screenDevice().screenIdentifier == device.screenIdentifier && c->screenDevice().uiName == device.uiName
                && (c->checkBox() != nullptr) == m_model->configIndex(device).has_value();
        });
        if (found != m_cells.end()) {
            next.append(*found);
            // A reused row leaves m_cells, so no second device can claim it and what remains after
            // the loop is the rows to drop.
            m_cells.erase(found);
        } else {
            next.append(new ScreenDeviceConfigCell(m_model, device, widget()));
        }
    }
    // Deletion waits for the event loop because a click inside a row can change the model and lead
    // back here while that row's handler is still running.
    for (auto* gone : m_cells) gone->deleteLater();
    m_cells = next;
    for (int i = 0; i < m_cells.size(); ++i) {
        // Inserting at the row's own index restores the model's order and keeps the stretch below
        // the rows.
        m_column->removeWidget(m_cells.at(i));
        m_column->insertWidget(i, m_cells.at(i));
    }
}

} // namespace ostrel
