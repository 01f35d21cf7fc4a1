#pragma once
// A 16 by 16 point icon that follows a slider: given the names of an
// animation's frames and the slider's value and range, it shows the frame for
// the value (0 the first, the range's upper bound the last), so dragging the
// slider steps through them. Without frames, with reduced motion, or when no
// frame fits the value (an empty list, an upper bound of 0 or less, a value
// outside 0 ... the upper bound, NaN), it shows its fixed symbol. Frame and
// symbol alike are drawn as a shape in the primary reading colour. Frames are
// images of the application's own bundle (or of the bundle a host names);
// an update runs on the next turn of the event loop after the value changes.
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Platform/Bundle.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace ostrel {

class ValueImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double sliderValue READ sliderValue WRITE setSliderValue NOTIFY sliderValueChanged)
public:
    struct Range {
        double lower = 0;
        double upper = 1;
    };

    ValueImage(const QString& systemImage, std::optional<double> sliderValue, std::optional<Range> sliderRange,
        const std::optional<QStringList>& keyFrameNames, QWidget* parent = nullptr,
        const std::optional<platform::Bundle>& frameBundle = std::nullopt);

    // The frame's position for a value: (count - 1) / upper x value, halves away from zero; nothing when none fits.
    static std::optional<qsizetype> frameIndex(qsizetype frameCount, double upperBound, double value);

    double sliderValue() const { return m_value; }
    void setSliderValue(double value);
    // The frame drawn now; nothing while the symbol is shown.
    std::optional<qsizetype> shownFrame() const { return m_shownFrame; }
    QString systemImage() const { return m_systemImage; }
    QSize sizeHint() const override { return {16, 16}; }

signals:
    void sliderValueChanged(double value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void scheduleUpdate();
    void updateImage();

    QString m_systemImage;
    double m_value;
    Range m_range;
    std::optional<QStringList> m_frameNames;
    std::optional<platform::Bundle> m_bundle;
    std::optional<qsizetype> m_shownFrame;
    QImage m_frame;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
