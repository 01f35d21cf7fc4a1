/*
 * Holds the scene's settings until the first show, then creates the renderer and hands them over.
 * From then on the setters also forward to it. Without a renderer a label takes its place, and
 * redraw does nothing.
 */
#include "Platform/Scene3D/SceneView.h"

#include "Platform/Scene3DModule.h"
#include "Platform/Scene3D/SceneRenderer.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

SceneView::SceneView(int samples, QWidget* parent) : QWidget(parent), m_samples(std::max(samples, 0))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

SceneView::~SceneView()
{
    // The QWidget base deletes child widgets after this body, so the renderer lets go of the node
    // first; it may be destroyed before the surface is.
    if (m_renderer) m_renderer->setNode(nullptr);
}

void SceneView::setNode(const SceneNode* node)
{
    m_node = node;
    if (m_renderer) m_renderer->setNode(node);
}

void SceneView::setMesh(const Mesh& mesh)
{
    // The surface keeps its own copy once it exists.
    if (m_renderer) m_renderer->setMesh(mesh);
    else m_mesh = mesh;
}

void SceneView::setMaterial(const PbrMaterial& material)
{
    m_material = material;
    if (m_renderer) m_renderer->setMaterial(material);
}

void SceneView::setAllowsCameraControl(bool allows)
{
    m_allowsCameraControl = allows;
    if (m_renderer) m_renderer->setAllowsCameraControl(allows);
}

void SceneView::setUnavailableText(const QString& text)
{
    m_unavailableText = text;
    // Before the first show there is no label; start() then uses the stored text.
    if (m_unavailableLabel) m_unavailableLabel->setText(text);
}

void SceneView::redraw()
{
    if (m_renderer) m_renderer->redraw();
}

QImage SceneView::grabFramebuffer() { return m_renderer ? m_renderer->grabFramebuffer() : QImage(); }

int SceneView::framesDrawn() const { return m_renderer ? m_renderer->framesDrawn() : 0; }

void SceneView::showEvent(QShowEvent* event)
{
    if (!m_started) start();
    QWidget::showEvent(event);
}

void SceneView::start()
{
    // Set before the outcome is known, so a failed start is not tried again on later shows.
    m_started = true;
    Scene3DModule* module = scene3DModule();
    m_renderer = module ? module->createRenderer(m_samples, this) : nullptr;
    if (m_renderer) {
        // The renderer starts with the settings collected so far, which may include a null node
        // and an empty mesh.
        m_renderer->setNode(m_node);
        m_renderer->setMesh(m_mesh);
        m_renderer->setMaterial(m_material);
        m_renderer->setAllowsCameraControl(m_allowsCameraControl);
        // Frees the view's copy, as later meshes go straight to the renderer.
        m_mesh = {};
        layout()->addWidget(m_renderer->widget());
        // A child added to a parent that is already being shown stays hidden until it is shown
        // itself. Activating the layout gives it its size now instead of at the next layout event.
        m_renderer->widget()->show();
        layout()->activate();
        return;
    }
    m_unavailableLabel = new QLabel(m_unavailableText, this);
    m_unavailableLabel->setObjectName(QStringLiteral("sceneViewUnavailable"));
    // Plain text keeps characters such as < in the message from being read as markup.
    m_unavailableLabel->setTextFormat(Qt::PlainText);
    m_unavailableLabel->setWordWrap(true);
    m_unavailableLabel->setAlignment(Qt::AlignCenter);
    m_unavailableLabel->setContentsMargins(12, 12, 12, 12);
    layout()->addWidget(m_unavailableLabel);
    m_unavailableLabel->show();
    layout()->activate();
}

} // namespace platform
