/*
 * Builds a fixed-size about panel from a bundle's information and keeps its colours in step with
 * the palette. The constructor stacks header, divider and footer, adds the floating review button,
 * and then calls restyle(), which sets the palette-dependent colours and runs again on each
 * palette change. Each legal button toggles a boolean property; the property's setter emits its
 * signal and has presentSheet() open or close the matching sheet, and a sheet that finishes
 * switches its property off again. makeAboutWindow() wraps the panel in a window that deletes
 * itself on close.
 */
#include "Lumbra/MacAboutView.h"

#include "Lumbra/Lumbra.h"
#include "Lumbra/LumbraStyle.h"
#include "Lumbra/MacAboutCopyrightView.h"
#include "Lumbra/MacAppIconFlippable.h"
#include "Lumbra/MacAssistantStepBackground.h"
#include "Lumbra/MacLegalSheetView.h"
#include "Lumbra/MacVisualEffectView.h"
#include "Lumbra/Module.h"
#include "Lumbra/MovingImageEffect.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace lumbra {
namespace {
// Alpha is rounded to the nearest of 255 steps: 0.21 gives 53.55, stored as 54.
QColor black(double alpha) { return QColor(0, 0, 0, int(std::lround(alpha * 255))); }

QList<QColor> headerMask(bool dark)
{
    // The dark list ends fully transparent, while the light one keeps a faint 0.035, alpha 9, at
    // its last colour.
    if (dark) return {black(0.21), black(0.11), Qt::transparent};
    return {black(0.15), black(0.055), black(0.035)};
}

QString infoText(const platform::Bundle& bundle, const char* key)
{
    const QVariant value = bundle.infoValue(QString::fromLatin1(key));
    // A value of another type, such as a number, counts as missing and is not converted to text.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}


void setTextColor(QWidget* widget, const QColor& color)
{
    // Works on a copy of the widget's palette, so the other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// The build number on a small capsule of window material, tinted with the primary colour.
class BuildCapsule : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect());
        QPainterPath capsule;
        // A radius of half the height makes the ends semicircles: a label 18 high gets a radius of
        // 9.
        capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
        const bool dark = LumbraStyle::isDark(this);
        painter.fillPath(capsule, MacVisualEffectView::fill(MacVisualEffectView::Material::windowBackground, LumbraStyle::windowBackground(this), dark));
        painter.fillPath(capsule, LumbraStyle::primary(this, dark ? 0.18 : 0.12));
        // The painter has to end here because the base class opens its own on the same widget, and
        // Qt allows one active painter per device. The base call comes last so that the text lies
        // on top of the capsule.
        painter.end();
        QLabel::paintEvent(event);
    }
};
} // namespace

QString MacAboutView::versionText(const platform::Bundle& bundle)
{
    const QString version = infoText(bundle, "CFBundleShortVersionString");
    // The type is checked again because infoText() returns an empty string both for a missing
    // version and for one that is present but empty. The dash replaces just the missing one.
    return bundle.infoValue(QStringLiteral("CFBundleShortVersionString")).typeId() == QMetaType::QString ? version : QString(QChar(0x2013));
}

QString MacAboutView::buildText(const platform::Bundle& bundle) { return infoText(bundle, "CFBundleVersion"); }

std::optional<QString> MacAboutView::copyrightText(const platform::Bundle& bundle)
{
    const QVariant value = bundle.infoValue(QStringLiteral("NSHumanReadableCopyright"));
    if (value.typeId() == QMetaType::QString) return value.toString();
    return std::nullopt;
}

MacAboutView::MacAboutView(std::function<void()> reviewButtonAction, const platform::Bundle& bundle, QWidget* parent)
    : QWidget(parent), m_reviewButtonAction(std::move(reviewButtonAction))
{
    setObjectName(QStringLiteral("aboutView"));
    setFixedWidth(fixedWidth);
    // A parent's palette is preferred while the view is still being built. This value shapes just
    // the first header mask, which restyle() sets again.
    const bool dark = LumbraStyle::isDark(parent ? parent : this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(makeHeader(bundle, dark));
    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("aboutDivider"));
    divider->setFixedHeight(1);
    divider->setFrameShape(QFrame::NoFrame);
    // The line is simply the frame's background; its colour comes from restyle(), which finds the
    // frame by the object name given above.
    divider->setAutoFillBackground(true);
    outer->addWidget(divider);
    outer->addWidget(makeFooter(bundle));
    makeReviewButton();
    // Must follow the header, footer and review button, since it dereferences the labels, the
    // moving image and the button without checks.
    restyle();
    // The height is frozen last, when texts, fonts and the number of legal buttons are settled. A
    // later change to any of them would not resize the view.
    setFixedHeight(sizeHint().height());
}

