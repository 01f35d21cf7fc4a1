// Gallery pieces of the fixed angles, the path-following effect, the grid
// pattern, the content box, the drop zone, the drag source, the colour well,
// the share picker and the purchase button.
#include "GalleryRegistry.h"
#include "PaintedPiece.h"

#include "Ostrel/Foundation/Geometry/FixedAngle.h"
#include "Ostrel/Foundation/Geometry/FollowEffect.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/ColorWellRepresentable.h"
#include "Ostrel/Style/ContentBox.h"
#include "Ostrel/Style/MacDropletDropZoneView.h"
#include "Ostrel/Style/MacOnDragImageProvider.h"
#include "Ostrel/Style/MacSharePicker.h"
#include "Ostrel/Style/CustomRoundButtonStyle.h"
#include "Ostrel/Style/StyledButton.h"
#include "Ostrel/Style/StorePurchaseButton.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/GridPatternView.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/SymbolIcons.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace ostrel;
using gallery::PaintedPiece;

namespace {
// Fills the gallery with samples that are either painted by a lambda, which gets a painter, the
// environment and an area, or built from widgets in nested layouts. Painted samples resolve their
// colours at each paint, so these depend on the environment of that moment. In the interactive
// ones state flows one way: a control emits a signal and a label or view takes the new value.
// Starting values are set by hand, since the signals report only later changes. Qt parents own the
// widgets, and the connections use one of them as context, so they end with it.
QColor labelColor(const ViewEnvironment& env) { return colors::labelTextSecondary().resolve(env); }

// A column with a caption under the piece.
QWidget* captioned(QWidget* piece, const QString& caption)
{
    // The box becomes the parent of the piece, so callers lay out the box and keep the piece
    // pointer only to talk to it. The piece alone gets a stretch factor; the caption takes just
    // the height its text needs.
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(piece, 1);
    auto* label = new QLabel(caption);
    // Pieces can stand in narrow columns side by side; wrapping keeps a long caption from widening
    // its column.
    label->setWordWrap(true);
    layout->addWidget(label);
    return box;
}
} // namespace

GALLERY_PIECE(fixedAngles, "fixed-angles", 520, 150)
{
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        const QColor accent = colors::accentColorExcludingGraphite().resolve(env);
        int i = 0;
        for (auto angle : allFixedAngles()) {
            // Cells are 56 wide and start every 64 pixels, which leaves a gap of 8.
            const QRectF cell(i * 64, 0, 56, 56);
            // Maps a point given in fractions of the cell to painter coordinates. In the second
            // cell, whose left edge is 64, the unit point (0.5, 1) becomes (92, 56).
            auto at = [&cell](QPointF unit) { return QPointF(cell.left() + unit.x() * cell.width(), cell.top() + unit.y() * cell.height()); };
            QLinearGradient gradient(at(unitStartPoint(angle)), at(unitEndPoint(angle)));
            gradient.setColorAt(0, accent);
            // The gradient fades from the accent to white in light mode and to near black in dark
            // mode.
            gradient.setColorAt(1, env.isLight() ? QColor(255, 255, 255) : QColor(30, 30, 30));
            // The tile gets an outline only when the environment asks for more contrast; otherwise
            // it is drawn without a pen.
            p.setPen(env.isIncreasedContrast() ? QPen(labelColor(env), 1) : Qt::NoPen);
            p.setBrush(gradient);
            p.drawPath(roundedRectPath(cell, 12));
            // The icon is centred below the cell: half of its 16 pixels lie left of the middle. It
            // is rendered for the pixel ratio of the device being painted on, so it stays sharp on
            // dense screens.
            p.drawPixmap(QRectF(cell.center().x() - 8, cell.bottom() + 8, 16, 16),
                SymbolIcons::tintedPixmap(systemImageName(angle), QSize(16, 16), labelColor(env), p.device()->devicePixelRatioF()), QRectF());
            // The pen may still be Qt::NoPen from the tile, and text drawn without a pen does not
            // appear, so it is set again.
            p.setPen(labelColor(env));
            p.drawText(QRectF(cell.left(), cell.bottom() + 28, cell.width(), 20), Qt::AlignCenter, localizedName(angle));
            ++i;
        }
    });
}

