/*
 * Keeps two views of the switch apart: the checked state of QAbstractButton, which flips at once,
 * and m_travel, the knob position that an animation carries after it. A click reaches
 * nextCheckState, which changes both and schedules the delayed write to the binding. Painting
 * combines a Look, computed from state and environment, with the travel, from which the knob and
 * check mark are placed. Hover works alike, with m_isHovering as the state and m_hoverTint as its
 * animated strength. Code that calls setChecked alone leaves the knob where it is, so the two must
 * be changed together.
 */
#include "Ostrel/Style/MacCustomToggle.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/ShadowPainter.h"
#include "Ostrel/Style/SymbolIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace ostrel {
namespace {
const QString kTravel = QStringLiteral("toggle.knob");
const QString kHover = QStringLiteral("toggle.hover");

// The clamp keeps an animation value outside 0 to 1 from leading past either colour.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return Animator::interpolate(QVariant::fromValue(a), QVariant::fromValue(b), std::clamp(t, 0.0, 1.0)).value<QColor>();
}
} // namespace

// The control size comes from the environment and decides the size hint, so a change of
// environment needs a new layout as well as a repaint.
MacCustomToggle::MacCustomToggle(Binding<bool> isOn, QWidget* parent)
    : QAbstractButton(parent), m_binding(std::move(isOn)), m_watcher(new EnvironmentWatcher(this, [this] {
          updateGeometry();
          update();
      }))
{
    setCheckable(true);
    const bool initial = m_binding.value();
    setChecked(initial);
    // The knob starts at its end position, so a switch that is on when made does not slide into
    // place.
    m_travel = initial ? 1 : 0;
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(localized(QStringLiteral("switch")));
}

QSizeF MacCustomToggle::size(ControlSize controlSize)
{
    switch (controlSize) {
    case ControlSize::mini: return {37, 15};
    case ControlSize::small: return {41, 17};
    case ControlSize::regular: return {52, 24};
    case ControlSize::large: return {63, 29};
    }
    // Reached by a control size other than the four above.
    return {52, 23};
}

const AnimationSpec& MacCustomToggle::turnOnAnimation()
{
    static const AnimationSpec curve = AnimationSpec::interpolatingSpring(0.035, 20, 0.9, 4.8);
    return curve;
}

// The control point at 1.56 lies above 1, which carries the curve past its target. Turning off
// therefore takes the travel below 0 for a moment, and code that uses the travel has to cope with
// that.
const AnimationSpec& MacCustomToggle::turnOffAnimation()
{
    static const AnimationSpec curve = AnimationSpec::timingCurve(0.34, 1.56, 0.64, 1.0, 0.3);
    return curve;
}

