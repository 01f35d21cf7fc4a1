/*
 * Draws a clickable row with an icon, an optional warning badge and a wrapped text of up to three
 * lines. The text lives in a child label that restyle() colours and sizes, while paintEvent draws
 * the rest. Colours and widths are baked into the label, so resizing and changes of environment,
 * palette, font or style all lead back to restyle(). Pointer state is kept twice: a plain flag
 * drives the background, an animated highlight the icon. Mouse and keyboard end in the same
 * action.
 */
#include "Ostrel/Onboarding/OnboardingToDoItem.h"

#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/ContentBox.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace ostrel {

// Each item built here gets a fresh id, so two with identical texts still differ.
OnboardingToDoItemData::OnboardingToDoItemData(QString systemImageName, QString claim, QString text, QString helpText, bool showsBadge,
    std::function<void()> action)
    : id(QUuid::createUuid()), systemImageName(std::move(systemImageName)), claim(std::move(claim)), text(std::move(text)),
      helpText(std::move(helpText)), showsBadge(showsBadge), action(std::move(action))
{
}

OnboardingToDoItem::OnboardingToDoItem(OnboardingToDoItemData data, double edgePadding, QWidget* parent)
    : QWidget(parent), m_data(std::move(data)), m_edgePadding(edgePadding), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("onboardingToDoItem"));
    setAccessibleRole(this, QAccessible::Button);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(m_data.helpText);
    // The label holds markup, so the row itself offers the plain text to screen readers.
    setAccessibleName(m_data.claim + u' ' + m_data.text);
    setAccessibleDescription(m_data.helpText);
    setCursor(Qt::PointingHandCursor);
    // As high as its text needs, never stretched.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Without this flag layouts would not ask heightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_label->setObjectName(QStringLiteral("onboardingToDoItemLabel"));
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::RichText);
    m_label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    // Lets clicks on the text reach the row, which handles them.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    new EnvironmentWatcher(this, [this] {
        restyle();
        update();
    });
    restyle();
}

void OnboardingToDoItem::resizeEvent(QResizeEvent*) { restyle(); }

double OnboardingToDoItem::iconOpacity() const
{
    const ViewEnvironment env = resolveEnvironment(this);
    if (env.isIncreasedContrast()) return 1.0;
    // Rises from 0.48 at rest to 1 when highlighted; halfway it is 0.74. Increased contrast skips
    // the dimming.
    return 0.48 + (1.0 - 0.48) * m_highlight;
}

QRectF OnboardingToDoItem::iconFrame() const { return QRectF(m_edgePadding, m_edgePadding + 2, iconSide, iconSide); }

QRectF OnboardingToDoItem::badgeFrame() const
{
    if (!m_data.showsBadge) return {};
    const QRectF icon = iconFrame();
    // A triangle 24 wide standing in the icon's bottom-right corner, 11 right and 1 up.
    return QRectF(icon.right() - 24 + 11, icon.bottom() - 21 - 1, 24, 21);
}

void OnboardingToDoItem::restyle()
{
    const ViewEnvironment env = resolveEnvironment(this);
    const QString primary = colors::primaryReadingText().resolve(env).name(QColor::HexArgb);
    const QString secondary = colors::secondaryReadingText().resolve(env).name(QColor::HexArgb);
    // Both texts are escaped because the label reads HTML. The four-argument arg() substitutes in
    // one pass, so a "%1" inside a claim stays as it is.
    m_label->setText(QStringLiteral("<span style=\"color:%1\"><b>%2</b> <span style=\"color:%3\">%4</span></span>")
                         .arg(primary, m_data.claim.toHtmlEscaped(), secondary, m_data.text.toHtmlEscaped()));
    const int left = int(m_edgePadding * 2 + iconSide);
    m_label->move(left, int(m_edgePadding));
    if (width() > 0) {
        const int w = std::max(0, width() - left - int(m_edgePadding));
        const QFontMetrics metrics(m_label->font());
        // With a line spacing of 16, a text 80 high would take 5 lines and is held at 3, so the
        // label becomes 48 high. The inner maximum avoids a division by zero.
        const int lines = std::min(3, std::max(1, m_label->heightForWidth(w) / std::max(1, metrics.lineSpacing())));
        m_label->setFixedSize(w, std::min(m_label->heightForWidth(w), lines * metrics.lineSpacing()));
    }
}

