/*
 * Measures and draws a line of text with each digit in a cell of one width. Measuring and drawing
 * take the cell from widestDigitAdvance, so a line can be aligned by the width measured for it.
 * The FontSpec overloads choose between this layout and Qt's plain one by the monospacedDigits
 * flag, the same way for both tasks.
 */
#include "Ostrel/Style/MonospacedDigits.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ostrel {
namespace {
// Only ASCII digits count; digits of other scripts are laid out as other text.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Runs of digits and of other text, in order.
template <typename Visit>
void forEachRun(const QString& text, Visit visit)
{
    // "12:05" is visited as 12, then the colon, then 05; an empty text gives no visit.
    qsizetype i = 0;
    while (i < text.size()) {
        const bool digits = isDigit(text.at(i));
        qsizetype j = i;
        while (j < text.size() && isDigit(text.at(j)) == digits) ++j;
        visit(text.mid(i, j - i), digits);
        i = j;
    }
}
bool digitsShareOneAdvance(const QFontMetricsF& metrics, double cell)
{
    // An exact comparison works because the cell is the largest of these same advances.
    for (char c = '0'; c <= '9'; ++c)
        if (metrics.horizontalAdvance(QChar(c)) != cell) return false;
    return true;
}
} // namespace

double widestDigitAdvance(const QFont& font)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (char c = '0'; c <= '9'; ++c) widest = std::max(widest, metrics.horizontalAdvance(QChar(c)));
    return widest;
}

double monospacedDigitsWidth(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const double cell = widestDigitAdvance(font);
    double width = 0;
    // With a cell of 8 and a colon 3 wide, "12:05" measures 4 * 8 + 3 = 35. Other runs are
    // measured whole, which keeps any kerning inside them.
    forEachRun(text, [&](const QString& run, bool digits) { width += digits ? cell * double(run.size()) : metrics.horizontalAdvance(run); });
    return width;
}

void drawMonospacedDigits(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const double total = monospacedDigitsWidth(font, text);
    double x = rect.left();
    if (alignment & Qt::AlignRight) x = rect.right() - total;
    else if (alignment & Qt::AlignHCenter) x = rect.center().x() - total / 2;
    // drawText at a point takes the baseline. Centred on y 10 with ascent 12 and descent 4, it is
    // 10 + (12 - 4) / 2 = 14, so the text spans 2 to 18.
    double baseline = rect.top() + metrics.ascent();
    if (alignment & Qt::AlignBottom) baseline = rect.bottom() - metrics.descent();
    else if (alignment & Qt::AlignVCenter) baseline = rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    const double cell = widestDigitAdvance(font);
    painter.save();
    painter.setFont(font);
    if (digitsShareOneAdvance(metrics, cell)) {
        // The face's own digits already fill the cell: the text goes down as one run, at the same places.
        painter.drawText(QPointF(x, baseline), text);
        painter.restore();
        return;
    }
    forEachRun(text, [&](const QString& run, bool digits) {
        if (!digits) {
            painter.drawText(QPointF(x, baseline), run);
            x += metrics.horizontalAdvance(run);
            return;
        }
        for (QChar c : run) {
            const double advance = metrics.horizontalAdvance(c);
            // A digit 5 wide in a cell of 8 starts 1.5 in, and x still moves on by 8.
            painter.drawText(QPointF(x + (cell - advance) / 2, baseline), QString(c));
            x += cell;
        }
    });
    painter.restore();
}

double lineWidth(const FontSpec& fontSpec, const QString& text) { return lineWidth(fontSpec, fontSpec.font(), text); }

double lineWidth(const FontSpec& fontSpec, const QFont& font, const QString& text)
{
    return fontSpec.monospacedDigits ? monospacedDigitsWidth(font, text) : QFontMetricsF(font).horizontalAdvance(text);
}

void drawLine(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const FontSpec& fontSpec, const QString& text)
{
    drawLine(painter, rect, alignment, fontSpec, fontSpec.font(), text);
}

void drawLine(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const FontSpec& fontSpec, const QFont& font, const QString& text)
{
    if (fontSpec.monospacedDigits) {
        drawMonospacedDigits(painter, rect, alignment, font, text);
        return;
    }
    painter.save();
    painter.setFont(font);
    // TextSingleLine keeps a line break in the text from starting a second line.
    painter.drawText(rect, int(alignment) | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace ostrel
