#include "Ostrel/Style/TextColorBinding.h"

#include "Ostrel/Style/EnvironmentWatcher.h"

namespace ostrel {

TextColorBinding* TextColorBinding::bind(QWidget* widget, const Color& color)
{
    if (!widget) return nullptr;
    if (auto* existing = widget->findChild<TextColorBinding*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!(existing->m_color == color)) {
            existing->m_color = color;
            existing->apply();
        }
        return existing;
    }
    return new TextColorBinding(widget, color);
}

TextColorBinding::TextColorBinding(QWidget* widget, const Color& color) : QObject(widget), m_widget(widget), m_color(color)
{
    new EnvironmentWatcher(widget, [this] { apply(); });
    apply();
}

void TextColorBinding::apply()
{
    if (!m_widget) return;
    ViewEnvironment environment = resolveEnvironment(m_widget);
    // The scheme comes from around the widget unless the widget sets one itself.
    if (!environmentOverrides(m_widget).colorScheme && m_widget->parentWidget())
        environment.colorScheme = resolveEnvironment(m_widget->parentWidget()).colorScheme;
    const QColor resolved = m_color.resolve(environment);
    QPalette p = m_widget->palette();
    p.setColor(QPalette::WindowText, resolved);
    p.setColor(QPalette::Text, resolved);
    // Setting an equal palette would still announce a change, and the watcher would call again.
    if (p != m_widget->palette()) m_widget->setPalette(p);
}

} // namespace ostrel
