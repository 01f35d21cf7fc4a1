/*
 * Builds the about panel: a header, then a claim, buttons and a footer over a material background,
 * with an optional title button floating above the layout. The constructor makes all parts once;
 * restyle then only recolours the claim and the title button's symbol. m_showAcknowledgements and
 * m_sheet follow the acknowledgements dialog: a button flips the flag, setShowAcknowledgements
 * opens or closes the dialog, and the dialog's finished signal resets both. makeAboutWindow
 * separately makes a top-level window with an EmptyAboutNSView in it.
 */
#include "Ostrel/Windows/AboutView.h"

#include "Ostrel/Panels/AppIconAndNameHeader.h"
#include "Ostrel/Windows/EmptyAboutNSView.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Ostrel/Style/VisualEffectView.h"
#include "Ostrel/Windows/CenteredWindowOrigin.h"
#include "Ostrel/Windows/UserInterfaceItemIdentifier.h"
#include "Ostrel/Windows/WindowConfig.h"
#include "Platform/Bundle.h"
#include "Platform/Rotation3D.h"

#include <QDialog>
#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace ostrel {
namespace {
// Shared by the logo and the text, so the two sides of the footer turn with the same perspective.
constexpr double kPerspective = -0.5;

// The footer line that turns over to show the framework's logo under the pointer.
class AboutFooter : public QWidget {
public:
    explicit AboutFooter(QString text, QWidget* parent) : QWidget(parent), m_text(std::move(text))
    {
        setObjectName(QStringLiteral("aboutFooter"));
        setAttribute(Qt::WA_Hover);
        setFixedHeight(18);
    }
    bool hovering = false;
    // Progress of the turn: 0 shows the text flat, 1 shows the logo flat. It runs behind hovering,
    // which changes at once.
    double level = 0;

protected:
    void enterEvent(QEnterEvent*) override { hover(true); }
    void leaveEvent(QEvent*) override { hover(false); }
    void hover(bool on)
    {
        hovering = on;
        // Starts from the current level instead of a fixed end, so a pointer that leaves halfway
        // turns the line back from there without a jump.
        Animator::animate(this, QStringLiteral("footer"), level, on ? 1.0 : 0.0, AnimationSpec::easeInOut(0.14), [this](const QVariant& v) {
            level = v.toDouble();
            update();
        });
    }
    void paintEvent(QPaintEvent*) override
    {
        // Resolved at each paint, so a changed scheme needs nothing more than a repaint here.
        const ViewEnvironment env = resolveEnvironment(this);
        const bool reduce = env.reduceMotion;
        const QColor color = Color::asset(QStringLiteral("readingTextTertiary")).resolve(env);
        QPainter painter(this);
        const QImage logo = ImageAssets::image(QStringLiteral("ostrelLogo"), {}, devicePixelRatioF());
        if (!logo.isNull() && !reduce) {
            const QSizeF size = logo.deviceIndependentSize().boundedTo(QSizeF(1e6, 12));
            const QRectF r(width() / 2.0 - size.width() / 2, height() / 2.0 - size.height() / 2, size.width(), size.height());
            // The logo turns from -90 degrees, edge-on, to 0 while the text below turns from 0 to
            // 90. At level 0.5 they stand at -45 and 45.
            platform::drawTurned(painter, logo, r, -90 * (1 - level), platform::RotationAxis::horizontal, kPerspective, 1 - level, 0.64);
        }
        // The text is drawn into an image because drawTurned turns images. It is sized in device
        // pixels to stay sharp: at a ratio of 2, a line of 200 by 18 needs 400 by 36. Setting the
        // ratio next lets the drawing below keep logical coordinates.
        QImage text(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        text.setDevicePixelRatio(devicePixelRatioF());
        // A new QImage holds undefined pixels, so it must be cleared before text is drawn on it.
        text.fill(Qt::transparent);
        {
            // Lives only in this block, so painting on the image has ended before the image is
            // drawn.
            QPainter p(&text);
            QFont font = this->font();
            font.setPixelSize(11);
            p.setFont(font);
            p.setPen(color);
            p.drawText(QRectF(0, -0.5, width(), height()), Qt::AlignCenter, QFontMetrics(font).elidedText(m_text, Qt::ElideRight, width()));
        }
        // With reduced motion the text stays flat whatever the level, and the logo above is
        // skipped, so hovering changes nothing visible.
        const double flipped = reduce ? 0 : level;
        platform::drawTurned(painter, text, QRectF(rect()), 90 * flipped, platform::RotationAxis::horizontal, kPerspective, flipped);
    }

private:
    QString m_text;
};

QPushButton* contentButton(const QString& title, QWidget* parent)
{
    // Qt takes a single & in a button's text as a shortcut marker. Doubling it keeps a title such
    // as "Terms & Credits" as written.
    auto* button = new QPushButton(QString(title).replace(u'&', QStringLiteral("&&")), parent);
    QFont font = button->font();
    font.setWeight(QFont::Medium);
    button->setFont(font);
    button->setMinimumHeight(30);
    return button;
}

// The acknowledgements' heading, bold and centred.
QLabel* acknowledgementsHeading(const QString& title, QDialog* sheet)
{
    auto* heading = new QLabel(title, sheet);
    heading->setObjectName(QStringLiteral("acknowledgementsTitle"));
    // Without this the label would guess the format and could read tags in the title as markup.
    heading->setTextFormat(Qt::PlainText);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setContentsMargins(0, 14, 0, 14);
    return heading;
}

// The acknowledgements' text, scrolling between 110 and 240 pixels.
QScrollArea* acknowledgementsText(const QString& content, QDialog* sheet)
{
    // Made without a parent, since setWidget below hands it to the scroll area, which then owns
    // it.
    auto* text = new QLabel(content);
    text->setObjectName(QStringLiteral("acknowledgementsText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setContentsMargins(18, 0, 18, 0);
    QPalette palette = text->palette();
    // The label has no parent yet and inherits nothing, so the colour is resolved for the sheet.
    palette.setColor(QPalette::WindowText, Color::asset(QStringLiteral("readingTextSecondary")).resolve(sheet));
    text->setPalette(palette);
    auto* scroll = new QScrollArea(sheet);
    scroll->setObjectName(QStringLiteral("acknowledgementsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the label take the viewport's width, so long lines wrap; the horizontal scroll bar is
    // turned off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(text);
    // Measured at 284, the sheet's fixed width, so the two numbers must change together.
    // heightForWidth gives a negative number when the height doesn't depend on the width; the size
    // hint then stands in.
    const int needed = text->heightForWidth(284) > 0 ? text->heightForWidth(284) : text->sizeHint().height();
    // A text needing 60 pixels still gets 110, one needing 180 gets just that, and one needing 900
    // gets 240 and scrolls.
    scroll->setFixedHeight(std::clamp(needed, 110, 240));
    return scroll;
}

// The closing button, centred; Return presses it.
QLayout* closingRow(const std::optional<AboutView::AcknowledgementsConfig>& config, QDialog& sheet)
{
    // Without a configuration there is no title for the button, so it gets a symbol instead.
    auto* close = config ? contentButton(config->dismissButtonTitle, &sheet) : new QPushButton(&sheet);
    close->setObjectName(QStringLiteral("dismiss"));
    if (!config) close->setIcon(SymbolIcons::icon(QStringLiteral("xmark")));
    close->setDefault(true);
    close->setAutoDefault(true);
    // Accepting ends the dialog with its finished signal, through which AboutView learns that the
    // sheet is gone.
    QObject::connect(close, &QPushButton::clicked, &sheet, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 8, 0, 8);
    row->addStretch();
    row->addWidget(close);
    row->addStretch();
    return row;
}

// The acknowledgements: a heading, the text scrolling between 110 and 240
// pixels, and a closing button that Return presses.
QDialog* acknowledgementsSheet(const std::optional<AboutView::AcknowledgementsConfig>& config, QWidget* parent)
{
    auto* sheet = new QDialog(parent, Qt::Sheet);
    sheet->setObjectName(QStringLiteral("acknowledgementsSheet"));
    // The dialog deletes itself once it is done, so its pointer must not be used after finished.
    // AboutView clears m_sheet there.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Blocks the parent window only, not the application's other windows.
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setFixedWidth(284);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Without a configuration the sheet holds just the divider and the closing button.
    if (config) {
        column->addWidget(acknowledgementsHeading(config->title, sheet));
        column->addWidget(acknowledgementsText(config->content, sheet));
    }
    auto* divider = new QFrame(sheet);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    column->addLayout(closingRow(config, *sheet));
    return sheet;
}
} // namespace

// Each construction draws a new id, so two configurations with the same title and symbol can still
// be told apart.
AboutView::ButtonConfig::ButtonConfig(QString title, QString systemImage, std::function<void()> action)
    : id(QUuid::createUuid()), title(std::move(title)), systemImage(std::move(systemImage)), action(std::move(action))
{
}

// Hashes the id alone, so configurations that compare equal must have equal ids for hash lookups
// to work.
size_t qHash(const AboutView::ButtonConfig& config, size_t seed) { return qHash(config.id, seed); }

QString AboutView::footerLine()
{
    const QVariant value = platform::Bundle::main().infoValue(QStringLiteral("NSHumanReadableCopyright"));
    // An entry that is absent or not a string gives an en dash; a string is shown as it is, even
    // an empty one.
    return value.typeId() == QMetaType::QString ? value.toString() : QString(QChar(0x2013));
}

AboutView::AboutView(std::optional<QImage> appIcon, std::optional<QImage> appIconBackside, QString appName, QString appVersion, QString appBuild,
    std::optional<QString> claim, std::optional<ButtonConfig> titleBarButtonConfig, std::optional<QList<ButtonConfig>> contentButtonConfigs,
    std::optional<AcknowledgementsConfig> acknowledgementConfig, QWidget* parent)
    : QWidget(parent),
      m_acknowledgementConfig(std::move(acknowledgementConfig)),
      m_header(new AppIconAndNameHeader(std::move(appIcon), std::move(appIconBackside), std::nullopt, std::move(appName), std::move(appVersion),
          std::move(appBuild), this))
{
    setObjectName(QStringLiteral("aboutView"));
    setFixedWidth(fixedWidth);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_header->setFixedHeight(headerHeight);
    outer->addWidget(m_header);

    // Relies on m_acknowledgementConfig, set in the initialiser list, to decide whether the
    // acknowledgements' button is made.
    outer->addWidget(buildLowerPart(claim, contentButtonConfigs));
    if (titleBarButtonConfig) buildTitleBarButton(*titleBarButtonConfig);
    // Has to come after the parts are built, since it colours only the claim and title button that
    // exist by now.
    restyle();
    windowConfig(this, false, {WindowConfig::WindowButton::close}, {WindowConfig::WindowButton::close}, true, false, false, std::nullopt);
    new CenteredWindowOrigin(this, fixedWidth, std::nullopt, true);
}

// Below the header: the claim, the content buttons and the footer on the sidebar material.
QWidget* AboutView::buildLowerPart(const std::optional<QString>& claim, const std::optional<QList<ButtonConfig>>& contentButtonConfigs)
{
    auto* lower = new QWidget(this);
    lower->setObjectName(QStringLiteral("aboutLower"));
    auto* stack = new QGridLayout(lower);
    stack->setContentsMargins(0, 0, 0, 0);
    // The background and the column share one grid cell, so they overlap. The background is
    // created first and therefore lies beneath the widgets made after it.
    stack->addWidget(new VisualEffectView(VisualEffectView::BlendingMode::withinWindow, VisualEffectView::Material::sidebar, std::nullopt,
                         std::nullopt, VisualEffectView::DepthStyle::neutral, VisualEffectView::DepthLevel::neutral, lower), 0, 0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(18, 0, 18, 0);
    column->setSpacing(0);
    if (claim) column->addWidget(buildClaim(*claim, lower));
    column->addLayout(buildContentButtons(contentButtonConfigs, lower));
    m_footer = new AboutFooter(footerLine(), lower);
    column->addWidget(m_footer);
    column->addSpacing(22);
    stack->addLayout(column, 0, 0);
    return lower;
}

// Also sets m_claim, which restyle needs to recolour the label later; this isn't called when there
// is no claim.
QLabel* AboutView::buildClaim(const QString& claim, QWidget* lower)
{
    m_claim = new QLabel(claim, lower);
    m_claim->setObjectName(QStringLiteral("claim"));
    m_claim->setTextFormat(Qt::PlainText);
    m_claim->setWordWrap(true);
    m_claim->setAlignment(Qt::AlignCenter);
    QFont font = m_claim->font();
    font.setPixelSize(16);
    m_claim->setFont(font);
    m_claim->setContentsMargins(16, 20, 16, 6);
    return m_claim;
}

// The acknowledgements' button first, then one per configured button, centred in a column.
QLayout* AboutView::buildContentButtons(const std::optional<QList<ButtonConfig>>& contentButtonConfigs, QWidget* lower)
{
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 20, 0, 22);
    buttons->setSpacing(8);
    if (m_acknowledgementConfig) {
        QPushButton* button = contentButton(m_acknowledgementConfig->title, lower);
        button->setObjectName(QStringLiteral("acknowledgements"));
        // Flips the flag through the setter, which does the opening and closing, so button and
        // sheet can't disagree.
        connect(button, &QPushButton::clicked, this, [this] { setShowAcknowledgements(!m_showAcknowledgements); });
        m_buttons << button;
        buttons->addWidget(button, 0, Qt::AlignHCenter);
    }
    // No list and an empty list are treated alike: neither adds a button.
    for (const ButtonConfig& config : contentButtonConfigs.value_or(QList<ButtonConfig>{})) {
        QPushButton* button = contentButton(config.title, lower);
        // The id keeps object names distinct even when two buttons share a title.
        button->setObjectName(config.id.toString(QUuid::WithoutBraces));
        // The action is captured by copy, because the list being looped over is a temporary and is
        // gone when a click comes. An empty action is skipped, as calling it would throw.
        connect(button, &QPushButton::clicked, this, [action = config.action] {
            if (action) action();
        });
        m_buttons << button;
        buttons->addWidget(button, 0, Qt::AlignHCenter);
    }
    return buttons;
}

// The button in the title bar, drawn at 0.64 opacity.
void AboutView::buildTitleBarButton(const ButtonConfig& titleBarButtonConfig)
{
    // Not put in the layout; resizeEvent places it in the corner instead.
    m_titleButton = new QToolButton(this);
    m_titleButton->setObjectName(QStringLiteral("titleBarButton"));
    m_titleButton->setAutoRaise(true);
    // Kept because restyle has to tint the symbol again for each new colour.
    m_titleButtonSymbol = titleBarButtonConfig.systemImage;
    m_titleButton->setIconSize(QSize(16, 16));
    // The 16 pixel icon gets 5 pixels on each side, 26 in all.
    m_titleButton->setFixedSize(16 + 10, 16 + 10);
    m_titleButton->setToolTip(titleBarButtonConfig.title);
    m_titleButton->setAccessibleName(titleBarButtonConfig.title);
    m_titleButton->setAttribute(Qt::WA_Hover);
    auto* opacity = new QGraphicsOpacityEffect(m_titleButton);
    // The resting opacity, to which eventFilter returns when the pointer leaves; the two values
    // must match.
    opacity->setOpacity(0.64);
    m_titleButton->setGraphicsEffect(opacity);
    // Brings the button's Enter and Leave events to eventFilter, so no button subclass is needed
    // for the fade.
    m_titleButton->installEventFilter(this);
    connect(m_titleButton, &QToolButton::clicked, this, [action = titleBarButtonConfig.action] {
        if (action) action();
    });
}

void AboutView::restyle()
{
    const ViewEnvironment env = resolveEnvironment(this);
    if (m_claim) {
        QPalette palette = m_claim->palette();
        palette.setColor(QPalette::WindowText, Color::asset(QStringLiteral("readingTextTertiary")).resolve(env));
        // Affects the label only, so it sends no palette change back to this view and can't start
        // a loop.
        m_claim->setPalette(palette);
    }
    if (m_titleButton)
        m_titleButton->setIcon(SymbolIcons::tintedPixmap(m_titleButtonSymbol, QSize(16, 16), resolveSystemColor(SystemColor::primary, env), devicePixelRatioF()));
}

void AboutView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == environmentChangeEventType()) restyle();
}

bool AboutView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_titleButton && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        m_titleButtonHovering = event->type() == QEvent::Enter;
        // The cast holds because buildTitleBarButton installs this very effect. The running
        // animation keeps the pointer, so the button's effect must not be replaced, which would
        // delete it.
        auto* opacity = static_cast<QGraphicsOpacityEffect*>(m_titleButton->graphicsEffect());
        // Fades from the present opacity, so a quick leave and return doesn't flicker.
        Animator::animate(this, QStringLiteral("titleBarButton"), opacity->opacity(), m_titleButtonHovering ? 1.0 : 0.64,
            AnimationSpec::easeInOut(0.2), [opacity](const QVariant& v) { opacity->setOpacity(v.toDouble()); });
    }
    // The event is only watched, so the button still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void AboutView::resizeEvent(QResizeEvent*)
{
    if (m_titleButton) {
        // Keeps the button at the top right: in a view 300 wide, the 26 pixel button starts at
        // 274. It is raised so that the header can't cover it.
        m_titleButton->move(width() - m_titleButton->width(), 0);
        m_titleButton->raise();
    }
}

void AboutView::setShowAcknowledgements(bool shows)
{
    // Also ends the recursion: closing the sheet from here emits finished, whose handler calls
    // back with false and stops at this line because the flag is already set.
    if (m_showAcknowledgements == shows) return;
    m_showAcknowledgements = shows;
    if (shows) {
        // The parent is the window, not this view, so the sheet is modal to the whole window.
        QDialog* sheet = acknowledgementsSheet(m_acknowledgementConfig, window());
        m_sheet = sheet;
        connect(sheet, &QDialog::finished, this, [this] {
            // Cleared before the call, so the setter only resets the flag and doesn't try to close
            // a dialog that has already finished.
            m_sheet = nullptr;
            setShowAcknowledgements(false);
        });
        // Returns at once without waiting for the user; the end is reported through finished.
        sheet->open();
    } else if (m_sheet) {
        m_sheet->close();
    }
}

QWidget* makeAboutWindow(const QString& appName)
{
    // CustomizeWindowHint drops the default decorations, leaving the title and close button named
    // here. The window has no parent, so the caller owns it.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setObjectName(UserInterfaceItemIdentifier::aboutWindow());
    window->setWindowTitle(QString());
    window->setAccessibleName(appName);
    // Closing only hides the window, so it can be shown again, and whoever holds it must delete
    // it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setProperty("restorable", false);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // Made without a parent; adding it to the window's layout makes the window its owner.
    auto* content = new EmptyAboutNSView;
    layout->addWidget(content);
    windowConfig(content, false, {WindowConfig::WindowButton::close}, {WindowConfig::WindowButton::close}, true, false, false, std::nullopt);
    return window;
}

} // namespace ostrel
