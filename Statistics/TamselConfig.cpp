#include "Statistics/TamselConfig.h"

#include <QHashFunctions>
#include <QString>
#include <cstring>

namespace tamsel {

using Restrictiveness = TamselConfig::ConsiderationRestrictiveness;

float rawValue(Restrictiveness restrictiveness)
{
    switch (restrictiveness) {
    case Restrictiveness::lazy: return 0.7f;
    case Restrictiveness::regular: return 0.9f;
    case Restrictiveness::strict: return 1.1f;
    }
    return 0.9f;
}

std::optional<Restrictiveness> considerationRestrictivenessFromRawValue(float raw)
{
    for (Restrictiveness candidate : {Restrictiveness::lazy, Restrictiveness::regular, Restrictiveness::strict})
        if (raw == rawValue(candidate)) return candidate;
    return std::nullopt;
}

QString caseName(Restrictiveness restrictiveness)
{
    switch (restrictiveness) {
    case Restrictiveness::lazy: return QStringLiteral("lazy");
    case Restrictiveness::regular: return QStringLiteral("regular");
    case Restrictiveness::strict: return QStringLiteral("strict");
    }
    return {};
}

size_t qHash(Restrictiveness restrictiveness, size_t seed)
{
    const float raw = rawValue(restrictiveness);
    quint32 bits = 0;
    std::memcpy(&bits, &raw, sizeof bits);
    return ::qHash(bits, seed);
}

} // namespace tamsel
