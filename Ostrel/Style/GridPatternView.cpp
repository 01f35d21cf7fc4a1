/*
 * Paints a grid by tiling four tinted patterns over one another, and animates how visible each of
 * them is. The widget keeps one progress per layer; setAnimationValue() has Animator move these
 * towards 0 or 1, each step stores its value and requests a repaint, and paintEvent() passes them
 * to the static paint(). There a progress becomes an opacity and a blur through layerLook().
 * Colours and reduced motion are read from the environment watcher when needed, and the per-layer
 * arrays and tables are all indexed by Level, so their order must match that enum.
 */
#include "Ostrel/Style/GridPatternView.h"

#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/ShadowPainter.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace ostrel {

namespace {
constexpr double kHiddenBlur = 4;

// Each layer animates under its own name, which keeps the four animations on the same widget
// apart.
const char* label(GridPatternView::Level level)
{
    static const char* const kLabels[] = {"primaryLayer", "secondaryLayer", "tertiaryLayer", "quaternaryLayer"};
    return kLabels[size_t(level)];
}

// The tile as a template: its alpha in the layer's colour.
QImage templateTile(images::Pattern pattern, const QColor& color, qreal dpr)
{
    QImage tile = ImageAssets::image(images::rawValue(pattern), {}, dpr).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A pattern without an image ends here, since a painter cannot be opened on a null image;
    // paint() then skips the layer.
    if (tile.isNull()) return tile;
    QPainter p(&tile);
    // SourceIn keeps the tile's alpha and replaces its colour, so a translucent layer colour also
    // thins the lines.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tile.rect(), color);
    return tile;
}
} // namespace

