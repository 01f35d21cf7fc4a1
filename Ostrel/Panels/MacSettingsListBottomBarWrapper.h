#pragma once
// A settings list's footer bar as a full-size overlay: a 34-point strip at the
// bottom, as wide as its controls plus 4 points each side and centred (or the
// full width when the controls expand), on the header material with a divider
// along its top. Every button inside takes the header-footer button style
// with corner radius 2. Only the strip takes the pointer.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QWidget>

namespace ostrel {

class MacSettingsListBottomBarWrapper : public QWidget {
    Q_OBJECT
public:
    static constexpr double barHeight = 34;
    static constexpr double horizontalPadding = 4;
    static constexpr double cornerRadius = 5;
    static constexpr double buttonCornerRadius = 2;

    // Takes ownership of the controls.
    explicit MacSettingsListBottomBarWrapper(QWidget* bottomBarContents, QWidget* parent = nullptr);

    static Color dividerColor() { return Color::system(SystemColor::separator); }
    QRect barRect() const;
    QWidget* contents() const { return m_contents; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutBar();
    bool contentsExpand() const;

    QWidget* m_contents;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
