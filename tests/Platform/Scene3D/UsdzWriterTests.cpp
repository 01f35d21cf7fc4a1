/*
 * Checks the stored zip container and the USD text layer that together make up an exported 3D
 * glyph. Text is turned into a mesh, the mesh into a layer and the layer into a package, and the
 * result is examined from outside: Python's zipfile reads the archive, regular expressions read
 * the layer, and a Node script loads the package with three.js when that is installed. The write
 * tests also look at the directory afterwards, since a failed export must leave neither a damaged
 * target nor a stray file.
 */
#include "Platform/AtomicFileWriter.h"
#include "Platform/Scene3D/ExtrudedTextGeometry.h"
#include "Platform/Scene3D/StoredZipWriter.h"
#include "Platform/Scene3D/UsdzWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using platform::Mesh;
using platform::PbrMaterial;
using platform::UsdzWriter;

namespace {

// All tests that need a real glyph share these settings, so differences between them come from the
// writer's options and material, not from the geometry.
Mesh glyphMesh(const QString& text)
{
    platform::ExtrudedTextGeometry g;
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(16);
    g.setFont(font);
    g.setString(text);
    g.setExtrusionDepth(4.5);
    g.setFlatness(0.01);
    g.setChamferRadius(0.075);
    return g.mesh();
}

// Reads the archive with Python's zipfile and reports each entry as JSON.
const char* zipInspector = R"(
import json, struct, sys, zipfile
path = sys.argv[1]
raw = open(path, 'rb').read()
with zipfile.ZipFile(path) as z:
    entries = []
    for info in z.infolist():
        name_len, extra_len = struct.unpack('<HH', raw[info.header_offset + 26:info.header_offset + 30])
        data_offset = info.header_offset + 30 + name_len + extra_len
        entries.append({'name': info.filename, 'method': info.compress_type, 'offset': data_offset,
                        'size': info.file_size, 'data': z.read(info.filename).decode('utf-8')})
    print(json.dumps({'bad': z.testzip(), 'entries': entries}))
)";

// Runs a program to its end and parses its standard output as one JSON object. A timeout of 60
// seconds or a non-zero exit code records a failure with the program's error output but doesn't
// stop the caller, which gets an empty object. Callers therefore assert the size of the array they
// expect before they use its first entry.
QJsonObject runJson(const QString& program, const QStringList& arguments, const QString& workingDirectory = {})
{
    QProcess process;
    if (!workingDirectory.isEmpty()) process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ": " << process.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// Counts the elements of the first array written as "attribute = [...]", or gives -1 if there is
// none. Scalars are counted by commas plus one, so "3, 3, 3" gives 3. For the 3f types the commas
// inside the tuples would mislead, so closing brackets are counted: "(0, 1, 2), (3, 4, 5)" has
// five commas but gives 2. An empty scalar array would count as 1, so the helper suits only meshes
// that have triangles.
int arrayLength(const QString& layer, const QString& attribute)
{
    const QRegularExpression re(QRegularExpression::escape(attribute) + QStringLiteral(" = \\[([^\\]]*)\\]"));
    const auto match = re.match(layer);
    if (!match.hasMatch()) return -1;
    return int(match.captured(1).count(attribute.contains(QLatin1String("3f")) ? QLatin1Char(')') : QLatin1Char(',')) +
               (attribute.contains(QLatin1String("3f")) ? 0 : 1));
}

} // namespace

TEST(StoredZipWriter, EntriesAreStoredAlignedAndReadBackByPython)
{
    platform::StoredZipWriter zip;
    ASSERT_TRUE(zip.addFile(QStringLiteral("Glyph.usda"), QByteArray("#usda 1.0\n")));
    // Names of every length give every padding case, including the ones below 4 bytes.
    for (int n = 1; n <= 66; ++n) ASSERT_TRUE(zip.addFile(QString(n, u'a') + QStringLiteral(".png"), QByteArray(n * 7, char(n))));
    // An entry without a name is refused and must not reach the archive, which the entry count
    // below confirms.
    EXPECT_FALSE(zip.addFile(QString(), QByteArray("x")));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("test.zip")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(zip.finish());
    file.close();

    const QJsonObject report = runJson(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(zipInspector), file.fileName()});
    EXPECT_TRUE(report.value(QLatin1String("bad")).isNull());
    const QJsonArray entries = report.value(QLatin1String("entries")).toArray();
    // One layer entry plus the 66 names in the loop.
    ASSERT_EQ(entries.size(), 67);
    EXPECT_EQ(entries.first().toObject().value(QLatin1String("name")).toString(), QStringLiteral("Glyph.usda"));
    for (const auto& value : entries) {
        const QJsonObject e = value.toObject();
        EXPECT_EQ(e.value(QLatin1String("method")).toInt(), 0) << e.value(QLatin1String("name")).toString().toStdString();
        // The alignment concerns the first data byte, not the entry's header. The inspector finds
        // it by adding the 30 fixed header bytes and the name and extra field lengths to the
        // header's offset, so padding shows up in the result.
        EXPECT_EQ(e.value(QLatin1String("offset")).toInt() % 64, 0) << e.value(QLatin1String("name")).toString().toStdString();
    }
    // This is the published check value of CRC-32 for these nine digits.
    EXPECT_EQ(platform::StoredZipWriter::crc32("123456789"), 0xCBF43926u);
}

