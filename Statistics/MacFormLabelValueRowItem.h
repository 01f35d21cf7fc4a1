#pragma once
// One line of the usage context form: a label, a flexible gap of at least 8
// points and a coloured value, medium weight in light mode and semibold in dark.
// The value and its colour change in place.
#include <QColor>
#include <QWidget>

class QLabel;

namespace tamsel {

class MacFormLabelValueRowItem : public QWidget {
    Q_OBJECT
public:
    MacFormLabelValueRowItem(const QString& label, const QString& value, const QColor& valueColor, QWidget* parent = nullptr);

    QString label() const { return m_label; }
    QString value() const { return m_value; }
    QColor valueColor() const { return m_valueColor; }
    void setValue(const QString& value);
    void setValueColor(const QColor& color);

private:
    QString m_label;
    QString m_value;
    QColor m_valueColor;
    QLabel* m_valueText;
};

} // namespace tamsel
