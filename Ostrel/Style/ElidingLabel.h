#pragma once
// A one-line plain-text label that ends in "…" when its text is wider than the
// label, instead of being cut off. text() stays the whole text, so the accessible
// name and every reader of the label see all of it.
#include <QLabel>

namespace ostrel {

class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    // The text as drawn at the label's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ostrel
