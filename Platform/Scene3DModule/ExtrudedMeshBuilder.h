#pragma once
// Builds the mesh of extruded text from its outline: flattened contours,
// front and back faces triangulated by the GLU tessellator, side walls with
// outward normals and an optional straight chamfer on both edges, the
// extrusion centred on z = 0. Part of the 3D module, which links libGLU.
#include "Platform/Scene3D/Mesh.h"

#include <QPainterPath>

namespace platform {

class ExtrudedMeshBuilder {
public:
    static Mesh build(const QPainterPath& outline, qreal depth, qreal flatness, qreal chamferRadius);
};

} // namespace platform
