/*
 * Stores colours and geometry as bytes in user defaults, and reaches app-group storage and the
 * clipboard. Colours go through a small JSON archive that is checked strictly on reading. Geometry
 * goes through brace-delimited text that is read leniently, by collecting whatever numbers it
 * contains. In both cases a missing key reads as nothing.
 */
#include "Ostrel/Foundation/SharedContainer.h"

#include "Platform/AppGroup.h"
#include "Platform/Log.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QRegularExpression>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "UserDefaults");
    return log;
}

// 17 significant digits are enough for any double to come back unchanged from its text; the price
// is that 0.1 is written as 0.10000000000000001.
QString number(double v) { return QString::number(v, 'g', 17); }

// The numbers found in the text, in order, as the platform's geometry parsers read them.
QList<double> numbersIn(const QString& text)
{
    // Braces, commas and other text are simply skipped: "{{1, 2}, {3, 4}}" gives 1, 2, 3, 4.
    // Signs, a leading point and exponents are accepted, so "-.5e1" reads as -5.
    static const QRegularExpression pattern(QStringLiteral("[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    QList<double> out;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) out << it.next().captured().toDouble();
    return out;
}

std::optional<QList<double>> storedNumbers(const platform::UserDefaults& defaults, const QString& key, int count)
{
    const auto bytes = defaults.dataValue(key);
    if (!bytes) return std::nullopt;
    // Missing numbers become zero, so callers can index up to count without a check. "{7}" read as
    // a point gives (7, 0), and data without a number gives zeros, not nothing. Surplus numbers
    // stay in the list and the callers ignore them.
    QList<double> values = numbersIn(QString::fromUtf8(*bytes));
    while (values.size() < count) values << 0.0;
    return values;
}
} // namespace

std::optional<QString> appGroupURL(const QString& identifier) { return platform::containerPath(identifier); }

platform::UserDefaults& appGroup(const QString& name)
{
    // The fallback means that callers always get a usable reference, but values written after a
    // refusal land in the standard defaults and not in the group.
    if (auto* suite = platform::UserDefaults::suite(name)) return *suite;
    logger().error(platform::fmt("Unable to determine appGroup named '%s'", name));
    return platform::UserDefaults::standard();
}

QByteArray colorArchive(const QColor& color)
{
    // Colours held in another model, such as HSV or CMYK, are converted first so that the four
    // components always mean red, green, blue and alpha.
    const QColor rgb = color.toRgb();
    const QJsonArray components{rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
    return QJsonDocument(QJsonObject{{"class", "NSColor"}, {"version", 1}, {"space", "sRGB"}, {"components", components}})
        .toJson(QJsonDocument::Compact);
}

std::optional<QColor> colorFromArchive(const QByteArray& data, QString* error)
{
    // Every rejection leaves through here. The error text is written only on failure, and only
    // when the caller passed a place for it.
    auto fail = [error](const QString& why) -> std::optional<QColor> {
        if (error) *error = why;
        return std::nullopt;
    };
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(QStringLiteral("The data isn't in the correct format."));
    const QJsonObject object = document.object();
    if (object.value("class").toString() != u"NSColor" || object.value("space").toString() != u"sRGB")
        return fail(QStringLiteral("The data isn't an archive of a colour."));
    // Archives written before the format carried a version read as version 1.
    if (object.contains("version") && object.value("version").toInt(-1) != 1)
        return fail(QStringLiteral("The colour archive has a version this build cannot read."));
    const QJsonArray components = object.value("components").toArray();
    if (components.size() != 4) return fail(QStringLiteral("The colour needs four components."));
    float values[4];
    for (int i = 0; i < 4; ++i) {
        // A component that is not a number is refused by the isDouble test, so a text such as
        // "0.5" does not pass as 0.5.
        const double v = components.at(i).toDouble(-1.0);
        if (!components.at(i).isDouble() || v < 0.0 || v > 1.0) return fail(QStringLiteral("A colour component lies outside 0 to 1."));
        values[i] = float(v);
    }
    return QColor::fromRgbF(values[0], values[1], values[2], values[3]);
}

std::optional<QColor> nsColor(const platform::UserDefaults& defaults, const QString& key)
{
    const auto data = defaults.dataValue(key);
    // A key that was never set is an ordinary case and is not logged; only data that fails to
    // decode leaves a debug line.
    if (!data) return std::nullopt;
    QString error;
    const auto color = colorFromArchive(*data, &error);
    if (!color) logger().debug(platform::fmt("%s", error));
    return color;
}

void setColor(platform::UserDefaults& defaults, const QColor& color, const QString& key)
{
    if (!color.isValid()) {
        logger().debug(platform::fmt("%s", QStringLiteral("The colour is invalid and cannot be archived.")));
        return;
    }
    defaults.set(key, colorArchive(color));
}

QString stringFromPoint(const QPointF& p) { return "{" + number(p.x()) + ", " + number(p.y()) + "}"; }
QString stringFromSize(const QSizeF& s) { return "{" + number(s.width()) + ", " + number(s.height()) + "}"; }
// The rectangle reuses the point and size forms: origin (1, 2) with size 3 by 4 gives "{{1, 2},
// {3, 4}}", the same order in which cgRect takes its numbers.
QString stringFromRect(const QRectF& r) { return "{" + stringFromPoint(r.topLeft()) + ", " + stringFromSize(r.size()) + "}"; }

std::optional<QPointF> cgPoint(const platform::UserDefaults& defaults, const QString& key)
{
    const auto v = storedNumbers(defaults, key, 2);
    if (!v) return std::nullopt;
    return QPointF((*v)[0], (*v)[1]);
}

std::optional<QSizeF> cgSize(const platform::UserDefaults& defaults, const QString& key)
{
    const auto v = storedNumbers(defaults, key, 2);
    if (!v) return std::nullopt;
    return QSizeF((*v)[0], (*v)[1]);
}

std::optional<QRectF> cgRect(const platform::UserDefaults& defaults, const QString& key)
{
    const auto v = storedNumbers(defaults, key, 4);
    if (!v) return std::nullopt;
    return QRectF((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

void setPoint(platform::UserDefaults& d, const QPointF& p, const QString& key) { d.set(key, stringFromPoint(p).toUtf8()); }
void setSize(platform::UserDefaults& d, const QSizeF& s, const QString& key) { d.set(key, stringFromSize(s).toUtf8()); }
void setRect(platform::UserDefaults& d, const QRectF& r, const QString& key) { d.set(key, stringFromRect(r).toUtf8()); }

bool writeToPasteboard(const QString& text)
{
    // The clipboard needs a GUI application; in a console process, or before the application
    // object exists, the cast gives null and the function reports false.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    auto* mime = new QMimeData;
    mime->setText(text);
    // The clipboard takes ownership of the mime object, so it must not be deleted here. Formats
    // from an earlier copy go away with the old object.
    clipboard->setMimeData(mime, QClipboard::Clipboard);
    return true;
}

} // namespace ostrel
