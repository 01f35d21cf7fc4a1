#pragma once
// Writes a mesh with its material as a USDZ package: a USD text layer (one
// Mesh under the default prim, Y up, one metre per unit, a UsdPreviewSurface
// bound to it) as the first and only entry of a stored, 64-byte aligned zip.
// Numbers are written in the C locale and never as NaN or infinity.
#include "Platform/Scene3D/Mesh.h"
#include "Platform/Scene3D/PbrMaterial.h"

#include <QByteArray>
#include <QString>
#include <QVector3D>

namespace platform {

class UsdzWriter {
public:
    struct Options {
        // Points are written as (point - centre) * scale.
        QVector3D centre;
        float scale = 1;
        QString primName = QStringLiteral("Glyph");
    };

    static QByteArray layer(const Mesh& mesh, const PbrMaterial& material, const Options& options);
    static QByteArray package(const Mesh& mesh, const PbrMaterial& material, const Options& options);
    // Writes the package atomically to exactly this path; false (with the
    // reason in errorString) when the file cannot be written.
    static bool write(const QString& path, const Mesh& mesh, const PbrMaterial& material, const Options& options,
                      QString* errorString = nullptr);

    static QString layerFileName() { return QStringLiteral("Glyph.usda"); }
};

} // namespace platform
