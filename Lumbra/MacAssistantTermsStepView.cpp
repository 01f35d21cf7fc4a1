/*
 * Builds the consent page once, then reacts to being shown, resized or answered. The constructor
 * makes the decline button first because build() takes it, and then fills the column from top to
 * bottom. Both answers write the agreement flag through Lumbra: accept() then advances, while
 * decline() leaves what follows to an alert.
 */
#include "Lumbra/MacAssistantTermsStepView.h"

#include "Lumbra/ImageSequence.h"
#include "Lumbra/InlineMarkdown.h"
#include "Lumbra/LegalTextBrowser.h"
#include "Lumbra/Lumbra.h"
#include "Lumbra/LumbraStyle.h"
#include "Lumbra/MacAssistantBottomBarView.h"
#include "Lumbra/Module.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lumbra {

MacAssistantTermsStepView::MacAssistantTermsStepView(Lumbra& lumbra, QWidget* parent) : MacAssistantConsentStep(lumbra, false, parent)
{
    setObjectName(QStringLiteral("termsStep"));
    // Without a previous step m_decline stays null, build() receives that null, and
    // declineButton() returns it.
    if (lumbra.previousStepIndex()) {
        m_decline = MacAssistantBottomBarView::plainButton(localized(QStringLiteral("decline")), this);
        m_decline->setObjectName(QStringLiteral("decline"));
        connect(m_decline, &QPushButton::clicked, this, &MacAssistantTermsStepView::decline);
    }
    build(QStringLiteral("terms_of_use"), nullptr, m_decline);
    connect(primaryButton(), &QPushButton::clicked, this, &MacAssistantTermsStepView::accept);

    QLabel* explanation = makeLabel(localized(QStringLiteral("terms_explanation")), columnWidget(), QStringLiteral("termsExplanation"));
    explanation->setWordWrap(true);
    explanation->setFont(LumbraStyle::font(LumbraStyle::TextStyle::body, QFont::Medium));
    column()->addWidget(explanation);
    column()->addSpacing(24);

    m_terms = new LegalTextBrowser(lumbra.termsOfUse(), LegalTextBrowser::Frame::box, columnWidget());
    m_terms->setObjectName(QStringLiteral("termsBox"));
    // The stretch of 1 gives the terms the spare height; the explanation and the footnote are
    // added without one.
    column()->addWidget(m_terms, 1);

    // The whole text is kept apart from the label, because resizeEvent() overwrites the label with
    // a shortened copy and must start from the full text when the page widens again.
    m_footnoteText = localized(QStringLiteral("terms_footnote"));
    m_footnote = makeLabel(m_footnoteText, columnWidget(), QStringLiteral("termsFootnote"));
    m_footnote->setFont(LumbraStyle::font(LumbraStyle::TextStyle::caption));
    m_footnote->setToolTip(m_footnoteText);
    LumbraStyle::followSecondaryText(m_footnote);
    column()->addSpacing(12);
    column()->addWidget(m_footnote);
}

QWidget* MacAssistantTermsStepView::makeAnimatedIcon(QWidget* parent)
{
    auto* icon = new QWidget(parent);
    icon->setFixedSize(104, 104);
    auto* stack = new QGridLayout(icon);
    stack->setContentsMargins(0, 0, 0, 0);
    const QSize size(104, 104);
    auto* background = new ImageSequence(ImageSequence::keyFrames(QStringLiteral("terms-of-use-background"), 0, 270, module(), size),
        false, 4.5, std::nullopt, false, [] {}, icon);
    // Only the background is dimmed. Both sequences share one grid cell, and the foreground,
    // created later, is stacked on top.
    auto* opacity = new QGraphicsOpacityEffect(background);
    opacity->setOpacity(0.42);
    background->setGraphicsEffect(opacity);
    auto* foreground = new ImageSequence(ImageSequence::keyFrames(QStringLiteral("terms-of-use-foreground"), 0, 270, module(), size),
        false, 4.5, std::nullopt, false, [] {}, icon);
    stack->addWidget(background, 0, 0);
    stack->addWidget(foreground, 0, 0);
    return icon;
}

void MacAssistantTermsStepView::showEvent(QShowEvent* event)
{
    MacAssistantConsentStep::showEvent(event);
    // A page can be shown more than once; the flag limits the timer to the first time. With this
    // as its context, the timer does nothing if the page is destroyed before it fires.
    if (m_scheduled) return;
    m_scheduled = true;
    QTimer::singleShot(acceptDelayMs, this, [this] { setAcceptButtonAvailable(true); });
}

void MacAssistantTermsStepView::resizeEvent(QResizeEvent* event)
{
    MacAssistantConsentStep::resizeEvent(event);
    // One line, elided, the whole footnote in the tooltip.
    if (m_footnote) m_footnote->setText(m_footnote->fontMetrics().elidedText(m_footnoteText, Qt::ElideRight, std::max(40, width() - 36)));
}

void MacAssistantTermsStepView::accept()
{
    lumbra().setUserDidAgreeToTerms(true);
    advance();
}

void MacAssistantTermsStepView::decline()
{
    // The consent is withdrawn before the alert appears, so it stays withdrawn if the user chooses
    // to stay or no window is active to carry the alert.
    lumbra().setUserDidAgreeToTerms(false);
    QWidget* keyWindow = QApplication::activeWindow();
    if (!keyWindow) return;
    // The callback holds Lumbra rather than the page, so it does not depend on the page still
    // existing when the alert is answered.
    Lumbra* state = &lumbra();
    lumbra().termsDeclineAlert().present(keyWindow, [state](int button) {
        if (button == 1) state->quitAfterDecliningTerms();
    });
}

} // namespace lumbra
