/*
 * Checks the meshes made from text outlines by measuring them instead of comparing stored
 * vertices: closed edges, winding, cap area, bounds and triangle counts. Glyph tests go through
 * the geometry() helper, while tests needing exact numbers build from plain rectangles. The
 * flattened outline serves as the reference for cap area. The last test checks the values of the
 * text material.
 */
#include "Platform/Scene3DModule/CapTessellator.h"
#include "Platform/Scene3D/ExtrudedTextGeometry.h"
#include "Platform/Scene3D/OutlineFlattener.h"
#include "Platform/Scene3D/PbrMaterial.h"

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

using platform::ExtrudedTextGeometry;
using platform::Mesh;

namespace {

QFont sans(qreal size)
{
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(size);
    return font;
}

// Depth, flatness, chamfer and bounds share one scene unit with the font size, which is 16 unless
// a test compares sizes.
ExtrudedTextGeometry geometry(const QString& text, qreal depth, qreal flatness, qreal chamfer, qreal size = 16)
{
    ExtrudedTextGeometry g;
    g.setString(text);
    g.setFont(sans(size));
    g.setExtrusionDepth(depth);
    g.setFlatness(flatness);
    g.setChamferRadius(chamfer);
    return g;
}

// Every edge of a closed surface is shared by two triangles running it in
// opposite directions; points are compared after rounding, since walls and
// caps carry their own copies of each corner.
int openEdges(const Mesh& mesh)
{
    using Key = std::tuple<long, long, long>;
    // Coordinates are rounded to a ten-thousandth of a unit, so corners differing only by float
    // noise get the same key.
    auto key = [](const QVector3D& p) { return Key(std::lround(p.x() * 1e4), std::lround(p.y() * 1e4), std::lround(p.z() * 1e4)); };
    std::map<std::pair<Key, Key>, int> directed;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            // The modulo wraps the third edge back to the first corner: e = 2 joins corners 2 and
            // 0.
            const Key a = key(mesh.points[mesh.indices[i + e]]), b = key(mesh.points[mesh.indices[i + (e + 1) % 3]]);
            // Edges whose ends round to the same point are skipped, as they have no direction to
            // match.
            if (a != b) ++directed[{a, b}];
        }
    int open = 0;
    for (const auto& [edge, count] : directed) {
        auto reverse = directed.find({edge.second, edge.first});
        // Counts must agree as well: an edge run twice one way needs two runs the other way. Zero
        // therefore means closed, for any number of triangles meeting there.
        if (reverse == directed.end() || reverse->second != count) ++open;
    }
    return open;
}

// The area is signed: triangles counter-clockwise seen from +z add, the others subtract, so a
// correct back face comes out negative. Walls and bevels drop out because at least one of their
// corners lies off the plane.
double capArea(const Mesh& mesh, float z)
{
    double area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const QVector3D& a = mesh.points[mesh.indices[i]];
        const QVector3D& b = mesh.points[mesh.indices[i + 1]];
        const QVector3D& c = mesh.points[mesh.indices[i + 2]];
        if (std::abs(a.z() - z) > 1e-4 || std::abs(b.z() - z) > 1e-4 || std::abs(c.z() - z) > 1e-4) continue;
        area += QVector3D::crossProduct(b - a, c - a).z() / 2;
    }
    return area;
}

} // namespace

