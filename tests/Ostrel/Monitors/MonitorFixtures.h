#pragma once
// Fixture trees for the device readers: files written below a temporary root,
// and the committed trees under tests/Ostrel/fixtures/monitors.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace monitorfixtures {

inline QString committed(const QString& name)
{
    return QStringLiteral(GLYPHARY_SOURCE_DIR "/tests/Ostrel/fixtures/monitors/") + name;
}

inline void write(const QString& root, const QString& relative, const QByteArray& text)
{
    const QString path = root + u'/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text);
}

} // namespace monitorfixtures
