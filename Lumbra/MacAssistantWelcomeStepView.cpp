/*
 * Stacks two children over the same rectangle: a background, and a navigation wrapper that carries
 * the text and the buttons. The constructor creates the background first, then the body and the
 * buttons, which fill in the label and button members as they go. No layout spans the two
 * children, so resizeEvent() sizes them by hand. Colours that depend on the appearance are set
 * during construction and again in appearanceChanged(), so a change to one place usually needs the
 * same change in the other.
 */
#include "Lumbra/MacAssistantWelcomeStepView.h"

#include "Lumbra/Lumbra.h"
#include "Lumbra/LumbraStyle.h"
#include "Lumbra/MacAppIconFlippable.h"
#include "Lumbra/MacAssistantBottomBarView.h"
#include "Lumbra/MacAssistantNavigationWrapper.h"
#include "Lumbra/MacAssistantStepBackground.h"
#include "Lumbra/Module.h"
#include "Lumbra/MovingImageEffect.h"
#include "Lumbra/VideoLoopPlayer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumbra {
namespace {
// Scales the alpha to 0..255 with rounding: 0.2 gives 51, and 0.07 gives 17.85, hence 18.
QColor black(double alpha) { return QColor(0, 0, 0, int(std::lround(alpha * 255))); }
} // namespace

// The dark mask fades out completely at the rim, while the light one keeps a trace of black there.
QList<QColor> MacAssistantWelcomeStepView::maskColors(bool dark)
{
    if (dark) return {black(0.21), black(0.11), Qt::transparent};
    return {black(0.2), black(0.07), black(0.04)};
}

MacAssistantWelcomeStepView::MacAssistantWelcomeStepView(Lumbra& lumbra, QWidget* parent) : MacAssistantStep(lumbra, parent)
{
    setObjectName(QStringLiteral("welcomeStep"));
    // The parent is asked where there is one, so the first colours match the surroundings the page
    // is placed in; later switches arrive through appearanceChanged().
    const bool dark = LumbraStyle::isDark(parent ? parent : this);
    makeBackground(dark);
    auto* page = new QWidget;
    auto* pageLayout = new QGridLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(makeBody(dark), 0, 0);
    m_wrapper = new MacAssistantNavigationWrapper(std::nullopt, nullptr, nullptr, makeButtons(), page, this);
    // The wrapper covers the same area, so a background above it would hide the text and the
    // buttons.
    m_background->lower();
}

void MacAssistantWelcomeStepView::makeBackground(bool dark)
{
    // The welcome video, else the shading under the moving dots.
    const auto& config = lumbra().config();
    // With a video the function returns early and m_moving stays null, which is why
    // appearanceChanged() tests it and movingImage() can return null.
    if (config && config->welcomeVideo) {
        const auto& video = *config->welcomeVideo;
        m_background = new VideoLoopPlayer(video.fileName, video.fileSuffix, video.bundle, true, this);
        return;
    }
    m_background = new QWidget(this);
    // The shading is created before the pattern and shares its grid cell, so the pattern is drawn
    // over it.
    auto* shading = new MacAssistantStepBackground(m_background);
    m_moving = new MovingImageEffect(64, m_background);
    m_moving->setMask(maskColors(dark));
    auto* stack = new QGridLayout(m_background);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(shading, 0, 0);
    stack->addWidget(m_moving, 0, 0);
}

