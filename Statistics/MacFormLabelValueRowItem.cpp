#include "Statistics/MacFormLabelValueRowItem.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tamsel {

MacFormLabelValueRowItem::MacFormLabelValueRowItem(const QString& label, const QString& value, const QColor& valueColor, QWidget* parent)
    : QWidget(parent), m_label(label), m_value(value), m_valueColor(valueColor)
{
    setObjectName(label);
    const bool dark = palette().color(QPalette::Window).lightness() < 128;

    auto* labelText = new QLabel(label, this);
    labelText->setTextFormat(Qt::PlainText);
    auto* valueText = new QLabel(value, this);
    valueText->setTextFormat(Qt::PlainText);
    QFont font = valueText->font();
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    font.setWeight(dark ? QFont::DemiBold : QFont::Medium);
    valueText->setFont(font);
    QPalette colours = valueText->palette();
    colours.setColor(QPalette::WindowText, valueColor);
    valueText->setPalette(colours);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(0);
    layout->addWidget(labelText, 0, Qt::AlignVCenter);
    layout->addSpacing(8);
    layout->addStretch(1);
    layout->addWidget(valueText, 0, Qt::AlignVCenter);
}

} // namespace tamsel
