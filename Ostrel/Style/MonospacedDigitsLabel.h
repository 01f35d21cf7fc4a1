#pragma once
// A one-line text label whose digits keep one width: a counter or a changing
// value drawn in it never shifts. It paints its text with drawMonospacedDigits
// in its own font and WindowText colour (so AppStyle::textStyle and
// TextColorBinding style it as they style a QLabel), placed by its alignment.
#include <QWidget>

namespace ostrel {

class MonospacedDigitsLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit MonospacedDigitsLabel(const QString& text = QString(), QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // The drawn width of the text in the label's font.
    double textWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace ostrel
