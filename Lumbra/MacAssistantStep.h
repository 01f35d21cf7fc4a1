#pragma once
// What the assistant's pages share: the Lumbra object they move on, the rule
// that advances (finish when there is no next step, else the next step), the
// accent-filled primary button with its nudging halo, and the texts and
// shadows the pages set. A page is made afresh each time it is shown.
#include <QWidget>

class QLabel;
class QPushButton;

namespace lumbra {

class Lumbra;
class MacButtonNudgingBackgroundView;

class MacAssistantStep : public QWidget {
    Q_OBJECT
public:
    explicit MacAssistantStep(Lumbra& lumbra, QWidget* parent = nullptr);

    Lumbra& lumbra() const { return m_lumbra; }
    // Closes the assistant when there is no next step, else moves to it.
    void advance() { advance(m_lumbra); }
    static void advance(Lumbra& lumbra);

    QPushButton* primaryButton() const { return m_primary; }
    MacButtonNudgingBackgroundView* halo() const { return m_halo; }

protected:
    // The primary button (medium weight, accent fill) with its halo behind it.
    QPushButton* makePrimaryButton(const QString& key, QWidget* parent);
    static QLabel* makeLabel(const QString& text, QWidget* parent, const QString& objectName);
    void changeEvent(QEvent* event) override;
    virtual void appearanceChanged() {}

private:
    Lumbra& m_lumbra;
    QPushButton* m_primary = nullptr;
    MacButtonNudgingBackgroundView* m_halo = nullptr;
};

} // namespace lumbra