// Gives the resting look for one combination of state, hover and environment. Nothing here depends
// on an animation; the member look blends two of these results, and paint adds the travel.
MacCustomToggle::Look MacCustomToggle::look(bool isOn, bool isHovering, const ViewEnvironment& env)
{
    const bool light = env.isLight();
    const bool plain = env.isIncreasedContrast();
    Look l;
    l.size = size(env.controlSize);
    l.cornerRadius = 5;
    l.fillRadius = l.cornerRadius != 0 ? 3 : 0;
    l.knobRadius = l.cornerRadius != 0 ? 2 : 0;
    l.opacity = env.isEnabled ? 1.0 : 0.54;
    l.base = Color::asset(QStringLiteral("customSwitchBackgroundColor"));
    // Increased contrast drops the shadows and draws the rim in one colour.
    l.baseShadow = plain ? Color() : Color::asset(QStringLiteral("customSwitchShadowColor"));
    const Color stroke = Color::asset(QStringLiteral("customSwitchStrokeColor"));
    l.rimTop = stroke;
    // In a light environment the rim keeps its full colour down to the bottom; in a dark one it
    // fades out.
    l.rimBottom = plain ? stroke : stroke.opacity(light ? 1 : 0);
    if (isOn) {
        const Color accent = Color::system(SystemColor::controlAccent);
        l.fill = {accent, accent.systemEffect(SystemEffect::deepPressed)};
    } else {
        // On has two colours and off has one, which paint has to allow for. Hovering strengthens
        // the off fill from 0.1 to 0.13 in light and from 0.14 to 0.182 in dark.
        l.fill = {Color::system(SystemColor::black).opacity((light ? 0.1 : 0.14) * (isHovering ? 1.3 : 1.0))};
    }
    l.innerRim = Color::asset(QStringLiteral("customSwitchInnerStrokeColor"));
    l.knob = Color::asset(QStringLiteral("customSwitchKnobColor")).opacity(isOn || light ? 1 : 0.74);
    const double shadow = isOn ? (isHovering ? 0.68 : 0.44) : (isHovering ? 0.28 : 0.22);
    l.knobShadow = plain ? Color() : Color::asset(QStringLiteral("customSwitchKnobShadowColor")).opacity(shadow);
    l.knobShadowRadius = 1.5;
    l.knobShadowOffset = QPointF(0, 0.5);
    l.showsCheckmark = env.controlSize == ControlSize::regular || env.controlSize == ControlSize::large;
    l.checkmarkFont = FontSpec::textStyle(env.controlSize == ControlSize::large ? TextStyle::body : TextStyle::caption).withWeight(QFont::Bold);
    l.checkmark = Color::system(SystemColor::white).opacity(isHovering ? 0.96 : 0.84);
    // These are the values at either end of the travel. While the knob moves, paint works out the
    // mark's opacity and offset from the travel itself.
    l.checkmarkOpacity = isOn ? 1 : 0;
    l.checkmarkOffsetX = isOn ? 0 : -10;
    return l;
}

QRectF MacCustomToggle::fillRect(const QRectF& frame) { return frame.adjusted(3.5, 3.5, -3.5, -3.5); }

// The knob slides by 0.36 of the width and takes up 0.64 of it, less a one-point gap on either
// side, so it ends flush with the far gap. A regular 52 by 24 switch has a fill 45 wide: the knob
// is 26.8 wide, starts at 1 when off and at 17.2 when on, and then ends at 44. The travel is not
// clamped, so an overshoot moves the knob past its resting place.
MacCustomToggle::KnobGeometry MacCustomToggle::knobGeometry(const QRectF& fill, double travel)
{
    const double w = fill.width();
    KnobGeometry g;
    g.checkmarkArea = QRectF(fill.topLeft(), QSizeF(0.38 * w, fill.height()));
    g.knob = QRectF(fill.left() + 0.36 * w * travel + 1, fill.top() + 1, std::max(0.0, 0.64 * w - 2), std::max(0.0, fill.height() - 2));
    return g;
}

