/*
 * Checks how the grid delegate decides whether a glyph can be drawn, and how it fits code point
 * captions into cells. The caption test feeds hand-made store rows through an items model, paints
 * single cells onto a recording paint device, and compares the recorded text, bounds and font size
 * with the expected label. It covers every size class at its narrowest and widest column, in light
 * and dark.
 */
#include "Glyphary/Browser/EntityGridDelegate.h"
#include "Glyphary/Browser/EntityItemsModel.h"
#include "Ostrel/Panels/GridItemSizeClass.h"
#include "Ostrel/Style/MacGridItemCaption.h"
#include "Ostrel/Style/TextDrawing.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "TextRecorder.h"

#include <QFont>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using glyphary::EntityGridDelegate;

// The font sets only a size, so the answer rests on the fonts installed: the emoji case needs one
// that has U+1F600. Empty text counts as not drawable.
TEST(EntityGridDelegate, OnlyGlyphsSomeFontCanDrawAreDrawn)
{
    QFont font;
    font.setPixelSize(48);
    struct Case {
        QString text;
        bool drawable;
    };
    const std::vector<Case> cases{
        {"A", true},
        {QString::fromUcs4(U"\U0001F600"), true},
        {"", false},
        // Private use planes: no installed font has these, so the cell shows its placeholder box.
        {QString::fromUcs4(U"\U00100000"), false},
        {QString::fromUcs4(U"\U000F0000"), false},
    };
    for (const Case& test : cases) EXPECT_EQ(EntityGridDelegate::canDraw(test.text, font), test.drawable) << test.text.toStdString();
}

namespace {

// Makes one row for each list of code points. The symbol is "A" throughout, because only the
// captions are looked at.
std::unique_ptr<glyphary::EntityItemsModel> captionModel(const QList<QStringList>& codePoints)
{
    // Names the columns; the values of each row below must come in this same order.
    const auto attributes = std::make_shared<const QStringList>(QStringList{"symbol", "joinedUnicodes", "unicodesData", "groupRawValue"});
    QList<platform::StoreRow> rows;
    for (const QStringList& points : codePoints) {
        // Joins the points into a JSON array: U+10FFFF and U+FE0F become ["U+10FFFF","U+FE0F"].
        const QString data = QStringLiteral("[\"") + points.join(QStringLiteral("\",\"")) + QStringLiteral("\"]");
        rows << platform::StoreRow(rows.size() + 1, attributes, {QStringLiteral("A"), points.join(QLatin1Char(' ')), data, QVariant::fromValue<qint64>(0)});
    }
    auto model = std::make_unique<glyphary::EntityItemsModel>();
    model->setResults(platform::FetchedResults(attributes, rows));
    return model;
}

} // namespace