namespace {
// A dot that follows a looped track, turned along it; it stands still with reduced motion.
class FollowDemo : public QWidget {
public:
    // The effect starts at 0.3, which is where the arrow stays if reduced motion is on from the
    // beginning. The 24 by 12 size is the box the arrow is drawn in by paintEvent, so change both
    // together.
    FollowDemo() : m_effect(0.3, track(), QSizeF(24, 12), true)
    {
        setAccessibleName(QStringLiteral("Arrow following a looped track"));
        auto* animation = new QVariantAnimation(this);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        animation->setDuration(4000);
        // A count of -1 repeats the animation without end.
        animation->setLoopCount(-1);
        connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            // Only the update is skipped; the animation keeps running. The arrow therefore stays
            // at its last place and moves again, from wherever the animation has got to, once
            // reduced motion is switched off.
            if (resolveEnvironment(this).reduceMotion) return;
            m_effect.setAnimatableData(v.toDouble());
            update();
        });
        animation->start();
    }
    static QPainterPath track()
    {
        // The second curve ends at (30, 80), where the first began. The closed loop keeps the
        // arrow from jumping when the value goes from 1 back to 0.
        QPainterPath path(QPointF(30, 80));
        path.cubicTo(QPointF(30, 0), QPointF(230, 0), QPointF(230, 80));
        path.cubicTo(QPointF(230, 150), QPointF(30, 150), QPointF(30, 80));
        return path;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const ViewEnvironment env = resolveEnvironment(this);
        p.setPen(QPen(labelColor(env), env.isIncreasedContrast() ? 2 : 1, Qt::DashLine));
        // The track is taken from the effect itself, so the dashed line and the arrow's way cannot
        // drift apart. It is drawn before the transform is set; afterwards it would be moved and
        // turned with the arrow.
        p.drawPath(m_effect.path());
        // From here on coordinates belong to the arrow's own box, and the transform carries them
        // to the current place on the track.
        p.setTransform(m_effect.effectValue());
        p.setPen(Qt::NoPen);
        p.setBrush(colors::accentColorExcludingGraphite().resolve(env));
        QPainterPath arrow;
        arrow.moveTo(0, 0);
        arrow.lineTo(24, 6);
        arrow.lineTo(0, 12);
        // This inner point cuts a notch into the tail; the tip is at (24, 6).
        arrow.lineTo(6, 6);
        arrow.closeSubpath();
        p.drawPath(arrow);
    }

private:
    FollowEffect m_effect;
};
} // namespace

GALLERY_PIECE(followEffect, "follow-effect", 260, 160) { return new FollowDemo; }

GALLERY_PIECE(gridPattern, "grid-pattern", 360, 220)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grids = new QWidget;
    auto* row = new QHBoxLayout(grids);
    row->setContentsMargins(0, 0, 0, 0);
    // Collects the bare grids, because the row itself holds only their captioned boxes and the
    // check box needs the grids.
    QList<GridPatternView*> views;
    for (auto resolution : allGridResolutions()) {
        auto* view = new GridPatternView(resolution, 32, colors::strokePrimary(), colors::strokePrimary().opacity(0.7),
            colors::strokeSecondary(), colors::accentColorExcludingGraphite().opacity(0.5), true, AnimationSpec::easeOut(0.2),
            AnimationSpec::easeOut(0.3), AnimationSpec::easeOut(0.4), std::nullopt);
        // A choice of two: whatever is not x10 gets the caption x16, so a further resolution would
        // need its own case.
        row->addWidget(captioned(view, resolution == GridResolution::x10 ? QStringLiteral("x10") : QStringLiteral("x16")));
        views.append(view);
    }
    layout->addWidget(grids, 1);
    auto* toggle = new QCheckBox(QStringLiteral("Show grid"));
    toggle->setChecked(true);
    // The list is captured by value, which copies just the pointers. They stay valid as long as
    // box, which owns the grids and is also the context of this connection.
    QObject::connect(toggle, &QCheckBox::toggled, box, [views](bool on) {
        for (auto* v : views) v->setAnimationValue(on);
    });
    layout->addWidget(toggle);
    return box;
}

GALLERY_PIECE(contentBox, "content-box", 520, 130)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Four background levels, the first two plain and the last two with a pattern. The caption
    // below is chosen by whether a pattern is present.
    const std::pair<BackgroundLevelColor, std::optional<images::Pattern>> kinds[] = {
        {BackgroundLevelColor::primary, std::nullopt},
        {BackgroundLevelColor::secondary, std::nullopt},
        {BackgroundLevelColor::tertiary, images::Pattern::dots},
        {BackgroundLevelColor::quaternary, images::Pattern::lines2Opaque},
    };
    for (const auto& [level, pattern] : kinds) {
        auto* tile = new ContentBox(14, pattern, level, true);
        tile->setAccessibleName(QStringLiteral("Content tile"));
        row->addWidget(captioned(tile, pattern ? QStringLiteral("pattern, hover") : QStringLiteral("hover me")));
    }
    return box;
}