// Expects the frame at the switch's drawn size, without the widget's margin. The painter is handed
// back in the state it came in.
void MacCustomToggle::paint(QPainter& painter, const QRectF& frame, const Look& l, double travel, const ViewEnvironment& env)
{
    if (l.opacity < 1) {
        // The whole switch fades as one layer, so its parts do not show through each other.
        const qreal dpr = painter.device() ? std::max<qreal>(1, painter.device()->devicePixelRatioF()) : 1;
        // The margin leaves room for shadows outside the frame, with one point more below, where
        // they are offset to.
        const QRectF area = frame.adjusted(-2, -2, 2, 3);
        // The extra pixel covers what rounding may cut off. A 52 by 24 frame gives an area of 56
        // by 29, so at a pixel ratio of 2 the layer is 113 by 59 pixels.
        QImage layer((area.size() * dpr).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        layer.setDevicePixelRatio(dpr);
        {
            // The inner scope ends this painter before the layer is drawn; an image should not be
            // read while a painter is still active on it.
            QPainter p(&layer);
            p.translate(-area.topLeft());
            Look opaque = l;
            // Full opacity makes the nested call take the direct path below, so the recursion goes
            // one level deep and the opacity is applied once.
            opaque.opacity = 1;
            paint(p, frame, opaque, travel, env);
        }
        painter.save();
        painter.setOpacity(painter.opacity() * l.opacity);
        painter.drawImage(area.topLeft(), layer);
        painter.restore();
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const QPainterPath track = roundedRectPath(frame, l.cornerRadius);
    paintShadow(painter, track, l.baseShadow.resolve(env), 0.5, QPointF(0, 0.5));
    painter.fillPath(track, l.base.resolve(env));

    QLinearGradient rim(frame.topLeft(), frame.bottomLeft());
    rim.setColorAt(0, l.rimTop.resolve(env));
    rim.setColorAt(1, l.rimBottom.resolve(env));
    painter.setPen(QPen(QBrush(rim), 0.5));
    painter.setBrush(Qt::NoBrush);
    // A stroke is centred on its path. Moving the path in by half the 0.5 pen width keeps the rim
    // inside the frame, and the radius shrinks by the same 0.25 to stay concentric.
    painter.drawPath(roundedRectPath(frame.adjusted(0.25, 0.25, -0.25, -0.25), std::max(0.0, l.cornerRadius - 0.25)));

    const QRectF fill = fillRect(frame);
    const QPainterPath fillShape = roundedRectPath(fill, l.fillRadius);
    if (!l.fill.isEmpty()) {
        QLinearGradient gradient(fill.topLeft(), fill.topRight());
        const qsizetype last = l.fill.size() - 1;
        // Stops are spread evenly from leading to trailing. A single colour would divide by zero,
        // so it is set at 0 here and at 1 below.
        for (qsizetype i = 0; i <= last; ++i) gradient.setColorAt(last == 0 ? 0 : double(i) / double(last), l.fill.at(i).resolve(env));
        if (last == 0) gradient.setColorAt(1, l.fill.first().resolve(env));
        painter.fillPath(fillShape, gradient);
    }
    painter.setPen(QPen(l.innerRim.resolve(env), 0.5));
    painter.drawPath(roundedRectPath(fill.adjusted(0.25, 0.25, -0.25, -0.25), std::max(0.0, l.fillRadius - 0.25)));

    const KnobGeometry g = knobGeometry(fill, travel);
    // The knob may overshoot, but an opacity must stay within 0 to 1, so the mark uses a clamped
    // copy of the travel.
    const double shown = std::clamp(travel, 0.0, 1.0);
    if (l.showsCheckmark && shown > 0) {
        painter.save();
        // Keeps the sliding mark inside the leading part of the fill. The clip is undone before
        // the knob is drawn, since the knob lies mostly outside it.
        painter.setClipRect(g.checkmarkArea);
        const double side = std::round(l.checkmarkFont.pointSize);
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QPixmap mark = SymbolIcons::tintedPixmap(QStringLiteral("checkmark"), QSize(int(side), int(side)), l.checkmark.resolve(env), dpr);
        // The mark slides in from ten points to the left as it appears: at a travel of 0.4 it sits
        // 6 points left of its place with opacity 0.4.
        const QPointF at = g.checkmarkArea.center() - QPointF(side / 2, side / 2) + QPointF(-10 * (1 - shown), 0);
        painter.setOpacity(painter.opacity() * shown);
        painter.drawPixmap(at, mark);
        painter.restore();
    }
    // Drawn last, so that the knob covers the mark where the two overlap.
    const QPainterPath knob = roundedRectPath(g.knob, l.knobRadius);
    paintShadow(painter, knob, l.knobShadow.resolve(env), l.knobShadowRadius, l.knobShadowOffset);
    painter.fillPath(knob, l.knob.resolve(env));
    painter.restore();
}

MacCustomToggle::Look MacCustomToggle::look() const
{
    const ViewEnvironment env = m_watcher->environment();
    Look l = look(isOn(), m_isHovering, env);
    // At exactly 0 or 1 the look from m_isHovering stands as it is. In between, the three values
    // that differ with hovering, namely fill, knob shadow and check mark, are resolved to plain
    // colours and mixed.
    if (m_hoverTint > 0 && m_hoverTint < 1) {
        // Between the resting and the hovered look while the hover fades.
        const Look from = look(isOn(), false, env), to = look(isOn(), true, env);
        auto blend = [&](const Color& a, const Color& b) { return Color::fixed(mix(a.resolve(env), b.resolve(env), m_hoverTint)); };
        for (qsizetype i = 0; i < l.fill.size() && i < from.fill.size() && i < to.fill.size(); ++i) l.fill[i] = blend(from.fill.at(i), to.fill.at(i));
        l.knobShadow = blend(from.knobShadow, to.knobShadow);
        l.checkmark = blend(from.checkmark, to.checkmark);
    }
    return l;
}

// Centres the drawn switch in the widget. At the hinted size this leaves two points on each side.
QRectF MacCustomToggle::frame() const
{
    const QSizeF s = size(m_watcher->environment().controlSize);
    return QRectF(QPointF((width() - s.width()) / 2, (height() - s.height()) / 2), s);
}

QSize MacCustomToggle::sizeHint() const
{
    const QSizeF s = size(m_watcher->environment().controlSize);
    // Room for the base's half-point shadow and the focus outline.
    return {int(std::ceil(s.width())) + 4, int(std::ceil(s.height())) + 4};
}

void MacCustomToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ViewEnvironment env = m_watcher->environment();
    const QRectF f = frame();
    paint(painter, f, look(), m_travel, env);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colors::activeFocusRingColor().resolve(env), 2));
        // The outline runs one point outside the frame with a pen two points wide, so it reaches
        // just to the edge of the two-point margin. Its radius is the track's 5 plus that one
        // point.
        painter.drawPath(roundedRectPath(f.adjusted(-1, -1, 1, 1), 6));
    }
}

