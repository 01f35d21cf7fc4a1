/*
 * Answers questions about the machine from uname, an OpenGL context and files below a root folder.
 * One System value, guarded by a mutex, can replace the root folder, the machine name and the
 * renderer query; the queries work on a copy of it. File reads go through readSystemFile(), and
 * short single values pass on through readValue(), which strips and checks them. What cannot be
 * found comes back as nothing, an empty text or an unknown case.
 */
#include "Ostrel/Foundation/MacDevice.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThread>
#include <array>
#include <sys/utsname.h>
#include <utility>

namespace ostrel {
namespace {
QMutex& systemMutex()
{
    static QMutex mutex;
    return mutex;
}

MacDevice::System& currentSystem()
{
    static MacDevice::System system;
    return system;
}

// Returns a copy so that the lock is released before a caller invokes the functions in it. The
// mutex is not recursive: a function calling back into rootFolder() or setSystem() under the lock
// would deadlock.
MacDevice::System systemSnapshot()
{
    QMutexLocker lock(&systemMutex());
    return currentSystem();
}

QString unameMachine()
{
    struct utsname record {};
    if (uname(&record) != 0) return {};
    return QString::fromUtf8(record.machine);
}

// Also false without an application, or with one that is not a QGuiApplication.
bool onGuiThread()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

// The renderer of a throw-away context on an offscreen surface (GUI thread only).
std::optional<QString> systemOpenGLRenderer()
{
    QOpenGLContext context;
    if (!context.create()) return std::nullopt;
    QOffscreenSurface surface;
    // The surface takes the format the context really got, so that makeCurrent() can pair the two.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return std::nullopt;
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    std::optional<QString> result;
    // The text belongs to OpenGL, so it is copied while the context is still current.
    if (renderer && *renderer) result = QString::fromUtf8(renderer);
    context.doneCurrent();
    return result;
}

// Asked once, on the GUI thread; other threads get what it found, or nothing before that.
std::optional<QString> cachedSystemOpenGLRenderer()
{
    static QMutex mutex;
    // The outer optional says whether the question was asked, the inner one what came back, so a
    // failed query is remembered and not repeated.
    static std::optional<std::optional<QString>> cached;
    QMutexLocker lock(&mutex);
    if (!cached && onGuiThread()) cached = systemOpenGLRenderer();
    return cached ? *cached : std::nullopt;
}

// A file's text as UTF-8: without the line break or NUL that ends sysfs and
// device-tree values; nothing when unreadable, empty or not UTF-8.
std::optional<QString> readValue(const QString& relativePath)
{
    std::optional<QByteArray> bytes = MacDevice::readSystemFile(relativePath);
    if (!bytes) return std::nullopt;
    while (!bytes->isEmpty() && (bytes->endsWith('\n') || bytes->endsWith('\0'))) bytes->chop(1);
    if (bytes->isEmpty()) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs when the result becomes a QString, so hasError() means something only
    // after this line.
    const QString text = decoder(*bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// The order of the paths is their priority: a later one is read only when those before it gave no
// usable value.
std::optional<QString> firstValue(std::initializer_list<const char*> relativePaths)
{
    for (const char* path : relativePaths)
        if (auto value = readValue(QString::fromLatin1(path))) return value;
    return std::nullopt;
}

// "Vendor Device" for a PCI id ("8086:9A49") from the pci.ids database.
std::optional<QString> pciName(const QString& pciId)
{
    const QStringList ids = pciId.toLower().split(u':');
    if (ids.size() != 2) return std::nullopt;
    for (const char* database : {"usr/share/misc/pci.ids", "usr/share/hwdata/pci.ids"}) {
        const std::optional<QByteArray> bytes = MacDevice::readSystemFile(QString::fromLatin1(database));
        if (!bytes) continue;
        QString vendor;
        // A vendor line is followed by its devices, each indented by one tab. For "8086:9A49" the
        // scan looks for a line starting with "8086" and two spaces, then for a tab, "9a49" and
        // two spaces. The names start at offset 6 and, because of the tab, 7. Lines with two tabs
        // never match, as a tab stands where the id should be.
        for (const QByteArray& raw : bytes->split('\n')) {
            const QString line = QString::fromUtf8(raw);
            if (vendor.isEmpty()) {
                if (line.startsWith(ids[0] + QStringLiteral("  "), Qt::CaseInsensitive)) vendor = line.mid(6).trimmed();
                continue;
            }
            if (!line.startsWith(u'\t')) return vendor; // the vendor's devices ended without this one
            if (line.mid(1).startsWith(ids[1] + QStringLiteral("  "), Qt::CaseInsensitive))
                return vendor + u' ' + line.mid(7).trimmed();
        }
        // Reached with a vendor when its devices run to the end of the database.
        if (!vendor.isEmpty()) return vendor;
    }
    return std::nullopt;
}

std::optional<QString> drmGraphicsDevice()
{
    const QDir drm(QDir(MacDevice::rootFolder()).filePath(QStringLiteral("sys/class/drm")));
    // Keeps card0 but drops connector entries such as card0-HDMI-A-1.
    static const QRegularExpression card(QStringLiteral("^card\\d+$"));
    QStringList cards = drm.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    cards = cards.filter(card);
    // Compares the numbers after "card", since as text card10 would sort before card2.
    std::sort(cards.begin(), cards.end(), [](const QString& a, const QString& b) { return a.mid(4).toInt() < b.mid(4).toInt(); });
    for (const QString& name : cards) {
        const std::optional<QByteArray> uevent = MacDevice::readSystemFile(QStringLiteral("sys/class/drm/%1/device/uevent").arg(name));
        if (!uevent) continue;
        QString driver;
        QString pciId;
        for (const QByteArray& line : uevent->split('\n')) {
            if (line.startsWith("DRIVER=")) driver = QString::fromUtf8(line.mid(7)).trimmed();
            if (line.startsWith("PCI_ID=")) pciId = QString::fromUtf8(line.mid(7)).trimmed();
        }
        // A name from the database is preferred to the driver's name; a card with neither leaves
        // the turn to the next one.
        if (!pciId.isEmpty())
            if (auto named = pciName(pciId)) return named;
        if (!driver.isEmpty()) return driver;
    }
    return std::nullopt;
}
} // namespace

QString MacDevice::name(DeviceArchitecture architecture)
{
    switch (architecture) {
    case DeviceArchitecture::unknown: return QStringLiteral("Unkown");
    case DeviceArchitecture::intel: return QStringLiteral("Intel");
    case DeviceArchitecture::silicon: return QStringLiteral("Apple silicon");
    }
    return QStringLiteral("Unkown");
}

QString MacDevice::systemImageName(DeviceType type)
{
    switch (type) {
    case DeviceType::Unknown: return QStringLiteral("display");
    case DeviceType::MacBook: return QStringLiteral("laptopcomputer");
    case DeviceType::iMac: return QStringLiteral("desktopcomputer");
    case DeviceType::MacMini: return QStringLiteral("macmini");
    case DeviceType::MacStudio: return QStringLiteral("display");
    case DeviceType::MacPro: return QStringLiteral("display");
    }
    return QStringLiteral("display");
}

// The comparison is exact and case-sensitive, so "armv7l" gives unknown, as does the empty text
// left by a failed uname.
MacDevice::DeviceArchitecture MacDevice::architecture(const QString& machine)
{
    static const std::array<std::pair<const char*, DeviceArchitecture>, 7> table{{
        {"arm64", DeviceArchitecture::silicon},
        {"aarch64", DeviceArchitecture::silicon},
        {"x86_64", DeviceArchitecture::intel},
        {"i386", DeviceArchitecture::intel},
        {"i486", DeviceArchitecture::intel},
        {"i586", DeviceArchitecture::intel},
        {"i686", DeviceArchitecture::intel},
    }};
    for (const auto& [text, value] : table)
        if (machine == QLatin1String(text)) return value;
    return DeviceArchitecture::unknown;
}

MacDevice::DeviceType MacDevice::deviceType(const std::optional<QString>& modelIdentifier)
{
    if (!modelIdentifier) return DeviceType::Unknown;
    const QString model = modelIdentifier->toLower();
    static const std::array<std::pair<const char*, DeviceType>, 10> exact{{
        {"mac14,2", DeviceType::MacBook},
        {"mac14,7", DeviceType::MacBook},
        {"mac14,9", DeviceType::MacBook},
        {"mac14,5", DeviceType::MacBook},
        {"mac14,10", DeviceType::MacBook},
        {"mac14,6", DeviceType::MacBook},
        {"mac14,3", DeviceType::MacMini},
        {"mac14,12", DeviceType::MacMini},
        {"mac13,1", DeviceType::MacStudio},
        {"mac13,2", DeviceType::MacStudio},
    }};
    // Compares the whole text, because a substring test would let "mac14,2" claim "mac14,20".
    for (const auto& [identifier, type] : exact)
        if (model == QLatin1String(identifier)) return type;
    static const std::array<std::pair<const char*, DeviceType>, 4> contained{{
        {"macbook", DeviceType::MacBook},
        {"macmini", DeviceType::MacMini},
        {"imac", DeviceType::iMac},
        {"macpro", DeviceType::MacPro},
    }};
    // "MacBookPro18,3" contains "macbook" once lower-cased and gives MacBook; it does not contain
    // "macpro".
    for (const auto& [part, type] : contained)
        if (model.contains(QLatin1String(part))) return type;
    return DeviceType::Unknown;
}

MacDevice::DeviceArchitecture MacDevice::deviceArchitecture() { return architecture(machine()); }

QString MacDevice::machine()
{
    const System system = systemSnapshot();
    return system.machine ? system.machine() : unameMachine();
}

std::optional<QString> MacDevice::modelIdentifier()
{
    return firstValue({"sys/class/dmi/id/product_name", "proc/device-tree/model", "sys/firmware/devicetree/base/model"});
}

MacDevice::DeviceType MacDevice::deviceType() { return deviceType(modelIdentifier()); }

std::optional<QString> MacDevice::serialNumber()
{
    return firstValue({"sys/class/dmi/id/product_serial", "proc/device-tree/serial-number", "sys/firmware/devicetree/base/serial-number"});
}

std::optional<QString> MacDevice::graphicCard()
{
    const System system = systemSnapshot();
    // A replaced query bypasses the cache. Off the GUI thread the cache may still be empty, and
    // the DRM entries below then supply the answer.
    const std::optional<QString> renderer = system.openGLRenderer ? system.openGLRenderer() : cachedSystemOpenGLRenderer();
    if (renderer && !renderer->isEmpty()) return renderer;
    return drmGraphicsDevice();
}

// This is the total, not the free part: "MemTotal: 16318480 kB" gives 16318480 × 1024 =
// 16710123520 bytes.
std::optional<qint64> MacDevice::availablePhysicalMemoryBytes()
{
    const std::optional<QByteArray> meminfo = readSystemFile(QStringLiteral("proc/meminfo"));
    if (!meminfo) return std::nullopt;
    for (const QByteArray& line : meminfo->split('\n')) {
        if (!line.startsWith("MemTotal:")) continue;
        const QList<QByteArray> fields = line.mid(9).simplified().split(' ');
        bool ok = false;
        const qint64 kibibytes = fields.value(0).toLongLong(&ok);
        // value() yields an empty field where the line is too short, so such a line ends here
        // instead of being read out of range.
        if (!ok || kibibytes < 0 || fields.value(1) != "kB") return std::nullopt;
        return kibibytes * 1024;
    }
    return std::nullopt;
}

// Replaces the whole value, so a member left unset falls back to the real system; resetSystem()
// relies on that. A renderer already cached is kept.
void MacDevice::setSystem(System system)
{
    QMutexLocker lock(&systemMutex());
    currentSystem() = std::move(system);
}

void MacDevice::resetSystem() { setSystem({}); }

QString MacDevice::rootFolder()
{
    const QString root = systemSnapshot().rootFolder;
    return root.isEmpty() ? QStringLiteral("/") : root;
}

std::optional<QByteArray> MacDevice::readSystemFile(const QString& relativePath)
{
    // filePath() returns an absolute path unchanged, so a path with a leading slash would bypass
    // the root folder.
    QFile file(QDir(rootFolder()).filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // sysfs and procfs files report no size: read until the end.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

} // namespace ostrel