namespace {
// A host that owns the drop: it lights its drop zone while a drag with files or text is over it.
class DropHost : public QWidget {
public:
    // The flag sets only the starting state and the label text. A host that starts lit goes dark
    // after the first drag that leaves it or drops on it, like the other one.
    explicit DropHost(bool targeted)
    {
        // Without this Qt sends the widget no drag events at all.
        setAcceptDrops(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(14, 14, 14, 14);
        m_label = new QLabel(targeted ? QStringLiteral("Targeted") : QStringLiteral("Drag a file here"));
        m_label->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_label);
        // The zone is kept out of the layout because it has to cover the whole host, margins
        // included; resizeEvent keeps it that size.
        m_zone = new MacDropletDropZoneView(18, 18, 4, 4, targeted, this);
    }

protected:
    void resizeEvent(QResizeEvent*) override { m_zone->setGeometry(rect()); }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Returning here leaves the event unaccepted, so the zone stays dark and no drop follows
        // for such a drag.
        if (!event->mimeData()->hasUrls() && !event->mimeData()->hasText()) return;
        event->acceptProposedAction();
        m_zone->setDropZoneIsTargeted(true);
    }
    void dragLeaveEvent(QDragLeaveEvent*) override { m_zone->setDropZoneIsTargeted(false); }
    void dropEvent(QDropEvent* event) override
    {
        // A drop ends the drag without a leave event, so the light has to be put out here as well.
        m_zone->setDropZoneIsTargeted(false);
        const auto urls = event->mimeData()->urls();
        // Files win over text. With several files only the first one's name is shown, without its
        // folder; text is cut to 40 characters to keep the label short.
        m_label->setText(urls.isEmpty() ? event->mimeData()->text().left(40) : QFileInfo(urls.first().toLocalFile()).fileName());
        event->acceptProposedAction();
    }

private:
    QLabel* m_label;
    MacDropletDropZoneView* m_zone;
};
} // namespace

GALLERY_PIECE(dropZone, "drop-zone", 460, 160)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new DropHost(false));
    row->addWidget(new DropHost(true));
    return box;
}

GALLERY_PIECE(colorWell, "color-well", 360, 70)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    const struct { const char* title; QColor colour; bool opacity; } wells[] = {
        {"Fill colour", QColor(52, 120, 246), false},
        {"Shadow colour", QColor(20, 20, 20, 110), true},
    };
    for (const auto& w : wells) {
        auto* well = new ColorWellRepresentable(QString::fromUtf8(w.title), w.colour, w.opacity);
        // The host's state: a label that shows the bound colour.
        auto* bound = new QLabel;
        // Alpha is written only when the colour is not fully opaque. The first well gives
        // "#3478f6"; the second, with alpha 110, gives "#6e141414", alpha first.
        auto show = [bound](const QColor& c) { bound->setText(c.name(c.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb)); };
        // Called once directly, since the signal reports changes and the label would otherwise
        // start empty.
        show(w.colour);
        QObject::connect(well, &ColorWellRepresentable::selectedColorChanged, bound, show);
        row->addWidget(captioned(well, QString::fromUtf8(w.title) + (w.opacity ? QStringLiteral(" (opacity)") : QString())));
        row->addWidget(bound);
    }
    row->addStretch();
    return box;
}

namespace {
// A glyph tile that can be dragged out as a PNG: into a file manager as a
// tagged file in the cache folder, into an image editor as PNG data.
QImage glyphImage()
{
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is painted; the
    // corners outside the rounded tile stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(52, 120, 246));
    p.setPen(Qt::NoPen);
    // Leaves a margin of 4 pixels on each side of the 128 pixel image.
    p.drawPath(roundedRectPath(QRectF(4, 4, 120, 120), 28));
    QFont font;
    // A size in pixels rather than points keeps the glyph in proportion to the tile whatever the
    // screen resolution.
    font.setPixelSize(80);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 128, 128), Qt::AlignCenter, QString(QChar(0x2318)));
    return image;
}

