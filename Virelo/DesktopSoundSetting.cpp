/*
 * Finds out whether the desktop's event sounds are on and keeps the answer in one process-wide
 * state. eventSoundsEnabled asks again once the answer is older than 30 seconds, using the
 * replacement reader if one is set and gsettings otherwise. A missing program, a timeout, a failed
 * exit or unexpected output gives none.
 */
#include "Virelo/DesktopSoundSetting.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace virelo {
namespace {
constexpr qint64 kCacheMs = 30000;

struct State {
    DesktopSoundSetting::Reader reader;
    std::optional<bool> value;
    QElapsedTimer age;
};

State& state()
{
    static State s;
    return s;
}
} // namespace

std::optional<bool> DesktopSoundSetting::parseGSettingsOutput(const QByteArray& output)
{
    const QByteArray text = output.trimmed();
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::optional<bool> DesktopSoundSetting::readWithGSettings()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (program.isEmpty()) return std::nullopt;
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("get"), QStringLiteral("org.gnome.desktop.sound"), QStringLiteral("event-sounds")});
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(1000)) return std::nullopt;
    // The caller blocks meanwhile, so each wait is bounded; a process that hangs is killed and
    // given 200 ms to end.
    if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(200);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return parseGSettingsOutput(process.readAllStandardOutput());
}

std::optional<bool> DesktopSoundSetting::eventSoundsEnabled()
{
    State& s = state();
    if (!s.age.isValid() || s.age.elapsed() > kCacheMs) {
        // None is cached too, so a desktop without gsettings is not searched on every call.
        s.value = s.reader ? s.reader() : readWithGSettings();
        s.age.start();
    }
    return s.value;
}

void DesktopSoundSetting::setReader(Reader reader)
{
    State& s = state();
    s.reader = std::move(reader);
    // Drops the cached answer, so the next call uses the new reader.
    s.age.invalidate();
}

} // namespace virelo