GridPatternView::GridPatternView(GridResolution resolution, double overshoot, Color primaryColor, Color secondaryColor,
    Color tertiaryColor, Color quaternaryColor, bool animationValue, std::optional<AnimationSpec> primaryAnimation,
    std::optional<AnimationSpec> secondaryAnimation, std::optional<AnimationSpec> tertiaryAnimation,
    std::optional<AnimationSpec> quaternaryAnimation, QWidget* parent)
    : QWidget(parent), m_resolution(resolution), m_overshoot(overshoot),
      m_colors{std::move(primaryColor), std::move(secondaryColor), std::move(tertiaryColor), std::move(quaternaryColor)},
      m_animationValue(animationValue), m_animations{primaryAnimation, secondaryAnimation, tertiaryAnimation, quaternaryAnimation}
{
    // The layers start at their end state, so creating the view with the flag set shows the grid
    // without animating it.
    m_progress.fill(animationValue ? 1.0 : 0.0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_watcher = new EnvironmentWatcher(this);
}

images::Pattern GridPatternView::pattern(GridResolution resolution, Level level)
{
    using P = images::Pattern;
    static const P k16[] = {P::grid16RectPrimary, P::grid16RectSecondary, P::grid16RectTertiary, P::grid16RectQuaternary};
    static const P k10[] = {P::grid10RectPrimary, P::grid10RectSecondary, P::grid10RectTertiary, P::grid10RectQuaternary};
    return resolution == GridResolution::x16 ? k16[size_t(level)] : k10[size_t(level)];
}

// With an overshoot of 80, a width of 500 needs 6.25 periods, rounded up to 7 and then to the even
// 8, giving 640, or 70 beyond each side. An even count puts a period boundary on the view's centre
// line.
QSizeF GridPatternView::layerSize(const QSizeF& available, double overshoot)
{
    // Written as a negation so that NaN is rejected along with zero and negative values.
    if (!(overshoot > 0) || !std::isfinite(overshoot) || !std::isfinite(available.width()) || !std::isfinite(available.height()))
        return {};
    auto even = [overshoot](double extent) {
        double count = std::ceil(std::max(0.0, extent) / overshoot);
        if (std::fmod(count, 2) != 0) count += 1;
        return count * overshoot;
    };
    return {even(available.width()), even(available.height())};
}

GridPatternView::LayerLook GridPatternView::layerLook(GridResolution resolution, Level level, const Color& color, double progress)
{
    return {pattern(resolution, level), color, progress, kHiddenBlur * (1 - progress)};
}

void GridPatternView::paint(QPainter& painter, const QRectF& rect, GridResolution resolution, double overshoot,
    const std::array<Color, 4>& colors, const std::array<double, 4>& progress, const ViewEnvironment& environment)
{
    const QSizeF size = layerSize(rect.size(), overshoot);
    if (size.isEmpty()) return;
    const QRectF layer(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
    const qreal dpr = painter.device() ? std::max<qreal>(1, painter.device()->devicePixelRatioF()) : 1;
    for (auto level : {Level::primary, Level::secondary, Level::tertiary, Level::quaternary}) {
        // Clamping keeps an animation curve that runs past its ends from producing a negative blur
        // or an opacity above 1.
        const LayerLook look = layerLook(resolution, level, colors[size_t(level)], std::clamp(progress[size_t(level)], 0.0, 1.0));
        if (look.opacity <= 0) continue;
        QPixmap texture = QPixmap::fromImage(templateTile(look.pattern, look.color.resolve(environment), dpr));
        if (texture.isNull()) continue;
        texture.setDevicePixelRatio(dpr);
        QBrush brush(texture);
        // A texture brush is anchored at the painter's origin, so it is moved to make the first
        // tile start at the layer's corner.
        brush.setTransform(QTransform::fromTranslate(layer.left(), layer.top()));
        painter.save();
        painter.setOpacity(painter.opacity() * look.opacity);
        // Progress above 0.9875 gives a blur of less than 0.05, which is drawn directly to spare
        // the extra image.
        if (look.blurRadius > 0.05) {
            // A blurred layer is drawn into an image of its own first.
            const int margin = int(std::ceil(look.blurRadius * 2));
            // The margin leaves room for the blur to spread: a radius of 3 adds 6 on each side, so
            // 12 to the width and height before scaling to device pixels.
            QImage image((layer.size() * dpr).toSize() + QSize(2 * margin, 2 * margin) * dpr, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::transparent);
            {
                QPainter p(&image);
                QBrush local(texture);
                local.setTransform(QTransform::fromTranslate(margin, margin));
                p.fillRect(QRectF(QPointF(margin, margin), layer.size()), local);
            }
            // The image's buffer is in device pixels, so the radius is scaled like its size.
            blurImage(image, look.blurRadius * dpr);
            // Moved back by the margin so that the pattern lands where the unblurred layer would.
            painter.drawImage(layer.topLeft() - QPointF(margin, margin), image);
        } else {
            painter.fillRect(layer, brush);
        }
        painter.restore();
    }
}

void GridPatternView::setAnimationValue(bool value)
{
    // Setting the current value again neither restarts the animations nor emits the signal.
    if (value == m_animationValue) return;
    m_animationValue = value;
    const bool reduce = m_watcher->environment().reduceMotion;
    for (auto level : {Level::primary, Level::secondary, Level::tertiary, Level::quaternary}) {
        const auto& motion = m_animations[size_t(level)];
        const std::optional<AnimationSpec> levelMotion = motion ? Animator::unlessReducedMotion(*motion, reduce) : std::nullopt;
        // Starts from the present progress, so a flip halfway through turns back from there
        // without a jump. A layer without an animation, or under reduced motion, gets no spec
        // here.
        Animator::animate(this, QString::fromLatin1(label(level)), m_progress[size_t(level)], value ? 1.0 : 0.0, levelMotion,
            [this, level](const QVariant& v) {
                m_progress[size_t(level)] = v.toDouble();
                update();
            });
    }
    emit animationValueChanged(value);
}

void GridPatternView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_resolution, m_overshoot, m_colors, m_progress, m_watcher->environment());
}

} // namespace ostrel
