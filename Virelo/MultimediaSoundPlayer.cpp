/*
 * Hands sounds to the Qt Multimedia module, after turning CAF files into WAV copies on disk.
 * play() asks playablePath() for the file to open and remembers the answer per path, so the
 * reading and comparing happen at a sound's first play.
 */
#include "Virelo/MultimediaSoundPlayer.h"

#include "Platform/AtomicFileWriter.h"
#include "Platform/Log.h"
#include "Platform/MultimediaModule.h"
#include "Virelo/CafFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace virelo {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::sound, "MultimediaSoundPlayer");
    return log;
}

bool isCaf(const QString& path) { return QFileInfo(path).suffix().compare(QLatin1String("caf"), Qt::CaseInsensitive) == 0; }
} // namespace

// Each failure is logged and gives back the original path, so the caller has a path to hand on in
// every case.
QString MultimediaSoundPlayer::playablePath(const QString& path)
{
    if (!isCaf(path)) return path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logger().error(platform::fmt("Unable to read sound '%s': '%s'", path, file.errorString()));
        return path;
    }
    QString error;
    const auto wav = CafFile::wavData(file.readAll(), &error);
    if (!wav) {
        logger().error(platform::fmt("Unable to read sound '%s': '%s'", path, error));
        return path;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/glyphary/sounds";
    // Just the last extension is replaced: "2023-microwaveBing.caf" becomes
    // "2023-microwaveBing.wav".
    const QString copy = folder + "/" + QFileInfo(path).completeBaseName() + ".wav";
    QFile existing(copy);
    // The whole content is compared, so a copy left from an earlier, different sound is rewritten
    // and an equal one is left untouched.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == *wav) return copy;
    existing.close();
    if (!platform::AtomicFileWriter::write(copy, *wav, &error)) {
        logger().error(platform::fmt("Unable to write the WAV copy of sound '%s': '%s'", path, error));
        return path;
    }
    return copy;
}

void MultimediaSoundPlayer::play(const QString& path, float volume)
{
    auto* media = platform::multimediaModule();
    if (!media) return;
    // A sound is converted and its copy checked once, not at every click (again only when
    // the copy has gone, say with the cache folder).
    static QHash<QString, QString> playable;
    auto found = playable.find(path);
    // A failed conversion stores the CAF path itself; while that file exists, it is not tried
    // again in this process.
    if (found == playable.end()) found = playable.insert(path, playablePath(path));
    else if (!QFile::exists(found.value())) found.value() = playablePath(path);
    media->playSound(found.value(), volume);
}

} // namespace virelo
