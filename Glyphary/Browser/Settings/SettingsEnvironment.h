#pragma once
// What the settings window edits: the application state, the inspector's text
// forms, the analytics consent and the sound preference, and the dialogs it asks
// through. The consent, the sound preference and the dialogs may be absent in tests.
#include <memory>

namespace lumbra {
class Lumbra;
}
namespace virelo {
class AppSoundEffectsPreferenceVC;
}

namespace glyphary {

class Model;
class DisplayedEntityValuesModel;
class SettingsDialogs;

struct SettingsEnvironment {
    Model* model = nullptr;
    DisplayedEntityValuesModel* displayedEntitiyValuesModel = nullptr;
    lumbra::Lumbra* lumbra = nullptr;
    virelo::AppSoundEffectsPreferenceVC* appSoundEffectsPreferenceVC = nullptr;
    // The desktop's dialogs when empty.
    std::shared_ptr<SettingsDialogs> dialogs;
};

} // namespace glyphary
