/*
 * Plots an animation's recorded samples and prints how long they span. The recorder is the shared
 * source: the wrapper feeds it, and its change signal refreshes the text and schedules a repaint
 * of the curve. The curve widget holds no copy of the samples and reads them afresh in each paint.
 */
#include "Ostrel/Panels/AnimationLiveCurveRenderDemoView.h"

#include "Ostrel/Panels/AnimationRecorderWrapper.h"
#include "Ostrel/Panels/RenderedAnimationCurveShape.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"

#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace ostrel {
namespace {
class CurveView : public QWidget {
public:
    CurveView(AnimationRecorder* recorder, QWidget* parent) : QWidget(parent), m_recorder(recorder)
    {
        setObjectName(QStringLiteral("animationCurve"));
        setFixedSize(AnimationLiveCurveRenderDemoView::curveSide, AnimationLiveCurveRenderDemoView::curveSide);
        new EnvironmentWatcher(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), colors::Depth::thin().resolve(this));
        QList<QPointF> values;
        for (const auto& sample : m_recorder->data()) values << QPointF(sample.time, sample.value);
        QPen pen(AnimationLiveCurveRenderDemoView::curveColor(resolveEnvironment(this)).resolve(this), 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Points go in as time and value in recording order; the shape turns them into a path for
        // this widget's rectangle.
        painter.drawPath(RenderedAnimationCurveShape(values).path(QRectF(rect())));
    }

private:
    // Borrowed: the enclosing view is the recorder's parent.
    AnimationRecorder* m_recorder;
};
} // namespace

AnimationLiveCurveRenderDemoView::AnimationLiveCurveRenderDemoView(std::function<AnimationSpec()> animation, QWidget* parent)
    : QWidget(parent), m_recorder(new AnimationRecorder(this))
{
    setObjectName(QStringLiteral("animationLiveCurveRenderDemo"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    m_curve = new CurveView(m_recorder, this);
    m_curve->setAccessibleName(QStringLiteral("Animation curve"));
    column->addWidget(m_curve, 0, Qt::AlignHCenter);
    // With no samples yet the label starts at "0.0".
    m_span = new MonospacedDigitsLabel(spanText({}), this);
    m_span->setObjectName(QStringLiteral("animationSpan"));
    m_span->setAlignment(Qt::AlignCenter);
    m_span->setFont(FontSpec::textStyle(TextStyle::body).withMonospacedDigits().font());
    column->addWidget(m_span, 0, Qt::AlignHCenter);
    connect(m_recorder, &AnimationRecorder::dataChanged, this, [this] {
        m_span->setText(spanText(m_recorder->data()));
        m_curve->update();
    });
    // Comes last, once the recorder's signal is connected and the widgets it updates exist.
    m_wrapper = recordAnimationData(this, m_recorder, std::move(animation));
}

Color AnimationLiveCurveRenderDemoView::curveColor(const ViewEnvironment& environment)
{
    return environment.isLight() ? Color::system(SystemColor::primary) : Color::system(SystemColor::white);
}

// Turns true when the recording starts and so doesn't promise that a sample has arrived.
bool AnimationLiveCurveRenderDemoView::hasRecordedCurve() const { return m_wrapper->trigger(); }

QString AnimationLiveCurveRenderDemoView::spanText(const QList<AnimationRecorder::Sample>& data)
{
    const double span = data.isEmpty() ? 0 : data.last().time - data.first().time;
    // Samples at 12.004 and 12.353 span 0.349, which scales to 34.9, rounds to 35 and prints as
    // "0.35".
    const double rounded = std::round(span * 100) / 100;
    QString text = QString::number(rounded, 'g', QLocale::FloatingPointShortest);
    // A whole number such as 2 prints without a point and becomes "2.0". Exponent forms are left
    // alone, as a suffix would spoil them.
    if (!text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text;
}

} // namespace ostrel