QWidget* MacAboutView::makeHeader(const platform::Bundle& bundle, bool dark)
{
    // The step shading and the moving dots under the icon, the name and the version line.
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("aboutHeader"));
    m_header->setFixedHeight(headerHeight);
    // The backgrounds and the content column share grid cell 0, 0. Overlapping siblings stack in
    // order of creation, so the shading and the moving image have to be created before the icon
    // and the labels.
    auto* headerStack = new QGridLayout(m_header);
    headerStack->setContentsMargins(0, 0, 0, 0);
    headerStack->addWidget(new MacAssistantStepBackground(m_header), 0, 0);
    m_moving = new MovingImageEffect(64, m_header);
    m_moving->setMask(headerMask(dark));
    headerStack->addWidget(m_moving, 0, 0);
    auto* headerColumn = new QVBoxLayout;
    headerColumn->setContentsMargins(0, 0, 0, 24);
    headerColumn->setSpacing(0);
    // The stretch pushes the icon and texts down, to end 24 pixels above the header's lower edge.
    headerColumn->addStretch();
    headerColumn->addWidget(new MacAppIconFlippable(m_header), 0, Qt::AlignHCenter);
    headerColumn->addSpacing(2 + 4);
    m_name = new QLabel(applicationName(bundle), m_header);
    m_name->setObjectName(QStringLiteral("applicationName"));
    // Plain text keeps a name that contains markup characters from being rendered as rich text.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setFont(LumbraStyle::font(LumbraStyle::TextStyle::largeTitle, QFont::Bold));
    headerColumn->addWidget(m_name, 0, Qt::AlignHCenter);
    headerColumn->addSpacing(5);
    headerColumn->addLayout(makeVersionLine(bundle));
    headerStack->addLayout(headerColumn, 0, 0);
    return m_header;
}

QLayout* MacAboutView::makeVersionLine(const platform::Bundle& bundle)
{
    // "Version", the version and the build in its capsule, centred.
    auto* versionRow = new QHBoxLayout;
    // The gap is a quarter of the body size, about the width of a space: a body of 13 gives 3.25,
    // rounded to 3.
    versionRow->setSpacing(int(std::lround(LumbraStyle::systemFontSize() / 4)));
    // The title has to come before the version, because the object names below are given by first
    // and last position.
    for (const QString& text : {localized(QStringLiteral("version")), versionText(bundle)}) {
        auto* label = new QLabel(text, m_header);
        label->setTextFormat(Qt::PlainText);
        label->setFont(LumbraStyle::font(LumbraStyle::TextStyle::body));
        m_versionLabels << label;
        versionRow->addWidget(label, 0, Qt::AlignVCenter);
    }
    m_versionLabels.first()->setObjectName(QStringLiteral("versionTitle"));
    m_versionLabels.last()->setObjectName(QStringLiteral("version"));
    m_build = new BuildCapsule(buildText(bundle), m_header);
    m_build->setObjectName(QStringLiteral("build"));
    m_build->setFont(LumbraStyle::font(LumbraStyle::TextStyle::caption));
    m_build->setContentsMargins(5, 1, 5, 1);
    // An empty build string still leaves a small capsule, at least 10 pixels wide.
    m_build->setMinimumWidth(10);
    m_build->setAlignment(Qt::AlignCenter);
    versionRow->addSpacing(2);
    versionRow->addWidget(m_build, 0, Qt::AlignVCenter);
    auto* versionLine = new QHBoxLayout;
    versionLine->addStretch();
    versionLine->addLayout(versionRow);
    versionLine->addStretch();
    return versionLine;
}

