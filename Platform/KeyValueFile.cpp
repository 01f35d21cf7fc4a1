/*
 * Keeps a map of values in memory in step with a JSON file that other processes may write too.
 * Setting or removing a value first takes in the file's present content, then changes the map and
 * writes the whole file back. A watcher triggers the same reload for outside changes, which are
 * reported as a list of keys. The bytes last read or written are remembered to tell those changes
 * from the object's own writes. Entries that can't be decoded are carried along and written back,
 * a malformed file is renamed, and an unreadable one blocks writing.
 */
#include "Platform/KeyValueFile.h"

#include "Platform/AtomicFileWriter.h"
#include "Platform/Log.h"
#include "Platform/TypedValue.h"
#include "Platform/Utf8.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {
const Logger& logger()
{
    static const Logger log(subsystem::platformLayer, "KeyValueFile");
    return log;
}

struct FileRead {
    bool exists = false;
    QByteArray bytes;
    QString error; // set when the file exists but cannot be read
};

FileRead readAll(const QString& path)
{
    FileRead read;
    QFile file(path);
    read.exists = file.exists();
    // A missing file leaves the error empty, so callers can tell "not there" from "there but
    // unreadable" and treat them differently.
    if (!read.exists) return read;
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString();
        return read;
    }
    read.bytes = file.readAll();
    // A read may fail partway and leave partial bytes, so callers have to look at the error before
    // using them.
    if (file.error() != QFileDevice::NoError) read.error = file.errorString();
    return read;
}
} // namespace

KeyValueFile::KeyValueFile(const QString& path, QObject* parent) : QObject(parent), m_path(path)
{
    // With an empty path the object lives in memory alone: nothing is loaded or watched, and
    // write() reports success without a file.
    if (m_path.isEmpty()) return;
    if (const int removed = AtomicFileWriter::removeStaleCopies(m_path); removed > 0)
        logger().notice(fmt("Removed %ld temporary copies of '%s' left by an interrupted write", removed, m_path));
    load(true);
    watch();
    // Replacing a file makes the watcher drop it, so watch() has to add the path again after each
    // event.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { reload(); watch(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { reload(); watch(); });
}

void KeyValueFile::watch()
{
    const QString dir = QFileInfo(m_path).absolutePath();
    // The folder is watched as well because a file that doesn't exist yet can't be; its creation
    // shows up as a change of the folder.
    if (!m_watcher.directories().contains(dir) && QFileInfo::exists(dir)) m_watcher.addPath(dir);
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path)) m_watcher.addPath(m_path);
}

std::optional<QVariantMap> KeyValueFile::decode(const QByteArray& bytes, QJsonObject* undecodable)
{
    QJsonParseError error{};
    const QJsonDocument document = parsedJson(bytes, &error);
    // Text that isn't a JSON object fails as a whole, whereas a single bad value further down
    // costs only its own key.
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject root = document.object();
    QVariantMap values;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QVariant v = decodeTyped(it.value());
        if (!v.isValid()) {
            logger().error(fmt("Unable to decode the value of '%s'; that key alone is left out, and kept in the file", it.key()));
            if (undecodable) undecodable->insert(it.key(), it.value());
            continue;
        }
        values.insert(it.key(), v);
    }
    return values;
}

