// The one-table enumerations: completeness is checked when compiling, the
// reverse lookup is exact.
#include "Platform/EnumTable.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {
enum class Tone { low, middle, high };

// Rows follow the order in which the enumerators are declared, low 0, middle 1, high 2; moving one
// makes the static_assert below fail.
constexpr platform::EnumTable<Tone, const char*, 3> names{{{Tone::low, "low"}, {Tone::middle, "middle"}, {Tone::high, "high"}}};
constexpr platform::EnumTable<Tone, float, 3> levels{{{Tone::low, -0.1f}, {Tone::middle, 0.0f}, {Tone::high, 0.1f}}};
// Each case is present once, but row 1 holds high (2) and row 2 holds middle (1).
constexpr platform::EnumTable<Tone, int, 3> swapped{{{Tone::low, 0}, {Tone::high, 2}, {Tone::middle, 1}}};
// The row count is still 3 although middle is missing, so counting rows would not reveal it.
constexpr platform::EnumTable<Tone, int, 3> doubled{{{Tone::low, 0}, {Tone::low, 1}, {Tone::high, 2}}};
static_assert(platform::isComplete(names) && platform::isComplete(levels));
static_assert(!platform::isComplete(swapped) && !platform::isComplete(doubled), "out of order or a case twice");
// Both sides are float literals; against the double 0.1 the comparison would be false.
static_assert(platform::rawValueIn(levels, Tone::high) == 0.1f);
} // namespace

TEST(EnumTable, RawValuesAllCasesAndExactReverseLookup)
{
    EXPECT_EQ(platform::rawTextIn(names, Tone::middle), QString("middle"));
    EXPECT_EQ(platform::allCasesIn(names), (QList<Tone>{Tone::low, Tone::middle, Tone::high}));
    EXPECT_EQ(platform::caseWithRawTextIn(names, u"high"), Tone::high);
    // Near misses in letter case, a trailing space, empty text and a mere prefix of "middle".
    for (const char* other : {"High", "high ", "", "mid"}) EXPECT_FALSE(platform::caseWithRawTextIn(names, QString::fromLatin1(other))) << other;
    EXPECT_EQ(platform::caseWithRawValueIn(levels, -0.1f), Tone::low);
    // NaN equals nothing, itself included, so no row can match.
    EXPECT_FALSE(platform::caseWithRawValueIn(levels, std::nanf("")));
    EXPECT_FALSE(platform::caseWithRawValueIn(levels, 0.10001f));
    EXPECT_EQ(platform::caseWhereIn(names, [](const char* name) { return name[0] == 'm'; }), Tone::middle);
    EXPECT_FALSE(platform::caseWhereIn(names, [](const char* name) { return name[0] == 'x'; }));
}
