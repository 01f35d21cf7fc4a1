#include "Glyphary/Browser/EntityGridDelegate.h"

#include <QFont>
#include <gtest/gtest.h>

using glyphary::EntityGridDelegate;

TEST(EntityGridDelegate, OnlyGlyphsSomeFontCanDrawAreDrawn)
{
    QFont font;
    font.setPixelSize(48);
    struct Case {
        QString text;
        bool drawable;
    };
    const std::vector<Case> cases{
        {"A", true},
        {QString::fromUcs4(U"\U0001F600"), true},
        {"", false},
        // Private use planes: no installed font has these, so the cell shows its placeholder box.
        {QString::fromUcs4(U"\U00100000"), false},
        {QString::fromUcs4(U"\U000F0000"), false},
    };
    for (const Case& test : cases) EXPECT_EQ(EntityGridDelegate::canDraw(test.text, font), test.drawable) << test.text.toStdString();
}
