// Gallery pieces of the moving panels: the gravity particle, the window
// icon's key-frame animation and the animation recorder.
#include "GalleryRegistry.h"

#include "Ostrel/Foundation/MacDevice.h"
#include "Ostrel/Panels/AnimationLiveCurveRenderDemoView.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Panels/GravityParticle.h"
#include "Ostrel/Panels/MacAppIconKeyFrameAnimationHelper.h"
#include "Ostrel/Style/Squircle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

using namespace ostrel;

namespace {
// Used for both the first particle and its replacements, so they share one configuration. The
// fixed size repeats the 180 by 180 given to the constructor; keep the two equal.
GravityParticle* makeParticle(QWidget* parent)
{
    auto* particle = new GravityParticle({180, 180}, {56, 56}, [](const QRectF& r) { return Squircle().path(r); }, 0.4, 0.3, 0.35, 0.35,
        MouseCenterProximityTracker::Animation{120, QEasingCurve(QEasingCurve::OutCubic)}, parent);
    particle->setFixedSize(180, 180);
    return particle;
}

QString motionText(const GravityParticle* particle)
{
    return QStringLiteral("Processor: %1 — motion %2").arg(MacDevice::name(particle->macDeviceArchitecture()), particle->isMotionOn() ? QStringLiteral("on") : QStringLiteral("off"));
}

// One frame of the demonstration icon: a tile turning from blue to orange with its glyph.
QIcon iconFrame(int index, int count)
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Runs from 0 for the first frame to 1 for the last; the test avoids dividing by zero when
    // there is a single frame. With eight frames, index 1 gives 1/7: a turn of about 51 degrees
    // and a hue of about 0.53.
    const double t = count > 1 ? double(index) / (count - 1) : 0;
    const QColor colour = QColor::fromHsvF(0.6 - 0.5 * t, 0.7, 0.95);
    // Moving the origin to the middle of the pixmap makes the tile turn about its own centre. The
    // last frame has turned a full 360 degrees, so it stands upright like the first and differs in
    // colour alone.
    painter.translate(32, 32);
    painter.rotate(360 * t);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(Squircle().path(QRectF(-28, -28, 56, 56)));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(-28, -28, 56, 56), Qt::AlignCenter, QStringLiteral("G"));
    return QIcon(pixmap);
}
} // namespace

GALLERY_PIECE(gravityParticle, "gravity-particle", 360, 260)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* arm = new QCheckBox(QStringLiteral("Read the processor as ARM (recreates the particle)"));
    column->addWidget(arm);
    auto* status = new QLabel;
    column->addWidget(status);
    auto* holder = new QWidget;
    // The holder keeps its height while a particle is being replaced, so the rest of the page does
    // not jump.
    holder->setFixedHeight(190);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    column->addWidget(holder);
    column->addStretch(1);
    // The handler holds copies of its captures, so the current particle sits in a shared slot that
    // the handler can refill. The QPointer becomes null if the holder destroys the particle first.
    auto particle = std::make_shared<QPointer<GravityParticle>>(makeParticle(holder));
    row->addWidget(*particle, 0, Qt::AlignCenter);
    status->setText(motionText(*particle));
    QObject::connect(arm, &QCheckBox::toggled, page, [=](bool on) {
        // The replaced system has to be in place before makeParticle() runs and is reset straight
        // after it, so the override does not leak into other pieces. With the box unchecked, the
        // particle is built with no override.
        if (on) MacDevice::setSystem({QStringLiteral("/"), [] { return QStringLiteral("aarch64"); }, {}});
        // Deleting the old widget also takes it out of the row's layout, so the new one fills the
        // same place.
        delete particle->data();
        *particle = makeParticle(holder);
        MacDevice::resetSystem();
        row->addWidget(*particle, 0, Qt::AlignCenter);
        status->setText(motionText(*particle));
    });
    return page;
}

