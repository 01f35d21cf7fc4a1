/*
 * Maps each restrictiveness to a float score and a name through one table, so that the score, its
 * reverse lookup, the name and the hash cannot drift apart.
 */
#include "Statistics/TamselConfig.h"

#include "Platform/EnumTable.h"

#include <QHashFunctions>
#include <QString>
#include <cstring>

namespace tamsel {

using Restrictiveness = TamselConfig::ConsiderationRestrictiveness;

namespace {
struct Minimum {
    float score;
    const char* caseName;
};

constexpr platform::EnumTable<Restrictiveness, Minimum, 3> restrictivenesses{{
    {Restrictiveness::lazy, {0.7f, "lazy"}},
    {Restrictiveness::regular, {0.9f, "regular"}},
    {Restrictiveness::strict, {1.1f, "strict"}},
}};
static_assert(platform::isComplete(restrictivenesses));
} // namespace

float rawValue(Restrictiveness restrictiveness) { return platform::rawValueIn(restrictivenesses, restrictiveness).score; }

std::optional<Restrictiveness> considerationRestrictivenessFromRawValue(float raw)
{
    // Compares floats exactly: 0.9f finds regular, while a computed value that is off by one bit
    // finds nothing.
    return platform::caseWhereIn(restrictivenesses, [raw](const Minimum& minimum) { return minimum.score == raw; });
}

QString caseName(Restrictiveness restrictiveness)
{
    return QString::fromLatin1(platform::rawValueIn(restrictivenesses, restrictiveness).caseName);
}

size_t qHash(Restrictiveness restrictiveness, size_t seed)
{
    const float raw = rawValue(restrictiveness);
    quint32 bits = 0;
    // Copies the float's bits, since a cast to an integer would truncate 0.7 and 0.9 both to 0.
    std::memcpy(&bits, &raw, sizeof bits);
    return ::qHash(bits, seed);
}

} // namespace tamsel
