#pragma once
// Up and Down (with or without Shift) for one field: while isFocused is true
// and the field really holds the keyboard focus, the arrow keys run the
// field's actions and go no further; every other key, and the arrows meant
// for any other widget, pass on unchanged. The key filter goes with the observer.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace ostrel {

class ArrowKeyObserver : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isFocused READ isFocused WRITE setFocused NOTIFY isFocusedChanged)
public:
    ArrowKeyObserver(QWidget* field, std::function<void()> upAction, std::function<void()> downAction, std::function<void()> shiftUpAction,
        std::function<void()> shiftDownAction, QObject* parent = nullptr);
    ~ArrowKeyObserver() override;

    bool isFocused() const { return m_isFocused; }
    void setFocused(bool focused);

signals:
    void isFocusedChanged(bool isFocused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fieldHasKeyboardFocus() const;

    QPointer<QWidget> m_field;
    std::function<void()> m_upAction;
    std::function<void()> m_downAction;
    std::function<void()> m_shiftUpAction;
    std::function<void()> m_shiftDownAction;
    bool m_isFocused = false;
};

} // namespace ostrel