// The image is made once in the initialiser list, before the constructor hands it over for
// dragging. The same image is painted, so what is seen is what is dragged.
class DragSource : public QWidget {
public:
    DragSource() : m_image(glyphImage())
    {
        setAccessibleName(localized(QStringLiteral("drag_image_hint")));
        setCursor(Qt::OpenHandCursor);
        onDragProvide(this, m_image, QStringLiteral("place-of-interest-sign.png"), {}, {QStringLiteral("Glyphary"), QStringLiteral("Symbol")});
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The 128 pixel image is drawn at half its size, hence the smooth scaling above; on a
        // screen with a pixel ratio of 2 its full resolution is used.
        p.drawImage(QRectF(0, 0, 64, 64), m_image);
        p.setPen(labelColor(resolveEnvironment(this)));
        // The hint on screen is the accessible name set in the constructor, so one text serves
        // both. It starts at 76, which is the 64 pixel tile and a gap of 12, and takes the
        // remaining width.
        p.drawText(QRectF(76, 0, width() - 76, 64), Qt::AlignVCenter | Qt::TextWordWrap, accessibleName());
    }

private:
    QImage m_image;
};
} // namespace

GALLERY_PIECE(dragImageProvider, "drag-image-provider", 300, 64) { return new DragSource; }

GALLERY_PIECE(sharePicker, "share-picker", 320, 40)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* button = new StyledButton(std::make_shared<CustomRoundButtonStyle>(QStringLiteral("square.and.arrow.up"), RoundedCornerPosition::all),
        localized(QStringLiteral("share_action")));
    button->setSystemImageName(QStringLiteral("square.and.arrow.up"));
    // The host's flag: the button sets it, the picker clears it when closed.
    auto* picker = new MacSharePicker(button, {QVariant(QStringLiteral("\u2318 U+2318 PLACE OF INTEREST SIGN")), std::nullopt,
                                                  QVariant(glyphImage())},
        MacSharePicker::Edge::maxY);
    auto* state = new QLabel(QStringLiteral("isPresented: false"));
    // The click only asks for the picker; the label is not touched here.
    QObject::connect(button, &QAbstractButton::clicked, picker, [picker] { picker->setPresented(true); });
    // The label listens to the picker, not to the button, so it shows the closing of the picker as
    // well as its opening.
    QObject::connect(picker, &MacSharePicker::isPresentedChanged, state,
        [state](bool on) { state->setText(on ? QStringLiteral("isPresented: true") : QStringLiteral("isPresented: false")); });
    row->addWidget(button);
    row->addWidget(state);
    row->addStretch();
    return box;
}

GALLERY_PIECE(storePurchaseButton, "store-purchase-button", 520, 110)
{
    using S = StorePurchaseButtonStyle;
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Suffix and position belong together: the entries below set both or neither.
    struct Entry { const char* label; std::optional<QString> suffix; std::optional<S::SuffixPosition> position; bool bought; bool attention; ControlSize size; };
    const Entry entries[] = {
        {"Buy 4,99 €", QStringLiteral("Month"), S::SuffixPosition::trailing, false, true, ControlSize::regular},
        {"39,99 €", QStringLiteral("per year"), S::SuffixPosition::bottom, false, false, ControlSize::regular},
        {"Buy", std::nullopt, std::nullopt, true, true, ControlSize::regular},
        {"Buy 0,99 €", std::nullopt, std::nullopt, false, false, ControlSize::small},
        {"Get Pro", QStringLiteral("Lifetime"), S::SuffixPosition::trailing, false, true, ControlSize::large},
        {"Buy", std::nullopt, std::nullopt, false, false, ControlSize::mini},
    };
    int i = 0;
    for (const auto& e : entries) {
        // The style takes its values in another order than Entry: attention, suffix, position,
        // bought. The two flags are both bool, so swapping them would still compile. The euro
        // signs in the labels are why the text is read as UTF-8.
        auto* button = new StorePurchaseButton(std::make_shared<S>(e.attention, e.suffix, e.position, e.bought), QString::fromUtf8(e.label));
        EnvironmentOverrides size;
        // Only the control size is set; the other overrides keep their defaults. Naming the member
        // avoids depending on its position in the struct.
        size.controlSize = e.size;
        setEnvironmentOverrides(button, size);
        // Places the entries in rows of three. The fifth, with i = 4, lands in row 1, column 1.
        grid->addWidget(button, i / 3, i % 3, Qt::AlignLeft | Qt::AlignVCenter);
        ++i;
    }
    return box;
}
