/*
 * Lays out three slots in a row and paints the bar's fill and separator behind them. The static
 * functions make the buttons that pages put into the slots, and each passes its text through
 * buttonText() first. The bar sets only its own height, so its owner gives it position and width.
 */
#include "Lumbra/MacAssistantBottomBarView.h"

#include "Lumbra/LumbraStyle.h"
#include "Lumbra/MacProminentButton.h"
#include "Lumbra/PaletteFollower.h"
#include "Lumbra/MacVisualEffectView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace lumbra {
namespace {
// Qt reads a single ampersand as a shortcut mark and hides it. Doubled, it is drawn as one, so "A
// & B" is passed on as "A && B".
QString buttonText(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

// A bezel-less button that still shows the keyboard focus: a rounded ring in the highlight colour.
class PlainButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen ring(palette().color(QPalette::Highlight), 2);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        // The 2-pixel pen reaches 1 pixel to each side of its path, so an inset of 1.5 leaves the
        // ring half a pixel inside the button, where it is not cut off.
        const QRectF frame = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.drawRoundedRect(frame, 5, 5);
    }
};

// Stands in for an absent slot with a widget of no size, so the layout and the accessors need no
// null checks.
QWidget* orEmpty(QWidget* widget, QWidget* parent)
{
    if (widget) return widget;
    auto* empty = new QWidget(parent);
    empty->setFixedSize(0, 0);
    return empty;
}
} // namespace

MacAssistantBottomBarView::MacAssistantBottomBarView(QWidget* leading, QWidget* centred, QWidget* trailing, QWidget* parent)
    : QWidget(parent), m_leading(orEmpty(leading, this)), m_centred(orEmpty(centred, this)), m_trailing(orEmpty(trailing, this))
{
    setObjectName(QStringLiteral("assistantBottomBar"));
    setFixedHeight(barHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 0, 10, 0);
    layout->setSpacing(0);
    // Adding a widget to the layout makes it a child of the bar, which then owns it.
    layout->addWidget(m_leading, 0, Qt::AlignVCenter);
    // The two stretches share the free width equally, which centres the middle slot between its
    // neighbours rather than in the bar. With 580 pixels and slots of 100, 60 and 200, 580 - 28 -
    // 360 = 192 is free, so the middle slot starts at 18 + 100 + 96 = 214.
    layout->addStretch(1);
    layout->addWidget(m_centred, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    layout->addWidget(m_trailing, 0, Qt::AlignVCenter);
}

QPushButton* MacAssistantBottomBarView::plainButton(const QString& text, QWidget* parent, double opacity)
{
    auto* button = new PlainButton(buttonText(text), parent);
    button->setFlat(true);
    button->setMinimumHeight(28);
    auto apply = [button, opacity] {
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, LumbraStyle::barButtonText(button, opacity));
        // Setting a palette raises another palette change, so an equal one is skipped to let a
        // callback run on such changes come to rest.
        if (palette != button->palette()) button->setPalette(palette);
    };
    PaletteFollower::follow(button, apply);
    return button;
}

QPushButton* MacAssistantBottomBarView::borderedButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(buttonText(text), parent);
    button->setMinimumHeight(28);
    return button;
}

QPushButton* MacAssistantBottomBarView::prominentButton(const QString& text, QWidget* parent)
{
    return new MacProminentButton(buttonText(text), parent);
}

void MacAssistantBottomBarView::updateProminentButton(QPushButton* button)
{
    // Null is accepted because a page can get a palette change before it has made its button.
    if (button) button->update();
}

void MacAssistantBottomBarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool dark = LumbraStyle::isDark(this);
    painter.fillRect(rect(), MacVisualEffectView::fill(MacVisualEffectView::Material::regular, LumbraStyle::windowBackground(this), dark));
    painter.fillRect(QRectF(0, 0, width(), 1), LumbraStyle::primary(this, dark ? 0.2 : 0.12));
}

} // namespace lumbra
