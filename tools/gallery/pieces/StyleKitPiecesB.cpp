// Gallery pieces of the controls: the switch, the value field and value image,
// the progress rings and bars, the slider knob, the mono-width labels, the
// multi-shape and the image sequence. Each is live: click, type, step, drag.
#include "GalleryRegistry.h"
#include "PaintedPiece.h"

#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/CustomProgressBar.h"
#include "Ostrel/Style/CustomProgressIndicatorCircle.h"
#include "Ostrel/Style/ImageSequence.h"
#include "Ostrel/Style/MacCustomSliderKnob.h"
#include "Ostrel/Style/MacCustomToggle.h"
#include "Ostrel/Style/MonoWidthControlLabel.h"
#include "Ostrel/Style/MultiShape.h"
#include "Ostrel/Style/ValueField.h"
#include "Ostrel/Style/ResizableBorderedProgressBar.h"
#include "Ostrel/Style/ValueImage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

using namespace ostrel;
using gallery::PaintedPiece;

namespace {
// Ties live controls to sliders, captions and small shared values so that their reactions can be
// tried out. Toggles and fields reach their value through a Binding, whose shared pointer keeps it
// alive after the building function returns. The other controls are driven by sliders, whose 0 to
// 100 is mostly turned into a fraction before a setter gets it. A slider is set before it is
// connected and so sends nothing at first; that is why a control and its slider are given matching
// starting values separately. Lambdas hold plain pointers to widgets of the same box and rely on
// its owning them.
QLabel* caption(const QString& text, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: palette(mid);"));
    return label;
}

// Returns the widget it was given, so a control can be built, sized and added in one expression.
// The size is the sixth member of the overrides, which is why five empty values come before it.
QWidget* sized(ControlSize size, QWidget* widget)
{
    setEnvironmentOverrides(widget, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, size});
    return widget;
}

QSlider* percentSlider(int value)
{
    auto* slider = new QSlider(Qt::Horizontal);
    // The range comes before the value: a new slider ends at 99, so a starting value of 100 would
    // be cut down if it were set first.
    slider->setRange(0, 100);
    slider->setValue(value);
    slider->setAccessibleName(QStringLiteral("Progress"));
    return slider;
}

// Frames of a small turning dot, drawn once.
QList<QImage> turningDotFrames()
{
    QList<QImage> frames;
    // Each of the 24 frames turns the dot by a further 15 degrees. The full turn is left out
    // because it would repeat the first frame and make the loop hesitate.
    for (int i = 0; i < 24; ++i) {
        QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
        // With a ratio of 2 the 96 pixel image is painted in 48 by 48 units. So (24, 24) below is
        // its centre, and the views that play it are fixed at 48.
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const double angle = 2 * std::numbers::pi * i / 24;
        p.setPen(QPen(QColor(120, 120, 128, 90), 3));
        p.drawEllipse(QPointF(24, 24), 16, 16);
        p.setPen(Qt::NoPen);
        // The hue moves on by 15 per frame and ends at 345, inside the 0 to 359 that fromHsv
        // accepts.
        p.setBrush(QColor::fromHsv(i * 15, 200, 230));
        // Frame 6 has an angle of a quarter turn and puts the dot at (24, 40), below the centre: y
        // grows downwards, so the dot runs clockwise. Orbit and dot radius add up to 22, which
        // keeps it inside the 24 units from centre to edge.
        p.drawEllipse(QPointF(24 + 16 * std::cos(angle), 24 + 16 * std::sin(angle)), 6, 6);
        frames << image;
    }
    return frames;
}
} // namespace

