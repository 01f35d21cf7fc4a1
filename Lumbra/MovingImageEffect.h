#pragma once
// A tilted dot pattern that slides without end: the package's
// "MovingDotsPattern" tiled, turned back about the horizontal axis by the given
// angle in perspective, moving 8.5 pixels up each second (linear) and starting
// again from its resting place. With reduced motion it stands still; it stops
// at once while its window is inactive and starts again when it is active. An
// optional mask of elliptical gradient colours (from the middle of the bottom
// edge) fades it by their alpha.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace lumbra {

class MovingImageEffect : public QWidget {
    Q_OBJECT
public:
    explicit MovingImageEffect(double rotation, QWidget* parent = nullptr);

    void setMask(QList<QColor> colors);
    double rotation() const { return m_rotation; }
    bool isAnimating() const;
    // The pattern's vertical offset now, 0 to -8.5.
    double offset() const { return m_offset; }

    static constexpr double slide = 8.5;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startIfAllowed();
    void stop();
    void buildTile();
    void activationChanged();
    QPointer<QWidget> m_watchedWindow;

    double m_rotation;
    double m_offset = 0;
    QList<QColor> m_mask;
    QImage m_tile;
    QColor m_tileColor;
    QImage m_layer;
    QVariantAnimation* m_animation;
};

} // namespace lumbra
