#pragma once
// The analytics page: the animated handshake, an explanation and a footnote.
// Accept records the consent and finishes or moves on; "decline" withdraws it,
// asks for confirmation in a window-modal alert (first button declines, second
// accepts) and then moves on too; "back" returns where a previous step exists.
#include "Lumbra/MacAssistantConsentStep.h"

namespace lumbra {

class MacAssistantPrivacyStepView : public MacAssistantConsentStep {
    Q_OBJECT
public:
    explicit MacAssistantPrivacyStepView(Lumbra& lumbra, QWidget* parent = nullptr);

    QPushButton* declineButton() const { return m_decline; }
    QPushButton* backButton() const { return m_back; }

    void accept();
    void decline();

protected:
    QWidget* makeAnimatedIcon(QWidget* parent) override;
    QString staticIconName() const override { return QStringLiteral("privacyHandshake"); }
    int iconBottomPadding() const override { return 22; }

private:
    QPushButton* m_decline = nullptr;
    QPushButton* m_back = nullptr;
};

} // namespace lumbra
