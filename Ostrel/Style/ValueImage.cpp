/*
 * Shows either an animation frame or a fixed symbol, depending on a slider's value. The
 * constructor and each changed value queue updateImage, which picks a frame index, loads that
 * image and stores the pair in m_shownFrame and m_frame. paintEvent loads no frame itself: it
 * draws m_frame, and a null m_frame is what makes it fall back to the symbol.
 */
#include "Ostrel/Style/ValueImage.h"

#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Platform/Bundle.h"

#include <QImageReader>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace ostrel {
namespace {
QImage bundleImage(const platform::Bundle& bundle, const QString& name)
{
    // A png wins over an svg of the same name. If the png is found but can't be decoded, the
    // result is a null image and the svg isn't tried.
    for (const char* extension : {"png", "svg"}) {
        const QString path = bundle.pathForResource(name, QString::fromLatin1(extension));
        if (!path.isEmpty()) return QImageReader(path).read();
    }
    return {};
}
} // namespace

ValueImage::ValueImage(const QString& systemImage, std::optional<double> sliderValue, std::optional<Range> sliderRange,
    const std::optional<QStringList>& keyFrameNames, QWidget* parent, const std::optional<platform::Bundle>& frameBundle)
    : QWidget(parent),
      m_systemImage(systemImage),
      m_value(sliderValue.value_or(0)),
      m_range(sliderRange.value_or(Range{})),
      m_frameNames(keyFrameNames),
      m_bundle(frameBundle),
      m_watcher(new EnvironmentWatcher(this, [this] { scheduleUpdate(); }))
{
    setFixedSize(16, 16);
    setAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(systemImage);
    scheduleUpdate();
}

std::optional<qsizetype> ValueImage::frameIndex(qsizetype count, double upper, double value)
{
    // Written as !(upper > 0) so that NaN is turned away as well. All of this has to happen before
    // the cast below, since casting NaN or an infinity to an integer is undefined.
    if (count <= 0 || !(upper > 0) || !std::isfinite(upper) || !std::isfinite(value) || value < 0 || value > upper) return std::nullopt;
    const double factor = double(count - 1) / upper;
    // With 5 frames and an upper bound of 1 the factor is 4, so 0.375 gives 1.5 and rounds to
    // frame 2. A single frame has factor 0 and so gives index 0.
    const auto index = qsizetype(std::round(factor * value)); // halves away from zero
    if (index < 0 || index >= count) return std::nullopt;
    return index;
}

void ValueImage::setSliderValue(double value)
{
    if (value == m_value) return;
    m_value = value;
    emit sliderValueChanged(value);
    scheduleUpdate();
}

void ValueImage::scheduleUpdate()
{
    // With this widget as the context, a queued call is dropped if the widget is destroyed first.
    // Several quick changes queue several calls, and each reads the value current when it runs.
    QTimer::singleShot(0, this, &ValueImage::updateImage);
}

void ValueImage::updateImage()
{
    std::optional<qsizetype> index;
    if (m_frameNames && !m_watcher->environment().reduceMotion) index = frameIndex(m_frameNames->size(), m_range.upper, m_value);
    QImage frame;
    if (index) frame = bundleImage(m_bundle ? *m_bundle : platform::Bundle::main(), m_frameNames->at(*index));
    // A frame that is missing or unreadable counts as no frame, so shownFrame() agrees with the
    // symbol that gets painted.
    if (frame.isNull()) index.reset();
    m_shownFrame = index;
    m_frame = frame;
    update();
}

void ValueImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(rect());
    const ViewEnvironment env = m_watcher->environment();
    if (!m_frame.isNull()) {
        // A frame is drawn like the symbol: its shape in the reading colour.
        QImage tinted = m_frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter tint(&tinted);
            // SourceIn keeps the frame's alpha and replaces its colours. The block ends this
            // painter before the image is drawn below.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(tinted.rect(), colors::primaryReadingText().resolve(env));
        }
        // The proportions are kept: a 32 by 16 frame becomes 16 by 8 and is placed 4 points down,
        // in the middle.
        const QSizeF fitted = m_frame.deviceIndependentSize().scaled(box.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), tinted);
        return;
    }
    const QPixmap symbol = SymbolIcons::tintedPixmap(m_systemImage, QSize(16, 16), colors::primaryReadingText().resolve(env), devicePixelRatioF());
    if (!symbol.isNull()) painter.drawPixmap(QPointF(0, 0), symbol);
}

} // namespace ostrel
