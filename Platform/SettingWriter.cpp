#include "Platform/SettingWriter.h"

#include <QCoreApplication>

namespace platform {

SettingWriter::SettingWriter(std::chrono::milliseconds delay, std::function<void()> write, QObject* parent)
    : QObject(parent), m_queuer(delay, this), m_write(std::move(write))
{
    if (auto* app = QCoreApplication::instance()) connect(app, &QCoreApplication::aboutToQuit, this, &SettingWriter::flush);
}

void SettingWriter::schedule() { m_queuer.queue(m_write); }

} // namespace platform
