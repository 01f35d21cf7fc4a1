/*
 * Turns a footnote key into a wrapped rich-text label. The constructor looks up the text and fills
 * in its arguments once, and m_text keeps that Markdown. applyEnvironment then renders it to HTML
 * with the current accent colour, at construction and as the watcher's callback. The link colour
 * is part of the HTML, so a new accent needs a new rendering and not just a new palette.
 */
#include "Ostrel/Panels/MacSettingsFootnoteText.h"
#include "Ostrel/Style/AppColors.h"

#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/TextDrawing.h"
#include "Platform/StringTables.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace ostrel {

MacSettingsFootnoteText::MacSettingsFootnoteText(const QString& footnote, const platform::Bundle* bundle, const QStringList& arguments,
    QWidget* parent)
    : QLabel(parent), m_text(resolvedText(footnote, bundle, arguments)), m_watcher(new EnvironmentWatcher(this, [this] { applyEnvironment(); }))
{
    setTextFormat(Qt::RichText);
    // Goes through HTML to plain text, so assistive tools get the words without asterisks,
    // brackets or link targets. No colour is passed because it would be dropped anyway.
    setAccessibleName(QTextDocumentFragment::fromHtml(inlineMarkdownToHtml(m_text)).toPlainText());
    setWordWrap(true);
    setAlignment(Qt::AlignLeading | Qt::AlignTop);
    setOpenExternalLinks(true);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setFont(kernedFont(footnoteFont(), kerning));
    applyEnvironment();
}

void MacSettingsFootnoteText::applyEnvironment()
{
    const ViewEnvironment env = m_watcher->environment();
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Color::system(SystemColor::secondary).resolve(env));
    p.setColor(QPalette::Text, p.color(QPalette::WindowText));
    const QColor link = colors::controlAccentColor().resolve(env);
    p.setColor(QPalette::Link, link);
    // Palette and text are written only when they differ, so a call that changes nothing leaves
    // the label alone.
    if (p != palette()) setPalette(p);
    const QString html = inlineMarkdownToHtml(m_text, link);
    if (html != text()) setText(html);
}

QString MacSettingsFootnoteText::resolvedText(const QString& footnote, const platform::Bundle* bundle, const QStringList& arguments)
{
    const platform::Bundle& source = bundle ? *bundle : platform::Bundle::main();
    QString text = platform::StringTables::lookup(platform::StringTables::currentLanguageFolder(source), QStringLiteral("Localizable"), footnote)
                       .value_or(footnote);
    // Each arg call fills the lowest-numbered marker left: "%1 of %2" with "3" and "10" becomes "3
    // of %2", then "3 of 10".
    for (const QString& argument : arguments) text = text.arg(argument);
    return text;
}

QString MacSettingsFootnoteText::inlineMarkdownToHtml(const QString& markdown, const QColor& linkColor)
{
    // Links first (their text may carry emphasis), on escaped text so nothing else becomes markup.
    QString html = markdown.toHtmlEscaped();
    static const QRegularExpression link(QStringLiteral(R"(\[([^\]]+)\]\(([^)\s]+)\))"));
    static const QRegularExpression bold(QStringLiteral(R"(\*\*(.+?)\*\*)"));
    // The markers must touch the text inside and not adjoin word characters outside: "*a*" becomes
    // italic, while "snake_case_name" and "2 * 3 * 4" stay as they are.
    static const QRegularExpression italic(QStringLiteral(R"((?<![\w*])[*_](?![\s*_])(.+?)(?<![\s*_])[*_](?![\w*]))"));
    static const QRegularExpression code(QStringLiteral(R"(`([^`]+)`)"));
    html.replace(code, QStringLiteral("<code>\\1</code>"));
    // An invalid colour, the default argument, adds no style attribute. With red, "[Help](page)"
    // becomes an anchor to "page" styled "color:#ff0000" around "Help".
    const QString style = linkColor.isValid() ? QStringLiteral(" style=\"color:%1\"").arg(linkColor.name()) : QString();
    html.replace(link, QStringLiteral("<a href=\"\\2\"%1>\\1</a>").arg(style));
    html.replace(bold, QStringLiteral("<b>\\1</b>"));
    html.replace(italic, QStringLiteral("<i>\\1</i>"));
    // Done last: the dot in the bold and italic patterns does not match a newline, so emphasis
    // cannot run across lines.
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

} // namespace ostrel
