/*
 * Shows one placement as a button and turns its click into changes of the display's setting. The
 * click does not alter the button: toggle() writes to the model, and refresh(), called on the
 * model's change signal, derives the selected state from what is stored. Painting combines that
 * state with the focus, the button's own hover and the level which the tile passes in.
 */
#include "Ostrel/Screens/ScreenDeviceConfigTileButton.h"

#include "Ostrel/Screens/ScreenDevicesHelperModel.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QPainter>

namespace ostrel {

ScreenDeviceConfigTileButton::ScreenDeviceConfigTileButton(ScreenDevicesHelperModel* model, ScreenDevice screenDevice, MultiShape shape,
    ScreenDeviceConfig::Placement placement, QWidget* parent)
    : QAbstractButton(parent), m_model(model), m_device(std::move(screenDevice)), m_shape(shape), m_placement(placement)
{
    setObjectName(QStringLiteral("placement-") + QString::number(ScreenDeviceConfig::rawValue(placement)));
    // Checkable for the sake of the reported state. nextCheckState() is empty, so a click does not
    // flip the check mark; refresh() sets it from the model.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    const QString name = ScreenDeviceConfig::localizedName(placement);
    setToolTip(name);
    setAccessibleName(name);
    setAccessibleDescription(m_device.uiName);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_model) toggle(*m_model, m_device.screenIdentifier, m_placement);
    });
    if (m_model) connect(m_model, &ScreenDevicesHelperModel::screenDeviceConfigsChanged, this, &ScreenDeviceConfigTileButton::refresh);
    refresh();
}

void ScreenDeviceConfigTileButton::toggle(ScreenDevicesHelperModel& model, const QString& uuid, ScreenDeviceConfig::Placement placement)
{
    bool selected = false;
    // A display that isn't in the list leaves selected false, and the updates below then decide by
    // their result.
    for (const auto& config : model.screenDeviceConfigs())
        if (config.uuidString == uuid) {
            selected = config.displaysContents && config.placement == placement;
            break;
        }
    if (selected) {
        model.updateConfig(uuid, [](ScreenDeviceConfig& c) { c.displaysContents = false; });
        return;
    }
    // Content is switched on first and the placement follows as a second update; if the first one
    // is refused, the placement is left alone.
    if (!model.updateConfig(uuid, [](ScreenDeviceConfig& c) { c.displaysContents = true; })) return;
    model.updateConfig(uuid, [placement](ScreenDeviceConfig& c) { c.placement = placement; });
}

void ScreenDeviceConfigTileButton::refresh()
{
    std::optional<ScreenDeviceConfig> config = m_model ? m_model->config(m_device) : std::nullopt;
    const bool selected = config && config->displaysContents && config->placement == m_placement;
    // Set before the early return, so the check mark is brought in line even when m_selected has
    // not changed.
    setChecked(selected);
    if (selected == m_selected) return;
    m_selected = selected;
    emit selectedChanged();
    update();
}

void ScreenDeviceConfigTileButton::setContainerHovering(double level)
{
    if (level == m_containerHovering) return;
    m_containerHovering = level;
    emit containerHoveringChanged();
    update();
}

double ScreenDeviceConfigTileButton::labelOpacity() const
{
    if (m_selected || hasFocus()) return 1;
    // The clamp keeps a level outside 0 to 1 from reaching the painter as an opacity.
    return std::clamp(m_containerHovering, 0.0, 1.0);
}

void ScreenDeviceConfigTileButton::paintEvent(QPaintEvent*)
{
    const double opacity = labelOpacity();
    // The widget itself is still shown at zero opacity, so it goes on taking the pointer, clicks
    // and the Tab key; only the painting is skipped.
    if (opacity <= 0) return;
    const ViewEnvironment env = resolveEnvironment(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    // The glow needs room: the shape is drawn 2 points inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QPainterPath shape = m_shape.path(frame);
    if (m_selected) {
        QColor glow = colors::accentColorExcludingGraphite().resolve(env);
        // Two enlarged copies, the wider one first, each at an alpha of 0.18. Where both cover a
        // pixel they add up to about 0.33, so the glow is stronger next to the shape and weaker at
        // the widget's edge.
        for (int i = 2; i >= 1; --i) {
            QColor ring = glow;
            ring.setAlphaF(0.6 * 0.3);
            painter.fillPath(m_shape.path(frame.adjusted(-i, -i, i, i)), ring);
        }
        painter.fillPath(shape, glow);
    } else {
        painter.fillPath(shape, Color::asset(QStringLiteral("settingsDeviceConfigTileButton")).opacity(m_hovering ? 1.0 : 0.8).resolve(env));
    }
    QPen border(QColor(255, 255, 255, int(255 * ((m_hovering || hasFocus()) ? 0.42 : 0.18))), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    border.setMiterLimit(10);
    painter.setPen(border);
    painter.drawPath(m_shape.inset(0.5).path(frame));
    if (hasFocus()) {
        QPen ring(colors::activeFocusRingColor().resolve(env), 2);
        painter.setPen(ring);
        // With its 2 pixel pen centred 1 pixel inside the widget, the ring fills the room left
        // around the shape and is not cut off.
        painter.drawPath(m_shape.path(QRectF(rect()).adjusted(1, 1, -1, -1)));
    }
}

void ScreenDeviceConfigTileButton::enterEvent(QEnterEvent* event)
{
    // This is the pointer over the button itself; it strengthens the fill and border, while the
    // tile's level decides whether they are seen.
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ScreenDeviceConfigTileButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ScreenDeviceConfigTileButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    // The opacity, border and ring depend on hasFocus(), so a change of focus needs a repaint.
    update();
}

void ScreenDeviceConfigTileButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}

} // namespace ostrel
