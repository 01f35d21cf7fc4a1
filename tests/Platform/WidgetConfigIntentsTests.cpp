/*
 * Checks the fixed names, selectors and archives of six widget configuration intents through one
 * shared template, then the response codes and the default confirm handler.
 */
#include "Platform/WidgetConfigIntents.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Needs a default-constructible Intent. The response's class name must be the intent's with
// "Response" appended, and the archive of a fresh intent must be readable by its own class.
template <typename Intent>
void expectFamilyShape(const char* name, const char* handle, const char* confirm)
{
    EXPECT_EQ(Intent::className(), name);
    EXPECT_EQ(ConfigIntentResponse<Intent>::className(), QString(name) + "Response");
    EXPECT_EQ(Intent::handleSelector(), handle);
    EXPECT_EQ(Intent::confirmSelector(), confirm);
    EXPECT_TRUE(Intent::unarchive(Intent().archive()));
}
} // namespace

TEST(WidgetConfigIntents, SixIntentsWithTheirNamesAndSelectors)
{
    // Names are written out in full so that a change to any of them shows. The selectors drop the
    // "Intent" ending: RUWKWidgetMacConfigIntent gives handleRUWKWidgetMacConfig:completion:.
    expectFamilyShape<RUWKWidgetMacConfigIntent>("RUWKWidgetMacConfigIntent", "handleRUWKWidgetMacConfig:completion:", "confirmRUWKWidgetMacConfig:completion:");
    expectFamilyShape<RUWKWidgetPhonePadConfigIntent>("RUWKWidgetPhonePadConfigIntent", "handleRUWKWidgetPhonePadConfig:completion:", "confirmRUWKWidgetPhonePadConfig:completion:");
    expectFamilyShape<SGWKWidgetMacConfigIntent>("SGWKWidgetMacConfigIntent", "handleSGWKWidgetMacConfig:completion:", "confirmSGWKWidgetMacConfig:completion:");
    expectFamilyShape<SGWKWidgetPhonePadConfigIntent>("SGWKWidgetPhonePadConfigIntent", "handleSGWKWidgetPhonePadConfig:completion:", "confirmSGWKWidgetPhonePadConfig:completion:");
    expectFamilyShape<SMWKWidgetMacConfigIntent>("SMWKWidgetMacConfigIntent", "handleSMWKWidgetMacConfig:completion:", "confirmSMWKWidgetMacConfig:completion:");
    expectFamilyShape<SMWKWidgetPhonePadConfigIntent>("SMWKWidgetPhonePadConfigIntent", "handleSMWKWidgetPhonePadConfig:completion:", "confirmSMWKWidgetPhonePadConfig:completion:");
    // An archive of one class never unarchives as another.
    EXPECT_FALSE(SGWKWidgetMacConfigIntent::unarchive(RUWKWidgetMacConfigIntent().archive()));
    // Bytes that are no archive at all give an empty result as well.
    EXPECT_FALSE(SGWKWidgetMacConfigIntent::unarchive("not an archive"));
}

TEST(WidgetConfigIntents, ResponsesAndCodes)
{
    EXPECT_EQ(RUWKWidgetMacConfigIntentResponse().code(), ConfigIntentResponseCode::unspecified);
    // The code is cast from a raw 4 and must come back as 4, with no user activity attached.
    const SMWKWidgetPhonePadConfigIntentResponse response(ConfigIntentResponseCode(4), std::nullopt);
    EXPECT_EQ(int(response.code()), 4);
    EXPECT_FALSE(response.userActivity());
    // Raw values 0 to 6 are the valid codes; 7 and -1 are the nearest values outside on either
    // side.
    for (int i = 0; i <= 6; ++i) EXPECT_TRUE(configIntentResponseCodeFromRawValue(i)) << i;
    EXPECT_FALSE(configIntentResponseCodeFromRawValue(7));
    EXPECT_FALSE(configIntentResponseCodeFromRawValue(-1));
    RUWKWidgetMacConfigIntentHandling handler;
    bool answered = false;
    // The result is checked right after the call, so the default confirm has to run the completion
    // before it returns, with the unspecified code.
    handler.confirm(RUWKWidgetMacConfigIntent(), [&](RUWKWidgetMacConfigIntentResponse r) { answered = r.code() == ConfigIntentResponseCode::unspecified; });
    EXPECT_TRUE(answered);
}
