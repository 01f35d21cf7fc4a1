/*
 * Fills the consent frame with the analytics page and records the user's answer in the Lumbra
 * object. The constructor makes the bar's buttons, passes them to build(), and only then connects
 * the primary button and adds texts, since both the button and the column come from build(). Both
 * answers end in advance(), though declining gets there only through the alert's callback.
 */
#include "Lumbra/MacAssistantPrivacyStepView.h"

#include "Lumbra/ImageSequence.h"
#include "Lumbra/Lumbra.h"
#include "Lumbra/LumbraStyle.h"
#include "Lumbra/MacAssistantBottomBarView.h"
#include "Lumbra/Module.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumbra {

MacAssistantPrivacyStepView::MacAssistantPrivacyStepView(Lumbra& lumbra, QWidget* parent) : MacAssistantConsentStep(lumbra, true, parent)
{
    setObjectName(QStringLiteral("privacyStep"));
    // Dimmed to 0.8 in its colour, so the dimming never takes the text below legible contrast.
    m_decline = MacAssistantBottomBarView::plainButton(localized(QStringLiteral("decline")), this, 0.8);
    m_decline->setObjectName(QStringLiteral("decline"));
    connect(m_decline, &QPushButton::clicked, this, &MacAssistantPrivacyStepView::decline);
    // Without a previous step m_back stays null, which build() takes as no optional button.
    if (lumbra.previousStepIndex()) {
        m_back = MacAssistantBottomBarView::plainButton(localized(QStringLiteral("back")), this);
        m_back->setObjectName(QStringLiteral("back"));
        // The constructor's parameter hides the accessor of the same name, so this-> is needed to
        // reach it.
        connect(m_back, &QPushButton::clicked, this, [this] { this->lumbra().previousStep(); });
    }
    build(QStringLiteral("privacy"), m_decline, m_back);
    connect(primaryButton(), &QPushButton::clicked, this, &MacAssistantPrivacyStepView::accept);

    const double base = LumbraStyle::systemFontSize();
    auto* explanation = makeLabel(localized(QStringLiteral("privacy_explanation")), columnWidget(), QStringLiteral("privacyExplanation"));
    explanation->setWordWrap(true);
    explanation->setFont(LumbraStyle::font(LumbraStyle::TextStyle::body, QFont::Medium));
    explanation->setFixedWidth(320);
    // Truncated to whole pixels: a base size of 13 gives int(3.9) = 3.
    explanation->setContentsMargins(0, 0, 0, int(base * 0.3));
    column()->addWidget(explanation, 0, Qt::AlignHCenter);
    column()->addSpacing(20);

    auto* footnote = makeLabel(localized(QStringLiteral("privacy_footnote")), columnWidget(), QStringLiteral("privacyFootnote"));
    footnote->setWordWrap(true);
    footnote->setFont(LumbraStyle::font(LumbraStyle::TextStyle::caption));
    // These margins add to the column's 18, so on a 580-pixel page the text wraps at 580 - 36 - 96
    // = 448 pixels.
    footnote->setContentsMargins(48, 0, 48, 0);
    LumbraStyle::followSecondaryText(footnote);
    column()->addWidget(footnote);
    column()->addSpacing(11);
    // Takes up the spare height, which keeps the icon and texts together at the top.
    column()->addStretch();
}

QWidget* MacAssistantPrivacyStepView::makeAnimatedIcon(QWidget* parent)
{
    auto* icon = new QWidget(parent);
    auto* row = new QHBoxLayout(icon);
    row->setContentsMargins(0, 0, 0, 0);
    // The halves overlap by 52 pixels.
    row->setSpacing(-52);
    const QSize size(88, 88);
    auto* left = new ImageSequence(ImageSequence::keyFrames(QStringLiteral("privacy-handshake-left"), 0, 300, module(), size), false,
        5.0, std::nullopt, false, [] {}, icon);
    auto* right = new ImageSequence(ImageSequence::keyFrames(QStringLiteral("privacy-handshake-right"), 0, 300, module(), size), true,
        5.0, std::nullopt, false, [] {}, icon);
    // The right half is created later, so it is drawn over the left one, and at 0.42 opacity the
    // left shows through where they overlap.
    auto* opacity = new QGraphicsOpacityEffect(right);
    opacity->setOpacity(0.42);
    right->setGraphicsEffect(opacity);
    for (auto* half : {left, right}) {
        half->setFixedSize(size);
        row->addWidget(half);
    }
    // Two halves less their overlap, 176 - 52 = 124 pixels, so this must change along with the
    // spacing and the size above.
    icon->setFixedSize(88 * 2 - 52, 88);
    return icon;
}

void MacAssistantPrivacyStepView::accept()
{
    // Recorded first, because advance() may close the assistant or replace this page.
    lumbra().setUserDidAgreeToAnalytics(true);
    advance();
}

void MacAssistantPrivacyStepView::decline()
{
    // Withdrawn before the question is asked, so consent stays off if the alert can't be shown or
    // goes unanswered.
    lumbra().setUserDidAgreeToAnalytics(false);
    QWidget* keyWindow = QApplication::activeWindow();
    // Without an active window there is nothing to attach the alert to, and the page stays where
    // it is.
    if (!keyWindow) return;
    // The callback holds the Lumbra object rather than this page, which may be gone by the time
    // the user answers; that is also why it uses the static advance(). An index other than 0 or 1
    // leaves consent off and still moves on.
    Lumbra* state = &lumbra();
    lumbra().analyticsDeclineAlert().present(keyWindow, [state](int button) {
        if (button == 0) state->setUserDidAgreeToAnalytics(false);
        else if (button == 1) state->setUserDidAgreeToAnalytics(true);
        advance(*state);
    });
}

} // namespace lumbra
