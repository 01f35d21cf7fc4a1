#pragma once
// Extruded text: the outline of a string as the font draws it (shaped by Qt,
// so ZWJ sequences and flags come out as one glyph where the font has one),
// flattened at the given flatness, with triangulated front and back faces,
// side walls and an optional straight chamfer on both edges. The text is
// `fontSize` units tall where the font is; the extrusion is centred on z = 0.
// A string whose glyphs have no outline (colour-bitmap emoji) gives an empty
// mesh. The mesh is built lazily and rebuilt after a change, by the 3D module
// (Scene3DModule), which is loaded then; without the module the mesh is empty.
#include "Platform/Scene3D/Mesh.h"

#include <QFont>
#include <QPainterPath>
#include <QString>
#include <optional>

namespace platform {

class ExtrudedTextGeometry {
public:
    ExtrudedTextGeometry() = default;

    std::optional<QString> string() const { return m_string; }
    void setString(std::optional<QString> string);
    QFont font() const { return m_font; }
    // The font's point size is the text size in scene units.
    void setFont(const QFont& font);
    qreal extrusionDepth() const { return m_extrusionDepth; }
    void setExtrusionDepth(qreal depth);
    qreal flatness() const { return m_flatness; }
    void setFlatness(qreal flatness);
    qreal chamferRadius() const { return m_chamferRadius; }
    void setChamferRadius(qreal radius);

    const Mesh& mesh() const;
    QVector3D boundsMin() const { return mesh().boundsMin(); }
    QVector3D boundsMax() const { return mesh().boundsMax(); }

    // The outline in scene units (y up), before flattening.
    QPainterPath outline() const;
    // The mesh of an outline, built by the 3D module; empty when it is missing.
    static Mesh build(const QPainterPath& outline, qreal depth, qreal flatness, qreal chamferRadius);

private:
    void invalidate() { m_mesh.reset(); }

    std::optional<QString> m_string;
    QFont m_font;
    qreal m_extrusionDepth = 1;
    qreal m_flatness = 0.6;
    qreal m_chamferRadius = 0;
    mutable std::optional<Mesh> m_mesh;
};

} // namespace platform