// Uses the same left edge and three-line cap as restyle(); the two must change together. With a
// spacing of 16 and a padding of 10, a long text counts 48 + 3 = 51, giving 20 + 51 = 71 unless
// the icon needs more. The 2 added to iconSide matches the icon's downward shift in iconFrame().
int OnboardingToDoItem::heightForWidth(int width) const
{
    const int left = int(m_edgePadding * 2 + iconSide);
    const int w = std::max(1, width - left - int(m_edgePadding));
    const QFontMetrics metrics(m_label->font());
    const int text = std::min(m_label->heightForWidth(w), 3 * metrics.lineSpacing()) + 3;
    return int(2 * m_edgePadding) + std::max(iconSide + 2, text);
}

QSize OnboardingToDoItem::sizeHint() const { return QSize(388, heightForWidth(388)); }

void OnboardingToDoItem::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = resolveEnvironment(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ContentBox::Look idle = ContentBox::look(BackgroundLevelColor::secondary, std::nullopt, true, false, env);
    const ContentBox::Look hovered = ContentBox::look(BackgroundLevelColor::secondary, std::nullopt, true, true, env);
    // The background follows m_pointerInside at once, without animation, so it also reacts under
    // reduced motion.
    ContentBox::paint(painter, QRectF(rect()), 7, idle, hovered, m_pointerInside ? 1.0 : 0.0, env);
    if (hasFocus()) {
        painter.setPen(QPen(colors::activeFocusRingColor().resolve(env), 2));
        // The pen is 2 wide and centred on its path, so an inset of 1 keeps the whole ring inside
        // the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
    }
    const QRectF icon = iconFrame();
    const QPixmap symbol = SymbolIcons::tintedPixmap(m_data.systemImageName, QSize(iconSide, iconSide),
        colors::titleTextPrimary().resolve(env), devicePixelRatioF());
    // Dims the icon alone; opacity goes back to 1 before the badge is drawn.
    painter.setOpacity(iconOpacity());
    if (!symbol.isNull()) painter.drawPixmap(icon.topLeft(), symbol);
    painter.setOpacity(1);
    if (m_data.showsBadge) {
        const QRectF badge = badgeFrame();
        // A triangle in the background colour first covers the icon's corner, so the warning mark
        // stands clear of it.
        const QPixmap back = SymbolIcons::tintedPixmap(QStringLiteral("triangle.fill"), badge.size().toSize(),
            colorView(BackgroundLevelColor::secondary).resolve(env), devicePixelRatioF());
        painter.drawPixmap(badge.topLeft(), back);
        const QSizeF mark(18, 16);
        const QPixmap warning = SymbolIcons::tintedPixmap(QStringLiteral("exclamationmark.triangle.fill"), mark.toSize(),
            colors::turquoise().resolve(env), devicePixelRatioF());
        // Centres the 18x16 mark in the 24x21 badge, then shifts it by 1 each way: for a badge at
        // the origin, 12 - 9 + 1 = 4 across and 10.5 - 8 + 1 = 3.5 down.
        painter.drawPixmap(QPointF(badge.center().x() - mark.width() / 2 + 1, badge.center().y() - mark.height() / 2 + 1), warning);
    }
}

void OnboardingToDoItem::hover(bool on)
{
    const ViewEnvironment env = resolveEnvironment(this);
    // With reduced motion the row does not follow the pointer.
    const bool state = on && !env.reduceMotion;
    // Stops a repeated state from emitting the signal or starting the animation again.
    if (state == m_hovering) return;
    m_hovering = state;
    emit isHoveringChanged();
    Animator::animate(this, QStringLiteral("onboardingRowHover"), m_highlight, state ? 1.0 : 0.0, AnimationSpec::easeIn(0.11),
        [this](const QVariant& v) {
            m_highlight = v.toDouble();
            update();
        });
}

void OnboardingToDoItem::enterEvent(QEnterEvent*)
{
    m_pointerInside = true;
    hover(true);
    // Needed because hover() may return early, for instance under reduced motion, while the
    // background still has to change.
    update();
}

void OnboardingToDoItem::leaveEvent(QEvent*)
{
    m_pointerInside = false;
    hover(false);
    update();
}

void OnboardingToDoItem::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the row does nothing, so a press can be abandoned by dragging away. An
    // empty std::function would throw when called, hence the test.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_data.action) m_data.action();
}

void OnboardingToDoItem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_data.action) m_data.action();
        // Returning without the base class leaves the key event accepted, so it does not travel on
        // to the parent.
        return;
    }
    QWidget::keyPressEvent(event);
}

void OnboardingToDoItem::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) restyle();
    QWidget::changeEvent(event);
}

} // namespace ostrel
