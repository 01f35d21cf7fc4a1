/*
 * Checks that an arrow key observer runs its four actions for Up and Down, with and without Shift,
 * and passes other keys on. An observer acts when it has been told that its field is focused and
 * the field really has the keyboard focus. The fixture sets up two fields with an observer each,
 * collects the actions in one shared list, and records through spies which keys still reach the
 * fields.
 */
#include "Ostrel/Style/ArrowKeyObserver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using ostrel::ArrowKeyObserver;

namespace {
// Records the keys (other than Shift itself) that reach a widget.
class KeySpy : public QObject {
public:
    QStringList keys;
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The type is tested first, so the cast pointer is not read for other events. Shift is
        // left out because QTest sends a press of its own for the modifier.
        if (event->type() == QEvent::KeyPress && key->key() != Qt::Key_Shift) keys << QKeySequence(key->key()).toString();
        // The spy only listens; returning true would keep the key from the field.
        return false;
    }
};

class ArrowKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        first = new QLineEdit(window.get());
        second = new QLineEdit(window.get());
        layout->addWidget(first);
        layout->addWidget(second);
        // Qt calls the filter installed last first. The spies go in before the observers, so they
        // see just the keys that an observer let through.
        first->installEventFilter(&firstKeys);
        second->installEventFilter(&secondKeys);
        window->show();
        QApplication::setActiveWindow(window.get());
        // Keyboard focus needs an active window, so without this the tests below would prove
        // nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        firstObserver = observer(first, "first");
        secondObserver = observer(second, "second");
    }
    std::unique_ptr<ArrowKeyObserver> observer(QWidget* field, const QString& name)
    {
        // The name is captured by value, because the actions run long after the reference passed
        // in has ended.
        return std::make_unique<ArrowKeyObserver>(
            field, [=, this] { ran << name + " up"; }, [=, this] { ran << name + " down"; }, [=, this] { ran << name + " shift up"; },
            [=, this] { ran << name + " shift down"; });
    }
    // A key as the keyboard sends it: to the window, which hands it to its focused widget.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(window->windowHandle(), key, modifiers); }

    std::unique_ptr<QWidget> window;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    KeySpy firstKeys;
    KeySpy secondKeys;
    // Declared after the window, so the observers are destroyed while their fields still exist.
    std::unique_ptr<ArrowKeyObserver> firstObserver;
    std::unique_ptr<ArrowKeyObserver> secondObserver;
    QStringList ran;
};
} // namespace

TEST_F(ArrowKeys, OnlyTheFieldWithKeyboardFocusTakesTheArrows)
{
    // Both observers think their field is focused; only the first really is.
    firstObserver->setFocused(true);
    // Setting both flags shows that the flag alone is not enough and that the real focus decides
    // between the two.
    secondObserver->setFocused(true);
    first->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), first);

    press(Qt::Key_Up);
    press(Qt::Key_Down);
    press(Qt::Key_Up, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    // Each key adds one entry, so a shifted arrow does not run the plain action as well.
    EXPECT_EQ(ran, (QStringList{"first up", "first down", "first shift up", "first shift down"}));
    EXPECT_TRUE(firstKeys.keys.isEmpty()) << "the arrows were consumed";

    // A key sent straight to a widget without the focus is not the keyboard's.
    ran.clear();
    QTest::keyClick(second, Qt::Key_Up);
    EXPECT_TRUE(ran.isEmpty());
    // The second observer was told it is focused but its field is not, so the key passes through
    // to the field.
    EXPECT_EQ(secondKeys.keys, QStringList{"Up"});
}

TEST_F(ArrowKeys, OtherKeysAndUnfocusedObserversPassEverythingOn)
{
    // The reverse case: the field has the real focus, but its observer has not been told.
    first->setFocus();
    press(Qt::Key_Up);
    EXPECT_TRUE(ran.isEmpty()) << "isFocused is false";
    firstObserver->setFocused(true);
    // Left is an arrow key too, but there is no action for it, so it must stay with the field for
    // moving the cursor.
    press(Qt::Key_Left);
    press(Qt::Key_X);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(firstKeys.keys, (QStringList{"Up", "Left", "X"}));

    // The observer goes while its flag is still set, so nothing but the removed filter can explain
    // that the next key gets through.
    firstObserver.reset();
    press(Qt::Key_Down);
    EXPECT_TRUE(ran.isEmpty()) << "the filter went with the observer";
    EXPECT_EQ(firstKeys.keys.last(), "Down");
}
