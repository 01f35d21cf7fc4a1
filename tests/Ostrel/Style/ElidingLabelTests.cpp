#include "Ostrel/Style/ElidingLabel.h"

#include <gtest/gtest.h>

using ostrel::ElidingLabel;

// A name wider than the inspector column ends in "…"; the label's text, and so what a
// screen reader reads, stays whole.
TEST(ElidingLabel, ALongTextEndsInAnEllipsisAndStaysWholeForReaders)
{
    ElidingLabel label;
    const QString name = QStringLiteral("MODIFIER LETTER LEFT ARROWHEAD WITH A VERY LONG NAME");
    label.setText(name);
    label.resize(400, 20);
    label.resize(label.fontMetrics().horizontalAdvance(name) + 20, 20);
    EXPECT_EQ(label.shownText(), name);
    label.resize(80, 20);
    EXPECT_TRUE(label.shownText().endsWith(QStringLiteral("\u2026")));
    EXPECT_LT(label.shownText().size(), name.size());
    EXPECT_EQ(label.text(), name);
}