GALLERY_PIECE(customToggle, "custom-toggle", 360, 150)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto value = std::make_shared<bool>(true);
    // Made before the binding, which writes to it, but added to the column last so that it stands
    // under the switches.
    auto* written = caption(QStringLiteral("Value: on"));
    // Reader and writer each hold the shared pointer, so the bool lives as long as the binding
    // does. Writing also updates the caption, which makes it show what was really stored.
    Binding<bool> binding{[value] { return *value; }, [value, written](const bool& v) {
        *value = v;
        written->setText(v ? QStringLiteral("Value: on") : QStringLiteral("Value: off"));
    }};
    column->addWidget(new MacCustomFormToggle(binding, QStringLiteral("Show Grid")));
    auto* sizes = new QHBoxLayout;
    const std::pair<ControlSize, bool> switches[] = {{ControlSize::mini, true}, {ControlSize::small, false}, {ControlSize::regular, false},
        {ControlSize::large, true}};
    // Each switch has a stored value of its own, so flipping one leaves the others alone.
    for (const auto& [size, on] : switches) sizes->addWidget(sized(size, new MacCustomToggle(Binding<bool>::stored(std::make_shared<bool>(on)))));
    auto* disabled = new MacCustomToggle(Binding<bool>::stored(std::make_shared<bool>(true)));
    // Shows the disabled look in the on state.
    disabled->setEnabled(false);
    sizes->addWidget(disabled);
    sizes->addStretch();
    column->addLayout(sizes);
    column->addWidget(written);
    column->addStretch();
    return box;
}

GALLERY_PIECE(valueField, "value-field", 360, 170)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto text = std::make_shared<QString>(QStringLiteral("24"));
    auto* status = caption(QStringLiteral("Up/Down step by 1, with Shift by 10"));
    auto* holder = new QWidget;
    auto* row = new QVBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    // The field outlives this function; the steps reach it through a shared pointer.
    auto fieldRef = std::make_shared<ValueField*>(nullptr);
    // Makes one step function per amount. The functions must exist before the field does, since
    // its constructor takes them, so they hold a shared slot that is filled once the field has
    // been made.
    auto stepBy = [fieldRef, status](double by) {
        return [fieldRef, status, by] {
            // The slot is empty while the field is being constructed, and a step then does
            // nothing. Later the amount is added to the current number, so 24 with a step of 1
            // becomes 25; a field without a number counts as 0, so a step of 10 gives 10.
            if (!*fieldRef) return;
            (*fieldRef)->setNumber((*fieldRef)->number().value_or(0) + by);
            status->setText(QStringLiteral("Value: %1").arg((*fieldRef)->text()));
        };
    };
    // The order of the callbacks matters, as they share one type: steps of 1 and -1 are passed
    // twice, then 10 and -10. The last one belongs to the context button and only writes to the
    // caption.
    auto* width = new ValueField(QStringLiteral("Width"), Binding<QString>::stored(text), Qt::AlignRight, QStringLiteral("W"),
        QStringLiteral("px"), true, true, stepBy(1), stepBy(-1), [](bool) {}, [](bool) {}, stepBy(1), stepBy(-1), stepBy(10), stepBy(-10),
        QStringLiteral("gearshape"), [status] { status->setText(QStringLiteral("Context button")); });
    *fieldRef = width;
    row->addWidget(width);
    // The bare counterpart: its own empty text, no label, unit or context icon, and empty
    // functions in place of the steps.
    auto* plain = new ValueField(QStringLiteral("Name"), Binding<QString>::stored(std::make_shared<QString>()), Qt::AlignLeft, std::nullopt,
        std::nullopt, false, false, {}, {}, [](bool) {}, [](bool) {}, {}, {}, {}, {}, std::nullopt, {});
    row->addWidget(plain);
    column->addWidget(holder);
    column->addWidget(status);
    column->addStretch();
    return box;
}

