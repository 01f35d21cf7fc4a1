/*
 * Checks that a store row's integer read gives a number only where the stored value has one that
 * fits in a qint64, and nullopt otherwise.
 */
#include "Platform/Store/StoreRow.h"

#include <gtest/gtest.h>
#include <limits>

using platform::StoreRow;

// A column's integer as SQLite may hand it over: an integer, a real, a text or nothing.
TEST(StoreRow, IntegerReadsWhatAColumnHoldsAndNoUndefinedConversion)
{
    struct Case {
        QVariant stored;
        std::optional<qint64> expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Reals are cut towards zero, so -3.7 gives -3. 1e300 is far beyond the qint64 limit of about
    // 9.2e18, and a plain C++ cast of it, of NaN or of an infinity would be undefined.
    for (const Case& c : {Case{qint64(42), 42}, Case{2.0, 2}, Case{-3.7, -3}, Case{QString("17"), 17}, Case{QString("x"), std::nullopt},
                          Case{nan, std::nullopt}, Case{inf, std::nullopt}, Case{-inf, std::nullopt}, Case{1e300, std::nullopt},
                          Case{QVariant(), std::nullopt}}) {
        const StoreRow row(1, std::make_shared<const QStringList>(QStringList{"groupRawValue"}), {c.stored});
        SCOPED_TRACE(c.stored.toString().toStdString());
        EXPECT_EQ(row.integer("groupRawValue"), c.expected);
    }
}
