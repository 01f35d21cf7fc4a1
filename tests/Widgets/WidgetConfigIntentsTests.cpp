/*
 * Pins the string className() returns for each of the three widget intents, so a changed string
 * fails here.
 */
#include "Widgets/Shared/WidgetConfigIntents.h"

#include <gtest/gtest.h>

using namespace widgets;

TEST(WidgetConfigIntents, EachWidgetsIntentKeepsItsClassName)
{
    EXPECT_EQ(RUWKWidgetMacConfigIntent::className(), "RUWKWidgetMacConfigIntent");
    EXPECT_EQ(SGWKWidgetMacConfigIntent::className(), "SGWKWidgetMacConfigIntent");
    EXPECT_EQ(SMWKWidgetMacConfigIntent::className(), "SMWKWidgetMacConfigIntent");
}
