/*
 * Paints a small button as a gradient plate with a tinted symbol in its middle, reading the
 * pressed state and the environment at each repaint.
 */
#include "Ostrel/Style/ValueFieldInnerButton.h"

#include "Ostrel/Style/SymbolIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace ostrel {

ValueFieldInnerButton::ValueFieldInnerButton(Look look, const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent), m_look(std::move(look)), m_watcher(new EnvironmentWatcher(this))
{
    // Refusing focus keeps a click from taking it away from the line edit beside the button.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

void ValueFieldInnerButton::paint(QPainter& painter, const QRectF& bounds, const Look& look, bool pressed, const ViewEnvironment& env)
{
    if (bounds.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplied, so a painter already at 0.5 and a look at 0.5 draw at 0.25.
    painter.setOpacity(painter.opacity() * look.opacity);
    painter.translate(bounds.topLeft()); // the plate is laid out from (0, 0)
    const QRectF local(QPointF(0, 0), bounds.size());
    QLinearGradient gradient(local.topLeft(), local.bottomLeft());
    const QColor faint = look.surface.opacity(0.7).resolve(env);
    const QColor full = look.surface.systemEffect(pressed ? SystemEffect::pressed : SystemEffect::none).resolve(env);
    // With fadesUpwards set, the full surface is at the top. Only the full end takes the pressed
    // effect; the faint end stays the same.
    gradient.setColorAt(0, look.fadesUpwards ? full : faint);
    gradient.setColorAt(1, look.fadesUpwards ? faint : full);
    painter.fillPath(look.plate.path(local), gradient);
    // Rounded up to whole units, so a size of 7.5 asks for an 8 by 8 symbol.
    const int side = int(std::ceil(look.symbolSize));
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap symbol = SymbolIcons::tintedPixmap(look.systemImage, QSize(side, side), look.symbol.resolve(env), dpr);
    if (!symbol.isNull()) painter.drawPixmap(local.center() - QPointF(side / 2.0, side / 2.0), symbol);
    painter.restore();
}

void ValueFieldInnerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_look, isDown(), m_watcher->environment());
}

} // namespace ostrel
