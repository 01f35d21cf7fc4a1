/*
 * Turns an outline into a triangle mesh. build() flattens it to contours, chooses a flat, straight
 * or chamfered form, then adds faces through addCap() and walls through addStrip(). The filled
 * side is taken to lie left of each contour edge: inset() moves points to that side and addStrip()
 * points normals away from it. Caps and strips each add their own points, so each can carry its
 * own normals.
 */
#include "Platform/Scene3DModule/ExtrudedMeshBuilder.h"

#include "Platform/Scene3DModule/CapTessellator.h"
#include "Platform/Scene3D/OutlineFlattener.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float smoothingCosine = 0.77f; // edges meeting under ~40 degrees are shaded smooth

// A length of 1e-12 or less gives a zero vector, so repeated points do not divide by zero.
QPointF unit(const QPointF& v)
{
    const qreal length = std::hypot(v.x(), v.y());
    return length > 1e-12 ? v / length : QPointF();
}

// Moves each point along the bisector of its two edges' left normals, far enough to shift both
// edges by radius. At a square corner the cosine is 0.707, so the point moves 1.414 * radius. The
// result has one point for each input point, which addStrip() needs to pair the rings.
QPolygonF inset(const QPolygonF& contour, qreal radius)
{
    QPolygonF result;
    const qsizetype n = contour.size();
    for (qsizetype j = 0; j < n; ++j) {
        const QPointF prev = unit(contour[j] - contour[(j + n - 1) % n]);
        const QPointF next = unit(contour[(j + 1) % n] - contour[j]);
        const QPointF n1(-prev.y(), prev.x()), n2(-next.y(), next.x());
        QPointF m = unit(n1 + n2);
        // Where the contour doubles back on itself the two normals cancel out, so the first one is
        // used.
        if (m.isNull()) m = n1;
        // The lower bound limits the shift at a sharp spike to 4 * radius.
        const qreal cosine = std::max(m.x() * n1.x() + m.y() * n1.y(), 0.25);
        result << contour[j] + m * (radius / cosine);
    }
    return result;
}

// One band of quads between two rings of the same contour, normals facing out.
void addStrip(Mesh& mesh, const QPolygonF& a, float za, const QPolygonF& b, float zb)
{
    const qsizetype n = a.size();
    std::vector<QVector3D> faceNormals(n);
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype k = (i + 1) % n;
        const QVector3D a0(a[i].x(), a[i].y(), za), a1(a[k].x(), a[k].y(), za);
        const QVector3D b0(b[i].x(), b[i].y(), zb);
        QVector3D normal = QVector3D::crossProduct(a1 - a0, b0 - a0).normalized();
        // The filled side is left of the edge, so the outside is on its right.
        const QPointF d = a[k] - a[i];
        if (QVector3D::dotProduct(normal, QVector3D(d.y(), -d.x(), 0)) < 0) normal = -normal;
        faceNormals[i] = normal;
    }
    // Blends an edge's normal with its neighbour's only below the smoothing angle: a 30 degree
    // turn (cosine 0.87) is smoothed, a 90 degree one (cosine 0) keeps a hard edge. Adding n wraps
    // the -1 that the first edge passes for its predecessor.
    auto vertexNormal = [&](qsizetype edge, qsizetype neighbour) {
        const QVector3D& own = faceNormals[edge];
        const QVector3D& other = faceNormals[(neighbour + n) % n];
        return QVector3D::dotProduct(own, other) >= smoothingCosine ? (own + other).normalized() : own;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype k = (i + 1) % n;
        const QVector3D startNormal = vertexNormal(i, i - 1), endNormal = vertexNormal(i, i + 1);
        // Each quad gets four points of its own, since at a hard edge the neighbouring quad needs
        // other normals at the same position.
        const auto a0 = mesh.addPoint(QVector3D(a[i].x(), a[i].y(), za), startNormal);
        const auto a1 = mesh.addPoint(QVector3D(a[k].x(), a[k].y(), za), endNormal);
        const auto b1 = mesh.addPoint(QVector3D(b[k].x(), b[k].y(), zb), endNormal);
        const auto b0 = mesh.addPoint(QVector3D(b[i].x(), b[i].y(), zb), startNormal);
        // The winding follows the outward normal, so triangles run counter-clockwise seen from
        // outside.
        const QVector3D corner = QVector3D::crossProduct(mesh.points[a1] - mesh.points[a0], mesh.points[b0] - mesh.points[a0]);
        if (QVector3D::dotProduct(corner, faceNormals[i]) >= 0) {
            mesh.addTriangle(a0, a1, b0);
            mesh.addTriangle(a1, b1, b0);
        } else {
            mesh.addTriangle(a0, b0, a1);
            mesh.addTriangle(a1, b0, b1);
        }
    }
}

void addCap(Mesh& mesh, const QList<QPolygonF>& contours, float z, bool front)
{
    const std::vector<QPointF> corners = CapTessellator::triangles(contours);
    const QVector3D normal(0, 0, front ? 1 : -1);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const auto p0 = mesh.addPoint(QVector3D(corners[i].x(), corners[i].y(), z), normal);
        const auto p1 = mesh.addPoint(QVector3D(corners[i + 1].x(), corners[i + 1].y(), z), normal);
        const auto p2 = mesh.addPoint(QVector3D(corners[i + 2].x(), corners[i + 2].y(), z), normal);
        // The tessellator's corners are counter-clockwise from +z; swapping two makes the back
        // face counter-clockwise from -z.
        if (front) mesh.addTriangle(p0, p1, p2);
        else mesh.addTriangle(p0, p2, p1);
    }
}

} // namespace

Mesh ExtrudedMeshBuilder::build(const QPainterPath& outline, qreal depth, qreal flatness, qreal chamferRadius)
{
    Mesh mesh;
    const QList<QPolygonF> contours = OutlineFlattener::contours(outline, flatness);
    if (contours.isEmpty()) return mesh;
    const float half = float(depth / 2);
    // The two chamfers can at most meet in the middle: depth 10 with radius 8 is cut to 5.
    const qreal radius = std::min(chamferRadius, depth / 2);
    // Flat text is a single face at z = 0. This test must precede the radius test, which a zero
    // depth also meets and which would add two faces in the same plane.
    if (depth <= 0) {
        addCap(mesh, contours, 0, true);
        return mesh;
    }
    if (radius <= 0) {
        addCap(mesh, contours, half, true);
        addCap(mesh, contours, -half, false);
        for (const auto& contour : contours) addStrip(mesh, contour, half, contour, -half);
        return mesh;
    }
    QList<QPolygonF> insetContours;
    for (const auto& contour : contours) insetContours << inset(contour, radius);
    addCap(mesh, insetContours, half, true);
    addCap(mesh, insetContours, -half, false);
    // Half the height of the straight wall. Depth 10 with radius 2 gives 3: the front chamfer runs
    // from z = 5 to 3, the wall from 3 to -3, the back chamfer from -3 to -5.
    const qreal wall = depth / 2 - radius;
    const float edge = float(wall);
    for (qsizetype i = 0; i < contours.size(); ++i) {
        addStrip(mesh, insetContours[i], half, contours[i], edge);
        // Where the chamfers meet there is no wall, and a strip of no height would have no usable
        // normals.
        if (wall > 1e-9) addStrip(mesh, contours[i], edge, contours[i], -edge);
        addStrip(mesh, contours[i], -edge, insetContours[i], -half);
    }
    return mesh;
}

} // namespace platform
