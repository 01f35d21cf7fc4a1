/*
 * Turns a string and its font into an extruded mesh. The setters store cleaned values and
 * invalidate; the next mesh() call takes the text's outline and hands it to the 3D module, then
 * keeps the result for later calls.
 */
#include "Platform/Scene3D/ExtrudedTextGeometry.h"

#include "Platform/Scene3DModule.h"

#include <QTransform>
#include <cmath>

namespace platform {
namespace {

// Outlines are taken at this pixel size and scaled, so hinting and screen
// resolution play no part.
constexpr int outlinePixelSize = 256;

qreal finiteOr(qreal value, qreal fallback) { return std::isfinite(value) ? value : fallback; }

} // namespace

void ExtrudedTextGeometry::setString(std::optional<QString> string)
{
    // Setting an equal string keeps the mesh; the other setters invalidate even for an unchanged
    // value.
    if (string == m_string) return;
    m_string = std::move(string);
    invalidate();
}

void ExtrudedTextGeometry::setFont(const QFont& font)
{
    m_font = font;
    invalidate();
}

void ExtrudedTextGeometry::setExtrusionDepth(qreal depth)
{
    // A depth of -2 becomes 0, while NaN or infinity becomes 1.
    m_extrusionDepth = std::max(0.0, finiteOr(depth, 1));
    invalidate();
}

void ExtrudedTextGeometry::setFlatness(qreal flatness)
{
    m_flatness = finiteOr(flatness, 0.6);
    invalidate();
}

void ExtrudedTextGeometry::setChamferRadius(qreal radius)
{
    m_chamferRadius = std::max(0.0, finiteOr(radius, 0));
    invalidate();
}

QPainterPath ExtrudedTextGeometry::outline() const
{
    if (!m_string || m_string->isEmpty()) return {};
    // A font sized in pixels reports a point size of -1, so its pixel size is used, at least 1.
    const qreal size = m_font.pointSizeF() > 0 ? m_font.pointSizeF() : qreal(std::max(m_font.pixelSize(), 1));
    QFont font = m_font;
    font.setPixelSize(outlinePixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, *m_string);
    // One unit is one point, or one pixel for a pixel-sized font: 12 points scale by 12 / 256.
    return QTransform::fromScale(size / outlinePixelSize, size / outlinePixelSize).map(path);
}

const Mesh& ExtrudedTextGeometry::mesh() const
{
    if (!m_mesh) m_mesh = build(outline(), m_extrusionDepth, m_flatness, m_chamferRadius);
    return *m_mesh;
}

Mesh ExtrudedTextGeometry::build(const QPainterPath& outline, qreal depth, qreal flatness, qreal chamferRadius)
{
    Scene3DModule* module = scene3DModule();
    // Without the module the mesh is empty, and mesh() keeps that result like any other.
    if (!module) return {};
    return module->extrudedTextMesh(outline, depth, flatness, chamferRadius);
}

} // namespace platform
