#pragma once
// A physically based surface: a diffuse colour, metalness and roughness, each a
// colour with an intensity. Scalar channels read the colour's luminance, so a
// grey of 0.5 at intensity 0.5 gives a roughness of 0.25.
#include <QColor>

namespace platform {

struct PbrMaterial {
    QColor diffuse = Qt::white;
    qreal diffuseIntensity = 1;
    QColor metalnessColor = Qt::black;
    qreal metalnessIntensity = 1;
    QColor roughnessColor = Qt::white;
    qreal roughnessIntensity = 1;

    // The surface of extruded text: the colour at 0.8, system red at 0.3 for
    // metalness and system grey at 0.5 for roughness.
    static PbrMaterial text(const QColor& color);

    // Linear values in [0, 1], as the renderer and the exporter use them.
    QColor diffuseValue() const;
    qreal metalness() const;
    qreal roughness() const;

    bool operator==(const PbrMaterial&) const = default;
};

} // namespace platform
