/*
 * Reduces colour and intensity pairs to the plain numbers a shader takes, clamping the results to
 * [0, 1].
 */
#include "Platform/Scene3D/PbrMaterial.h"

#include <algorithm>

namespace platform {
namespace {

qreal luminance(const QColor& c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); }
qreal clamped(qreal v) { return std::clamp(v, 0.0, 1.0); }

// The desktop's system red and grey.
const QColor systemRed = QColor::fromRgbF(1.0f, 0.231f, 0.188f);
const QColor systemGray = QColor::fromRgbF(0.5f, 0.5f, 0.5f);

} // namespace

PbrMaterial PbrMaterial::text(const QColor& color)
{
    PbrMaterial m;
    // An invalid colour becomes white, so the text stays visible.
    m.diffuse = color.isValid() ? color : QColor(Qt::white);
    m.diffuseIntensity = 0.8;
    m.metalnessColor = systemRed;
    m.metalnessIntensity = 0.3;
    m.roughnessColor = systemGray;
    m.roughnessIntensity = 0.5;
    return m;
}

QColor PbrMaterial::diffuseValue() const
{
    const qreal k = clamped(diffuseIntensity);
    // The colour's alpha is dropped: the result is opaque.
    return QColor::fromRgbF(float(clamped(diffuse.redF() * k)), float(clamped(diffuse.greenF() * k)),
                            float(clamped(diffuse.blueF() * k)), 1.0f);
}

// For the text material the red has a luminance of about 0.391, and 0.391 * 0.3 gives a metalness
// of about 0.12.
qreal PbrMaterial::metalness() const { return clamped(luminance(metalnessColor) * metalnessIntensity); }
qreal PbrMaterial::roughness() const { return clamped(luminance(roughnessColor) * roughnessIntensity); }

} // namespace platform
