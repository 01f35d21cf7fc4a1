/*
 * Drives a numeric text field that can have a stepper, a context button, a prefix and a suffix.
 * The static functions for colours, ring and reserved width are compared as tables without a
 * widget. The other tests mostly build a field whose callbacks write into one log, send it key and
 * mouse events and compare the log in order. The string behind the binding shows what typing and
 * setNumber() write back. Keyboard focus needs a shown window, so tests that click or type show
 * the field first.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/ValueField.h"
#include "Ostrel/Style/ValueFieldInnerButton.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;

namespace {
// Collects callback names in the order they run, so one comparison covers which ran, how often and
// in what order.
struct Calls {
    QStringList log;
    // The returned function keeps the address of this object and the bare name pointer. The object
    // must therefore stay in place and outlive the field, and the name must live as long, as a
    // literal does. The tests declare their Calls before the field, so it is destroyed after it.
    std::function<void()> record(const char* name)
    {
        return [this, name] { log << QString::fromLatin1(name); };
    }
};

// The two bool callbacks turn their flag into a word, so the log tells gaining from losing. The
// text is shared with the binding: a test that keeps its own pointer sees what the field writes.
std::unique_ptr<ValueField> makeField(Calls& calls, std::shared_ptr<QString> text, bool stepper, const std::optional<QString>& context,
    const std::optional<QString>& prefix = std::nullopt, const std::optional<QString>& suffix = std::nullopt)
{
    return std::make_unique<ValueField>(QStringLiteral("Width"), Binding<QString>::stored(text), Qt::AlignRight, prefix, suffix, stepper, true,
        calls.record("stepUp"), calls.record("stepDown"), [&calls](bool b) { calls.log << (b ? "editing" : "notEditing"); },
        [&calls](bool b) { calls.log << (b ? "focused" : "unfocused"); }, calls.record("up"), calls.record("down"), calls.record("shiftUp"),
        calls.record("shiftDown"), context, calls.record("context"));
}
} // namespace

// Prefix and text follow the focus, but for the border increased contrast wins over it: the last
// two rows have the same asset(labelTextSecondary), while prefix and text still take the accent in
// the focused one.
TEST(ValueField, LookTable)
{
    struct Case { bool focused; ViewEnvironment env; std::string prefix; std::string text; std::string border; bool ring; };
    const auto increased = environment(ColorScheme::light, ColorSchemeContrast::increased);
    const Case cases[] = {
        {false, light(), "system(secondary)", "system(primary)", "asset(controlBorder)", true},
        {true, light(), "accent", "accent.effect(pressed)", "accent.opacity(0.7)", true},
        {true, dark(), "accent", "accent.effect(pressed)", "accent.opacity(0.7)", true},
        // Inactive window: secondary and primary, the plain border and no ring, even with the focus.
        {true, light(ControlActiveState::inactive), "system(secondary)", "system(primary)", "asset(controlBorder)", false},
        {true, increased, "accent", "accent.effect(pressed)", "asset(labelTextSecondary)", true},
        {false, increased, "system(secondary)", "system(primary)", "asset(labelTextSecondary)", true},
    };
    // Replaces the accent's own text with the word accent and keeps what follows, so the table
    // does not depend on which colour the accent is. rfind() with position 0 matches at the start
    // alone, which makes it a prefix test.
    auto named = [](const Color& c) {
        std::string s = text(c);
        const std::string accent = text(colors::accentColorExcludingGraphite());
        if (s.rfind(accent, 0) == 0) s = "accent" + s.substr(accent.size());
        return s;
    };
    for (const auto& c : cases) {
        const auto look = ValueField::look(c.focused, true, c.env);
        const std::string where = c.env.description().toStdString() + (c.focused ? " focused" : "");
        EXPECT_EQ(named(look.prefix), c.prefix) << where;
        EXPECT_EQ(named(look.text), c.text) << where;
        // Must stop here without a border, as the next line dereferences it.
        ASSERT_TRUE(look.border) << where;
        EXPECT_EQ(named(*look.border), c.border) << where;
        EXPECT_EQ(look.focusRingShown, c.ring) << where;
        // The two ends of the ring's motion: 32 wide and clear without focus, 8 wide and opaque
        // with it. Both follow the focus alone; in the inactive window the ring is held back by
        // focusRingShown, although its width is 8 and its opacity 1.
        EXPECT_EQ(look.focusRingWidth, c.focused ? 8 : 32) << where;
        EXPECT_EQ(look.focusRingOpacity, c.focused ? 1 : 0) << where;
    }
    // Without a border, shadow and ring remain; increased contrast drops the shadow.
    EXPECT_FALSE(ValueField::look(true, false, light()).border);
    EXPECT_EQ(text(ValueField::look(false, false, light()).shadow), "asset(controlShadow)");
    EXPECT_EQ(text(ValueField::look(false, false, increased).shadow), "system(clear)");
    EXPECT_EQ(ValueField::look(false, true, light()).font, FontSpec::system(pointSize(TextStyle::body), QFont::Medium, FontDesign::monospaced));

    // One flag reserves 24 points and both reserve 48. The stepper test below finds the same 24 as
    // the width of a real button.
    EXPECT_EQ(ValueField::reservedTrailingWidth(false, false), 0);
    EXPECT_EQ(ValueField::reservedTrailingWidth(true, false), 24);
    EXPECT_EQ(ValueField::reservedTrailingWidth(true, true), 48);
    // Gaining the focus animates. Losing it has no animation, and setting the second flag takes
    // the animation away even on gaining.
    EXPECT_EQ(*ValueField::focusRingAnimation(true, false), AnimationSpec::timingCurve(0.25, 1.0, 0.5, 1.0, 0.3));
    EXPECT_FALSE(ValueField::focusRingAnimation(false, false));
    EXPECT_FALSE(ValueField::focusRingAnimation(true, true));
}

TEST(ValueField, ArrowKeysRunTheActionsWhileFocusedAndLeaveTheCaret)
{
    Calls calls;
    auto text = std::make_shared<QString>(QStringLiteral("12"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Adding the field to the layout makes the window its Qt parent, while this pointer owns it
    // too. Declared after the window, the field is destroyed first and leaves its parent; in the
    // opposite order it would be deleted twice.
    auto field = makeField(calls, text, true, std::nullopt);
    auto* other = new QLineEdit(&window);
    layout->addWidget(field.get());
    layout->addWidget(other);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(field->lineEdit(), Qt::LeftButton, {}, field->lineEdit()->rect().center());
    ASSERT_TRUE(field->lineEdit()->hasFocus());
    EXPECT_TRUE(field->isFocused());
    // Puts the caret between the two digits of 12, so a move to either end would show.
    field->lineEdit()->setCursorPosition(1);
    struct Key { Qt::Key key; Qt::KeyboardModifiers modifiers; const char* action; };
    const Key keys[] = {{Qt::Key_Up, {}, "up"}, {Qt::Key_Down, {}, "down"}, {Qt::Key_Up, Qt::ShiftModifier, "shiftUp"}, {Qt::Key_Down, Qt::ShiftModifier, "shiftDown"}};
    for (const auto& k : keys) {
        // Emptied for each key, so that the comparison sees one action. This also rules out that
        // Shift+Up runs both up and shiftUp.
        calls.log.clear();
        QTest::keyClick(field->lineEdit(), k.key, k.modifiers);
        EXPECT_EQ(calls.log, QStringList{k.action});
        EXPECT_EQ(field->lineEdit()->cursorPosition(), 1);
    }
    // Typing writes the binding on every keystroke; Return does nothing of its own.
    calls.log.clear();
    // Moves the caret to the end first: 5 then gives 125, while from position 1 it would give 152.
    QTest::keyClick(field->lineEdit(), Qt::Key_End);
    QTest::keyClicks(field->lineEdit(), "5");
    EXPECT_EQ(*text, "125");
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(*text, "125");
    EXPECT_TRUE(calls.log.isEmpty());
    // Unfocused, the arrows reach whatever has the focus.
    other->setFocus();
    // setFocus() delivers the focus events before it returns when the window is active, so the log
    // can be read at once. Losing the focus is reported before the end of editing.
    EXPECT_EQ(calls.log, (QStringList{"unfocused", "notEditing"}));
    calls.log.clear();
    QTest::keyClick(other, Qt::Key_Up);
    EXPECT_TRUE(calls.log.isEmpty());
}

TEST(ValueField, StepperAndContextButtonsSitAtTheTrailingEdgeAndRunTheirActions)
{
    Calls calls;
    auto field = makeField(calls, std::make_shared<QString>(), true, QStringLiteral("gearshape"), QStringLiteral("$"), QStringLiteral("px"));
    field->resize(220, field->sizeHint().height());
    field->show();
    field->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(field.get()));
    // Becoming active can already have given the field the focus and logged it, so the log is
    // emptied before the clicks.
    calls.log.clear();
    ASSERT_TRUE(field->stepUpButton() && field->stepDownButton() && field->contextButton());
    const QRectF f = field->fieldRect();
    // QRect::right() is left + width - 1, hence the + 1 to reach the true edge. QRectF::right() is
    // the true edge already.
    EXPECT_NEAR(field->contextButton()->geometry().right() + 1, f.right() - 2, 1.0) << "2 points from the trailing edge";
    EXPECT_LT(field->stepUpButton()->geometry().right(), field->contextButton()->geometry().left());
    EXPECT_EQ(field->stepUpButton()->width(), 24);
    EXPECT_LT(field->stepUpButton()->geometry().bottom(), field->stepDownButton()->geometry().top());
    QTest::mouseClick(field->stepUpButton(), Qt::LeftButton, {}, field->stepUpButton()->rect().center());
    QTest::mouseClick(field->stepDownButton(), Qt::LeftButton, {}, field->stepDownButton()->rect().center());
    QTest::mouseClick(field->contextButton(), Qt::LeftButton, {}, field->contextButton()->rect().center());
    // The comparison is exact, so the clicks must not log a change of focus or a repeated step
    // either.
    EXPECT_EQ(calls.log, (QStringList{"stepUp", "stepDown", "context"}));
    // The text never runs under the buttons.
    EXPECT_LE(field->lineEdit()->geometry().right(), field->stepUpButton()->geometry().left() - 8 + 1);
    // A click on the suffix puts the focus into the field.
    QTest::mouseClick(field->suffixLabel(), Qt::LeftButton, {}, field->suffixLabel()->rect().center());
    EXPECT_TRUE(field->lineEdit()->hasFocus());
    // Names are read through the accessibility interface, which is what assistive tools get, and
    // not from a widget property.
    QAccessibleInterface* up = QAccessible::queryAccessibleInterface(field->stepUpButton());
    EXPECT_EQ(up->text(QAccessible::Name), "Increment");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(field->lineEdit())->text(QAccessible::Name), "Width");

    // Without stepper and context button no room is reserved.
    Calls none;
    // The context here is an empty string and not a missing one. It has to count the same: no
    // button is made for it.
    auto plain = makeField(none, std::make_shared<QString>(), false, QString());
    EXPECT_FALSE(plain->stepUpButton());
    EXPECT_FALSE(plain->contextButton());
}

TEST(ValueField, FocusRingNarrowsInOnFocusAndVanishesAtOnce)
{
    // Comes before the field, so that the requests made during the field's life fall under the
    // test mode. lastRequest() then tells what was asked for.
    Animator::TestMode testMode;
    Calls calls;
    auto field = makeField(calls, std::make_shared<QString>(), false, std::nullopt);
    field->show();
    field->lineEdit()->setFocus();
    QApplication::processEvents();
    // Some platforms give focus to active windows only. Activation is asked for if the first try
    // failed, and QTRY_VERIFY then turns the event loop until the focus arrives or the time runs
    // out.
    if (!field->lineEdit()->hasFocus()) field->activateWindow();
    QTRY_VERIFY(field->isFocused());
    auto gained = Animator::lastRequest(QStringLiteral("valueField.focusRing"));
    ASSERT_TRUE(gained && gained->motion);
    // The animated point carries the ring's width in x and its opacity in y, with the same end
    // values as in LookTable.
    EXPECT_EQ(gained->from.toPointF(), QPointF(32, 0));
    EXPECT_EQ(gained->to.toPointF(), QPointF(8, 1));
    EXPECT_EQ(field->drawnFocusRingWidth(), 8);
    field->lineEdit()->clearFocus();
    QTRY_VERIFY(!field->isFocused());
    auto lost = Animator::lastRequest(QStringLiteral("valueField.focusRing"));
    ASSERT_TRUE(lost);
    // Losing the focus also goes through the animator, but without motion, so the opacity is 0
    // right away.
    EXPECT_FALSE(lost->motion);
    EXPECT_EQ(field->drawnFocusRingOpacity(), 0);
}

TEST(ValueField, NaNAndInfinityKeepTheLastFiniteValue)
{
    Calls calls;
    auto text = std::make_shared<QString>(QStringLiteral("3"));
    auto field = makeField(calls, text, true, std::nullopt);
    EXPECT_EQ(field->number(), 3.0);
    field->setNumber(4.5);
    EXPECT_EQ(field->text(), "4.5");
    EXPECT_EQ(*text, "4.5");
    // Values that are not finite change neither the text nor the number; both still hold 4.5 from
    // the call before.
    for (double bad : {std::nan(""), double(INFINITY), -double(INFINITY)}) {
        field->setNumber(bad);
        EXPECT_EQ(field->text(), "4.5");
        EXPECT_EQ(field->number(), 4.5);
    }
    field->show();
    field->lineEdit()->selectAll();
    QTest::keyClicks(field->lineEdit(), "inf");
    EXPECT_EQ(field->number(), 4.5) << "typed infinity is no number";
    field->lineEdit()->selectAll();
    QTest::keyClicks(field->lineEdit(), "nan");
    EXPECT_EQ(field->number(), 4.5);
    field->lineEdit()->selectAll();
    // A finite number typed afterwards is taken again, so the kept value does not stick.
    QTest::keyClicks(field->lineEdit(), "7");
    EXPECT_EQ(field->number(), 7.0);
}

TEST(ValueField, OfSeveralFieldsOnlyTheFocusedOneStepsWithTheArrows)
{
    Calls first, second;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto a = makeField(first, std::make_shared<QString>(), true, std::nullopt);
    auto b = makeField(second, std::make_shared<QString>(), true, std::nullopt);
    layout->addWidget(a.get());
    layout->addWidget(b.get());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(b->lineEdit(), Qt::LeftButton, {}, b->lineEdit()->rect().center());
    ASSERT_TRUE(b->lineEdit()->hasFocus());
    // The click, and the activation before it, can have logged focus changes in both fields, so
    // both logs start empty.
    first.log.clear();
    second.log.clear();
    QTest::keyClick(b->lineEdit(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(second.log, QStringList{"shiftDown"});
    EXPECT_TRUE(first.log.isEmpty());
}

// Covers two sources of a zero divisor: a duration of 0, and curves whose control points both lie
// on the start or both on the end, where the slope is 0.
TEST(ValueField, EveryMotionOfTheControlsStaysFiniteAndSettles)
{
    // Zero spans and curves without overshoot never give NaN along the way.
    const AnimationSpec motions[] = {*ValueField::focusRingAnimation(true, false), AnimationSpec::timingCurve(0.25, 1.0, 0.5, 1.0, 0),
        AnimationSpec::timingCurve(0, 0, 0, 0, 0.3), AnimationSpec::timingCurve(1, 1, 1, 1, 0.3), AnimationSpec::linear(0)};
    for (const auto& motion : motions) {
        // Takes 21 samples, both ends included. With a duration of 0 they all fall on time 0,
        // which is also the end, so the progress there must be 1 and not the result of 0 / 0.
        for (int i = 0; i <= 20; ++i) EXPECT_TRUE(std::isfinite(motion.progress(motion.duration * i / 20.0))) << motion.description().toStdString();
        EXPECT_EQ(motion.progress(motion.duration), 1.0) << motion.description().toStdString();
    }
}
