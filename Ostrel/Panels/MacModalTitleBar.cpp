/*
 * Lays out an optional centred title and paints the material and divider behind it. Painting goes
 * through the static paintBar, which takes both rectangles from its caller, so a bar with its
 * divider elsewhere can share the drawing. The look is worked out from the current environment at
 * each paint.
 */
#include "Ostrel/Panels/MacModalTitleBar.h"

#include "Ostrel/Style/FontSpec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace ostrel {

MacModalTitleBar::MacModalTitleBar(const QString& localizedTitle, VisualEffectView::BlendingMode blendingMode, QWidget* parent)
    : QWidget(parent), m_blendingMode(blendingMode), m_watcher(new EnvironmentWatcher(this))
{
    setObjectName(QStringLiteral("modalTitleBar"));
    // The extra pixel holds the divider: 52 for the bar plus 1 makes 53. The layout's bottom
    // margin of 1 keeps the title centred in the 52 above it.
    setFixedHeight(barHeight + 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(0);
    row->addStretch(1);
    // With an empty title m_title keeps its null default, so users of titleLabel() must check it.
    if (!localizedTitle.isEmpty()) {
        m_title = new QLabel(localizedTitle, this);
        m_title->setObjectName(QStringLiteral("modalTitle"));
        // Shows a title such as "<b>x</b>" literally; a label would otherwise detect it as rich
        // text.
        m_title->setTextFormat(Qt::PlainText);
        m_title->setFont(FontSpec::textStyle(TextStyle::title3).withWeight(QFont::Bold).font());
        m_title->setAccessibleName(localizedTitle);
        row->addWidget(m_title);
    }
    row->addStretch(1);
}

VisualEffectView::Look MacModalTitleBar::barLook(const ViewEnvironment& environment)
{
    const bool light = environment.isLight();
    // Style and level change together: neutral with neutral in light, lighten with primary1 in
    // dark.
    return VisualEffectView::look(VisualEffectView::Material::headerView, std::nullopt,
        light ? VisualEffectView::DepthStyle::neutral : VisualEffectView::DepthStyle::lighten,
        light ? VisualEffectView::DepthLevel::neutral : VisualEffectView::DepthLevel::primary1, environment);
}

VisualEffectView::Look MacModalTitleBar::look() const { return barLook(m_watcher->environment()); }

void MacModalTitleBar::paintBar(QPainter& painter, const QRectF& bar, const QRectF& divider, const ViewEnvironment& environment)
{
    QPainterPath shape;
    shape.addRect(bar);
    VisualEffectView::paint(painter, shape, barLook(environment));
    painter.fillRect(divider, Color::system(SystemColor::separator).resolve(environment));
}

void MacModalTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The bar covers y 0 to 52 and the divider the single row from 52 to 53, which fills the fixed
    // height.
    paintBar(painter, QRectF(0, 0, width(), barHeight), QRectF(0, barHeight, width(), 1), m_watcher->environment());
}

} // namespace ostrel
