#pragma once
// A one-line title that is cut with an ellipsis when space runs out (Qt's
// labels neither elide nor stay on one line by themselves).
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"

#include <QWidget>

namespace ostrel {

class MacSettingsListBarTitle : public QWidget {
    Q_OBJECT
public:
    MacSettingsListBarTitle(const QString& text, const FontSpec& font, double kerning, const Color& color, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    // The text as drawn at the current width.
    QString shownText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    Color m_color;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