// QAbstractButton calls this for a click in place of its own toggling. The old state is read
// before setChecked because it selects the curve.
void MacCustomToggle::nextCheckState()
{
    const ViewEnvironment env = m_watcher->environment();
    const bool wasOn = isOn();
    const bool nowOn = !wasOn;
    setChecked(nowOn);
    const auto motion = Animator::unlessReducedMotion(wasOn ? turnOffAnimation() : turnOnAnimation(), env.reduceMotion);
    // Starting from the current m_travel lets a click in mid-slide turn the knob round from where
    // it is.
    Animator::animate(this, kTravel, m_travel, nowOn ? 1.0 : 0.0, motion, [this](const QVariant& v) {
        m_travel = v.toDouble();
        update();
    });
    // The newest click replaces a write still pending; the write takes the drawn value when it runs.
    const quint64 click = ++m_pendingWrite;
    // Clicks at 0, 0.1 and 0.2 seconds take the numbers 1, 2 and 3. The first two callbacks find 3
    // in m_pendingWrite and do nothing; the third writes at 0.45 seconds. An even number of clicks
    // still ends in one write, of the value the burst began with.
    Animator::after(this, writeDelay, [this, click] {
        if (click == m_pendingWrite) m_binding.write(isOn());
    });
}

// The margin around the drawn frame counts as part of the switch.
bool MacCustomToggle::hitButton(const QPoint& position) const { return rect().contains(position); }

// A repeated event for the same state returns early and so does not restart the fade.
void MacCustomToggle::setHovering(bool hovering)
{
    if (hovering == m_isHovering) return;
    m_isHovering = hovering;
    const auto motion = Animator::unlessReducedMotion(AnimationSpec::easeOut(0.12), m_watcher->environment().reduceMotion);
    Animator::animate(this, kHover, m_hoverTint, hovering ? 1.0 : 0.0, motion, [this](const QVariant& v) {
        m_hoverTint = v.toDouble();
        update();
    });
}

void MacCustomToggle::enterEvent(QEnterEvent* event)
{
    setHovering(true);
    QAbstractButton::enterEvent(event);
}

void MacCustomToggle::leaveEvent(QEvent* event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

MacCustomFormToggle::MacCustomFormToggle(Binding<bool> isOn, const QString& localizedTitle, QWidget* parent)
    : QWidget(parent), m_toggle(new MacCustomToggle(std::move(isOn), this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* title = new QLabel(localizedTitle, this);
    // Plain text shows markup characters in a title as they are.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(false);
    title->setContentsMargins(0, 0, 0, 2); // one point up
    // With a buddy set, a mnemonic in the title moves the focus to the switch.
    title->setBuddy(m_toggle);
    row->addWidget(title, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_toggle, 0, Qt::AlignVCenter);
    // Replaces the general name the switch gave itself, so a screen reader tells one row from
    // another.
    m_toggle->setAccessibleName(localizedTitle);
}

} // namespace ostrel
