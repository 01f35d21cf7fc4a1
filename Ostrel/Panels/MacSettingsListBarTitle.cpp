/*
 * Draws a single line of text, shortened to the widget's current width. One font, with the kerning
 * already applied, is used to measure, elide and draw, so the three agree. The colour is resolved
 * at each paint.
 */
#include "Ostrel/Panels/MacSettingsListBarTitle.h"

#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/TextDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace ostrel {

MacSettingsListBarTitle::MacSettingsListBarTitle(const QString& text, const FontSpec& font, double kerning, const Color& color, QWidget* parent)
    : QWidget(parent), m_text(text), m_font(kernedFont(font, kerning)), m_color(color), m_watcher(new EnvironmentWatcher(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
    // Assistive tools get the full text even while the drawn one is cut.
    setAccessibleName(text);
}

QString MacSettingsListBarTitle::shownText() const { return elidedLine(m_font, m_text, width()); }

QSize MacSettingsListBarTitle::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    // Rounded up, since a width of 80.2 cut to 80 would elide a title that should fit.
    return {int(std::ceil(metrics.horizontalAdvance(m_text))), int(std::ceil(metrics.height()))};
}

// Zero width lets a layout squeeze the title below its full length, which is when eliding starts;
// the height is not given up.
QSize MacSettingsListBarTitle::minimumSizeHint() const { return {0, sizeHint().height()}; }

void MacSettingsListBarTitle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_color.resolve(m_watcher->environment()));
    painter.drawText(rect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

} // namespace ostrel