QByteArray KeyValueFile::encode(const QVariantMap& values, const QJsonObject& undecodable)
{
    QJsonObject root;
    for (auto it = undecodable.begin(); it != undecodable.end(); ++it)
        if (!values.contains(it.key())) root.insert(it.key(), it.value());
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QJsonValue encoded = encodeTyped(it.value());
        if (encoded.isNull()) {
            logger().error(fmt("Left out '%s': its value of type '%s' has no stored form", it.key(), QString::fromLatin1(it.value().typeName() ? it.value().typeName() : "invalid")));
            continue;
        }
        root.insert(it.key(), encoded);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool KeyValueFile::parse(const QByteArray& bytes, QVariantMap& out)
{
    QJsonObject undecodable;
    auto values = decode(bytes, &undecodable);
    // Both results are assigned only on success, so a malformed file leaves the earlier values and
    // undecodable entries untouched.
    if (!values) return false;
    out = std::move(*values);
    m_undecodable = std::move(undecodable);
    return true;
}

void KeyValueFile::moveAside(const QString& reason)
{
    const QString aside = m_path + ".corrupt-" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmsszzz");
    const bool moved = QFile::rename(m_path, aside);
    logger().error(fmt("Unable to read '%s' (%s); kept aside as '%s'", m_path, reason, moved ? aside : QStringLiteral("(move failed)")));
    // Forgotten so that the next content is not compared with bytes of a file that has been moved
    // away.
    m_lastSeen.clear();
}

// Fills the map when the object is built. Unlike reload() it compares nothing and emits no signal.
void KeyValueFile::load(bool initial)
{
    const FileRead read = readAll(m_path);
    m_unreadable = false;
    if (!read.exists) {
        m_lastSeen.clear();
        if (initial) m_values.clear();
        return;
    }
    if (!read.error.isEmpty()) {
        markUnreadable(read.error);
        if (initial) m_values.clear();
        return;
    }
    const QByteArray& bytes = read.bytes;
    QVariantMap parsed;
    if (!parse(bytes, parsed)) {
        moveAside(QStringLiteral("malformed"));
        if (initial) m_values.clear();
        return;
    }
    m_lastSeen = bytes;
    m_values = parsed;
}

void KeyValueFile::markUnreadable(const QString& reason)
{
    // The file may hold the user's values: it is neither moved aside nor written over.
    if (!m_unreadable) logger().error(fmt("Unable to read '%s': %s; it is kept as it is and not written", m_path, reason));
    m_unreadable = true;
    m_lastSeen.clear();
}

void KeyValueFile::reload()
{
    if (m_path.isEmpty()) return;
    const FileRead read = readAll(m_path);
    // A deleted file doesn't empty the map: the values held stay, and the next write creates the
    // file again.
    if (!read.exists) {
        m_unreadable = false;
        return;
    }
    if (!read.error.isEmpty()) {
        markUnreadable(read.error);
        return;
    }
    const bool wasUnreadable = std::exchange(m_unreadable, false);
    const QByteArray& bytes = read.bytes;
    // The object's own writes also wake the watcher and end here, since write() recorded the same
    // bytes. After an unreadable spell those bytes were cleared, so an empty file would look
    // unchanged; the flag forces a parse.
    if (bytes == m_lastSeen && !wasUnreadable) return;
    QVariantMap parsed;
    if (!parse(bytes, parsed)) {
        // Keep what we hold: the next change writes it back.
        moveAside(QStringLiteral("malformed"));
        return;
    }
    m_lastSeen = bytes;
    QStringList changed;
    // The first pass finds new and altered keys, the second those that vanished. Holding a=1, b=2
    // and reading a=1, c=3 gives c, then b.
    for (auto it = parsed.begin(); it != parsed.end(); ++it)
        if (!m_values.contains(it.key()) || m_values.value(it.key()) != it.value()) changed << it.key();
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        if (!parsed.contains(it.key())) changed << it.key();
    // Replaced before the signal, so a listener reads the new values.
    m_values = parsed;
    if (!changed.isEmpty()) emit externallyChanged(changed);
}


bool KeyValueFile::setValue(const QString& key, const QVariant& raw)
{
    // An invalid result means the type can't be stored; it is refused before memory or file is
    // touched.
    const QVariant value = normalized(raw);
    if (!value.isValid()) {
        logger().error(fmt("Refused to store a value of type '%s' under '%s'", QString::fromLatin1(raw.typeName() ? raw.typeName() : "invalid"), key));
        return false;
    }
    // Another process may have written since we last looked: its values are the base of this change.
    reload();
    m_values.insert(key, value);
    // The new value takes the place of an entry that could not be decoded.
    m_undecodable.remove(key);
    write();
    return true;
}

bool KeyValueFile::remove(const QString& key)
{
    // Another process may have written since we last looked: its values are the base of this change.
    reload();
    // Such a key is missing from the map but still present in the file, so removing it needs a
    // write too. A key found in neither place succeeds without one.
    const bool undecodable = m_undecodable.contains(key);
    m_undecodable.remove(key);
    if (m_values.remove(key) > 0 || undecodable) return write();
    return true;
}

bool KeyValueFile::clear()
{
    m_values.clear();
    m_undecodable = {};
    return write();
}

bool KeyValueFile::write()
{
    if (m_path.isEmpty()) return true;
    if (m_unreadable) {
        logger().error(fmt("Unable to write '%s': the file could not be read, and writing would replace it", m_path));
        return false;
    }
    const QByteArray bytes = encode(m_values, m_undecodable);
    QString error;
    if (!AtomicFileWriter::write(m_path, bytes, &error)) {
        logger().error(fmt("Unable to write '%s': %s; the file stays as it was", m_path, error));
        return false;
    }
    // Recorded before the watcher's event is handled, so that reload() recognises this write as
    // the object's own.
    m_lastSeen = bytes;
    // The write may have put a new file in place, or the first one, so the watches are renewed.
    watch();
    return true;
}

} // namespace platform
