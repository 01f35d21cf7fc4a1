/*
 * Loads named colours from JSON files into one hash and answers lookups by scheme and contrast.
 * load() goes through the folder file by file and uses parse() for each hex text, and shared()
 * keeps the result of one load. The loaded table is only read after that; the list of missing
 * names already logged is the state that lookups change, under its own lock.
 */
#include "Ostrel/Style/ColorAssets.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Platform/FolderListing.h"
#include "Platform/Log.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSet>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "ColorAssets");
    return log;
}
} // namespace

const ColorAssets& ColorAssets::shared()
{
    // Loaded on first use, and by one thread even when several arrive together. Files changed
    // later are not picked up.
    static const ColorAssets assets = load(frameworkBundle().resourcePath());
    return assets;
}

std::optional<QColor> ColorAssets::parse(const QString& text)
{
    // The lengths include the '#': 7 without alpha, 9 with it.
    if (!text.startsWith(u'#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    bool ok = false;
    const uint value = text.mid(1).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    if (text.size() == 7) return QColor::fromRgb((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
    // Alpha comes last in these files, unlike Qt's own #AARRGGBB: #FF000080 gives red 255 and
    // alpha 128.
    return QColor::fromRgb((value >> 24) & 0xff, (value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

ColorAssets ColorAssets::load(const QString& resourcePath)
{
    ColorAssets assets;
    const QDir dir(resourcePath + QStringLiteral("/Colors"));
    for (const QString& file : platform::entryNames(dir, {}, u".json")) {
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly)) {
            logger().error(platform::fmt("Unable to read colour assets '%s'", f.fileName()));
            continue;
        }
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(f.readAll(), &error);
        const QJsonObject root = document.object();
        // toInt() gives 0 for a missing or non-numeric version, so such a file is rejected as
        // well.
        if (error.error != QJsonParseError::NoError || !document.isObject() || root.value(u"version").toInt() != 1) {
            logger().error(platform::fmt("Colour assets '%s' are not a version 1 colour file", file));
            continue;
        }
        const QJsonObject colors = root.value(u"colors").toObject();
        for (auto it = colors.begin(); it != colors.end(); ++it) {
            const QJsonObject entry = it.value().toObject();
            const auto light = parse(entry.value(u"light").toString());
            if (!light) {
                logger().error(platform::fmt("Colour asset '%s' in '%s' has no light value", it.key(), file));
                continue;
            }
            Variants v;
            v.light = *light;
            // Only light is required. A dark text that cannot be parsed is treated like a missing
            // one, without a log line.
            v.dark = parse(entry.value(u"dark").toString()).value_or(*light);
            v.lightIncreasedContrast = parse(entry.value(u"lightIncreasedContrast").toString());
            v.darkIncreasedContrast = parse(entry.value(u"darkIncreasedContrast").toString());
            // A name met again in a later file replaces the whole earlier entry, its contrast
            // variants included.
            assets.m_colors.insert(it.key(), v);
        }
    }
    return assets;
}

QStringList ColorAssets::names() const
{
    QStringList list = m_colors.keys();
    list.sort();
    return list;
}

std::optional<QColor> ColorAssets::color(const QString& name, ColorScheme scheme, ColorSchemeContrast contrast) const
{
    const auto it = m_colors.constFind(name);
    if (it == m_colors.constEnd()) {
        static QMutex mutex;
        // A view may ask for the same missing name at every repaint, so names already reported are
        // remembered. The set is static and thus common to all ColorAssets objects, which is why
        // the mutex guards it.
        static QSet<QString> reported;
        QMutexLocker lock(&mutex);
        if (!reported.contains(name)) {
            reported.insert(name);
            logger().debug(platform::fmt("No colour asset named '%s'", name));
        }
        return std::nullopt;
    }
    const bool increased = contrast == ColorSchemeContrast::increased;
    if (scheme == ColorScheme::light) return increased && it->lightIncreasedContrast ? *it->lightIncreasedContrast : it->light;
    return increased && it->darkIncreasedContrast ? *it->darkIncreasedContrast : it->dark;
}

std::optional<QColor> ColorAssets::color(const QString& name, const ViewEnvironment& environment) const
{
    return color(name, environment.colorScheme, environment.colorSchemeContrast);
}

} // namespace ostrel
