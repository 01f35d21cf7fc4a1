/*
 * Grows a mesh point by point and finds its box by scanning the points; triangles refer to the
 * indices that addPoint returned.
 */
#include "Platform/Scene3D/Mesh.h"

#include <algorithm>

namespace platform {

std::uint32_t Mesh::addPoint(const QVector3D& point, const QVector3D& normal)
{
    points.push_back(point);
    normals.push_back(normal);
    return std::uint32_t(points.size() - 1);
}

void Mesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    indices.insert(indices.end(), {a, b, c});
}

QVector3D Mesh::boundsMin() const
{
    if (points.empty()) return {};
    // Starting from the first point instead of zero keeps the origin out of the box: x values 5
    // and 7 give 5, not 0.
    QVector3D result = points.front();
    for (const auto& p : points)
        result = QVector3D(std::min(result.x(), p.x()), std::min(result.y(), p.y()), std::min(result.z(), p.z()));
    return result;
}

QVector3D Mesh::boundsMax() const
{
    if (points.empty()) return {};
    QVector3D result = points.front();
    for (const auto& p : points)
        result = QVector3D(std::max(result.x(), p.x()), std::max(result.y(), p.y()), std::max(result.z(), p.z()));
    return result;
}

} // namespace platform
