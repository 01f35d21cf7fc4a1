#pragma once
// A triangle mesh as the preview draws it and the exporter writes it: one
// normal per point, three indices per triangle, and its bounding box.
#include <QVector3D>
#include <cstdint>
#include <vector>

namespace platform {

struct Mesh {
    std::vector<QVector3D> points;
    std::vector<QVector3D> normals;
    std::vector<std::uint32_t> indices;

    bool isEmpty() const { return indices.empty(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    // Appends a point with its normal and gives its index.
    std::uint32_t addPoint(const QVector3D& point, const QVector3D& normal);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // (0, 0, 0) twice for an empty mesh.
    QVector3D boundsMin() const;
    QVector3D boundsMax() const;
};

} // namespace platform
