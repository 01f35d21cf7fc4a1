/*
 * Wraps a frameless line edit in a painted rounded field and keeps the text, the last finite
 * number and the focus look in step. Typing goes from the edit through the number parser to the
 * caller's binding and then to textChanged, while setNumber formats a value, writes the binding
 * and hands the text to setText. Focus events caught by the event filter reach setFocusedState,
 * which runs the callbacks, switches the arrow key observer and moves the focus ring. The static
 * look derives the appearance; applyLook puts its font and text colours on the children, and
 * paintEvent draws the rest.
 */
#include "Ostrel/Style/ValueField.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/ArrowKeyObserver.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/ShadowPainter.h"
#include "Ostrel/Style/ValueFieldInnerButton.h"
#include "Ostrel/Style/VisualEffectView.h"
#include "Platform/Log.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "ValueField");
    return log;
}

const QString kRing = QStringLiteral("valueField.focusRing");

QLabel* makeSideLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

ValueFieldInnerButton::Look innerLook(DifferentlyRoundedRectangle plate, bool fadesUpwards, const QString& symbol, double size)
{
    return {plate, fadesUpwards, colors::controlInnerActionSurface(), symbol, size, Color::system(SystemColor::primary), 1.0};
}
} // namespace

// The row and the edit are initialised before the watcher, whose callback touches the edit, and
// applyLook runs at the end, once the labels exist. The stepper and context buttons are made even
// when their actions are empty; the action is tested on each click.
ValueField::ValueField(const QString& localizedTitle, Binding<QString> text, Qt::Alignment alignment, const std::optional<QString>& prefix,
    const std::optional<QString>& suffix, bool showsStepper, bool showsBorder, std::function<void()> stepUpAction,
    std::function<void()> stepDownAction, std::function<void(bool)> onEditingChanged, std::function<void(bool)> onFocusChanged,
    std::function<void()> upArrowKeyAction, std::function<void()> downArrowKeyAction, std::function<void()> shiftUpArrowKeyAction,
    std::function<void()> shiftDownArrowKeyAction, const std::optional<QString>& contextButtonSystemImage,
    std::function<void()> contextButtonAction, QWidget* parent)
    : QWidget(parent),
      m_binding(std::move(text)),
      m_onEditingChanged(std::move(onEditingChanged)),
      m_onFocusChanged(std::move(onFocusChanged)),
      m_showsBorder(showsBorder),
      m_row(new QHBoxLayout(this)),
      m_edit(new QLineEdit(this)),
      m_watcher(new EnvironmentWatcher(this, [this] {
          applyLook();
          update();
      }))
{
    const QString contextImage = contextButtonSystemImage.value_or(QString());
    const double inner = cornerRadius * 0.7;
    m_row->setSpacing(0);
    const int m = int(ringMargin);
    // The right margin holds the text clear of the inner buttons, which are placed by hand outside
    // the row. With ringMargin 4 and only the stepper it is 4 + 8 + 24 = 36, and with the context
    // button as well 60.
    m_row->setContentsMargins(m + 8, m + 6, m + 8 + int(reservedTrailingWidth(showsStepper, !contextImage.isEmpty())), m + 6);
    if (prefix) {
        m_prefix = makeSideLabel(*prefix, this);
        m_prefix->setContentsMargins(0, 0, 2, 0);
        m_prefix->installEventFilter(this);
        m_row->addWidget(m_prefix);
    }
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(localizedTitle);
    m_edit->setAccessibleName(localizedTitle);
    m_edit->setAlignment(alignment);
    // The field draws its own focus ring, so the macOS one is turned off.
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    m_edit->setText(m_binding.value());
    takeNumberFrom(m_edit->text());
    m_edit->installEventFilter(this);
    m_row->addWidget(m_edit, 1);
    if (suffix) {
        m_suffix = makeSideLabel(*suffix, this);
        m_suffix->setContentsMargins(2, 0, 0, 0);
        m_suffix->installEventFilter(this);
        m_row->addWidget(m_suffix);
    }
    if (showsStepper) {
        m_stepUp = new ValueFieldInnerButton(innerLook(DifferentlyRoundedRectangle(inner, inner, 0, 0), false, QStringLiteral("chevron.up"), 8),
            localized(QStringLiteral("increment")), this);
        m_stepDown = new ValueFieldInnerButton(innerLook(DifferentlyRoundedRectangle(0, 0, inner, inner), true, QStringLiteral("chevron.down"), 8),
            localized(QStringLiteral("decrement")), this);
        connect(m_stepUp, &QAbstractButton::clicked, this, [action = std::move(stepUpAction)] { if (action) action(); });
        connect(m_stepDown, &QAbstractButton::clicked, this, [action = std::move(stepDownAction)] { if (action) action(); });
    }
    if (!contextImage.isEmpty()) {
        m_context = new ValueFieldInnerButton(innerLook(DifferentlyRoundedRectangle(inner, inner, inner, inner), false, contextImage, 10),
            localized(QStringLiteral("more_options")), this);
        connect(m_context, &QAbstractButton::clicked, this, [action = std::move(contextButtonAction)] { if (action) action(); });
    }
    // textEdited fires for user edits but not for QLineEdit::setText, so ValueField::setText
    // parses and announces by itself and nothing is reported twice. The number is taken first, so
    // a textChanged listener already finds the new one in number().
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& value) {
        takeNumberFrom(value);
        m_binding.write(value);
        emit textChanged(value);
    });
    m_observer = new ArrowKeyObserver(m_edit, std::move(upArrowKeyAction), std::move(downArrowKeyAction), std::move(shiftUpArrowKeyAction),
        std::move(shiftDownArrowKeyAction), this);
    m_observer->setFocused(m_edit->hasFocus());
    // Focus given to the field as a whole lands in the edit, whose focus events drive the focus
    // state.
    setFocusProxy(m_edit);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    applyLook();
}

