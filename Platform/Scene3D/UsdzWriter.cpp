/*
 * Writes the mesh as a USD text layer and packs it as the one entry of a stored zip. layer() makes
 * the text, package() wraps it and write() puts the bytes on disk. Points are moved and scaled on
 * the way out, while indices and normals are written as they are, so point order must be kept.
 */
#include "Platform/Scene3D/UsdzWriter.h"

#include "Platform/Scene3D/StoredZipWriter.h"

#include "Platform/AtomicFileWriter.h"
#include <cmath>

namespace platform {
namespace {

QByteArray number(double v)
{
    // USD text needs plain numbers, so infinities and NaN are written as 0.
    if (!std::isfinite(v)) v = 0;
    if (v == 0) return "0"; // no "-0"
    // Nine significant digits are enough to read a float back exactly.
    return QByteArray::number(v, 'g', 9);
}

QByteArray vector(const QVector3D& v)
{
    return "(" + number(v.x()) + ", " + number(v.y()) + ", " + number(v.z()) + ")";
}

// USD identifiers: a letter or underscore, then letters, digits, underscores.
QByteArray identifier(const QString& name)
{
    // Replaces each unsuitable UTF-16 unit with an underscore, including a leading digit: "2D
    // text!" becomes "_D_text_". An emoji outside the basic plane takes two units and gives two
    // underscores.
    QByteArray out;
    for (QChar c : name) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || (!out.isEmpty() && c >= u'0' && c <= u'9');
        out += ok ? char(c.unicode()) : '_';
    }
    return out.isEmpty() ? QByteArray("Glyph") : out;
}

// Formats values in order as a bracketed, comma-separated array; an empty vector gives "[]". The
// reserve is only an estimate to save reallocations.
template <typename T, typename F>
QByteArray list(const std::vector<T>& values, F format)
{
    QByteArray out = "[";
    out.reserve(int(values.size() * 12));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        out += format(values[i]);
    }
    return out + "]";
}

} // namespace

QByteArray UsdzWriter::layer(const Mesh& mesh, const PbrMaterial& material, const Options& options)
{
    const QByteArray root = identifier(options.primName);
    // The angle brackets are part of a USD path. The shader connection further down chops the
    // closing one to extend the path.
    const QByteArray materialPath = "</" + root + "/TextMaterial>";
    std::vector<QVector3D> points;
    points.reserve(mesh.points.size());
    // The centre is in mesh units, as it is subtracted before scaling: x = 5 with centre 3 and
    // scale 0.5 gives 1.
    for (const auto& p : mesh.points) points.push_back((p - options.centre) * options.scale);
    // USD wants a vertex count for each face, and here each face is a triangle.
    std::vector<int> counts(mesh.triangleCount(), 3);
    const QColor diffuse = material.diffuseValue();
    // The extent must match the written points, so it is taken after the move and scale and not
    // from the mesh's own bounds. An empty mesh leaves both corners at zero.
    QVector3D lo, hi;
    if (!points.empty()) {
        lo = hi = points.front();
        for (const auto& p : points) {
            lo = QVector3D(std::min(lo.x(), p.x()), std::min(lo.y(), p.y()), std::min(lo.z(), p.z()));
            hi = QVector3D(std::max(hi.x(), p.x()), std::max(hi.y(), p.y()), std::max(hi.z(), p.z()));
        }
    }
    // One conversion serves both the int counts and the unsigned indices.
    const auto asInt = [](auto v) { return QByteArray::number(qint64(v)); };

    QByteArray out;
    out += "#usda 1.0\n(\n    defaultPrim = \"" + root + "\"\n    metersPerUnit = 1\n    upAxis = \"Y\"\n)\n\n";
    out += "def Xform \"" + root + "\"\n{\n";
    out += "    def Mesh \"Text\" (\n        prepend apiSchemas = [\"MaterialBindingAPI\"]\n    )\n    {\n";
    out += "        float3[] extent = [" + vector(lo) + ", " + vector(hi) + "]\n";
    out += "        int[] faceVertexCounts = " + list(counts, asInt) + "\n";
    out += "        int[] faceVertexIndices = " + list(mesh.indices, asInt) + "\n";
    out += "        rel material:binding = " + materialPath + "\n";
    out += "        normal3f[] normals = " + list(mesh.normals, vector) + "\n";
    out += "        point3f[] points = " + list(points, vector) + "\n";
    // Without this USD would treat the mesh as a subdivision surface and round off its edges.
    out += "        uniform token subdivisionScheme = \"none\"\n    }\n\n";
    out += "    def Material \"TextMaterial\"\n    {\n";
    out += "        token outputs:surface.connect = " + materialPath.chopped(1) + "/PreviewSurface.outputs:surface>\n\n";
    out += "        def Shader \"PreviewSurface\"\n        {\n";
    out += "            uniform token info:id = \"UsdPreviewSurface\"\n";
    out += "            color3f inputs:diffuseColor = (" + number(diffuse.redF()) + ", " + number(diffuse.greenF()) + ", " + number(diffuse.blueF()) + ")\n";
    out += "            float inputs:metallic = " + number(material.metalness()) + "\n";
    out += "            float inputs:roughness = " + number(material.roughness()) + "\n";
    out += "            token outputs:surface\n        }\n    }\n}\n";
    return out;
}

QByteArray UsdzWriter::package(const Mesh& mesh, const PbrMaterial& material, const Options& options)
{
    // The entry carries the current time, so packages of the same mesh made at different times can
    // differ in bytes.
    StoredZipWriter zip;
    zip.addFile(layerFileName(), layer(mesh, material, options));
    return zip.finish();
}

bool UsdzWriter::write(const QString& path, const Mesh& mesh, const PbrMaterial& material, const Options& options,
                       QString* errorString)
{
    // The whole package is built in memory before the file writer is called, whose result is
    // passed on.
    return AtomicFileWriter::write(path, package(mesh, material, options), errorString, AtomicFileWriter::Folder::mustExist);
}

} // namespace platform
