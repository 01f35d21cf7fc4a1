#pragma once
// A settings list's header bar as a full-size overlay: a 34-point bar across
// the top with the title at the leading edge (one line, 11 points in) and the
// trailing controls, on the header material with a divider along its bottom.
// Only the bar takes the pointer; the panel's rounded corners (radius 5) clip it.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"

#include <QWidget>

namespace ostrel {

class MacSettingsListTopBarWrapper : public QWidget {
    Q_OBJECT
public:
    static constexpr double barHeight = 34;
    static constexpr double horizontalPadding = 11;
    static constexpr double cornerRadius = 5;

    struct Look {
        FontSpec titleFont;
        double kerning;
        Color titleColor;
        Color dividerColor;
    };

    // Takes ownership of the trailing controls (may be null).
    MacSettingsListTopBarWrapper(const QString& localizedTitle, QWidget* trailingTopBarContents, QWidget* parent = nullptr);

    static Look look(const ViewEnvironment& environment);
    QRect barRect() const;
    QWidget* titleLabel() const { return m_title; }
    QWidget* trailingContents() const { return m_trailing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_bar;
    QWidget* m_title;
    QWidget* m_trailing;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
