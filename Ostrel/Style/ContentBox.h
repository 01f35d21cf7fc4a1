#pragma once
// The rounded panel behind a content tile: a fill in one of the framework's
// background levels, optionally covered with a tiled pattern, a soft drop
// shadow and a thin border drawn as a vertical gradient. Hovering strengthens
// the shadow and the border when the box asks for a hover effect (eased in
// over 0.11 s, at once under increased contrast); increased contrast drops
// the shadow, draws a one-colour border and thickens it while hovered;
// reduced motion ignores the pointer altogether. The panel leaves three
// points at its foot for the shadow.
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/ImageCatalogue.h"

#include <QWidget>
#include <optional>

namespace ostrel {

class EnvironmentWatcher;

class ContentBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool isHovering READ isHovering NOTIFY isHoveringChanged)
public:
    struct Look {
        Color fill;
        std::optional<images::Pattern> pattern;
        double patternOverhang; // the tiles reach this far beyond each edge before the clip
        Color shadowColor;
        double shadowRadius;
        QPointF shadowOffset;
        double borderWidth;
        Color borderTop;
        Color borderBottom;
    };

    ContentBox(double cornerRadius, std::optional<images::Pattern> pattern, BackgroundLevelColor level, bool hoverEffect,
        QWidget* parent = nullptr);

    static Look look(BackgroundLevelColor level, std::optional<images::Pattern> pattern, bool hoverEffect, bool isHovering,
        const ViewEnvironment& environment);
    // Draws a look (with the hover fraction between the idle and hovered looks) into a rectangle.
    static void paint(QPainter& painter, const QRectF& rect, double cornerRadius, const Look& idle, const Look& hovered, double hoverLevel,
        const ViewEnvironment& environment);

    bool isHovering() const { return m_hovering; }
    double cornerRadius() const { return m_cornerRadius; }
    BackgroundLevelColor level() const { return m_level; }

signals:
    void isHoveringChanged(bool hovering);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovering(bool hovering);
    double m_cornerRadius;
    std::optional<images::Pattern> m_pattern;
    BackgroundLevelColor m_level;
    bool m_hoverEffect;
    bool m_hovering = false;
    double m_hoverLevel = 0;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
