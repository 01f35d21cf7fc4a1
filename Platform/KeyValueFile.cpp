#include "Platform/KeyValueFile.h"

#include "Platform/Log.h"
#include "Platform/TypedValue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace platform {
namespace {
const Logger& logger()
{
    static const Logger log(subsystem::platformLayer, "KeyValueFile");
    return log;
}

QByteArray readAll(const QString& path, bool* exists)
{
    QFile file(path);
    *exists = file.exists();
    if (!*exists || !file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}
} // namespace

KeyValueFile::KeyValueFile(const QString& path, QObject* parent) : QObject(parent), m_path(path)
{
    if (m_path.isEmpty()) return;
    load(true);
    watch();
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { reload(); watch(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { reload(); watch(); });
}

void KeyValueFile::watch()
{
    const QString dir = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(dir) && QFileInfo::exists(dir)) m_watcher.addPath(dir);
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path)) m_watcher.addPath(m_path);
}

bool KeyValueFile::parse(const QByteArray& bytes, QVariantMap& out) const
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
    const QJsonObject root = document.object();
    QVariantMap values;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QVariant v = decodeTyped(it.value());
        if (!v.isValid()) return false;
        values.insert(it.key(), v);
    }
    out = values;
    return true;
}

void KeyValueFile::moveAside(const QString& reason)
{
    const QString aside = m_path + ".corrupt-" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmsszzz");
    const bool moved = QFile::rename(m_path, aside);
    logger().error(fmt("Unable to read '%s' (%s); kept aside as '%s'", m_path, reason, moved ? aside : QStringLiteral("(move failed)")));
    m_lastSeen.clear();
}

void KeyValueFile::load(bool initial)
{
    bool exists = false;
    const QByteArray bytes = readAll(m_path, &exists);
    if (!exists) {
        m_lastSeen.clear();
        if (initial) m_values.clear();
        return;
    }
    QVariantMap parsed;
    if (!parse(bytes, parsed)) {
        moveAside(QStringLiteral("malformed"));
        if (initial) m_values.clear();
        return;
    }
    m_lastSeen = bytes;
    m_values = parsed;
}

void KeyValueFile::reload()
{
    if (m_path.isEmpty()) return;
    bool exists = false;
    const QByteArray bytes = readAll(m_path, &exists);
    if (!exists || bytes == m_lastSeen) return;
    QVariantMap parsed;
    if (!parse(bytes, parsed)) {
        // Keep what we hold: the next change writes it back.
        moveAside(QStringLiteral("malformed"));
        return;
    }
    m_lastSeen = bytes;
    QStringList changed;
    for (auto it = parsed.begin(); it != parsed.end(); ++it)
        if (!m_values.contains(it.key()) || m_values.value(it.key()) != it.value()) changed << it.key();
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        if (!parsed.contains(it.key())) changed << it.key();
    m_values = parsed;
    if (!changed.isEmpty()) emit externallyChanged(changed);
}


bool KeyValueFile::setValue(const QString& key, const QVariant& raw)
{
    const QVariant value = normalized(raw);
    if (!value.isValid()) {
        logger().error(fmt("Refused to store a value of type '%s' under '%s'", QString::fromLatin1(raw.typeName() ? raw.typeName() : "invalid"), key));
        return false;
    }
    // Another process may have written since we last looked: its values are the base of this change.
    reload();
    m_values.insert(key, value);
    write();
    return true;
}

void KeyValueFile::remove(const QString& key)
{
    // Another process may have written since we last looked: its values are the base of this change.
    reload();
    if (m_values.remove(key) > 0) write();
}

void KeyValueFile::clear()
{
    m_values.clear();
    write();
}

void KeyValueFile::write()
{
    if (m_path.isEmpty()) return;
    QJsonObject root;
    for (auto it = m_values.begin(); it != m_values.end(); ++it) root.insert(it.key(), encodeTyped(it.value()));
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        logger().error(fmt("Unable to write '%s': %s", m_path, file.errorString()));
        return;
    }
    m_lastSeen = bytes;
    watch();
}

} // namespace platform