ValueField::~ValueField() = default;

double ValueField::reservedTrailingWidth(bool showsStepper, bool hasContextButton)
{
    return (showsStepper ? innerButtonWidth : 0) + (hasContextButton ? innerButtonWidth : 0);
}

ValueField::Look ValueField::look(bool isFocused, bool showsBorder, const ViewEnvironment& env)
{
    const bool active = !env.isInactive();
    // A focused field in an inactive window keeps ring width 8 and opacity 1 but is not lit and
    // hides the ring, so the ring can return later without a new animation.
    const bool lit = isFocused && active;
    Look l;
    l.prefix = lit ? colors::accentColorExcludingGraphite(SystemEffect::none) : Color::system(SystemColor::secondary);
    l.text = lit ? colors::accentColorExcludingGraphite(SystemEffect::pressed) : Color::system(SystemColor::primary);
    l.focusRing = colors::activeFocusRingColor();
    l.focusRingWidth = isFocused ? 8 : 32;
    l.focusRingOpacity = isFocused ? 1 : 0;
    l.focusRingShown = active;
    // Increased contrast drops the shadow.
    l.shadow = env.isIncreasedContrast() ? Color() : colors::controlShadow();
    if (showsBorder) {
        if (env.isIncreasedContrast()) l.border = colors::labelTextSecondary();
        else l.border = lit ? colors::accentColorExcludingGraphite().opacity(0.7) : colors::controlBorder();
    }
    l.materialOverlay = Color::system(SystemColor::black).opacity(0.2);
    l.font = FontSpec::system(pointSize(TextStyle::body), QFont::Medium, FontDesign::monospaced);
    return l;
}

std::optional<AnimationSpec> ValueField::focusRingAnimation(bool gainingFocus, bool reduceMotion)
{
    if (reduceMotion || !gainingFocus) return std::nullopt;
    return AnimationSpec::timingCurve(0.25, 1.0, 0.5, 1.0, 0.3);
}

ValueField::Look ValueField::look() const { return look(m_isFocused, m_showsBorder, m_watcher->environment()); }

QString ValueField::text() const { return m_edit->text(); }

void ValueField::setText(const QString& text)
{
    // Equal text returns early, so the cursor stays put and no signal goes out. The binding is not
    // written here; setNumber does that itself.
    if (text == m_edit->text()) return;
    m_edit->setText(text);
    takeNumberFrom(text);
    emit textChanged(text);
}

void ValueField::setNumber(double value)
{
    if (!std::isfinite(value)) {
        logger().debug(QStringLiteral("setNumber refused '%1'; keeping '%2'").arg(value).arg(m_number.value_or(0)));
        return;
    }
    // Fifteen significant digits hide binary noise: the sum 0.1 + 0.2 shows as 0.3. The binding is
    // written before setText emits textChanged, and also when the shown text is already the same.
    const QString text = QLocale::c().toString(value, 'g', 15);
    m_binding.write(text);
    setText(text);
}

void ValueField::takeNumberFrom(const QString& text)
{
    bool ok = false;
    // The C locale expects a decimal point whatever the user's region. Text that does not parse
    // leaves m_number alone: after 12, both 12px and an empty field still report 12. The finite
    // test is needed because the parser accepts nan and inf.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(value)) m_number = value;
}

QRectF ValueField::fieldRect() const { return QRectF(rect()).adjusted(ringMargin, ringMargin, -ringMargin, -ringMargin); }

QSize ValueField::sizeHint() const
{
    const QFontMetrics metrics(look().font.font());
    // The 12 is the row's padding of 6 above and below the text, and twice ringMargin leaves room
    // for the ring at the top and bottom.
    const int height = metrics.height() + 12 + int(2 * ringMargin);
    return {int(std::ceil(metrics.horizontalAdvance(u'0') * 8 + 16 + 2 * ringMargin)) + m_row->contentsMargins().right(), height};
}