QWidget* MacAboutView::makeFooter(const platform::Bundle& bundle)
{
    // A button for each legal text that loaded, then the copyright line, on the window material.
    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("aboutFooter"));
    auto* footerStack = new QGridLayout(m_footer);
    footerStack->setContentsMargins(0, 0, 0, 0);
    footerStack->addWidget(new MacVisualEffectView(MacVisualEffectView::BlendingMode::behindWindow,
                               MacVisualEffectView::Material::underWindowBackground, m_footer), 0, 0);
    auto* footerColumn = new QVBoxLayout;
    footerColumn->setContentsMargins(0, 20, 0, 20);
    footerColumn->setSpacing(0);
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 5);
    buttons->setSpacing(6);
    // The order of these three calls is the order of the buttons on screen. A text that is not
    // available leaves a null pointer here and takes no space in the column.
    m_terms = makeLegalButton(buttons, QStringLiteral("terms_of_use"), Lumbra::defaultTermsOfUse().has_value(), &MacAboutView::setPresentsTermsOfUse,
        &MacAboutView::presentsTermsOfUse);
    m_privacy = makeLegalButton(buttons, QStringLiteral("privacy_policy"), Lumbra::defaultPrivacyPolicy().has_value(),
        &MacAboutView::setPresentsPrivacyPolicy, &MacAboutView::presentsPrivacyPolicy);
    m_acknowledgements = makeLegalButton(buttons, QStringLiteral("acknowledgements"), Lumbra::defaultAcknowledgements().has_value(),
        &MacAboutView::setPresentsAcknowledgements, &MacAboutView::presentsAcknowledgements);
    footerColumn->addLayout(buttons);
    footerColumn->addSpacing(14);
    m_copyright = new MacAboutCopyrightView(copyrightText(bundle), m_footer);
    footerColumn->addWidget(m_copyright, 0, Qt::AlignHCenter);
    footerStack->addLayout(footerColumn, 0, 0);
    return m_footer;
}

QPushButton* MacAboutView::makeLegalButton(QVBoxLayout* buttons, const QString& key, bool present, void (MacAboutView::*setter)(bool),
    bool (MacAboutView::*getter)() const)
{
    // Each press turns its sheet's flag over.
    if (!present) return nullptr;
    // A single ampersand in a button's text marks a keyboard mnemonic and is not shown; doubling
    // it displays one.
    auto* button = new QPushButton(localized(key).replace(u'&', QStringLiteral("&&")), m_footer);
    button->setObjectName(key);
    button->setFont(LumbraStyle::font(LumbraStyle::TextStyle::body, QFont::Medium));
    button->setMinimumHeight(30);
    button->setMinimumWidth(180);
    // The flag is read at the moment of the click, not when connecting, so a press after the sheet
    // was closed by other means opens it again.
    connect(button, &QPushButton::clicked, this, [this, setter, getter] { (this->*setter)(!(this->*getter)()); });
    buttons->addWidget(button, 0, Qt::AlignHCenter);
    return button;
}

void MacAboutView::makeReviewButton()
{
    // The review star in the top trailing corner.
    m_review = new QToolButton(this);
    m_review->setObjectName(QStringLiteral("reviewButton"));
    m_review->setAutoRaise(true);
    m_review->setIconSize(QSize(14, 14));
    m_review->setCursor(Qt::PointingHandCursor);
    m_review->setAccessibleName(localized(QStringLiteral("write_review")));
    m_review->setToolTip(m_review->accessibleName());
    connect(m_review, &QToolButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a host that passes no action gets a button
        // that does nothing.
        if (m_reviewButtonAction) m_reviewButtonAction();
    });
}

QList<QPushButton*> MacAboutView::legalButtons() const
{
    QList<QPushButton*> out;
    // Buttons come out in their display order, skipping those makeLegalButton() did not create.
    for (auto* button : {m_terms, m_privacy, m_acknowledgements})
        if (button) out << button;
    return out;
}

void MacAboutView::restyle()
{
    const bool dark = LumbraStyle::isDark(this);
    // These palettes are set on child widgets, so the resulting change events go to the children
    // and do not start another restyle() of this view.
    setTextColor(m_name, LumbraStyle::appNameColor(dark));
    // Each call replaces the label's earlier shadow, so repeated restyling leaves one effect per
    // label.
    LumbraStyle::addTextShadow(m_name, 4, 1, dark, this);
    for (QLabel* label : m_versionLabels) {
        setTextColor(label, LumbraStyle::primary(this, 0.8));
        LumbraStyle::addTextShadow(label, 2, 0.5, dark, this);
    }
    setTextColor(m_build, LumbraStyle::primary(this, 0.64));
    m_moving->setMask(headerMask(dark));
    if (auto* divider = findChild<QFrame*>(QStringLiteral("aboutDivider"))) {
        QPalette palette = divider->palette();
        palette.setColor(QPalette::Window, LumbraStyle::primary(this, dark ? 0.2 : 0.12));
        divider->setPalette(palette);
    }
    // The tint is baked into the pixels, so the icon has to be rendered anew for each palette. It
    // is sized for the pixel ratio at the time of the call.
    const QImage star = LumbraStyle::tinted(LumbraStyle::image(QStringLiteral("star.fill"), QSize(14, 14), devicePixelRatioF()),
        LumbraStyle::primary(this, 0.35));
    m_review->setIcon(QIcon(QPixmap::fromImage(star)));
}

