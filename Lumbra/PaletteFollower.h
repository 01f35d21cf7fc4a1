#pragma once
// Runs a function now and whenever a widget's palette changes: an appearance
// switch reaches a widget that way, so colours it sets for itself follow.
#include <QObject>
#include <functional>

class QWidget;

namespace lumbra {

class PaletteFollower : public QObject {
    Q_OBJECT
public:
    // The follower is a child of the widget and lives as long as it does.
    static void follow(QWidget* widget, std::function<void()> apply);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PaletteFollower(QWidget* widget, std::function<void()> apply);
    std::function<void()> m_apply;
};

} // namespace lumbra