TEST(UsdzWriter, LayerDescribesOneMeshWithItsBoundMaterial)
{
    // A locale with a decimal comma is the default while the layer is made, so number formatting
    // that follows the locale would show up in the text.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Mesh mesh = glyphMesh(QStringLiteral("G"));
    ASSERT_FALSE(mesh.isEmpty());
    UsdzWriter::Options options;
    options.centre = (mesh.boundsMin() + mesh.boundsMax()) / 2;
    options.scale = 0.025f;
    const QString layer = QString::fromUtf8(UsdzWriter::layer(mesh, PbrMaterial::text(QColor(255, 0, 0)), options));
    // The default locale belongs to the whole process, so it is put back before the other tests
    // run.
    QLocale::setDefault(QLocale::c());

    EXPECT_TRUE(layer.startsWith(QLatin1String("#usda 1.0\n")));
    EXPECT_TRUE(layer.contains(QLatin1String("defaultPrim = \"Glyph\"")));
    EXPECT_TRUE(layer.contains(QLatin1String("upAxis = \"Y\"")));
    EXPECT_TRUE(layer.contains(QLatin1String("metersPerUnit = 1")));
    EXPECT_EQ(layer.count(QLatin1String("def Mesh ")), 1);
    EXPECT_TRUE(layer.contains(QLatin1String("rel material:binding = </Glyph/TextMaterial>")));
    EXPECT_TRUE(layer.contains(QLatin1String("uniform token info:id = \"UsdPreviewSurface\"")));
    // Full red comes out as 0.8, and 0.800000012 is the float nearest to 0.8 in nine significant
    // digits, enough to read the same float back.
    EXPECT_TRUE(layer.contains(QLatin1String("color3f inputs:diffuseColor = (0.800000012, 0, 0)")));
    EXPECT_TRUE(layer.contains(QLatin1String("float inputs:roughness = 0.25")));
    // There is one count per triangle, while the index array has one entry per corner.
    EXPECT_EQ(arrayLength(layer, QStringLiteral("int[] faceVertexCounts")), int(mesh.triangleCount()));
    EXPECT_EQ(arrayLength(layer, QStringLiteral("int[] faceVertexIndices")), int(mesh.indices.size()));
    EXPECT_EQ(arrayLength(layer, QStringLiteral("point3f[] points")), int(mesh.points.size()));
    EXPECT_EQ(arrayLength(layer, QStringLiteral("normal3f[] normals")), int(mesh.points.size()));
    // Decimal points, no decimal commas (the German locale would write "0,8").
    EXPECT_FALSE(layer.contains(QRegularExpression(QStringLiteral("\\d,\\d"))));
    // Centred and scaled: the glyph fits in half a metre around the origin.
    const QRegularExpression extent(QStringLiteral("extent = \\[\\(([-\\d.e]+), ([-\\d.e]+), ([-\\d.e]+)\\), \\(([-\\d.e]+), ([-\\d.e]+), ([-\\d.e]+)\\)\\]"));
    const auto m = extent.match(layer);
    ASSERT_TRUE(m.hasMatch());
    // Groups 1 to 3 are the minimum corner and 4 to 6 the maximum. With the bounds' middle moved
    // to the origin, each minimum is the negative of its maximum.
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(m.captured(i).toDouble(), -m.captured(i + 3).toDouble(), 1e-4);
    // Group 5 is the largest y, half of the height, so the whole glyph is lower than 0.5.
    EXPECT_LT(m.captured(5).toDouble(), 0.25);
}

TEST(UsdzWriter, NonFiniteNumbersAreWrittenAsZero)
{
    Mesh mesh;
    // The bad values sit in two points and in one normal, so both arrays have to be cleaned on
    // output.
    const auto a = mesh.addPoint(QVector3D(std::nanf(""), 1, 2), QVector3D(0, 0, 1));
    const auto b = mesh.addPoint(QVector3D(INFINITY, 0, 0), QVector3D(0, 0, 1));
    const auto c = mesh.addPoint(QVector3D(0, 1, 0), QVector3D(0, 0, std::nanf("")));
    mesh.addTriangle(a, b, c);
    const QString layer = QString::fromUtf8(UsdzWriter::layer(mesh, PbrMaterial::text(Qt::white), {}));
    // Whole words are matched because the layer legitimately contains "info:id", which starts with
    // "inf".
    EXPECT_FALSE(layer.contains(QRegularExpression(QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption)));
    // The first point, (NaN, 1, 2), keeps its finite parts and loses only x.
    EXPECT_TRUE(layer.contains(QLatin1String("(0, 1, 2)")));
}

