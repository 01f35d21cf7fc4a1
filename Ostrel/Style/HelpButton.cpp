/*
 * Draws a round question-mark button and runs a callback when it is clicked. The environment
 * watcher supplies control size, appearance and enabled state; look() turns these and the pressed
 * state into plain drawing values, and paint() renders them without touching the widget. Enabled
 * here means the environment's isEnabled flag, which is tested at press, at key press and again at
 * the click. A change in the environment triggers both a new layout and a repaint.
 */
#include "Ostrel/Style/HelpButton.h"
#include "Ostrel/Style/AppColors.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/ShadowPainter.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace ostrel {

HelpButton::HelpButton(std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), m_action(std::move(action)), m_watcher(new EnvironmentWatcher(this, [this] {
          // The size hint depends on the control size, so the layout has to ask for it again.
          updateGeometry();
          update();
      }))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(localized(QStringLiteral("help")));
    setToolTip(accessibleName());
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Tested again because the environment can become disabled between press and release, and
        // because click() can be called from code without going through the event handlers. An
        // empty action is skipped.
        if (m_action && m_watcher->environment().isEnabled) m_action();
    });
    // The pressed face differs only in colour, so a repaint is enough. The overload must be picked
    // because update() has several.
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

std::pair<double, double> HelpButton::metrics(ControlSize size)
{
    switch (size) {
    case ControlSize::mini: return {13, 7};
    case ControlSize::small: return {17, 9};
    case ControlSize::regular: return {21, 13};
    case ControlSize::large: return {27, 15};
    }
    // A size not listed takes the regular side with the large glyph.
    return {21, 15};
}

// Depends only on its arguments, so a look can be computed without a button.
HelpButton::Look HelpButton::look(bool isPressed, const ViewEnvironment& env)
{
    const auto [side, glyph] = metrics(env.controlSize);
    const bool dark = !env.isLight();
    const Color stroke = colors::buttonStroke();
    Look look;
    look.side = side;
    look.glyphSize = glyph;
    look.face = isPressed ? colors::buttonSurfacePressed() : colors::buttonSurface();
    look.shadowColor = colors::buttonShadow();
    look.shadowRadius = 0.5;
    look.shadowOffset = QPointF(0, 1);
    look.rimTop = stroke;
    // In dark appearance at normal contrast the lower end gets a default-constructed Color, so the
    // rim's gradient runs from the stroke colour to that; otherwise both ends are equal and the
    // rim is even.
    look.rimBottom = dark && !env.isIncreasedContrast() ? Color() : stroke;
    look.rimWidth = dark && env.controlSize == ControlSize::large ? 1.0 : 0.75;
    look.glyphFont = FontSpec::system(glyph, QFont::DemiBold);
    look.glyphColor = Color::system(SystemColor::primary);
    look.glyphLeadingPadding = 0.5;
    look.opacity = env.isEnabled ? 1.0 : 0.5;
    return look;
}

HelpButton::Look HelpButton::look() const
{
    const ViewEnvironment env = m_watcher->environment();
    // A button disabled while held down goes back to the normal face at once.
    return look(isDown() && env.isEnabled, env);
}

void HelpButton::paint(QPainter& painter, const QRectF& bounds, const Look& look, const ViewEnvironment& env, Qt::LayoutDirection direction)
{
    if (look.opacity >= 1) return paintFace(painter, bounds, look, env, direction);
    // The whole button fades as one layer, so the face does not let its shadow show through.
    const qreal dpr = painter.device() ? std::max<qreal>(1, painter.device()->devicePixelRatioF()) : 1;
    // The extra space holds the rim's outer half and the shadow, which is shifted down by one;
    // hence 3 below but 2 elsewhere. Bounds of 21 by 21 give an area of 25 by 26.
    const QRectF area = bounds.adjusted(-2, -2, 2, 3);
    // The added pixel covers a fractional size that was rounded down.
    QImage layer((area.size() * dpr).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    layer.setDevicePixelRatio(dpr);
    {
        QPainter p(&layer);
        // Maps the area's corner to the image's origin, so paintFace() can use the same bounds as
        // when it draws directly.
        p.translate(-area.topLeft());
        paintFace(p, bounds, look, env, direction);
    }
    painter.save();
    painter.setOpacity(painter.opacity() * look.opacity);
    painter.drawImage(area.topLeft(), layer);
    painter.restore();
}

void HelpButton::paintFace(QPainter& painter, const QRectF& bounds, const Look& look, const ViewEnvironment& env, Qt::LayoutDirection direction)
{
    // The circle is centred in the bounds and keeps its own side, so a wider widget does not
    // stretch it.
    const QRectF square(bounds.center() - QPointF(look.side / 2, look.side / 2), QSizeF(look.side, look.side));
    QPainterPath circle;
    circle.addEllipse(square);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow goes first so that the face covers its middle and only the edge remains visible.
    paintShadow(painter, circle, look.shadowColor.resolve(env), look.shadowRadius, look.shadowOffset);
    painter.fillPath(circle, look.face.resolve(env));

    QLinearGradient rim(square.topLeft(), square.bottomLeft());
    rim.setColorAt(0, look.rimTop.resolve(env));
    rim.setColorAt(1, look.rimBottom.resolve(env));
    QPen pen(QBrush(rim), look.rimWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(square);

    // Half a point of leading padding puts the glyph a quarter point towards the trailing side.
    const double shift = look.glyphLeadingPadding / 2 * (direction == Qt::RightToLeft ? -1 : 1);
    painter.setFont(look.glyphFont.font());
    painter.setPen(look.glyphColor.resolve(env));
    painter.drawText(square.translated(shift, 0), Qt::AlignCenter, QStringLiteral("?"));
    painter.restore();
}

QSize HelpButton::sizeHint() const
{
    // Rounded up so that a fractional side would still fit; the regular size gives 21 by 22.
    const int side = int(std::ceil(metrics(m_watcher->environment().controlSize).first));
    // Room for the one-point shadow below the face.
    return {side, side + 1};
}

void HelpButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ViewEnvironment env = m_watcher->environment();
    const Look l = look();
    // The bounds start at the top and are only as high as the circle, which leaves the row below
    // for the shadow. Across the full width the circle ends up in the middle.
    paint(painter, QRectF(0, 0, width(), l.side), l, env, layoutDirection());
    if (hasFocus()) {
        QPen focus(env.palette.color(QPalette::Highlight), 2);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(focus);
        // Inset by 1, half the pen's width, so the ring's outer edge meets the circle's edge
        // instead of being cut off at the top of the widget. It is drawn after the button and does
        // not fade with it.
        painter.drawEllipse(QRectF(width() / 2.0 - l.side / 2, 0, l.side, l.side).adjusted(1, 1, -1, -1));
    }
}

// QAbstractButton consults this on press, move and release, so the button also stays down while
// the pointer is dragged outside.
bool HelpButton::hitButton(const QPoint&) const
{
    // Held anywhere once pressed: the release fires the action wherever it lands.
    return true;
}

void HelpButton::mousePressEvent(QMouseEvent* event)
{
    // Returning before the base class keeps the button from going down, and the ignored event
    // passes on to the parent widget.
    if (!m_watcher->environment().isEnabled) return event->ignore();
    QAbstractButton::mousePressEvent(event);
}

void HelpButton::keyPressEvent(QKeyEvent* event)
{
    // Every key is passed on while disabled, not just the ones that would press the button.
    if (!m_watcher->environment().isEnabled) return event->ignore();
    QAbstractButton::keyPressEvent(event);
}

} // namespace ostrel
