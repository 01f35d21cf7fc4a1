#pragma once
// The terms-of-use page: the animated document icon, an explanation, the
// terms in a scrolling box, and a one-line footnote. Accept is enabled 0.25 s
// after the page shows; it records the consent and moves on. Where a previous
// step exists, "decline" withdraws the consent and asks, in a window-modal
// alert, whether to stay ("ok") or quit ("quit_app", which writes the
// decision before the process ends).
#include "Lumbra/MacAssistantConsentStep.h"

class QTextBrowser;

namespace lumbra {

class MacAssistantTermsStepView : public MacAssistantConsentStep {
    Q_OBJECT
public:
    static constexpr int acceptDelayMs = 250;

    explicit MacAssistantTermsStepView(Lumbra& lumbra, QWidget* parent = nullptr);

    QPushButton* declineButton() const { return m_decline; }
    QTextBrowser* termsBox() const { return m_terms; }
    QLabel* footnote() const { return m_footnote; }

    void accept();
    void decline();

protected:
    QWidget* makeAnimatedIcon(QWidget* parent) override;
    QString staticIconName() const override { return QStringLiteral("doc.text"); }
    int iconBottomPadding() const override { return 16; }
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* m_decline = nullptr;
    QTextBrowser* m_terms = nullptr;
    QLabel* m_footnote = nullptr;
    QString m_footnoteText;
    bool m_scheduled = false;
};

} // namespace lumbra
