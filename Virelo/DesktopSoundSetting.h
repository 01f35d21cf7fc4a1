#pragma once
// The desktop's switch for event sounds, GSettings "org.gnome.desktop.sound
// event-sounds" as `gsettings get` reports it. Nothing when it cannot be read
// (no gsettings, no such schema, an answer that is not a Bool). Read at most
// every 30 s, since sounds play on every click.
#include <QByteArray>
#include <functional>
#include <optional>

namespace virelo {

class DesktopSoundSetting {
public:
    using Reader = std::function<std::optional<bool>()>;

    static std::optional<bool> eventSoundsEnabled();
    // Replaces the reader (nullptr restores gsettings) and forgets the cached answer.
    static void setReader(Reader reader);

    static std::optional<bool> readWithGSettings();
    // "true\n" / "false\n" as gsettings prints a Bool; anything else gives nothing.
    static std::optional<bool> parseGSettingsOutput(const QByteArray& output);
};

} // namespace virelo
