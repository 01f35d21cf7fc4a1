/*
 * Draws a swatch button and connects it to one colour dialog that all wells share. A click makes a
 * well the active one and loads its colour into the panel; colours picked there go to that well's
 * setWellColor(), which repaints and hands the colour to colorHandler() for a later write to the
 * binding. Colours from the host enter through setSelectedColor() and reach the same
 * setWellColor(). The active well and the settingPanel flag are common to all wells, so everything
 * here belongs on the GUI thread.
 */
#include "Ostrel/Style/ColorWellRepresentable.h"

#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/RoundedRectPath.h"

#include <QColorDialog>
#include <QPainter>
#include <QTimer>

namespace ostrel {

namespace {
// The well the shared panel currently edits.
QPointer<ColorWellRepresentable>& activeWell()
{
    static QPointer<ColorWellRepresentable> well;
    return well;
}

// Qt's panel reports a colour set in code in steps (the colour before its
// opacity); while the well sets the panel those reports are not picks.
bool settingPanel = false;

void setPanelColor(QColorDialog* panel, const QColor& color)
{
    // The dialog emits its signal inside setCurrentColor(), so a plain flag around the call covers
    // every report it causes.
    settingPanel = true;
    panel->setCurrentColor(color);
    settingPanel = false;
}
} // namespace

ColorWellRepresentable::ColorWellRepresentable(const QString& title, const QColor& selection, bool supportsOpacity, QWidget* parent)
    : QAbstractButton(parent), m_selectedColor(selection), m_supportsOpacity(supportsOpacity)
{
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_watcher = new EnvironmentWatcher(this);
    connect(this, &QAbstractButton::clicked, this, [this] { activate(true); });
    // The update that follows making the well brings it to the bound colour.
    setSelectedColor(selection);
}

ColorWellRepresentable::~ColorWellRepresentable()
{
    if (activeWell() == this) deactivate();
}

QColorDialog* ColorWellRepresentable::sharedColorPanel()
{
    // With a QPointer, a dialog that has been deleted is noticed and the next call builds a new
    // one.
    static QPointer<QColorDialog> panel;
    if (!panel) {
        panel = new QColorDialog;
        panel->setOption(QColorDialog::DontUseNativeDialog);
        panel->setOption(QColorDialog::NoButtons);
        panel->setAttribute(Qt::WA_DeleteOnClose, false);
        panel->setWindowTitle(QColorDialog::tr("Colors"));
        QObject::connect(panel, &QColorDialog::currentColorChanged, panel, [](const QColor& color) {
            if (activeWell() && !settingPanel) activeWell()->setWellColor(color);
        });
        // Closing the panel ends the editing, so the well loses its active ring.
        QObject::connect(panel, &QDialog::finished, panel, [] {
            if (activeWell()) activeWell()->deactivate();
        });
    }
    return panel;
}

void ColorWellRepresentable::setSelectedColor(const QColor& color)
{
    if (color != m_selectedColor) {
        // This must be stored before setWellColor() runs. Otherwise colorHandler() would see a
        // difference and schedule the host's own colour to be written back.
        m_selectedColor = color;
        emit selectedColorChanged(color);
    }
    if (m_color != color) setWellColor(color);
}

void ColorWellRepresentable::setWellColor(const QColor& color)
{
    // Stops the round trip between well and panel: a colour the well already shows goes no
    // further.
    if (color == m_color) return;
    m_color = color;
    updateDescription();
    update();
    emit colorChanged(color);
    // A host change to the active well has to reach the open panel too; the comparison skips the
    // write when the panel already has the colour.
    if (activeWell() == this && sharedColorPanel()->currentColor() != color) setPanelColor(sharedColorPanel(), color);
    colorHandler(color);
}

void ColorWellRepresentable::colorHandler(const QColor& color)
{
    if (color == m_selectedColor) return;
    // The binding is written after the current turn, whatever called us.
    QTimer::singleShot(0, this, [this, color] {
        // Checked again because the host may have set this very colour while the timer was
        // waiting, which leaves nothing to report.
        if (color == m_selectedColor) return;
        m_selectedColor = color;
        emit selectedColorChanged(color);
    });
}

void ColorWellRepresentable::activate(bool exclusive)
{
    QColorDialog* panel = sharedColorPanel();
    // The other well is deactivated while it is still the active one, because deactivate() does
    // nothing for a well that is not.
    if (exclusive && activeWell() && activeWell() != this) activeWell()->deactivate();
    panel->setOption(QColorDialog::ShowAlphaChannel, m_supportsOpacity);
    // Read before the pointer changes, so a click on the active well raises the panel again
    // without a second activeChanged(true).
    const bool wasActive = activeWell() == this;
    activeWell() = this;
    setPanelColor(panel, m_color);
    panel->show();
    panel->raise();
    panel->activateWindow();
    update();
    if (!wasActive) emit activeChanged(true);
}

void ColorWellRepresentable::deactivate()
{
    if (activeWell() != this) return;
    // Cleared before the signal, so a listener that asks isActive() already gets false.
    activeWell() = nullptr;
    update();
    emit activeChanged(false);
}

bool ColorWellRepresentable::isActive() const { return activeWell() == this; }

// Alpha appears only when it matters: opaque red reads #ff0000, half-transparent red #80ff0000.
void ColorWellRepresentable::updateDescription() { setAccessibleDescription(m_color.name(m_color.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb)); }

void ColorWellRepresentable::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ViewEnvironment env = m_watcher->environment();
    if (!env.isEnabled) p.setOpacity(0.5);
    // The half-pixel inset centres the one-pixel pen on the outermost pixels. At the hinted 44 by
    // 24 the bezel is 43 by 23 and the swatch inside it 35 by 15.
    const QRectF bezel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(env.isIncreasedContrast() ? Color::system(SystemColor::primary).resolve(env) : colors::controlBorder().resolve(env), 1));
    p.setBrush(isDown() ? colors::buttonSurfacePressed().resolve(env) : colors::buttonSurface().resolve(env));
    p.drawPath(roundedRectPath(bezel, 5));

    const QRectF swatch = bezel.adjusted(4, 4, -4, -4);
    const QPainterPath swatchPath = roundedRectPath(swatch, 2);
    p.save();
    p.setClipPath(swatchPath);
    if (m_color.alpha() < 255) {
        // A see-through colour shows over a checkerboard on its right half, opaque on its left.
        const double cell = 4;
        // The parity of column plus row picks the shade: column 0 of row 0 is light grey, column 1
        // of row 0 is white.
        for (double y = swatch.top(); y < swatch.bottom(); y += cell)
            for (double x = swatch.left(); x < swatch.right(); x += cell)
                p.fillRect(QRectF(x, y, cell, cell), (int((x - swatch.left()) / cell) + int((y - swatch.top()) / cell)) % 2 ? Qt::white : Qt::lightGray);
        QColor opaque = m_color;
        opaque.setAlpha(255);
        p.fillRect(QRectF(swatch.topLeft(), QSizeF(swatch.width() / 2, swatch.height())), opaque);
    }
    // Over the opaque left half the same colour blends to itself, so the see-through fill shows
    // only on the checkered half.
    p.fillRect(swatch, m_color);
    p.restore();
    p.setPen(QPen(Color::system(SystemColor::primary).opacity(env.isIncreasedContrast() ? 0.6 : 0.15).resolve(env), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(swatchPath);

    if (isActive() || hasFocus()) {
        // Being active outranks having focus: the active ring keeps its resolved alpha, while a
        // ring for focus alone is drawn at 0.6 unless contrast is increased.
        QColor ring = (isActive() ? colors::accentColorExcludingGraphite() : colors::activeFocusRingColor()).resolve(env);
        if (!isActive()) ring.setAlphaF(env.isIncreasedContrast() ? 1.0f : 0.6f);
        p.setPen(QPen(ring, 2));
        p.drawPath(roundedRectPath(bezel.adjusted(1, 1, -1, -1), 4));
    }
}

} // namespace ostrel