void ValueField::applyLook()
{
    const ViewEnvironment env = m_watcher->environment();
    const Look l = look();
    const QFont font = l.font.font();
    auto colour = [&](QWidget* w, const Color& c, QPalette::ColorRole role) {
        if (!w) return;
        w->setFont(font);
        QPalette p = w->palette();
        p.setColor(role, c.resolve(env));
        w->setPalette(p);
    };
    colour(m_prefix, l.prefix, QPalette::WindowText);
    colour(m_suffix, l.prefix, QPalette::WindowText);
    colour(m_edit, l.text, QPalette::Text);
    if (m_edit) {
        // The helper sets a single colour role, so the placeholder needs a second pass over the
        // palette just changed.
        QPalette p = m_edit->palette();
        p.setColor(QPalette::PlaceholderText, Color::system(SystemColor::tertiary).resolve(env));
        m_edit->setPalette(p);
    }
}

void ValueField::setFocusedState(bool focused)
{
    // A repeated state is dropped, so the callbacks run once per change.
    if (focused == m_isFocused) return;
    // Stored before the callbacks and look() run, since look() reads it and a callback asking
    // isFocused() should get the new state.
    m_isFocused = focused;
    if (m_onFocusChanged) m_onFocusChanged(focused);
    m_observer->setFocused(focused);
    if (m_onEditingChanged) m_onEditingChanged(focused);
    const ViewEnvironment env = m_watcher->environment();
    const Look target = look();
    // Width and opacity travel together as x and y of one point, starting from what is drawn now,
    // so a change in the middle of an animation carries on from there. The first focus goes from
    // (32, 0) to (8, 1).
    Animator::animate(this, kRing, QPointF(m_ringWidth, m_ringOpacity), QPointF(target.focusRingWidth, target.focusRingOpacity),
        focusRingAnimation(focused, env.reduceMotion), [this](const QVariant& v) {
            const QPointF p = v.toPointF();
            m_ringWidth = p.x();
            m_ringOpacity = p.y();
            update();
        });
    applyLook();
    emit isFocusedChanged(focused);
    update();
}

bool ValueField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        // Focus events are only observed here: they fall through to the base call, so the edit
        // still handles them.
        if (event->type() == QEvent::FocusIn) setFocusedState(true);
        else if (event->type() == QEvent::FocusOut) setFocusedState(false);
    } else if ((watched == m_prefix || watched == m_suffix) && event->type() == QEvent::MouseButtonPress) {
        // A click beside the value puts the insertion point into the field.
        m_edit->setFocus(Qt::MouseFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ValueField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

void ValueField::layoutButtons()
{
    const QRectF field = fieldRect();
    const double top = field.top() + 2, height = std::max(0.0, field.height() - 4);
    double right = field.right() - 2;
    // With both kinds of button, the context button takes the trailing place and the stepper moves
    // 26 to the left, 24 for the button and 2 for the gap.
    if (m_context) {
        m_context->setGeometry(QRectF(right - innerButtonWidth, top, innerButtonWidth, height).toRect());
        right -= innerButtonWidth + 2;
    }
    if (m_stepUp && m_stepDown) {
        // One unit stays free between the halves: a height of 25 gives two buttons of 12.
        const double half = (height - 1) / 2;
        m_stepUp->setGeometry(QRectF(right - innerButtonWidth, top, innerButtonWidth, half).toRect());
        m_stepDown->setGeometry(QRectF(right - innerButtonWidth, top + half + 1, innerButtonWidth, half).toRect());
    }
}

void ValueField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ViewEnvironment env = m_watcher->environment();
    const Look l = look();
    const QRectF field = fieldRect();
    const QPainterPath shape = roundedRectPath(field, cornerRadius);
    paintShadow(painter, shape, l.shadow.resolve(env), 0.5, QPointF(0, 0.5));
    if (l.focusRingShown && m_ringOpacity > 0) {
        // A pen is centred on its path, so at the final width of 8 the outer 4 fill ringMargin
        // exactly. The ring is drawn before the material, which then goes over its inner half.
        QPen ring(l.focusRing.opacity(m_ringOpacity).resolve(env), m_ringWidth);
        ring.setMiterLimit(10);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }
    const auto material = VisualEffectView::look(VisualEffectView::Material::contentBackground, std::nullopt,
        VisualEffectView::DepthStyle::neutral, VisualEffectView::DepthLevel::neutral, env);
    VisualEffectView::paint(painter, shape, material);
    painter.fillPath(shape, l.materialOverlay.resolve(env));
    if (l.border) {
        painter.setPen(QPen(l.border->resolve(env), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }
}

} // namespace ostrel
