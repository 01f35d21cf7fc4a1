/*
 * Shows one randomly picked entity on a random background, or a failure text when none can be
 * picked. render() does all the choosing: it fetches, picks, draws a background and stores the
 * results in members, then requests a repaint. paintEvent() only reads those members, so a repaint
 * caused by the window system shows the same entity again. The failure text is a child label that
 * render() shows or hides, not something paintEvent() draws.
 */
#include "Widgets/Shared/SmilewickEntryView.h"

#include "Ostrel/Foundation/Fonts/Fontconfig.h"
#include "Ostrel/Foundation/UrlCoding.h"
#include "Ostrel/Style/EmojiFont.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/SymbolicIcon.h"
#include "Glyphary/Schema/EntityItemTable.h"
#include "Widgets/Shared/RandomPick.h"
#include "Widgets/Shared/WidgetShadows.h"

#include <QPainter>
#include <QVBoxLayout>

namespace widgets {

namespace {
QFont glyphFont(double pointSize, const QString& glyph) { return ostrel::withColorEmoji(ostrel::fontOfSize(pointSize), glyph); }
} // namespace

QString dayWidgetURL(const std::optional<QString>& joinedUnicodes)
{
    QString url = QStringLiteral("glyphary-widget://");
    if (joinedUnicodes) url += ostrel::addingPercentEncodingQueryAllowed(*joinedUnicodes).value_or(QString());
    return url;
}

// A null generator means Qt's global one. One passed in is not copied, since later draws go
// through the pointer, so it must stay alive as long as the view renders.
SmilewickEntryView::SmilewickEntryView(const DayWidgetValues& values, platform::ManagedObjectContext& context, QRandomGenerator* random,
                                       QWidget* parent)
    : platform::WidgetEntryView(parent), m_values(values), m_context(context), m_random(random ? random : QRandomGenerator::global())
{
    setObjectName(QStringLiteral("entryView"));
    m_failure = new QLabel(this);
    m_failure->setObjectName(QStringLiteral("failureText"));
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);
    // Plain text keeps Qt from guessing that a message holds markup.
    m_failure->setTextFormat(Qt::PlainText);
    m_failure->setFont(ostrel::FontSpec::textStyle(ostrel::TextStyle::body).withWeight(QFont::DemiBold).font());
    m_failure->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_failure->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_failure, 0, Qt::AlignCenter);
}

platform::FetchRequest SmilewickEntryView::items() const
{
    platform::FetchRequest request(platform::entityItem::entityName);
    request.sortDescriptors = {{QStringLiteral("name"), true}};
    request.predicate = m_values.predicate();
    // Picks land on scattered rows, so neighbours loaded in the same batch would seldom be used.
    request.fetchBatchSize = 1;
    // The link needs the code points of the entity drawn, so they are read with the glyph and the name.
    request.propertiesToFetch = m_values.propertiesToFetch + QStringList{QStringLiteral("joinedUnicodes")};
    return request;
}

bool SmilewickEntryView::canShow(const platform::StoreRow& row) const
{
    // Without the coverage rule no row is turned away, so pick() takes the first valid row it
    // draws and never needs its full scan.
    if (!m_values.picksCoveredGlyphsOnly) return true;
    const auto glyph = row.string(m_values.glyphAttribute);
    return !glyph || ostrel::fontconfig::installedFacesCover(*glyph);
}

std::optional<platform::StoreRow> SmilewickEntryView::pick(const platform::FetchedResults& results) const
{
    // Drawing again until a row can be shown keeps the pick uniform among those rows
    // and reads a few rows only, as long as most of them can be shown.
    constexpr int draws = 32;
    // The limit bounds the work when few rows qualify. With half of them showable, 32 misses in a
    // row are practically impossible; with one in ten they happen about 3 times in 100, and the
    // scan below takes over.
    for (int i = 0; i < draws; ++i) {
        const auto index = randomIndex(*m_random, results.count());
        if (!index) return std::nullopt;
        const platform::StoreRow row = results.at(int(*index));
        if (!row.isValid()) return std::nullopt;
        if (canShow(row)) return row;
    }
    // Few rows can be shown: draw among exactly those.
    QList<int> shown;
    // If only rows 3, 8 and 20 can be shown, the list is 3, 8, 20, and a drawn index of 1 gives
    // row 8. An empty list makes randomIndex() return nothing, which leads to the failure text.
    for (int i = 0; i < results.count(); ++i)
        if (const platform::StoreRow row = results.at(i); row.isValid() && canShow(row)) shown << i;
    const auto index = randomIndex(*m_random, shown.size());
    if (!index) return std::nullopt;
    return results.at(shown.at(int(*index)));
}

