/*
 * Turns a raw quality number into localised text, asking for the translation again on each call.
 */
#include "Ostrel/Foundation/VoiceQuality.h"

#include "Ostrel/Foundation/Corvale.h"

namespace ostrel {

QString localizedName(int rawQuality)
{
    switch (rawQuality) {
    case 2: return localized(QStringLiteral("enhanced"));
    case 3: return localized(QStringLiteral("premium"));
    default: return {};
    }
}

} // namespace ostrel