QWidget* MacAssistantWelcomeStepView::makeBody(bool dark)
{
    // The icon, the "welcome to" line and the name, centred above the bottom bar.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // The two equal stretches centre the group in what the bottom margin leaves, which lifts it by
    // half of 52: in a body 500 high its middle lies at 224 instead of 250.
    column->setContentsMargins(0, 0, 0, 52);
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(new MacAppIconFlippable(body), 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(makeWelcomeLine(body, dark), 0, Qt::AlignHCenter);
    column->addSpacing(2);
    column->addWidget(makeNameLabel(body, dark), 0, Qt::AlignHCenter);
    column->addStretch();
    return body;
}

QLabel* MacAssistantWelcomeStepView::makeWelcomeLine(QWidget* body, bool dark)
{
    m_welcome = makeLabel(localized(QStringLiteral("welcome_to")), body, QStringLiteral("welcomeTo"));
    QFont small = LumbraStyle::font(LumbraStyle::TextStyle::caption2, QFont::Medium);
    small.setCapitalization(QFont::SmallCaps);
    small.setStretch(QFont::Expanded);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    m_welcome->setFont(small);
    QPalette palette = m_welcome->palette();
    // Starts from the label's own palette so that only the text colour changes.
    palette.setColor(QPalette::WindowText, LumbraStyle::secondary(parentWidget() ? parentWidget() : this));
    m_welcome->setPalette(palette);
    // The shadow values 2 and 0.5 here, and 4 and 1 for the name, are repeated in
    // appearanceChanged(); keep the pairs equal or the shadow changes at the first appearance
    // switch.
    LumbraStyle::addTextShadow(m_welcome, 2, 0.5, dark, this);
    return m_welcome;
}

QLabel* MacAssistantWelcomeStepView::makeNameLabel(QWidget* body, bool dark)
{
    const auto& config = lumbra().config();
    const QString bundleName = applicationName(platform::Bundle::main());
    const QString name = config && config->title ? *config->title : bundleName;
    m_name = new QLabel(body);
    m_name->setObjectName(QStringLiteral("applicationName"));
    // A suffix counts only beside a configured title; with a suffix alone, the bundle's name is
    // shown by itself.
    if (config && config->title && config->titleSuffix) {
        // The suffix in regular weight beside the bold title.
        m_name->setTextFormat(Qt::RichText);
        // Both parts are escaped because the label reads rich text here: a title "A<B" has to
        // become "A&lt;B" to be shown as written. The other branch uses plain text and needs no
        // escaping.
        m_name->setText(name.toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp;<span style=\"font-weight:400; letter-spacing:0.1px\">")
            + config->titleSuffix->toHtmlEscaped() + QStringLiteral("</span>"));
    } else {
        m_name->setTextFormat(Qt::PlainText);
        m_name->setText(name);
    }
    QFont big = LumbraStyle::font(LumbraStyle::TextStyle::body, QFont::Bold);
    // Replaces the size that came with the body font: a system size of 13 gives 29.25, rounded to
    // 29 pixels.
    big.setPixelSize(int(std::lround(LumbraStyle::systemFontSize() * 2.25)));
    m_name->setFont(big);
    QPalette palette = m_name->palette();
    palette.setColor(QPalette::WindowText, LumbraStyle::appNameColor(dark));
    m_name->setPalette(palette);
    // The tooltip keeps the bundle's name even where a configured title replaces it in the label.
    m_name->setToolTip(bundleName);
    LumbraStyle::addTextShadow(m_name, 4, 1, dark, this);
    return m_name;
}

QWidget* MacAssistantWelcomeStepView::makeButtons()
{
    // "Back" where a previous step exists, then the button that starts.
    auto* trailing = new QWidget;
    auto* buttons = new QHBoxLayout(trailing);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    // Without a previous step m_back stays null, so backButton() can return null.
    if (lumbra().previousStepIndex()) {
        m_back = MacAssistantBottomBarView::plainButton(localized(QStringLiteral("back")), trailing);
        m_back->setObjectName(QStringLiteral("back"));
        connect(m_back, &QPushButton::clicked, this, [this] { this->lumbra().previousStep(); });
        buttons->addWidget(m_back);
    }
    QPushButton* start = makePrimaryButton(QStringLiteral("lets_get_started"), trailing);
    connect(start, &QPushButton::clicked, this, [this] { advance(); });
    buttons->addWidget(start);
    return trailing;
}

void MacAssistantWelcomeStepView::resizeEvent(QResizeEvent*)
{
    m_background->setGeometry(rect());
    m_wrapper->setGeometry(rect());
}

void MacAssistantWelcomeStepView::appearanceChanged()
{
    const bool dark = LumbraStyle::isDark(this);
    if (m_moving) m_moving->setMask(maskColors(dark));
    QPalette palette = m_name->palette();
    palette.setColor(QPalette::WindowText, LumbraStyle::appNameColor(dark));
    m_name->setPalette(palette);
    LumbraStyle::addTextShadow(m_name, 4, 1, dark, this);
    LumbraStyle::addTextShadow(m_welcome, 2, 0.5, dark, this);
    palette = m_welcome->palette();
    palette.setColor(QPalette::WindowText, LumbraStyle::secondary(this));
    m_welcome->setPalette(palette);
}

} // namespace lumbra