void SmilewickEntryView::render()
{
    const platform::FetchedResults results = m_context.fetch(items());
    // The entity is drawn before the background from the same generator, so a seeded generator
    // repeats a rendering only while this order stands.
    m_picked = pick(results);
    m_background = SharedWidgetGradientBackgroundViewModifier::choose(*m_random);
    // Cleared before the pick is examined, so nothing of the previous entity survives a failed
    // one.
    m_glyph.clear();
    m_symbol = QPixmap();
    if (m_picked) {
        m_glyph = m_picked->string(m_values.glyphAttribute).value_or(QString());
        if (m_values.glyph == DayWidgetValues::Glyph::symbolImage && !m_glyph.isEmpty()) {
            const int side = int(m_values.glyphPointSize);
            // The icon is made here for the screen's current pixel ratio, so paintEvent() need not
            // build it at each repaint.
            m_symbol = ostrel::SymbolicIcon::tintedPixmap(m_glyph, QSize(side, side), Qt::white, devicePixelRatioF());
        }
        setToolTip(m_picked->string(QStringLiteral("name")).value_or(QString()));
        setWidgetURL(dayWidgetURL(m_picked->string(QStringLiteral("joinedUnicodes"))));
        m_failure->hide();
    } else {
        setToolTip(QString());
        // The link is removed along with the tooltip, otherwise the failure text would still lead
        // to the entity shown before.
        setWidgetURL(std::nullopt);
        m_failure->setText(m_values.failureText(results.count()));
        m_failure->show();
    }
    update();
}

void SmilewickEntryView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    // Everything painted below, shadows included, stays inside the container's shape.
    painter.setClipPath(platform::widgetContainerShape(frame));
    SharedWidgetGradientBackgroundViewModifier::paint(painter, frame, m_background, ostrel::resolveEnvironment(this));
    // A picked entity without a glyph leaves just the background; its tooltip and link remain.
    if (!m_picked || m_glyph.isEmpty()) return;

    const QColor shadow = QColor::fromRgbF(0, 0, 0, float(m_values.shadowOpacity));
    const QPointF shadowOffset(0, 4);
    constexpr qreal shadowRadius = 6;
    if (m_values.glyph == DayWidgetValues::Glyph::symbolImage) {
        if (m_symbol.isNull()) return;
        // The size is in points, not pixels: a pixmap of 168 pixels at ratio 2 counts as 84 and
        // starts 42 left of the centre. The source rectangle in the draw calls stays in pixels.
        const QSizeF size = m_symbol.deviceIndependentSize();
        const QRectF target(frame.center() - QPointF(size.width() / 2, size.height() / 2), size);
        drawDropShadow(painter, target, [&](QPainter& p) { p.drawPixmap(target, m_symbol, m_symbol.rect()); }, shadow, shadowRadius,
                       shadowOffset);
        painter.drawPixmap(target, m_symbol, m_symbol.rect());
        return;
    }
    const QFont font = glyphFont(m_values.glyphPointSize, m_glyph);
    // Shadow and glyph share this drawing, so font and position cannot drift apart.
    auto drawGlyph = [&](QPainter& p, const QColor& color) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(frame, Qt::AlignCenter | Qt::TextSingleLine, m_glyph);
    };
    // The shadow has to come first, or it would darken the white glyph.
    drawDropShadow(painter, frame, [&](QPainter& p) { drawGlyph(p, Qt::black); }, shadow, shadowRadius, shadowOffset);
    drawGlyph(painter, Qt::white);
}

} // namespace widgets
