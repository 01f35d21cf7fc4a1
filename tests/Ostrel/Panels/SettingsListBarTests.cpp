/*
 * Checks the bars laid over a settings list and the footnotes under it, by geometry, by rendered
 * alpha and by generated text. The bars are resized like the list they cover, yet they draw and
 * take the pointer in a strip 34 high at one edge, so the tests compare barRect() with the
 * widget's mask and sample pixels inside and outside it. The footnote tests go from key lookup
 * through Markdown conversion to the label's palette and placement.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Panels/MacListHeaderFooterButtonStyle.h"
#include "Ostrel/Panels/MacSettingsFootnoteText.h"
#include "Ostrel/Panels/MacSettingsListBarTitle.h"
#include "Ostrel/Panels/MacSettingsListBottomBarWrapper.h"
#include "Ostrel/Panels/MacSettingsListBottomFootnote.h"
#include "Ostrel/Panels/MacSettingsListTopBarWrapper.h"
#include "Ostrel/Panels/MacSettingsSectionFootnote.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;

namespace {
// Builds the row handed to the bottom bar, which becomes a child there. Zero margins and spacing
// keep the size hint equal to the buttons' own widths. The optional stretch is what makes the bar
// span the full width instead of shrinking to its buttons.
QWidget* buttons(bool withSpacer)
{
    auto* contents = new QWidget;
    auto* row = new QHBoxLayout(contents);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new QPushButton(QStringLiteral("Select All")));
    row->addWidget(new QPushButton(QStringLiteral("Select None")));
    if (withSpacer) row->addStretch(1);
    return contents;
}
} // namespace

TEST(MacSettingsListTopBarWrapper, BarAcrossTheTopWithTheTitleElevenPointsIn)
{
    auto* trailing = new QPushButton(QStringLiteral("Reset"));
    MacSettingsListTopBarWrapper bar(QStringLiteral("Text Forms"), trailing);
    bar.resize(400, 300);
    bar.show();
    EXPECT_EQ(bar.barRect(), QRect(0, 0, 400, 34));
    // A widget mask limits mouse input as well as painting, so clicks below the strip go through
    // to whatever lies underneath although the widget is 300 high.
    EXPECT_EQ(bar.mask(), QRegion(bar.barRect())) << "the rows below take the pointer";
    const QRect title = bar.titleLabel()->geometry();
    EXPECT_EQ(title.left(), 11);
    // The mapped point is the button's right edge, so the trailing inset mirrors the title's: 400
    // - 11 = 389.
    EXPECT_EQ(trailing->mapTo(&bar, QPoint(trailing->width(), 0)).x(), 400 - 11);
    EXPECT_EQ(text(MacSettingsListTopBarWrapper::look(light()).titleColor), "asset(readingTextTertiary)");
    EXPECT_EQ(MacSettingsListTopBarWrapper::look(light()).titleFont, FontSpec::textStyle(TextStyle::caption2));

    // Here the bar is a child of the list and gets its environment from it. Rendering the list
    // shows what the overlay adds and what it leaves transparent.
    QWidget list;
    list.resize(400, 300);
    auto* overlay = new MacSettingsListTopBarWrapper(QStringLiteral("Text Forms"), nullptr, &list);
    overlay->resize(400, 300);
    setEnvironment(&list, ColorScheme::light);
    const QImage image = render(&list);
    EXPECT_GT(alphaAt(image, 200, 10), 0);
    EXPECT_EQ(alphaAt(image, 200, 100), 0) << "transparent below the bar";
    EXPECT_EQ(alphaAt(image, 0, 0), 0) << "the panel's rounded corner clips the bar";
}

TEST(MacSettingsListTopBarWrapper, ALongTitleStaysOnOneLineAndIsCut)
{
    const QString title = QStringLiteral("A title far longer than the narrow panel it is drawn in can show");
    MacSettingsListTopBarWrapper bar(title, nullptr);
    bar.resize(160, 200);
    bar.show();
    auto* label = qobject_cast<MacSettingsListBarTitle*>(bar.titleLabel());
    ASSERT_TRUE(label);
    EXPECT_LE(label->geometry().right(), 160 - 11);
    // U+2026 is the ellipsis that marks the cut. The accessible name keeps the full title, so a
    // screen reader loses nothing.
    EXPECT_TRUE(label->shownText().endsWith(QChar(0x2026)));
    EXPECT_EQ(label->accessibleName(), title);
}

TEST(MacSettingsListBottomBarWrapper, CentredStripAsWideAsItsButtonsOrTheFullWidth)
{
    MacSettingsListBottomBarWrapper strip(buttons(false));
    strip.resize(400, 300);
    strip.show();
    const int buttonsWidth = strip.contents()->sizeHint().width();
    // The extra 8 is a padding of 4 on either side of the buttons; the wide bar below shows the
    // same 4 in front of its first button.
    EXPECT_EQ(strip.barRect().width(), buttonsWidth + 8);
    EXPECT_EQ(strip.barRect().height(), 34);
    // QRect::bottom() is inclusive, so a bar that touches the lower edge of a 300 high widget ends
    // at 299 and starts at 266.
    EXPECT_EQ(strip.barRect().bottom(), 299);
    EXPECT_NEAR(strip.barRect().center().x(), 200, 1);
    EXPECT_EQ(strip.mask(), QRegion(strip.barRect()));

    MacSettingsListBottomBarWrapper wide(buttons(true));
    wide.resize(400, 300);
    wide.show();
    EXPECT_EQ(wide.barRect(), QRect(0, 266, 400, 34));
    auto* first = wide.contents()->findChildren<QPushButton*>().first();
    EXPECT_EQ(first->mapTo(&wide, QPoint()).x(), 4);

    // Every button takes the header-footer style with radius 2, though the caller set none.
    for (auto* button : wide.contents()->findChildren<QPushButton*>()) {
        auto* style = MacListHeaderFooterButtonStyle::of(button);
        ASSERT_TRUE(style);
        // The button has exactly the size its style computes for the text, so neither the layout
        // nor the bar may stretch it.
        EXPECT_EQ(button->size(), style->sizeFor(button->text()).toSize());
        // With radius 2 the corner arc is centred at (2, 2). The point (0.2, 0.2) is about 2.5
        // away from it and falls outside, while (1.5, 1.5) is about 0.7 away and lies inside.
        const auto path = style->look(true, false, light()).background.path(QRectF(0, 0, 40, 20));
        EXPECT_FALSE(path.contains(QPointF(0.2, 0.2))) << "rounded corners";
        EXPECT_TRUE(path.contains(QPointF(1.5, 1.5)));
    }

    // Drawn inside the list it overlays.
    QWidget list;
    list.resize(400, 300);
    auto* overlay = new MacSettingsListBottomBarWrapper(buttons(false), &list);
    overlay->resize(400, 300);
    setEnvironment(&list, ColorScheme::dark);
    const QImage image = render(&list);
    // Row 290 lies within the strip's rows 266 to 299, so this sample tests the empty space beside
    // the strip; the next one tests the space above it.
    EXPECT_EQ(alphaAt(image, 5, 290), 0) << "outside the strip nothing is drawn";
    EXPECT_EQ(alphaAt(image, 200, 100), 0);
    EXPECT_GT(alphaAt(image, 200, 290), 0);
    // One pixel in from the left edge is still padding, so the alpha there comes from the strip's
    // own background and not from a button.
    EXPECT_GT(alphaAt(image, overlay->barRect().left() + 1, 290), 0);
}

TEST(MacSettingsFootnote, ResolvesItsKeyOrShowsItAndRendersInlineLinks)
{
    // A key with no translation comes back unchanged, which also lets plain sentences be passed
    // where a key is expected. Arguments fill %1, %2 in list order.
    EXPECT_EQ(MacSettingsFootnoteText::resolvedText(QStringLiteral("no.such.footnote.key"), nullptr), "no.such.footnote.key");
    EXPECT_EQ(MacSettingsFootnoteText::resolvedText(QStringLiteral("Counts %1 of %2."), nullptr, {"3", "9"}), "Counts 3 of 9.");
    // Markdown turns into tags, while a tag already in the text is escaped and shown literally.
    EXPECT_EQ(MacSettingsFootnoteText::inlineMarkdownToHtml(QStringLiteral("See [the guide](https://example.org/a?b=1) **now** <b>")),
        "See <a href=\"https://example.org/a?b=1\">the guide</a> <b>now</b> &lt;b&gt;");
    EXPECT_EQ(MacSettingsFootnoteText::inlineMarkdownToHtml(QStringLiteral("an *emphasis* and `code`")), "an <i>emphasis</i> and <code>code</code>");
    // Asterisks with spaces around them are not emphasis, so a product such as this one survives
    // unchanged.
    EXPECT_EQ(MacSettingsFootnoteText::inlineMarkdownToHtml(QStringLiteral("2 * 3 * 4")), "2 * 3 * 4");

    MacSettingsSectionFootnote section(QStringLiteral("Shown in [the inspector](glyphary://x)."), nullptr);
    setEnvironment(&section, ColorScheme::light);
    EXPECT_EQ(section.text()->palette().color(QPalette::Link), Color::system(SystemColor::controlAccent).resolve(light()));
    EXPECT_EQ(section.text()->palette().color(QPalette::WindowText), Color::system(SystemColor::secondary).resolve(light()));
    EXPECT_TRUE(section.text()->wordWrap());
    EXPECT_EQ(section.text()->accessibleName(), "Shown in the inspector.");
    // The link colour is also written into the HTML itself, and it has to match the palette's Link
    // colour in the same environment.
    EXPECT_TRUE(section.text()->text().contains(QStringLiteral("style=\"color:%1\"").arg(section.text()->palette().color(QPalette::Link).name())));
}

TEST(MacSettingsFootnote, BottomFootnoteKeepsItsTextAtTheTopSectionFootnoteIsAsTallAsItsText)
{
    const QString sentence = QStringLiteral("The groups you hide here are hidden in every window, and searches skip them.");
    MacSettingsListBottomFootnote bottom(sentence, nullptr);
    bottom.resize(300, 200);
    bottom.show();
    EXPECT_EQ(bottom.text()->geometry().topLeft(), QPoint(8, 9));
    // QRect::right() is inclusive, hence the extra 1. With 8 on the left and 32 on the right, a
    // width of 300 leaves 260 for the text.
    EXPECT_EQ(bottom.text()->geometry().right(), 300 - 32 - 1);

    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* section = new MacSettingsSectionFootnote(sentence, nullptr);
    layout->addWidget(section);
    // The stretch takes the spare height of the form, so the footnote keeps its natural height
    // instead of filling all 400.
    layout->addStretch(1);
    form.resize(300, 400);
    form.show();
    EXPECT_EQ(section->text()->geometry().left(), 8);
    EXPECT_EQ(section->text()->geometry().top(), 0);
    // The text is wrapped at 300 - 40 = 260, the same 8 and 32 insets as above, and the section
    // adds no height of its own.
    EXPECT_EQ(section->height(), section->text()->heightForWidth(300 - 40));
    EXPECT_LT(section->height(), 100);
}
