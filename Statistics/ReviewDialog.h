#pragma once
// A small dialog that asks whether the user would like to rate Glyphary;
// accepting calls the given action (which opens the rating page).
#include <QDialog>
#include <functional>

class QPushButton;

namespace tamsel {

class ReviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReviewDialog(std::function<void()> onRate, QWidget* parent = nullptr);

    QPushButton* rateButton() const { return m_rate; }
    QPushButton* notNowButton() const { return m_notNow; }

private:
    std::function<void()> m_onRate;
    QPushButton* m_rate = nullptr;
    QPushButton* m_notNow = nullptr;
};

} // namespace tamsel
