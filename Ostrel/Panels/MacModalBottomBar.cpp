/*
 * Places a host widget in a row of fixed height and enlarges the buttons found in it at
 * construction. The look and the painting come from MacModalTitleBar, fed with this bar's watched
 * environment. The bar itself supplies only the rectangles for the divider and the material.
 */
#include "Ostrel/Panels/MacModalBottomBar.h"

#include "Ostrel/Panels/MacModalTitleBar.h"
#include "Ostrel/Style/FontSpec.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

namespace ostrel {

MacModalBottomBar::MacModalBottomBar(QWidget* bottomBarContents, QWidget* parent)
    : QWidget(parent), m_contents(bottomBarContents), m_watcher(new EnvironmentWatcher(this))
{
    setObjectName(QStringLiteral("modalBottomBar"));
    // The extra pixel is the divider, 53 in all; the row's top margin of 1 keeps the contents
    // below it.
    setFixedHeight(barHeight + 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Starts from the overrides already set, so only the control size changes.
    EnvironmentOverrides overrides = environmentOverrides(this);
    overrides.controlSize = ControlSize::large;
    setEnvironmentOverrides(this, overrides);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 1, 12, 0);
    row->setSpacing(8);
    if (m_contents) {
        row->addWidget(m_contents);
        const QFont large = FontSpec::textStyle(TextStyle::body).font();
        const auto buttons = m_contents->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            button->setMinimumHeight(largeButtonHeight);
            button->setFont(large);
        }
        // findChildren looks at descendants only, so contents that are themselves a button need
        // this step.
        if (auto* button = qobject_cast<QAbstractButton*>(m_contents)) button->setMinimumHeight(largeButtonHeight);
    }
}

VisualEffectView::Look MacModalBottomBar::look() const { return MacModalTitleBar::barLook(m_watcher->environment()); }

void MacModalBottomBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    MacModalTitleBar::paintBar(painter, QRectF(0, 1, width(), barHeight), QRectF(0, 0, width(), 1), m_watcher->environment());
}

} // namespace ostrel
