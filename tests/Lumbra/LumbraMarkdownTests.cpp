// The inline Markdown of the legal texts, as a table: each row a text and the
// rich text it becomes; and where their links go.
#include "Lumbra/InlineMarkdown.h"
#include "Lumbra/LegalTextBrowser.h"
#include "Lumbra/LumbraStyle.h"
#include "Platform/UrlOpener.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
// The name is both the failure message and, with other characters replaced, the test's name. The
// html is compared character by character.
struct Case {
    const char* name;
    const char* markdown;
    const char* html;
};

// The rows cover conversions and, just as much, what must stay as typed. An address ends at the
// parenthesis that balances its opening one, so the one in Qt_(software) belongs to it. In "2 * 3
// = 6 and *open" neither star finds a partner and both stay. HTML in the source is escaped, while
// the line breaks of block syntax become <br>.
const Case kCases[] = {
    {"plain text stays", "Terms of use", "Terms of use"},
    {"link", "see [the site](https://glyphary.io)", "see <a href=\"https://glyphary.io\">the site</a>"},
    {"link with a parenthesis in its address", "[Qt](https://en.wikipedia.org/wiki/Qt_(software)) here",
        "<a href=\"https://en.wikipedia.org/wiki/Qt_(software)\">Qt</a> here"},
    {"emphasis in a link text", "[*read* it](https://a.b/c)", "<a href=\"https://a.b/c\"><i>read</i> it</a>"},
    {"emphasis", "an *important* word", "an <i>important</i> word"},
    {"strong", "a **bold** claim", "a <b>bold</b> claim"},
    {"underscores", "_one_ and __two__", "<i>one</i> and <b>two</b>"},
    {"emphasis nested in strong", "**bold *and italic* text**", "<b>bold <i>and italic</i> text</b>"},
    {"strong nested in emphasis", "*it **is** so*", "<i>it <b>is</b> so</i>"},
    {"strong and emphasis at once", "***both***", "<b><i>both</i></b>"},
    {"code", "run `glyphary --help` now", "run <code>glyphary --help</code> now"},
    {"markup inside code stays text", "`*not* [a](b)`", "<code>*not* [a](b)</code>"},
    {"unclosed backtick stays text", "a ` lone tick and *this*", "a ` lone tick and <i>this</i>"},
    {"unclosed emphasis stays text", "2 * 3 = 6 and *open", "2 * 3 = 6 and *open"},
    {"underscore inside a word stays text", "snake_case_name", "snake_case_name"},
    {"escaped delimiter", "\\*not emphasis\\*", "*not emphasis*"},
    {"HTML is shown as text", "<b>bold</b> & <script>x()</script>", "&lt;b&gt;bold&lt;/b&gt; &amp; &lt;script&gt;x()&lt;/script&gt;"},
    {"quotes in an address are escaped", "[x](https://a.b/\"onclick)", "<a href=\"https://a.b/&quot;onclick\">x</a>"},
    {"block syntax stays text", "# Title\n- item\n> quote", "# Title<br>- item<br>&gt; quote"},
    {"a link without an address stays text", "[text]() and [text] (x)", "[text]() and [text] (x)"},
    {"brackets without a link", "array[0] = 1", "array[0] = 1"},
};

class InlineMarkdownTable : public ::testing::TestWithParam<Case> {};
} // namespace

TEST_P(InlineMarkdownTable, RendersTheInlineSubset)
{
    const Case& c = GetParam();
    // Both sides are turned into std::string, so the contents are compared rather than pointers,
    // and a failure prints readable text.
    EXPECT_EQ(lumbra::InlineMarkdown::toHtml(QString::fromUtf8(c.markdown)).toStdString(), std::string(c.html)) << c.name;
}

// The same replacement as for the flow tests: "HTML is shown as text" becomes
// HTML_is_shown_as_text, and two rows must not end up with the same name.
INSTANTIATE_TEST_SUITE_P(Cases, InlineMarkdownTable, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// A link in a legal text opens in the desktop's browser through the platform's opener.
TEST(LegalTextBrowser, LinksOpenThroughTheUrlOpener)
{
    QStringList opened;
    // The handler is shared by the process and holds a reference to the local list, so it has to
    // be reset before the test returns. Returning true reports the link as opened.
    platform::UrlOpener::setHandler([&](const QString& link) {
        opened << link;
        return true;
    });
    lumbra::LegalTextBrowser text(QStringLiteral("See [the wiki](https://en.wikipedia.org/wiki/Qt_(software))."), lumbra::LegalTextBrowser::Frame::sheet);
    EXPECT_TRUE(text.renderedHtml().contains("<a href=\"https://en.wikipedia.org/wiki/Qt_(software)\">the wiki</a>"));
    // Emitting the signal by hand stands for a click, so the test needs neither a shown window nor
    // the link's position.
    emit text.anchorClicked(QUrl(QStringLiteral("https://en.wikipedia.org/wiki/Qt_(software)")));
    platform::UrlOpener::resetHandler();
    EXPECT_EQ(opened, QStringList{"https://en.wikipedia.org/wiki/Qt_(software)"});
    EXPECT_FALSE(text.openLinks()) << "the view itself never follows a link";
    // A missing text gives an empty view.
    lumbra::LegalTextBrowser absent(std::nullopt, lumbra::LegalTextBrowser::Frame::sheet);
    EXPECT_TRUE(absent.toPlainText().isEmpty());
}

namespace {

// Pixels of the grab in exactly the accent colour.
int accentPixels(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    // The comparison below masks out the alpha byte and adds 1 for each match. Pixels blended at
    // smooth edges differ slightly from the accent and are not counted, so the result is a lower
    // bound for what is drawn.
    const QRgb accent = lumbra::LumbraStyle::accentColor(&widget).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xffffff) == (accent & 0xffffff);
    return count;
}

} // namespace

// Tab moves into the terms box and on to its link; each shows the focus in an accent outline.
TEST(LegalTextBrowser, TabShowsTheFocusOnTheBoxAndOnItsLink)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    auto* text = new lumbra::LegalTextBrowser(QStringLiteral("Read the terms, then see [the wiki](https://example.org/wiki) for more."),
        lumbra::LegalTextBrowser::Frame::box, &window);
    layout->addWidget(before);
    layout->addWidget(text);
    window.resize(420, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The focus starts on the button in front of the text, so the first count is taken with no
    // outline, and one Tab leads into the box.
    before->setFocus();
    const int unfocused = accentPixels(*text);

    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), text);
    const int boxFocused = accentPixels(*text);
    // The counts are compared with a margin, not with exact numbers, because the outline's length
    // depends on the layout and style. An outline around the whole box is long, hence 200; the one
    // around a few words of link needs only 40.
    EXPECT_GT(boxFocused, unfocused + 200) << "an outline around the box";

    QTest::keyClick(text, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), text) << "Tab moves to the link inside the text first";
    // The focus widget is the same before and after this Tab, so the text cursor is what shows
    // that the link was reached.
    ASSERT_TRUE(text->textCursor().charFormat().isAnchor());
    // Measured against the count with the box focused, so the link's outline has to add to what
    // was already there.
    EXPECT_GT(accentPixels(*text), boxFocused + 40) << "an outline around the focused link";
}
