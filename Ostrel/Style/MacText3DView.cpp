/*
 * Keeps one extruded text scene in step with the values its host writes. Geometry, material and
 * node exist from construction on, while the widget that draws them joins at the first show, so
 * earlier writes change the scene alone. Setters store their value, emit a signal if it differs,
 * then run updateScene, which refreshes what is stale and either spins the node or holds its
 * angles.
 */
#include "Ostrel/Style/MacText3DView.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Platform/Scene3D/SceneView.h"

#include <QGuiApplication>
#include <QVBoxLayout>

namespace ostrel {
namespace {

bool isIntel(const MacText3DView::Options& options)
{
    return options.architecture.value_or(MacDevice::deviceArchitecture()) == MacDevice::DeviceArchitecture::intel;
}

} // namespace

MacText3DView::MacText3DView(const QString& text, const QFont& font, const QColor& foregroundColor, QWidget* parent)
    : MacText3DView(text, font, foregroundColor, Options{}, parent)
{
}

MacText3DView::MacText3DView(const QString& text, const QFont& font, const QColor& foregroundColor, Options options, QWidget* parent)
    : QWidget(parent),
      m_text(text),
      m_foregroundColor(foregroundColor),
      m_isApplicationActive(options.isApplicationActive
                                ? options.isApplicationActive
                                : [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }),
      m_samples(isIntel(options) ? 2 : 8),
      m_node(options.clock),
      m_spinningQueuer(std::chrono::milliseconds(3000), this)
{
    setAttribute(Qt::WA_TranslucentBackground);
    const bool intel = isIntel(options);
    m_geometry.setString(text);
    m_geometry.setExtrusionDepth(extrusionDepth);
    m_geometry.setFlatness(intel ? 0.05 : 0.01);
    m_geometry.setFont(font);
    m_geometry.setChamferRadius(intel ? 0 : 0.075);
    m_material = platform::PbrMaterial::text(foregroundColor);
    m_node.setPosition(QVector3D(0, 0, nodeDepth));
    // The pivot comes from the geometry's bounds, so it is set after the text, font and depth.
    centerPivot();
}

MacText3DView::~MacText3DView()
{
    // The scene view is a child widget, deleted by QWidget's destructor after m_node is already
    // gone, so it must drop its pointer here.
    if (m_sceneView) m_sceneView->setNode(nullptr);
}

void MacText3DView::setText(const QString& text)
{
    const bool changed = text != m_text;
    m_text = text;
    if (changed) emit textChanged();
    updateScene();
}

void MacText3DView::setForegroundColor(const QColor& color)
{
    const bool changed = color != m_foregroundColor;
    m_foregroundColor = color;
    if (changed) emit foregroundColorChanged();
    updateScene();
}

void MacText3DView::setXRotation(qreal angle) { setRotation(angle, m_yRotation); }
void MacText3DView::setYRotation(qreal angle) { setRotation(m_xRotation, angle); }

void MacText3DView::setRotation(qreal x, qreal y)
{
    const bool xChanged = x != m_xRotation, yChanged = y != m_yRotation;
    // Both angles are stored before either signal, so a handler of xRotationChanged already reads
    // the new y.
    m_xRotation = x;
    m_yRotation = y;
    if (xChanged) emit xRotationChanged();
    if (yChanged) emit yRotationChanged();
    updateScene();
}

void MacText3DView::setIsDragging(bool dragging)
{
    if (dragging == m_isDragging) return updateScene();
    m_isDragging = dragging;
    emit isDraggingChanged();
    updateScene();
}

void MacText3DView::updateScene()
{
    m_node.removeAllActions();
    m_node.removeAllAnimations();
    // Only a changed text is rebuilt; a turn or a new colour keeps the mesh. The new bounds need a
    // new pivot.
    if (m_geometry.string() && *m_geometry.string() != m_text) {
        m_geometry.setString(m_text);
        centerPivot();
        if (m_sceneView) m_sceneView->setMesh(m_geometry.mesh());
    }
    m_material = platform::PbrMaterial::text(m_foregroundColor);
    if (m_sceneView) m_sceneView->setMaterial(m_material);
    // While the application is inactive the angles are stored and signalled but do not reach the
    // node; the next update made while it is active applies them.
    if (m_isApplicationActive()) {
        const QVector3D angles(float(m_xRotation), float(m_yRotation), 0);
        if (m_xRotation == 0 && m_yRotation == 0) {
            m_node.animateEulerAngles(angles, returnDuration, returnCurve);
            startSpinning();
        } else {
            m_node.setEulerAngles(angles);
            m_spinningQueuer.queue([this] { resetRotation(); });
        }
    }
    if (m_sceneView) m_sceneView->redraw();
}

void MacText3DView::resetRotation()
{
    setRotation(0, 0);
    // updateScene starts the spin only while the application is active; this call starts it in the
    // other case too.
    startSpinning();
}

void MacText3DView::startSpinning()
{
    // A drag holds the spin off. setIsDragging(false) runs updateScene, which starts it again if
    // the application is active and both angles are zero.
    if (m_isDragging) return;
    m_node.runSpin(spinningDuration);
    if (m_sceneView) m_sceneView->redraw();
}

void MacText3DView::centerPivot()
{
    m_node.centerPivot(m_geometry.boundsMin(), m_geometry.boundsMax());
}

void MacText3DView::showEvent(QShowEvent* event)
{
    // Later shows reuse this view. It gets the scene as it stands now, including writes made
    // before the first show.
    if (!m_sceneView) {
        m_sceneView = new platform::SceneView(m_samples, this);
        m_sceneView->setNode(&m_node);
        m_sceneView->setMesh(m_geometry.mesh());
        m_sceneView->setMaterial(m_material);
        m_sceneView->setUnavailableText(localized(QStringLiteral("scene_view_unavailable")));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_sceneView);
    }
    QWidget::showEvent(event);
}

} // namespace ostrel
