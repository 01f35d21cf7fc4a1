#pragma once
// A snapshot of one display in the arrangement's own space: points, origin at
// the bottom-left corner of the primary display, y growing upwards. Records
// are equal (and hash alike) when their identifiers are, whatever else they
// hold; the JSON form is {"screenIdentifier", "uiName", "frame": [[x, y],
// [width, height]], "statusBarHeight", "dockHeight"} (the notch is never written).
#include <QJsonObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

class QScreen;

namespace ostrel {

struct ScreenDeviceMetrics {
    QSizeF size;
    double statusBarHeight = 0;
};

struct ScreenDevice {
    QString screenIdentifier;
    QString uiName;
    QRectF frame;
    double statusBarHeight = 0;
    double dockHeight = 0;
    std::optional<QRectF> topNotchFrame;

    ScreenDevice() = default;
    ScreenDevice(QString screenIdentifier, QString uiName, QRectF frame, double statusBarHeight, double dockHeight,
        std::optional<QRectF> topNotchFrame = std::nullopt);
    // Measures a screen of the desktop; the primary screen's geometry places it in the arrangement.
    ScreenDevice(const QScreen* screen, const QRect& primaryGeometry);
    explicit ScreenDevice(const QScreen* screen);

    // The desktop's top-left, y-down rectangle in the arrangement's space relative to the primary display.
    static QRectF arrangementFrame(const QRect& geometry, const QRect& primaryGeometry);
    // The measurement of a screen from its desktop values (the panel strut of ScreenExtensions).
    static ScreenDevice measured(const std::optional<QString>& uuidString, const QString& name, const QRect& geometry,
        const QRect& availableGeometry, const QRect& primaryGeometry);

    bool isPrimary() const { return frame.topLeft() == QPointF(0, 0); }
    QSizeF resolution() const { return frame.size(); }
    // "2560×1440".
    QString uiResolution() const;
    ScreenDeviceMetrics metrics() const { return {frame.size(), statusBarHeight}; }

    bool operator==(const ScreenDevice& other) const { return screenIdentifier == other.screenIdentifier; }

    QJsonObject toJson() const;
    static std::optional<ScreenDevice> fromJson(const QJsonValue& value, QString* error = nullptr);

    static const QString& unknownUuidString(); // "unknown_uuid_string"
    static const QString& unknownScreenName(); // "unknown_screen"
};

size_t qHash(const ScreenDevice& device, size_t seed = 0);

// A size as whole numbers joined by the multiplication sign, truncated toward zero.
QString uiResolution(const QSizeF& size);

} // namespace ostrel
