/*
 * Draws a small picture of a display and lays its placement buttons over it. Sizes come from
 * geometryForContent(), which both placeButtons() and paintEvent() use, so the buttons and the
 * painted bands agree. Resizing, a new menu bar thickness and a change of settings each place the
 * buttons again. Pointer and focus events meet in setHovering(), whose animated level is passed on
 * to the buttons, while the buttons follow the selected placement by their own link to the model.
 */
#include "Ostrel/Screens/ScreenDeviceConfigTile.h"

#include "Ostrel/Style/PathShapes.h"
#include "Ostrel/Screens/ScreenDeviceConfigTileButton.h"
#include "Ostrel/Screens/ScreenDevicesHelperModel.h"
#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Ostrel/Windows/ScreenExtensions.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QTimer>

namespace ostrel {
namespace {
// Space kept on each side of the content. The geometry is worked out without it, so placeButtons()
// and paintEvent() both have to add it back; it also gives the shadow its one pixel below the
// tile.
constexpr double kMargin = 1;

// Our own neutral mark for the menu bar: a ring with a dot, in one colour.
void drawLogo(QPainter& painter, const QRectF& box, const QColor& color)
{
    const double d = std::min(box.width(), box.height());
    if (d <= 0) return;
    const QRectF ring(box.left(), box.center().y() - d / 2, d, d);
    painter.save();
    // The stroke grows with the mark but stays visible at small sizes. For d = 10 the pen is 1.6
    // wide, the ring 8 across and the dot's radius 1.6; below d = 3.75 the pen stays at 0.6.
    painter.setPen(QPen(color, std::max(0.6, d * 0.16)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring.adjusted(d * 0.1, d * 0.1, -d * 0.1, -d * 0.1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(ring.center(), d * 0.16, d * 0.16);
    painter.restore();
}
} // namespace

ScreenDeviceConfigTile::ScreenDeviceConfigTile(ScreenDevicesHelperModel* model, ScreenDevice screenDevice, MultiShape buttonShape,
    QSizeF absoluteButtonSize, QWidget* parent)
    : QWidget(parent), m_model(model), m_device(std::move(screenDevice)), m_absoluteButtonSize(absoluteButtonSize), m_clock(new QTimer(this))
{
    setObjectName(QStringLiteral("screenDeviceConfigTile"));
    setAccessibleRole(this, QAccessible::Grouping);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(m_device.uiName + QStringLiteral(", ") + m_device.uiResolution());
    for (const auto placement : ScreenDeviceConfig::allPlacements()) {
        auto* button = new ScreenDeviceConfigTileButton(model, m_device, buttonShape, placement, this);
        button->installEventFilter(this);
        // The enum value is the array index, here and in button(), so the placements must have the
        // values 0 to 7.
        m_buttons[std::size_t(placement)] = button;
    }
    // Tab goes through the buttons row by row, as they stand.
    using P = ScreenDeviceConfig::Placement;
    const P order[] = {P::topLeading, P::topCenter, P::topTrailing, P::centerLeading, P::centerTrailing, P::bottomLeading, P::bottomCenter,
        P::bottomTrailing};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(button(order[i - 1]), button(order[i]));
    // A setting can carry a new edge distance, which moves the buttons, so a repaint alone would
    // not do.
    if (model) connect(model, &ScreenDevicesHelperModel::screenDeviceConfigsChanged, this, [this] {
        placeButtons();
        update();
    });
    // The menu bar's clock.
    if (m_device.isPrimary()) {
        connect(m_clock, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        // A repaint every 30 seconds keeps the painted time no more than about half a minute
        // behind. The timer object exists in the other tiles as well but is not started there.
        m_clock->start(30'000);
    }
}

void ScreenDeviceConfigTile::setMenuBarThickness(std::optional<double> thickness)
{
    m_menuBarThickness = thickness;
    placeButtons();
    update();
}

double ScreenDeviceConfigTile::menuBarThickness() const
{
    // A set value wins; otherwise the height is read afresh on each call, so a changed panel
    // counts at the next layout or repaint.
    if (m_menuBarThickness) return *m_menuBarThickness;
    return statusBarHeight(QGuiApplication::primaryScreen());
}

// The result is relative to the content's top left corner, not the widget's. A widget 202 wide
// gives a content width of 200, and one smaller than the margins gives 0 instead of a negative
// size. A display without a setting, or a tile without a model, is laid out with the very small
// distance.
ScreenDeviceTileGeometry ScreenDeviceConfigTile::geometryForContent() const
{
    const QSizeF content(std::max(0.0, width() - 2 * kMargin), std::max(0.0, height() - 2 * kMargin));
    const auto config = m_model ? m_model->config(m_device) : std::nullopt;
    const auto distance = config ? config->edgeDistance : ScreenDeviceConfig::EdgeDistance::verySmall;
    return ScreenDeviceTileGeometry::layout(content, m_device, distance, m_absoluteButtonSize, menuBarThickness());
}

void ScreenDeviceConfigTile::placeButtons()
{
    const ScreenDeviceTileGeometry g = geometryForContent();
    for (const auto placement : ScreenDeviceConfig::allPlacements()) {
        const QRectF r = g.button(placement).translated(kMargin, kMargin);
        // Two points of room around the shape for the selected button's glow.
        button(placement)->setGeometry(r.adjusted(-2, -2, 2, 2).toAlignedRect());
        // A display or tile too small for a usable button size gives empty frames; hiding those
        // buttons also takes them out of the Tab order.
        button(placement)->setVisible(!r.isEmpty());
    }
}

void ScreenDeviceConfigTile::resizeEvent(QResizeEvent*) { placeButtons(); }

// The one way to change the hover state. An unchanged state returns early, so repeated events
// don't restart the fade. m_hovering changes at once, while m_hoverLevel follows over time; the
// present level is passed as the start, so turning back halfway through does not jump.
void ScreenDeviceConfigTile::setHovering(bool on)
{
    if (on == m_hovering) return;
    m_hovering = on;
    emit hoveringChanged();
    const ViewEnvironment env = resolveEnvironment(this);
    Animator::animate(this, QStringLiteral("tileHover"), m_hoverLevel, on ? 1.0 : 0.0,
        Animator::unlessReducedMotion(AnimationSpec::easeInOut(0.1), env.reduceMotion), [this](const QVariant& v) {
            m_hoverLevel = v.toDouble();
            for (auto* b : m_buttons) b->setContainerHovering(m_hoverLevel);
            update();
        });
}

void ScreenDeviceConfigTile::enterEvent(QEnterEvent*)
{
    m_pointerInside = true;
    setHovering(true);
}

void ScreenDeviceConfigTile::leaveEvent(QEvent*)
{
    m_pointerInside = false;
    // The buttons stay visible after the pointer has left if one of them has the keyboard focus.
    // With no focus widget at all the test is false.
    const bool focusInside = isAncestorOf(QApplication::focusWidget());
    setHovering(focusInside);
}

bool ScreenDeviceConfigTile::eventFilter(QObject* watched, QEvent* event)
{
    // The keyboard in the tile shows its buttons as the pointer does.
    if (event->type() == QEvent::FocusIn) setHovering(true);
    else if (event->type() == QEvent::FocusOut) QTimer::singleShot(0, this, [this] {
            // This runs one turn of the event loop later, when the focus has reached its new
            // widget. Asked at once, a Tab from one button to the next could look like the focus
            // leaving the tile and start a fade-out. The timer is bound to the tile, so it does
            // not fire after the tile is gone.
            setHovering(m_pointerInside || isAncestorOf(QApplication::focusWidget()));
        });
    return QWidget::eventFilter(watched, event);
}

void ScreenDeviceConfigTile::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = resolveEnvironment(this);
    const bool increased = env.isIncreasedContrast();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF content = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (content.width() <= 0 || content.height() <= 0) return;
    const QPainterPath clip = roundedRect(content, 2);
    // Shadow: one soft step below the tile.
    if (!increased) {
        // The alpha comes to 57 of 255. The shadow is painted before the clip is set, because the
        // clip would cut off the row that shows below the tile.
        QColor shadow(0, 0, 0, int(255 * 0.64 * 0.35));
        painter.fillPath(roundedRect(content.translated(0, 1), 2), shadow);
    }
    painter.save();
    painter.setClipPath(clip);
    painter.fillRect(content, Color::asset(QStringLiteral("settingsDeviceConfigTileBackground")).resolve(env));
    if (!increased) {
        const QImage pattern = ImageAssets::image(QStringLiteral("patternGrid"), {}, devicePixelRatioF(), env.colorScheme);
        if (!pattern.isNull()) painter.fillRect(content, QBrush(pattern));
    }
    const ScreenDeviceTileGeometry g = geometryForContent();
    // From here on the painter uses the geometry's coordinates. The clip was set before this move
    // and stays where it was.
    painter.translate(content.topLeft());
    const QColor systemObject = Color::asset(QStringLiteral("settingsDeviceConfigTileSystemObject")).resolve(env);
    if (g.menuBar) {
        painter.fillRect(*g.menuBar, systemObject);
        const QColor foreground(255, 255, 255, int(255 * 0.54));
        const double B = g.menuBarTileHeight;
        // The mark is centred in the bar: with a tile height of 8 the bar is 9 high and the mark
        // 6, so it starts at 1.5.
        drawLogo(painter, QRectF(5, (g.menuBar->height() - g.logoHeight) / 2, g.logoHeight, g.logoHeight), foreground);
        // A bar scaled down to nothing gives a size of 0, which QFont does not accept as a pixel
        // size, so the time is left out.
        if (g.timeFontSize > 0) {
            QFont font = this->font();
            font.setPixelSize(g.timeFontSize);
            painter.setFont(font);
            painter.setPen(foreground);
            painter.drawText(QRectF(5, 0, g.menuBar->width() - 10, B + 1), Qt::AlignRight | Qt::AlignVCenter,
                QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
        }
    }
    if (g.notch) {
        const double r = 4;
        QPainterPath notch;
        const QRectF n = *g.notch;
        notch.moveTo(n.topLeft());
        // The top corners stay square against the edge of the screen. The lower two are curves
        // with the rectangle's corner as control point, starting 4 pixels before it.
        notch.lineTo(n.topRight());
        notch.lineTo(n.right(), n.bottom() - r);
        notch.quadTo(n.bottomRight(), QPointF(n.right() - r, n.bottom()));
        notch.lineTo(n.left() + r, n.bottom());
        notch.quadTo(n.bottomLeft(), QPointF(n.left(), n.bottom() - r));
        notch.closeSubpath();
        painter.fillPath(notch, QColor(255, 255, 255, int(255 * 0.23)));
    }
    if (g.dock) painter.fillPath(roundedRect(*g.dock, g.dockCornerRadius), systemObject);
    // Name and resolution in the middle of the display area.
    const double labelOpacity = (!increased && !m_hovering) ? 0.36 : 1.0;
    painter.setOpacity(labelOpacity);
    painter.setPen(QColor(255, 255, 255, int(255 * 0.8)));
    QFont nameFont = this->font();
    nameFont.setPixelSize(11);
    nameFont.setWeight(QFont::DemiBold);
    QFont resolutionFont = this->font();
    resolutionFont.setPixelSize(11);
    const double maxWidth = std::min(128.0, g.displayArea.width());
    const QFontMetricsF nameMetrics(nameFont), resolutionMetrics(resolutionFont);
    const double total = nameMetrics.height() + 1 + resolutionMetrics.height();
    // Both lines are centred as one block. With line heights of 13 the block is 27 high; around a
    // centre of 60 the name starts at 46.5 and the resolution at 60.5.
    const double top = g.displayArea.center().y() - total / 2;
    painter.setFont(nameFont);
    painter.drawText(QRectF(g.displayArea.center().x() - maxWidth / 2, top, maxWidth, nameMetrics.height()), Qt::AlignCenter,
        nameMetrics.elidedText(m_device.uiName, Qt::ElideRight, maxWidth));
    painter.setFont(resolutionFont);
    painter.drawText(QRectF(g.displayArea.center().x() - maxWidth / 2, top + nameMetrics.height() + 1, maxWidth, resolutionMetrics.height()),
        Qt::AlignCenter, resolutionMetrics.elidedText(m_device.uiResolution(), Qt::ElideRight, maxWidth));
    // Ends the clip, the move and the label's opacity together, so the border below is drawn in
    // widget coordinates and at its own strength.
    painter.restore();
    // Border.
    painter.setPen(QPen(QColor(255, 255, 255, int(255 * 0.18)), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedRect(content.adjusted(0.5, 0.5, -0.5, -0.5), 2));
}

} // namespace ostrel