TEST(ExtrudedTextGeometry, SolidGlyphsAreClosedWithOutwardNormalsAndCentredDepth)
{
    struct Case {
        const char* text;
        qreal chamfer;
    };
    // The letters cover outlines with no hole, one hole and two holes; the chamfer is tried on a
    // closed ring and on an open curve.
    for (const Case& c : {Case{"A", 0}, Case{"O", 0}, Case{"B", 0}, Case{"8", 0}, Case{"O", 0.075}, Case{"G", 0.075}}) {
        SCOPED_TRACE(std::string(c.text) + " chamfer " + std::to_string(c.chamfer));
        const auto g = geometry(QString::fromLatin1(c.text), 5.4, 0.01, c.chamfer);
        const Mesh& mesh = g.mesh();
        ASSERT_FALSE(mesh.isEmpty());
        EXPECT_EQ(mesh.points.size(), mesh.normals.size());
        EXPECT_EQ(openEdges(mesh), 0);
        // Depth is centred on z = 0, so 5.4 reaches from -2.7 to 2.7.
        EXPECT_FLOAT_EQ(g.boundsMin().z(), -2.7f);
        EXPECT_FLOAT_EQ(g.boundsMax().z(), 2.7f);
        for (const auto& n : mesh.normals) ASSERT_NEAR(n.length(), 1.0, 1e-4);
        // Each triangle winds counter-clockwise about its own normal.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
            const QVector3D face = QVector3D::crossProduct(mesh.points[ib] - mesh.points[ia], mesh.points[ic] - mesh.points[ia]);
            // Slivers with almost no area have no reliable direction, so their sign is not tested.
            if (face.length() < 1e-7) continue;
            // Corner normals may differ within a triangle, so their sum stands for its facing;
            // only the sign matters.
            ASSERT_GT(QVector3D::dotProduct(face, mesh.normals[ia] + mesh.normals[ib] + mesh.normals[ic]), 0) << "triangle " << i / 3;
        }
    }
}

TEST(ExtrudedTextGeometry, CapsCoverTheFilledAreaAndLeaveHolesOpen)
{
    // The front face of "O" covers the ring, not the counter inside it.
    const auto g = geometry(QStringLiteral("O"), 2, 0.01, 0);
    QPainterPath outline = g.outline();
    outline.setFillRule(Qt::WindingFill);
    const QList<QPolygonF> contours = platform::OutlineFlattener::contours(outline, 0.01);
    // One contour for the outer edge and one for the hole.
    ASSERT_EQ(contours.size(), 2);
    double ring = 0;
    for (const auto& c : contours) {
        double a = 0;
        // The shoelace sum over each contour; the modulo joins the last point to the first.
        for (qsizetype i = 0; i < c.size(); ++i) a += c[i].x() * c[(i + 1) % c.size()].y() - c[(i + 1) % c.size()].x() * c[i].y();
        ring += a / 2; // the hole runs the other way, so it subtracts
    }
    EXPECT_GT(ring, 0);
    // A depth of 2 puts the front face at z = 1. The cap is allowed to deviate by a thousandth of
    // the ring's area.
    EXPECT_NEAR(capArea(g.mesh(), 1), ring, ring * 1e-3);
    const QRectF box = outline.boundingRect();
    // The path has y pointing down and the contours have it pointing up, hence the minus sign for
    // the centre of the hole.
    EXPECT_FALSE(platform::OutlineFlattener::isFilled(contours, QPointF(box.center().x(), -box.center().y())));
}

TEST(ExtrudedTextGeometry, OverlappingContoursTessellateAsTheirUnion)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(0, 0, 2, 2);
    path.addRect(1, 0, 2, 2); // overlaps the first by half
    const auto triangles = platform::CapTessellator::triangles(platform::OutlineFlattener::contours(path, 0.01));
    double area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const QPointF a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Half the cross product, signed, so a triangle wound clockwise would lower the sum.
        area += ((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y())) / 2;
    }
    // Two squares of 4 share a strip of 2, so the union is 4 + 4 - 2 = 6; counting the overlap
    // twice would give 8.
    EXPECT_NEAR(area, 6.0, 1e-9);
}

