#pragma once
// Keeps a widget's text colour (WindowText and Text) at a Color resolved for
// the environment around it, and resolves it again whenever that environment
// changes (an appearance switch, an override above it, contrast). The colour is
// resolved from the parent: the widget's own palette holds the colour this sets,
// so reading the scheme from it would keep the colour of the scheme it left.
#include "Ostrel/Style/Color.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ostrel {

class TextColorBinding : public QObject {
    Q_OBJECT
public:
    // Binds the widget to the colour, replacing an earlier binding of it; the binding lives as long as the widget.
    static TextColorBinding* bind(QWidget* widget, const Color& color);

    Color color() const { return m_color; }

private:
    TextColorBinding(QWidget* widget, const Color& color);
    void apply();

    QPointer<QWidget> m_widget;
    Color m_color;
};

} // namespace ostrel