GALLERY_PIECE(valueImage, "value-image", 300, 60)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    QStringList frames;
    // Gives eleven names, ending in 0, 30 and so on up to 300; the upper bound is included.
    for (int degrees = 0; degrees <= 300; degrees += 30) frames << QStringLiteral("privacy-handshake-left-%1").arg(degrees);
    // The frames are looked up in a separate bundle inside the application's resources, so it is
    // opened here and passed along.
    const auto lumbra = platform::Bundle::open(platform::Bundle::main().resourcePath() + QStringLiteral("/Lumbra_Lumbra.bundle"));
    auto* withFrames = new ValueImage(QStringLiteral("sun.max.fill"), 0.5, ValueImage::Range{0, 1}, frames, nullptr, lumbra);
    auto* symbol = new ValueImage(QStringLiteral("sun.max.fill"), 0.5, ValueImage::Range{0, 1}, std::nullopt);
    auto* slider = percentSlider(50);
    QObject::connect(slider, &QSlider::valueChanged, withFrames, [withFrames, symbol](int v) {
        // Dividing by 100.0 keeps the fraction. With an integer 100 each value below the maximum
        // would become 0.
        withFrames->setSliderValue(v / 100.0);
        symbol->setSliderValue(v / 100.0);
    });
    row->addWidget(withFrames);
    row->addWidget(slider, 1);
    row->addWidget(symbol);
    return box;
}

GALLERY_PIECE(progressCircles, "progress-circles", 300, 90)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* determinate = new CustomDeterminateProgressIndicatorCircle(5, 0.42);
    determinate->setFixedSize(56, 56);
    // Not connected to the slider, as it has no progress to show.
    auto* spinning = new CustomIndeterminateProgressIndicatorCircle(5, 0.25);
    spinning->setFixedSize(56, 56);
    auto* slider = percentSlider(42);
    QObject::connect(slider, &QSlider::valueChanged, determinate, [determinate](int v) { determinate->setProgress(v / 100.0); });
    row->addWidget(determinate);
    row->addWidget(spinning);
    row->addWidget(slider, 1);
    return box;
}

GALLERY_PIECE(progressBars, "progress-bars", 420, 190)
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    const QList<Color> warm{Color::fixed(QColor(255, 149, 0)), Color::fixed(QColor(255, 45, 85))};
    auto* gauge = new CustomProgressBarGauge(0.6, 0.25, 10, 2, warm, FixedAngle::degree270, std::nullopt, std::nullopt, std::nullopt,
        Color::system(SystemColor::black).opacity(0.3), 2, 0, 1, true);
    // Apart from the percentage and the final flag everything is left empty, in contrast to the
    // gauge, which sets most of its options.
    auto* ring = new CustomProgressBarCircleFull(0.6, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    auto* horizontal = new CustomProgressBarHorizontal(0.6, colors::limeGradientP3(), FixedAngle::degree270, std::nullopt, std::nullopt, true);
    auto* vertical = new CustomProgressBarVertical(0.6, colors::blueGradientP3(), FixedAngle::degree180, std::nullopt, std::nullopt, true);
    auto* battery = new ResizableBorderedProgressBar(0.6, 2.2, 2, 6, true, std::nullopt, std::nullopt, QList<Color>{Color::system(SystemColor::green)},
        std::nullopt, true);
    // The fixed sizes keep the grid from stretching the indicators when the piece gets more room.
    gauge->setFixedSize(80, 80);
    ring->setFixedSize(80, 80);
    horizontal->setFixedSize(150, 10);
    vertical->setFixedSize(10, 80);
    battery->setFixedSize(90, 36);
    grid->addWidget(gauge, 0, 0);
    grid->addWidget(ring, 0, 1);
    grid->addWidget(vertical, 0, 2);
    // The two wide bars share one cell, so they stand above each other beside the round ones.
    auto* bars = new QVBoxLayout;
    bars->addWidget(horizontal);
    bars->addWidget(battery);
    grid->addLayout(bars, 0, 3);
    auto* slider = percentSlider(60);
    // The capture copies the five pointers. The box owns those widgets and is the context, so the
    // connection does not outlast them.
    QObject::connect(slider, &QSlider::valueChanged, box, [=](int v) {
        const double p = v / 100.0;
        gauge->setPercentage(p);
        ring->setPercentage(p);
        horizontal->setPercentage(p);
        vertical->setPercentage(p);
        battery->setPercentage(p);
    });
    // Spans all four columns of the row above.
    grid->addWidget(slider, 1, 0, 1, 4);
    return box;
}