TEST(ExtrudedTextGeometry, FlatnessChamferAndDepthShapeTheMesh)
{
    const auto coarse = geometry(QStringLiteral("O"), 5.4, 0.05, 0);
    const auto fine = geometry(QStringLiteral("O"), 5.4, 0.01, 0);
    // A smaller flatness tolerates less deviation from the curve and so needs more points.
    EXPECT_GT(fine.mesh().points.size(), coarse.mesh().points.size());

    // A chamfer pulls the faces in by its radius and adds two bevel bands.
    QPainterPath bar;
    bar.addRect(0, 0, 2, 10);
    const Mesh plain = ExtrudedTextGeometry::build(bar, 4, 0.01, 0);
    const Mesh chamfered = ExtrudedTextGeometry::build(bar, 4, 0.01, 0.3);
    EXPECT_NEAR(capArea(plain, 2), 20, 1e-6);
    // The radius is taken off both sides: 2 - 0.6 = 1.4 by 10 - 0.6 = 9.4.
    EXPECT_NEAR(capArea(chamfered, 2), 1.4 * 9.4, 1e-4);
    EXPECT_NEAR(capArea(chamfered, -2), -1.4 * 9.4, 1e-4); // the back face looks the other way
    // Only the faces shrink; the walls stay where they were, so the bounds do not change.
    EXPECT_EQ(chamfered.boundsMin(), plain.boundsMin());
    EXPECT_EQ(chamfered.boundsMax(), plain.boundsMax());
    EXPECT_EQ(openEdges(chamfered), 0);
    // Two bands of four sides with two triangles each make 16.
    EXPECT_EQ(chamfered.triangleCount(), plain.triangleCount() + 16);
    // A radius beyond half the depth is held at half the depth: no wall is left.
    EXPECT_EQ(ExtrudedTextGeometry::build(bar, 0.4, 0.01, 5).triangleCount(), 4u + 16u);

    auto g = geometry(QStringLiteral("I"), 4, 0.01, 0);
    // A setter called after the mesh was read must still take effect: a depth of 8 moves the front
    // to 4.
    g.setExtrusionDepth(8);
    EXPECT_FLOAT_EQ(g.boundsMax().z(), 4);
    g.setExtrusionDepth(std::nan(""));
    // A depth that is not a number ends up as 1, which puts the front at 0.5.
    EXPECT_FLOAT_EQ(g.boundsMax().z(), 0.5);
}

TEST(ExtrudedTextGeometry, TextSizeIsTheFontSizeInSceneUnits)
{
    const auto small = geometry(QStringLiteral("H"), 1, 0.01, 0, 16);
    const auto large = geometry(QStringLiteral("H"), 1, 0.01, 0, 32);
    const float h16 = small.boundsMax().y() - small.boundsMin().y();
    const float h32 = large.boundsMax().y() - large.boundsMin().y();
    // Doubling the font size doubles the height, within one percent.
    EXPECT_NEAR(h32 / h16, 2.0, 0.01);
    EXPECT_GT(h16, 8);  // a cap height is well over half the size
    EXPECT_LT(h16, 16);
    EXPECT_GE(small.boundsMin().y(), -0.01f); // y up: "H" stands on the baseline
}

TEST(ExtrudedTextGeometry, NothingToDrawGivesAnEmptyMesh)
{
    ExtrudedTextGeometry none;
    none.setFont(sans(16));
    EXPECT_TRUE(none.mesh().isEmpty());
    // Empty geometry reports zero bounds, so centring on them yields no infinities.
    EXPECT_EQ(none.boundsMin(), QVector3D());
    EXPECT_TRUE(geometry(QString(), 5, 0.01, 0.075).mesh().isEmpty());
    EXPECT_TRUE(geometry(QStringLiteral(" "), 5, 0.01, 0.075).mesh().isEmpty());
    // A colour-bitmap emoji has no outline.
    ExtrudedTextGeometry emoji;
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPointSizeF(16);
    emoji.setFont(font);
    emoji.setString(QStringLiteral("\U0001F600"));
    EXPECT_TRUE(emoji.mesh().isEmpty());
}

TEST(PbrMaterial, TextMaterialValues)
{
    const auto m = platform::PbrMaterial::text(QColor(Qt::white));
    EXPECT_DOUBLE_EQ(m.diffuseIntensity, 0.8);
    EXPECT_DOUBLE_EQ(m.metalnessIntensity, 0.3);
    EXPECT_DOUBLE_EQ(m.roughnessIntensity, 0.5);
    // The intensity scales the colour: white at 0.8 gives a red of 0.8.
    EXPECT_NEAR(m.diffuseValue().redF(), 0.8, 1e-3);
    // The effective roughness differs from the stored intensity, 0.25 against 0.5, so the two must
    // not be interchanged.
    EXPECT_NEAR(m.roughness(), 0.25, 1e-3);
    EXPECT_GT(m.metalness(), 0.05);
    EXPECT_LT(m.metalness(), 0.3);
    // An invalid colour falls back to white.
    EXPECT_EQ(platform::PbrMaterial::text(QColor()).diffuse, QColor(Qt::white));
}
