/*
 * Moves a setting's value between memory and the store. A local change goes out through
 * scheduleWrite(), an outside change comes in through reload(), and m_writing keeps the object
 * from reading back its own write.
 */
#include "Platform/SettingBase.h"

#include "Platform/UserDefaults.h"

namespace platform {

SettingBase::SettingBase(QString key, UserDefaults& store, std::chrono::milliseconds delay, QObject* parent)
    : QObject(parent), m_key(std::move(key)), m_store(&store), m_writer(delay, [this] { writeAndAnnounce(); }, this)
{
    connect(m_store, &UserDefaults::changed, this, [this](const QString& changedKey) {
        if (changedKey == m_key && !m_writing) reload();
    });
}

void SettingBase::reload()
{
    // A pending local change wins: reading now would replace it before it is written.
    if (m_writer.isPending()) return;
    if (readValue()) emit changed();
}

void SettingBase::scheduleWrite()
{
    if (m_writer.delay() > std::chrono::milliseconds::zero()) {
        m_writer.schedule();
        return;
    }
    writeAndAnnounce();
}

void SettingBase::flushQuietly()
{
    if (!m_writer.isPending()) return;
    const QSignalBlocker blocker(this);
    m_writer.flush();
}

void SettingBase::writeAndAnnounce()
{
    // The store announces this write too; the value held is already the one written.
    m_writing = true;
    writeValue();
    m_writing = false;
    emit written();
}

} // namespace platform
