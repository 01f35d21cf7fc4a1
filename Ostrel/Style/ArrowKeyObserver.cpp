/*
 * Filters the whole application's events so that the arrow keys of one field can run callbacks
 * before the focused widget sees them. The filter sits on the application object, so eventFilter()
 * is passed the events of other widgets too. It acts only while two conditions agree: the flag the
 * host sets through setFocused() and the real keyboard focus that fieldHasKeyboardFocus() looks
 * up.
 */
#include "Ostrel/Style/ArrowKeyObserver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ostrel {

ArrowKeyObserver::ArrowKeyObserver(QWidget* field, std::function<void()> upAction, std::function<void()> downAction,
    std::function<void()> shiftUpAction, std::function<void()> shiftDownAction, QObject* parent)
    : QObject(parent)
    , m_field(field)
    , m_upAction(std::move(upAction))
    , m_downAction(std::move(downAction))
    , m_shiftUpAction(std::move(shiftUpAction))
    , m_shiftDownAction(std::move(shiftDownAction))
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

ArrowKeyObserver::~ArrowKeyObserver()
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void ArrowKeyObserver::setFocused(bool focused)
{
    if (focused == m_isFocused) return;
    m_isFocused = focused;
    emit isFocusedChanged(m_isFocused);
}

bool ArrowKeyObserver::fieldHasKeyboardFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    // The focus may sit in a child of the field, so descendants count as well. The QPointer reads
    // as null once the field is destroyed, which turns the observer idle.
    return m_field && focus && (focus == m_field || m_field->isAncestorOf(focus));
}

bool ArrowKeyObserver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_isFocused) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) return false;
    // Only the first delivery, to the focused widget itself, counts; the
    // copies that travel up its parents are the same key press.
    if (watched != QApplication::focusWidget() || !fieldHasKeyboardFocus()) return false;
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    const std::function<void()>& action = key->key() == Qt::Key_Up ? (shift ? m_shiftUpAction : m_upAction) : (shift ? m_shiftDownAction : m_downAction);
    // An arrow whose callback is empty is still consumed.
    if (action) action();
    return true;
}

} // namespace ostrel
