/*
 * Lays a title and optional trailing controls into a child bar and keeps that bar at the top of a
 * larger overlay. barRect() is the shared measure: resizeEvent() applies it to the child bar and
 * to the mask, and paintEvent() to the painted background. Fonts and colours come from look(),
 * which the constructor reads once for the title and paintEvent() reads again for the divider.
 */
#include "Ostrel/Panels/MacSettingsListTopBarWrapper.h"
#include "Ostrel/Style/AppColors.h"

#include "Ostrel/Panels/MacSettingsListBarTitle.h"
#include "Ostrel/Panels/MacSettingsListHeaderFooterBackground.h"

#include <QHBoxLayout>
#include <QPainter>

namespace ostrel {

MacSettingsListTopBarWrapper::MacSettingsListTopBarWrapper(const QString& localizedTitle, QWidget* trailingTopBarContents, QWidget* parent)
    : QWidget(parent), m_bar(new QWidget(this)), m_trailing(trailingTopBarContents), m_watcher(new EnvironmentWatcher(this))
{
    const Look l = look({});
    m_title = new MacSettingsListBarTitle(localizedTitle, l.titleFont, l.kerning, l.titleColor, m_bar);
    m_title->setObjectName(QStringLiteral("topBarTitle"));
    auto* row = new QHBoxLayout(m_bar);
    row->setContentsMargins(int(horizontalPadding), 0, int(horizontalPadding), 0);
    row->setSpacing(0);
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addStretch(1);
    // Adding this inner layout to the row makes the controls children of m_bar; with null, only
    // the title and the stretch are laid out.
    if (m_trailing) {
        auto* trailing = new QHBoxLayout;
        trailing->setContentsMargins(0, 0, 0, 0);
        trailing->setSpacing(0);
        trailing->addWidget(m_trailing);
        row->addLayout(trailing);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

MacSettingsListTopBarWrapper::Look MacSettingsListTopBarWrapper::look(const ViewEnvironment&)
{
    return {FontSpec::textStyle(TextStyle::caption2), 0.1, colors::tertiaryReadingText(), Color::system(SystemColor::separator)};
}

QRect MacSettingsListTopBarWrapper::barRect() const { return {0, 0, width(), int(barHeight)}; }

void MacSettingsListTopBarWrapper::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_bar->setGeometry(barRect());
    // Only the bar is drawn and takes the pointer: the rows behind show through elsewhere.
    setMask(QRegion(barRect()));
}

void MacSettingsListTopBarWrapper::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = m_watcher->environment();
    QPainter painter(this);
    // The full rectangle goes in beside the bar's because the radius belongs to the panel's
    // corners, not to the strip.
    MacSettingsListHeaderFooterBackground::paintBar(painter, QRectF(rect()), cornerRadius, QRectF(barRect()), Qt::BottomEdge,
        look(env).dividerColor, env);
}

} // namespace ostrel