GALLERY_PIECE(appIconKeyFrameAnimation, "app-icon-key-frame-animation", 420, 150)
{
    constexpr int count = 8;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    QList<QIcon> frames;
    auto* strip = new QHBoxLayout;
    for (int i = 0; i < count; ++i) {
        frames << iconFrame(i, count);
        auto* thumbnail = new QLabel;
        thumbnail->setPixmap(frames.last().pixmap(40, 40));
        strip->addWidget(thumbnail);
    }
    strip->addStretch(1);
    column->addLayout(strip);
    auto* play = new QPushButton(QStringLiteral("Play on this window's icon (2 s)"));
    auto* state = new QLabel(QStringLiteral("The window icon plays once, a second after you press."));
    column->addWidget(play, 0, Qt::AlignLeft);
    column->addWidget(state);
    column->addStretch(1);
    // Starts out empty because the helper needs a QWindow, and main.cpp builds the pieces before
    // it shows the window. The first press creates the helper and later ones reuse it, so its
    // signals are connected once.
    auto helper = std::make_shared<QPointer<MacAppIconKeyFrameAnimationHelper>>();
    QObject::connect(play, &QPushButton::clicked, page, [=] {
        if (*helper) {
            (*helper)->playAnimation();
            return;
        }
        // Looked up at the press, when page->window() is the visible gallery window and has a
        // native handle. While the page was being built this would have been null.
        QWindow* window = page->window()->windowHandle();
        *helper = new MacAppIconKeyFrameAnimationHelper(frames, 2.0, window, page);
        // The label is the context object, so the connection ends with it. Frames count from zero:
        // 0 reads "Frame 1 of 8".
        QObject::connect(*helper, &MacAppIconKeyFrameAnimationHelper::currentFrameChanged, state,
            [state](int frame) { state->setText(QStringLiteral("Frame %1 of %2").arg(frame + 1).arg(count)); });
        QObject::connect(*helper, &MacAppIconKeyFrameAnimationHelper::isPlayingChanged, state, [state](bool playing) {
            if (!playing) state->setText(QStringLiteral("Done: the icon keeps the last frame. Press again to restart."));
        });
    });
    return page;
}

namespace {
struct NamedAnimation {
    const char* name;
    AnimationSpec motion;
};
const NamedAnimation demoAnimations[] = {
    {"Spring (response 0.5, damping 0.45)", AnimationSpec::spring(0.5, 0.45)},
    {"Ease in and out, 0.6 s", AnimationSpec::easeInOut(0.6)},
    {"Timing curve (0.87, 0, 0.13, 1), 1 s", AnimationSpec::timingCurve(0.87, 0, 0.13, 1, 1.0)},
};

// Builds a complete row of fresh recorders, so recording again means replacing the row. Test mode
// is checked while building; writeScreenshots() turns it on before it makes the pieces.
QWidget* demoRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const NamedAnimation& animation : demoAnimations) {
        auto* cell = new QWidget;
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* title = new QLabel(QString::fromUtf8(animation.name));
        title->setAlignment(Qt::AlignCenter);
        column->addWidget(title);
        const AnimationSpec motion = animation.motion;
        auto* demo = new AnimationLiveCurveRenderDemoView([motion] { return motion; });
        column->addWidget(demo);
        if (Animator::isTestMode()) {
            // A still picture has no frames to record: the curve is sampled on a stepped 60 Hz clock instead.
            double now = 0;
            // The clock reads the local variable by reference, so the recorder sees each step as
            // the current time. It must be removed before that variable goes out of scope, which
            // the setClock call after the loop does.
            demo->animationRecorder()->setClock([&now] { return now; });
            // Repeatedly adding 1/60 gathers rounding errors, and the small tolerance keeps the
            // sample at the very end from being lost. A duration of 0.6 s gives 37 samples,
            // counting both ends.
            for (; now <= motion.duration + 1e-9; now += 1.0 / 60) demo->animationRecorder()->record(motion.progress(now));
            demo->animationRecorder()->setClock({});
            QCoreApplication::processEvents();
        }
        layout->addWidget(cell);
    }
    return row;
}
} // namespace

GALLERY_PIECE(animationRecorder, "animation-recorder", 990, 440)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* replay = new QPushButton(QStringLiteral("Record again"));
    column->addWidget(replay, 0, Qt::AlignLeft);
    auto row = std::make_shared<QPointer<QWidget>>(demoRow());
    column->addWidget(*row);
    QObject::connect(replay, &QPushButton::clicked, page, [=] {
        // The old row goes before the new one is built; it leaves the column as it dies, so its
        // successor again comes right below the button.
        delete row->data();
        *row = demoRow();
        column->addWidget(*row);
    });
    return page;
}
