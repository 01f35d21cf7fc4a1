#pragma once
// A one-line field for a value such as a number or a size: monospaced text,
// an optional prefix and suffix beside it, optional stepper buttons and an
// optional context button inside its trailing edge, a shadowed rounded
// material background with an optional border, and a focus ring that narrows
// in as the field takes the keyboard focus (at once with reduced motion).
// While the field has the focus, Up and Down (with or without Shift) run the
// caller's four actions instead of moving the insertion point. Typing writes
// the caller's text binding on every keystroke; Return does nothing of its own.
// For numbers, number() is the last finite value the text held: NaN or an
// infinity, typed or set, never replaces it.
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/Binding.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/FontSpec.h"

#include <QWidget>
#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace ostrel {

class ArrowKeyObserver;
class ValueFieldInnerButton;

class ValueField : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool isFocused READ isFocused NOTIFY isFocusedChanged)
public:
    static constexpr double cornerRadius = 6;
    static constexpr double innerButtonWidth = 24;
    // Room around the field for the outer band of the focus ring.
    static constexpr double ringMargin = 4;

    struct Look {
        Color prefix; // and the suffix
        Color text;
        Color focusRing;
        double focusRingWidth;
        double focusRingOpacity;
        bool focusRingShown; // only in an active window
        Color shadow;
        std::optional<Color> border;
        Color materialOverlay;
        FontSpec font;
    };

    ValueField(const QString& localizedTitle, Binding<QString> text, Qt::Alignment alignment, const std::optional<QString>& prefix,
        const std::optional<QString>& suffix, bool showsStepper, bool showsBorder, std::function<void()> stepUpAction,
        std::function<void()> stepDownAction, std::function<void(bool)> onEditingChanged, std::function<void(bool)> onFocusChanged,
        std::function<void()> upArrowKeyAction, std::function<void()> downArrowKeyAction, std::function<void()> shiftUpArrowKeyAction,
        std::function<void()> shiftDownArrowKeyAction, const std::optional<QString>& contextButtonSystemImage,
        std::function<void()> contextButtonAction, QWidget* parent = nullptr);
    ~ValueField() override;

    static Look look(bool isFocused, bool showsBorder, const ViewEnvironment& environment);
    // The focus ring's motion: 0.3 s when gaining the focus, none when losing it or with reduced motion.
    static std::optional<AnimationSpec> focusRingAnimation(bool gainingFocus, bool reduceMotion);
    // Room reserved at the trailing edge for the inner buttons.
    static double reservedTrailingWidth(bool showsStepper, bool hasContextButton);
    Look look() const;

    QString text() const;
    void setText(const QString& text);
    bool isFocused() const { return m_isFocused; }
    std::optional<double> number() const { return m_number; }
    // Shows a number; NaN and infinities are refused and the last finite value stays.
    void setNumber(double value);

    QLineEdit* lineEdit() const { return m_edit; }
    QLabel* prefixLabel() const { return m_prefix; }
    QLabel* suffixLabel() const { return m_suffix; }
    ValueFieldInnerButton* stepUpButton() const { return m_stepUp; }
    ValueFieldInnerButton* stepDownButton() const { return m_stepDown; }
    ValueFieldInnerButton* contextButton() const { return m_context; }
    // The drawn field inside the ring's margin.
    QRectF fieldRect() const;
    double drawnFocusRingWidth() const { return m_ringWidth; }
    double drawnFocusRingOpacity() const { return m_ringOpacity; }

    QSize sizeHint() const override;

signals:
    void textChanged(const QString& text);
    void isFocusedChanged(bool isFocused);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFocusedState(bool focused);
    void applyLook();
    void layoutButtons();
    void takeNumberFrom(const QString& text);

    Binding<QString> m_binding;
    std::function<void(bool)> m_onEditingChanged;
    std::function<void(bool)> m_onFocusChanged;
    bool m_showsBorder;
    bool m_isFocused = false;
    double m_ringWidth = 32;
    double m_ringOpacity = 0;
    std::optional<double> m_number;
    QHBoxLayout* m_row;
    QLineEdit* m_edit;
    QLabel* m_prefix = nullptr;
    QLabel* m_suffix = nullptr;
    ValueFieldInnerButton* m_stepUp = nullptr;
    ValueFieldInnerButton* m_stepDown = nullptr;
    ValueFieldInnerButton* m_context = nullptr;
    ArrowKeyObserver* m_observer;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