TEST(UsdzWriter, WritesExactlyTheChosenPathAtomicallyAndReportsFailures)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Glyph.usdz"));
    const Mesh mesh = glyphMesh(QStringLiteral("G"));
    QString error;
    ASSERT_TRUE(UsdzWriter::write(path, mesh, PbrMaterial::text(Qt::white), {}, &error));
    EXPECT_TRUE(QFileInfo(path).isFile());
    // Only the package is left beside the target, with no temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Glyph.usdz")});

    const QJsonObject report = runJson(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(zipInspector), path});
    const QJsonArray entries = report.value(QLatin1String("entries")).toArray();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().toObject().value(QLatin1String("name")).toString(), UsdzWriter::layerFileName());
    EXPECT_EQ(entries.first().toObject().value(QLatin1String("offset")).toInt() % 64, 0);
    EXPECT_TRUE(entries.first().toObject().value(QLatin1String("data")).toString().startsWith(QLatin1String("#usda 1.0")));

    // The parent directory doesn't exist and must not be created silently; further down the target
    // is itself a directory.
    EXPECT_FALSE(UsdzWriter::write(dir.filePath(QStringLiteral("missing/Glyph.usdz")), mesh, PbrMaterial::text(Qt::white), {}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(UsdzWriter::write(dir.path(), mesh, PbrMaterial::text(Qt::white), {}, &error));
}

// A package under 16 KiB: a buffered writer reports success there and leaves an empty file.
TEST(UsdzWriter, AFailedWriteKeepsTheEarlierFileAndSaysWhy)
{
    using Kind = platform::AtomicFileWriter::InjectedFailure::Kind;
    // One triangle: a package of a few hundred bytes.
    Mesh mesh;
    mesh.addTriangle(mesh.addPoint({0, 0, 0}, {0, 0, 1}), mesh.addPoint({1, 0, 0}, {0, 0, 1}), mesh.addPoint({0, 1, 0}, {0, 0, 1}));
    const QByteArray package = UsdzWriter::package(mesh, PbrMaterial::text(Qt::white), {});
    ASSERT_LT(package.size(), 16 * 1024);
    // Each row pairs an injected failure with the system's message that has to appear in the
    // reported error.
    const struct {
        platform::AtomicFileWriter::InjectedFailure failure;
        const char* reason;
    } failures[] = {{{Kind::shortWrite, 0}, "No space left on device"}, {{Kind::shortWrite, 1000}, "No space left on device"},
        {{Kind::fileTooLarge, 512}, "File too large"}, {{Kind::noSpaceAtFlush, 0}, "No space left on device"}};
    for (const auto& f : failures) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Glyph.usdz"));
        QString error;
        // The earlier file must be in place before the failure is set up, or this write would fail
        // too.
        ASSERT_TRUE(platform::AtomicFileWriter::write(path, "earlier export", &error));
        // Starts as true, so the check below passes only if the writer really returned false.
        bool written = true;
        {
            // The inner braces end the injected failure before the checks and before the next row
            // writes its own earlier file.
            const platform::AtomicFileWriter::ScopedFailure failure(f.failure);
            written = UsdzWriter::write(path, mesh, PbrMaterial::text(Qt::white), {}, &error);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(error.contains(QLatin1String(f.reason))) << error.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("earlier export"));
        // Hidden files are listed too, so a leftover temporary with a leading dot would be
        // noticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Glyph.usdz")});
    }
}

TEST(UsdzWriter, ThreeJsLoaderFindsOneMeshWithEveryVertex)
{
    const QString client = QStringLiteral(USDZ_CLIENT_DIR);
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    // Node and three.js are optional on a test machine, so the test is skipped without them
    // instead of failing.
    if (node.isEmpty() || !QFileInfo::exists(client + QStringLiteral("/node_modules/three/package.json")))
        GTEST_SKIP() << "three.js is not installed (npm ci in " << client.toStdString() << ")";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("G.usdz"));
    const Mesh mesh = glyphMesh(QStringLiteral("G"));
    UsdzWriter::Options options;
    options.centre = (mesh.boundsMin() + mesh.boundsMax()) / 2;
    options.scale = 0.025f;
    ASSERT_TRUE(UsdzWriter::write(path, mesh, PbrMaterial::text(QColor(0, 0, 255)), options));
    const QJsonObject report = runJson(node, {client + QStringLiteral("/check-usdz.mjs"), path}, client);
    const QJsonArray meshes = report.value(QLatin1String("meshes")).toArray();
    ASSERT_EQ(meshes.size(), 1);
    const QJsonObject m = meshes.first().toObject();
    // The loader must keep the indexed form: if it expanded the triangles, it would report as many
    // vertices as indices.
    EXPECT_EQ(m.value(QLatin1String("vertices")).toInt(), int(mesh.points.size()));
    EXPECT_EQ(m.value(QLatin1String("normals")).toInt(), int(mesh.points.size()));
    EXPECT_EQ(m.value(QLatin1String("indices")).toInt(), int(mesh.indices.size()));
    EXPECT_NEAR(m.value(QLatin1String("roughness")).toDouble(), 0.25, 1e-4);
    // Component 2 is blue, and full blue is written as 0.8, as red is in the layer test.
    EXPECT_NEAR(m.value(QLatin1String("color")).toArray().at(2).toDouble(), 0.8, 1e-4);
}
