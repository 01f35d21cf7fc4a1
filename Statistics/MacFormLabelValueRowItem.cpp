/*
 * Builds one row from two labels in a horizontal layout and keeps the value and its colour as
 * members, so the getters return what was last set. The constructor sends the initial value and
 * colour through the same setters that later change them.
 */
#include "Statistics/MacFormLabelValueRowItem.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tamsel {

MacFormLabelValueRowItem::MacFormLabelValueRowItem(const QString& label, const QString& value, const QColor& valueColor, QWidget* parent)
    : QWidget(parent), m_label(label), m_valueText(new QLabel(this))
{
    // The object name equals the label, which lets findChild locate a row by its label.
    setObjectName(label);
    const bool dark = palette().color(QPalette::Window).lightness() < 128;

    auto* labelText = new QLabel(label, this);
    // Plain text keeps markup characters in a label or value from being read as rich text.
    labelText->setTextFormat(Qt::PlainText);
    m_valueText->setTextFormat(Qt::PlainText);
    QFont font = m_valueText->font();
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    font.setWeight(dark ? QFont::DemiBold : QFont::Medium);
    m_valueText->setFont(font);
    setValue(value);
    setValueColor(valueColor);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(0);
    layout->addWidget(labelText, 0, Qt::AlignVCenter);
    layout->addSpacing(8);
    layout->addStretch(1);
    layout->addWidget(m_valueText, 0, Qt::AlignVCenter);
}

void MacFormLabelValueRowItem::setValue(const QString& value)
{
    m_value = value;
    m_valueText->setText(value);
}

void MacFormLabelValueRowItem::setValueColor(const QColor& color)
{
    m_valueColor = color;
    QPalette colours = m_valueText->palette();
    colours.setColor(QPalette::WindowText, color);
    m_valueText->setPalette(colours);
}

} // namespace tamsel
