#pragma once
// Reads a Core Audio Format file of linear PCM and writes the same samples as
// a WAV file. No GStreamer plugin demuxes CAF, so the player hands GStreamer
// this WAV form instead. Integer samples keep their depth (made little-endian);
// floating-point samples become 16-bit integers. Other encodings are refused.
#include <QByteArray>
#include <QString>
#include <optional>

namespace virelo {

class CafFile {
public:
    // The WAV form of CAF bytes; none, with the reason in *error, when the
    // bytes are no CAF file of linear PCM.
    static std::optional<QByteArray> wavData(const QByteArray& caf, QString* error = nullptr);
};

} // namespace virelo
