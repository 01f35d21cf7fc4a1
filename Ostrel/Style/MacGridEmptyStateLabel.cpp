/*
 * Measures a word-wrapped caption, adds padding and draws the text on a rounded material pill in
 * the middle of the widget. look gives the font, colours and padding, and pillRect turns them and
 * the space at hand into a rectangle. Size hint and painting both use pillRect, and measuring and
 * drawing share the same text flags, so the text wraps in the pill as it was measured.
 */
#include "Ostrel/Style/MacGridEmptyStateLabel.h"

#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/RoundedRectPath.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ostrel {
namespace {
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

QSizeF textSize(const QString& caption, const QFont& font, double maxWidth)
{
    // The height of 1e6 leaves width as the one limit on wrapping. The lower bound of 1 keeps the
    // width positive when the padding takes up more than the space offered.
    const QFontMetricsF metrics(font);
    return metrics.boundingRect(QRectF(0, 0, std::max(1.0, maxWidth), 1e6), kTextFlags, caption).size();
}
} // namespace

MacGridEmptyStateLabel::MacGridEmptyStateLabel(const QString& caption, VisualEffectView::Material material, QWidget* parent)
    : QWidget(parent), m_caption(caption), m_material(material), m_watcher(new EnvironmentWatcher(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(caption);
}

MacGridEmptyStateLabel::Look MacGridEmptyStateLabel::look(VisualEffectView::Material material, const ViewEnvironment&)
{
    // Nothing here depends on the environment; the text colour is resolved against it when
    // painting.
    return {FontSpec::textStyle(TextStyle::title2), Color::system(SystemColor::primary).opacity(0.36), QMarginsF(8, 4, 8, 4), 8,
        VisualEffectView::BlendingMode::behindWindow, material};
}

QRectF MacGridEmptyStateLabel::pillRect(const QString& caption, const QRectF& bounds, const Look& look)
{
    const double horizontal = look.padding.left() + look.padding.right();
    const double vertical = look.padding.top() + look.padding.bottom();
    // Text wraps within what the padding leaves: in bounds 200 wide it gets 200 - 16 = 184. A text
    // measured at 100 by 20 then makes a pill of 116 by 28.
    const QSizeF text = textSize(caption, look.font.font(), bounds.width() - horizontal);
    const QSizeF pill(text.width() + horizontal, text.height() + vertical);
    return QRectF(bounds.center() - QPointF(pill.width() / 2, pill.height() / 2), pill);
}

QRectF MacGridEmptyStateLabel::pillRect() const { return pillRect(m_caption, QRectF(rect()), look(m_material, m_watcher->environment())); }

QSize MacGridEmptyStateLabel::sizeHint() const
{
    const Look l = look(m_material, {});
    // Such large bounds keep the caption from wrapping, so the hint is its unwrapped size.
    // toSize() rounds to the nearest integer and may round down; the extra 1 makes up for that, as
    // when 116.4 becomes 116 and then 117.
    return pillRect(m_caption, QRectF(0, 0, 1e6, 1e6), l).size().toSize() + QSize(1, 1);
}

// A zero minimum lets a layout make the label narrower than its caption, which then wraps.
QSize MacGridEmptyStateLabel::minimumSizeHint() const { return {0, 0}; }

void MacGridEmptyStateLabel::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = m_watcher->environment();
    const Look l = look(m_material, env);
    const QRectF pill = pillRect(m_caption, QRectF(rect()), l);
    QPainter painter(this);
    const auto material = VisualEffectView::look(l.material, std::nullopt, VisualEffectView::DepthStyle::neutral,
        VisualEffectView::DepthLevel::neutral, env);
    VisualEffectView::paint(painter, roundedRectPath(pill, l.cornerRadius), material);
    painter.setFont(l.font.font());
    painter.setPen(l.textColor.resolve(env));
    painter.drawText(pill.marginsRemoved(l.padding), kTextFlags, m_caption);
}

} // namespace ostrel