void MacAboutView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Palette changes can arrive while the constructor is still running. The review button is the
    // last piece created, so once it is set the other widgets restyle() touches exist too.
    if (event->type() == QEvent::PaletteChange && m_review) restyle();
}

void MacAboutView::resizeEvent(QResizeEvent*)
{
    const QSize hint = m_review->sizeHint();
    // The button is outside the layouts and is placed by hand, 5 pixels from the top and right
    // edges: with a hint 24 wide, x is 340 - 24 - 5 = 311.
    m_review->setGeometry(MacAboutView::fixedWidth - hint.width() - 5, 5, hint.width(), hint.height());
    m_review->raise();
}

void MacAboutView::mousePressEvent(QMouseEvent* event)
{
    // Dragging the background moves the window.
    if (event->button() == Qt::LeftButton && window()->windowHandle()) window()->windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void MacAboutView::configureWindow(QWidget* window)
{
    if (!window) return;
    // The customize hint drops the default decorations, leaving those named here. Changing the
    // flags hides a window that is already showing, so configure it before show().
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setProperty("restorable", false);
    window->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

QWidget* MacAboutView::makeAboutWindow(std::function<void()> reviewButtonAction)
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("aboutWindow"));
    // The window frees itself and the view inside it when closed, so a caller's plain pointer
    // dangles from then on.
    window->setAttribute(Qt::WA_DeleteOnClose);
    configureWindow(window);
    window->setWindowTitle(QString());
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes its size from the view and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new MacAboutView(std::move(reviewButtonAction), platform::Bundle::main(), window));
    return window;
}

// The kind serves as the index into m_sheets, as the value cast to MacLegalSheetView::Kind, and as
// the choice of setter when the sheet finishes. The numbers 0, 1 and 2 passed by the setters must
// agree in all three places.
void MacAboutView::presentSheet(int kind, bool presents)
{
    if (!presents) {
        // The pointer is a QPointer, so it reads null once its sheet has been destroyed and there
        // is nothing to close.
        if (m_sheets[kind]) m_sheets[kind]->close();
        return;
    }
    // A sheet that still exists is not opened a second time.
    if (m_sheets[kind]) return;
    QDialog* sheet = MacLegalSheetView::present(MacLegalSheetView::Kind(kind), this);
    m_sheets[kind] = sheet;
    // Closing the sheet turns its flag back off.
    connect(sheet, &QDialog::finished, this, [this, kind] {
        if (kind == 0) setPresentsTermsOfUse(false);
        else if (kind == 1) setPresentsPrivacyPolicy(false);
        else setPresentsAcknowledgements(false);
    });
}

void MacAboutView::setPresentsTermsOfUse(bool presents)
{
    // This test ends the round trip between flag and sheet: switching the flag off closes the
    // sheet, whose finished signal calls the setter with false again, and that second call returns
    // here.
    if (m_presentsTermsOfUse == presents) return;
    // Stored before the signal and the sheet call, so listeners and calls that come back in
    // already see the new value.
    m_presentsTermsOfUse = presents;
    emit presentsTermsOfUseChanged(presents);
    presentSheet(0, presents);
}

void MacAboutView::setPresentsPrivacyPolicy(bool presents)
{
    if (m_presentsPrivacyPolicy == presents) return;
    m_presentsPrivacyPolicy = presents;
    emit presentsPrivacyPolicyChanged(presents);
    // Runs after the change signal, so listeners hear of the new state before the sheet opens or
    // closes.
    presentSheet(1, presents);
}

void MacAboutView::setPresentsAcknowledgements(bool presents)
{
    if (m_presentsAcknowledgements == presents) return;
    m_presentsAcknowledgements = presents;
    emit presentsAcknowledgementsChanged(presents);
    // Index 2 is the branch the finished handler reaches last, as its plain else; a fourth kind
    // would need a test of its own there and a larger m_sheets.
    presentSheet(2, presents);
}

} // namespace lumbra
