/*
 * Reads a widget program's command line and draws its view off screen into an image. Parsing
 * yields a family, an optional appearance and an optional output path. To write a PNG, the view is
 * rendered at the given size, masked to the container shape, encoded in memory and then handed to
 * the file writer. The event loop functions wrap the application's own.
 */
#include "Platform/WidgetHost/WidgetHost.h"

#include "Platform/AtomicFileWriter.h"
#include "Platform/Log.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>

namespace platform {
namespace {
const Logger& log()
{
    static const Logger logger(subsystem::platformLayer, "WidgetHost");
    return logger;
}
} // namespace

std::optional<WidgetHostOptions> WidgetHostOptions::parse(const QStringList& arguments, const WidgetConfiguration& configuration, QString* error)
{
    WidgetHostOptions options;
    // The first supported family is the default; an empty list keeps systemSmall, and --family
    // then accepts no value.
    if (!configuration.supportedFamilies.isEmpty()) options.family = configuration.supportedFamilies.first();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // An option given last without its value falls through to the final branch and is reported
        // as an unknown argument.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--render") && hasValue) {
            options.renderPath = arguments[++i];
        } else if (argument == QLatin1String("--appearance") && hasValue) {
            const QString value = arguments[++i];
            if (value != QLatin1String("light") && value != QLatin1String("dark")) {
                *error = QStringLiteral("unknown appearance: ") + value;
                return std::nullopt;
            }
            options.prefersDark = value == QLatin1String("dark");
        } else if (argument == QLatin1String("--family") && hasValue) {
            const QString value = arguments[++i];
            const auto family = widgetFamilyFromRawValue(value);
            if (!family || !configuration.supportedFamilies.contains(*family)) {
                *error = QStringLiteral("unsupported family: ") + value;
                return std::nullopt;
            }
            options.family = *family;
        } else {
            *error = QStringLiteral("unknown argument: ") + argument;
            return std::nullopt;
        }
    }
    return options;
}

QString WidgetHostOptions::usage(const QString& program)
{
    return QStringLiteral("usage: %1 [--render FILE.png] [--family systemSmall] [--appearance light|dark]").arg(program);
}

QImage renderEntryView(QWidget& view, const QSize& size)
{
    view.resize(size);
    view.ensurePolished();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the view's window background, so areas that nothing paints
    // keep the transparency filled in above.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Only the container's shape stays: the desktop rounds every widget's corners.
    QImage shape(size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        // The block ends this painter before the finished shape is drawn onto the image below.
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(widgetContainerShape(QRectF(QPointF(0, 0), QSizeF(size))), Qt::black);
    }
    QPainter painter(&image);
    // DestinationIn scales each pixel already in the image by the shape's alpha: full inside keeps
    // it, zero outside clears it, and a half-covered edge pixel keeps half, which gives smooth
    // corners.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
    return image;
}

bool renderEntryViewToPNG(QWidget& view, const QSize& size, const QString& path)
{
    const QImage image = renderEntryView(view, size);
    QByteArray png;
    QBuffer buffer(&png);
    QString error;
    // Encoding into memory first means that a failed encoding never reaches the writer, so nothing
    // is written to path.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) error = QStringLiteral("the image cannot be encoded as PNG");
    if (error.isEmpty() && AtomicFileWriter::write(path, png, &error)) return true;
    log().error(fmt("Unable to write %s: %s", path, error));
    return false;
}

TimelineProviderContext widgetContext(WidgetFamily family, bool isPreview) { return {family, widgetSize(family), isPreview}; }

int runEventLoop() { return QApplication::exec(); }

void quitEventLoop() { QCoreApplication::quit(); }

} // namespace platform