GALLERY_PIECE(sliderKnob, "slider-knob", 320, 80)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // The first knob has a text and no size of its own; the second has a size of 30 by 20 and no
    // text.
    auto* valued = new MacCustomSliderKnob(colors::accentColorExcludingGraphite(), 6, std::nullopt, QStringLiteral("42"));
    auto* plain = new MacCustomSliderKnob(std::nullopt, 8, QSizeF(30, 20), std::nullopt);
    auto* slider = percentSlider(42);
    // This slider passes its whole number on as text, without turning it into a fraction. Only the
    // knob with a text follows it.
    QObject::connect(slider, &QSlider::valueChanged, valued, [valued](int v) { valued->setDisplayedValue(QString::number(v)); });
    row->addWidget(valued);
    row->addWidget(plain);
    row->addWidget(slider, 1);
    return box;
}

GALLERY_PIECE(monoWidthLabel, "mono-width-label", 220, 110)
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // One width object, starting at 0, is given to all four value labels, so that texts from one
    // to five digits can share a width. It must outlive them, hence the box as its parent.
    auto* width = new SharedWidth(0, box);
    const char* values[] = {"9", "120", "10000", "4711"};
    int row = 0;
    for (const char* value : values) {
        grid->addWidget(new QLabel(QStringLiteral("Item %1").arg(row + 1)), row, 0);
        grid->addWidget(new MonoWidthControlLabel(QString::fromLatin1(value), width, Qt::AlignRight | Qt::AlignVCenter), row, 1);
        ++row;
    }
    // The empty third column takes the spare width, so names and values stay close together at the
    // left.
    grid->setColumnStretch(2, 1);
    return box;
}

GALLERY_PIECE(multiShape, "multi-shape", 520, 120)
{
    return new PaintedPiece([](QPainter& p, const ViewEnvironment& env, const QRectF&) {
        const auto cases = MultiShape::allCases();
        p.setFont(FontSpec::textStyle(TextStyle::caption2).font());
        for (int i = 0; i < cases.size(); ++i) {
            // Cells are 52 wide and start every 57 pixels, with a gap of 5.
            const QRectF cell(i * 57 + 2, 2, 52, 40);
            const MultiShape shape(cases[i]);
            p.fillPath(shape.path(cell), colors::accentColorExcludingGraphite().opacity(0.3).resolve(env));
            p.setPen(QPen(colors::accentColorExcludingGraphite().resolve(env), 2));
            // Half of a 2 pixel line falls outside its path. Drawing the outline inset by 1 keeps
            // its outer edge on the border of the filled shape.
            p.drawPath(shape.inset(1).path(cell));
            const QIcon icon = MultiShape::menuImage(cases[i]);
            // Centres the 16 pixel icon under the cell. In the first cell the middle is at 28, so
            // the icon starts at 20.
            icon.paint(&p, QRect(int(cell.center().x()) - 8, 50, 16, 16));
            // The outline's pen is still set and would give the name the accent colour.
            p.setPen(colors::labelTextSecondary().resolve(env));
            // The name may use 2 pixels more than the cell on each side. That makes 56 of the 57
            // pixel step, so neighbouring names do not overlap.
            p.drawText(QRectF(cell.left() - 2, 72, 56, 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, MultiShape::localizedName(cases[i]));
        }
    });
}

GALLERY_PIECE(imageSequence, "image-sequence", 200, 60)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* status = caption(QStringLiteral("Playing"));
    // Keeps playing and so has nothing to report: its callback is empty.
    auto* looping = new ImageSequence(turningDotFrames(), 1.2, std::nullopt, std::nullopt, [] {});
    looping->setFixedSize(48, 48);
    // Plays a set of frames of its own, separate from the looping one, and reports its end through
    // the caption.
    auto* once = new ImageSequence(turningDotFrames(), 2.0, 1.0f, false, [status] { status->setText(QStringLiteral("Played once")); });
    once->setFixedSize(48, 48);
    row->addWidget(looping);
    row->addWidget(once);
    row->addWidget(status, 1);
    return box;
}
