/*
 * Builds the configuration by moving the arguments into the members, filling in the steps when
 * none are given.
 */
#include "Lumbra/LumbraConfig.h"

namespace lumbra {

// Parameters and members share names: inside the parentheses the name means the parameter.
LumbraConfig::WelcomeVideoConfig::WelcomeVideoConfig(QString fileName, QString fileSuffix, std::optional<platform::Bundle> bundle)
    : fileName(std::move(fileName)), fileSuffix(std::move(fileSuffix)), bundle(std::move(bundle))
{
}

// The steps test reads the parameter: no value gives the welcome step, an empty list stays empty.
LumbraConfig::LumbraConfig(std::optional<QString> title, std::optional<QString> titleSuffix, QString appIconNameMac,
    QString appIconNamePhonePad, std::optional<QList<StepType>> steps, std::optional<WelcomeVideoConfig> welcomeVideo,
    std::optional<QString> presentAssistantUserDefaultKeySuffix)
    : title(std::move(title)),
      titleSuffix(std::move(titleSuffix)),
      appIconNameMac(std::move(appIconNameMac)),
      appIconNamePhonePad(std::move(appIconNamePhonePad)),
      steps(steps ? *steps : QList<StepType>{StepType::welcome}),
      welcomeVideo(std::move(welcomeVideo)),
      presentAssistantUserDefaultKeySuffix(std::move(presentAssistantUserDefaultKeySuffix))
{
}

} // namespace lumbra
