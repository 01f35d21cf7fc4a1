#include "Platform/SettingWriter.h"

#include <QCoreApplication>
#include <QList>

namespace platform {
namespace {
// Main-thread objects only, like the timers they run on.
QList<SettingWriter*>& liveWriters()
{
    static QList<SettingWriter*> writers;
    return writers;
}
} // namespace

SettingWriter::SettingWriter(std::chrono::milliseconds delay, std::function<void()> write, QObject* parent)
    : QObject(parent), m_queuer(delay, this), m_write(std::move(write))
{
    liveWriters().append(this);
    if (auto* app = QCoreApplication::instance()) connect(app, &QCoreApplication::aboutToQuit, this, &SettingWriter::flush);
}

SettingWriter::~SettingWriter() { liveWriters().removeOne(this); }

void SettingWriter::schedule() { m_queuer.queue(m_write); }

void SettingWriter::flushAll()
{
    // A write may make or remove writers: walk a copy, and skip any that went meanwhile.
    const QList<SettingWriter*> writers = liveWriters();
    for (SettingWriter* writer : writers)
        if (liveWriters().contains(writer)) writer->flush();
}

} // namespace platform
