#pragma once
// The host's configuration of the launch assistant: titles, icon asset names,
// the steps in the order shown, an optional welcome video and an optional
// suffix for the key under which the assistant's shown-flag is stored.
#include "Lumbra/StepType.h"
#include "Platform/Bundle.h"

#include <QList>
#include <QString>
#include <optional>

namespace lumbra {

struct LumbraConfig {
    struct WelcomeVideoConfig {
        WelcomeVideoConfig(QString fileName, QString fileSuffix, std::optional<platform::Bundle> bundle = std::nullopt);
        QString fileName;
        QString fileSuffix;
        std::optional<platform::Bundle> bundle;
    };

    // No steps given means the welcome step alone; an explicit empty list stays empty.
    LumbraConfig(std::optional<QString> title, std::optional<QString> titleSuffix, QString appIconNameMac,
        QString appIconNamePhonePad, std::optional<QList<StepType>> steps = std::nullopt,
        std::optional<WelcomeVideoConfig> welcomeVideo = std::nullopt,
        std::optional<QString> presentAssistantUserDefaultKeySuffix = std::nullopt);

    std::optional<QString> title;
    std::optional<QString> titleSuffix;
    QString appIconNameMac;
    QString appIconNamePhonePad;
    QList<StepType> steps;
    std::optional<WelcomeVideoConfig> welcomeVideo;
    std::optional<QString> presentAssistantUserDefaultKeySuffix;
};

} // namespace lumbra