// The caption keeps its whole label inside the cell at every size class, however narrow the column:
// the widest labels a code point can have (plane 16, and a sequence marked with "+") included.
TEST(EntityGridDelegate, CaptionsFitTheCellAtEverySizeClass)
{
    const QList<QStringList> codePoints{{"U+0041"}, {"U+1F600"}, {"U+10FFFF"}, {"U+1F468", "U+200D", "U+1F469"}, {"U+10FFFF", "U+FE0F"}};
    // Matched with the code points by position. A sequence shows its first point and a plus sign,
    // so the three points from U+1F468 give "U+1F468+".
    const QStringList labels{"U+0041", "U+1F600", "U+10FFFF", "U+1F468+", "U+10FFFF+"};
    const auto model = captionModel(codePoints);
    ASSERT_EQ(model->rowCount(), labels.size());
    EntityGridDelegate delegate(*model);
    QWidget light;
    QWidget dark; // bold captions, the widest
    ostrel::EnvironmentOverrides scheme;
    scheme.colorScheme = ostrel::ColorScheme::light;
    ostrel::setEnvironmentOverrides(&light, scheme);
    scheme.colorScheme = ostrel::ColorScheme::dark;
    ostrel::setEnvironmentOverrides(&dark, scheme);

    for (const ostrel::GridItemSizeClass sizeClass : ostrel::allGridItemSizeClasses()) {
        const ostrel::GridItemSize size = ostrel::size(sizeClass);
        delegate.setMetrics({size.minWidth, size.maxWidth, size.height, size.spacing, size.contentSize});
        for (const double cellWidth : {size.minWidth, size.maxWidth}) {
            for (QWidget* schemeWidget : {&light, &dark}) {
                // The slot is the cell plus one spacing, rounded to whole pixels. The rounding can
                // shift the width by up to half a pixel, hence the tolerance on the cell width
                // below.
                const QRect slot(0, 0, qRound(cellWidth + size.spacing), qRound(size.height + size.spacing));
                const QRectF cell = delegate.cellRect(slot);
                ASSERT_NEAR(cell.width(), cellWidth, 0.5);
                for (int row = 0; row < labels.size(); ++row) {
                    SCOPED_TRACE(QStringLiteral("%1 at class %2, cell %3 wide, %4")
                                     .arg(labels[row])
                                     .arg(ostrel::rawValue(sizeClass))
                                     .arg(cellWidth)
                                     .arg(schemeWidget == &dark ? "dark" : "light")
                                     .toStdString());
                    // Keeps each piece of drawn text with its bounds and font, which pixels could
                    // not give. The painter lives in its own block so that painting has ended
                    // before the runs are read.
                    browsertest::TextRecorder recorder(slot.size());
                    {
                        QPainter painter(&recorder);
                        QStyleOptionViewItem option;
                        option.rect = slot;
                        option.widget = schemeWidget;
                        // Row 1 is painted selected, so that look is measured too.
                        option.state = QStyle::State_Enabled | (row == 1 ? QStyle::State_Selected : QStyle::State_None);
                        delegate.paint(&painter, option, model->index(row, 0));
                    }
                    QList<browsertest::TextRecorder::Run> captions;
                    for (const auto& run : recorder.runs())
                        if (run.text.startsWith(QLatin1String("U+"))) captions << run;
                    // Stops here if there is no caption or more than one, since first() needs an
                    // entry.
                    ASSERT_EQ(captions.size(), 1);
                    const browsertest::TextRecorder::Run& caption = captions.first();
                    EXPECT_EQ(caption.text.toStdString(), labels[row].toStdString()) << "the whole label, no ellipsis";
                    // Inside the capsule, which keeps 6 points from each side of the cell.
                    const QRectF capsuleArea = cell.adjusted(6, 0, -6, 0);
                    // Half a unit of slack at the sides: with the cell starting at 5 the capsule
                    // area starts at 11, and text from 10.5 on passes.
                    EXPECT_GE(caption.bounds.left(), capsuleArea.left() - 0.5);
                    EXPECT_LE(caption.bounds.right(), capsuleArea.right() + 0.5);
                    EXPECT_GE(caption.bounds.top(), cell.top());
                    EXPECT_LE(caption.bounds.bottom(), cell.bottom());

                    // Where the label fits at its own size it keeps that size; it is never set below half of it.
                    const auto look = ostrel::MacGridItemCaption::look(labels[row], 6, false, false, ostrel::resolveEnvironment(schemeWidget));
                    // The size the caption would have unshrunk, worked out from the same label and
                    // the same widget's environment, so bold dark captions are compared with their
                    // own font.
                    const double natural = ostrel::kernedFont(look.font, look.kerning).pointSizeF();
                    // The shortest label must fit everywhere, and at the largest class every label
                    // must, so no shrinking is accepted in these cases.
                    if (labels[row] == QLatin1String("U+0041") || sizeClass == ostrel::GridItemSizeClass::extraLarge) {
                        EXPECT_DOUBLE_EQ(caption.font.pointSizeF(), natural);
                    }
                    // Rows from 2 on hold the labels of eight or nine characters. U+1F600, with
                    // seven, may shrink or not here.
                    if (sizeClass == ostrel::GridItemSizeClass::extraSmall && cellWidth == size.minWidth && row >= 2) {
                        EXPECT_LT(caption.font.pointSizeF(), natural) << "too wide at full size: set smaller, not cut";
                    }
                    // The floor for every label: a natural size of 10 may go down to 5 and no
                    // further.
                    EXPECT_GE(caption.font.pointSizeF(), natural * 0.5);
                }
            }
        }
    }
}
