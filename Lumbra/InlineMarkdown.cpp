/*
 * Turns inline Markdown (code spans, links and emphasis) into HTML, left to right with look-ahead.
 * At an opening mark parse() asks a scanner for the matching end; the contents of links and
 * emphasis go through parse() again on the narrower range, while code spans are only escaped. A
 * mark without a partner is written out as text, so malformed input is kept rather than rejected.
 * Ranges are half-open indices into the one source string.
 */
#include "Lumbra/InlineMarkdown.h"

namespace lumbra {
namespace {

// A backslash before any other character stays in the text: \* gives *, but \a stays \a.
bool isPunctuationEscapable(QChar c) { return QStringLiteral("\\`*_{}[]()#+-.!<>|~\"'").contains(c); }

class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    // The order of the branches matters: the backslash comes first so that an escaped mark cannot
    // open anything, and code comes before links and emphasis so that marks inside it stay
    // literal. With insideLink set, "[" is plain text, which keeps one anchor from nesting in
    // another.
    QString parse(qsizetype from, qsizetype to, bool insideLink) const
    {
        QString out;
        qsizetype i = from;
        while (i < to) {
            const QChar c = m_text.at(i);
            if (c == u'\\' && i + 1 < to && isPunctuationEscapable(m_text.at(i + 1))) {
                out += escaped(m_text.at(i + 1));
                i += 2;
                continue;
            }
            if (c == u'`') {
                if (const qsizetype end = codeSpanEnd(i, to); end > 0) {
                    const qsizetype run = runLength(i, to);
                    out += QStringLiteral("<code>") + escapedText(m_text.mid(i + run, end - i - run)) + QStringLiteral("</code>");
                    i = end + run;
                } else {
                    // The whole run is written at once. Were only one backtick consumed, the
                    // second one of "``a`" would pair with the last and make a code span.
                    const qsizetype run = runLength(i, to);
                    out += escapedText(m_text.mid(i, run));
                    i += run;
                }
                continue;
            }
            if (c == u'[' && !insideLink) {
                qsizetype textEnd = 0, urlStart = 0, urlEnd = 0;
                if (link(i, to, textEnd, urlStart, urlEnd)) {
                    const QString url = m_text.mid(urlStart, urlEnd - urlStart).trimmed();
                    out += QStringLiteral("<a href=\"") + escapedText(url) + QStringLiteral("\">") + parse(i + 1, textEnd, true)
                        + QStringLiteral("</a>");
                    i = urlEnd + 1;
                    continue;
                }
            }
            if (c == u'*' || c == u'_') {
                const qsizetype run = runLength(i, to);
                if (opens(i, run, to)) {
                    // Three delimiters are the most that carry meaning: "****a***" gives a literal
                    // * followed by bold italic a.
                    const qsizetype length = std::min<qsizetype>(run, 3);
                    if (const qsizetype close = closer(i + run, to, c, length); close > 0) {
                        // Extra delimiters of a longer run stay text.
                        out += escapedText(m_text.mid(i, run - length));
                        const QString inner = parse(i + run, close, insideLink);
                        if (length == 1) out += QStringLiteral("<i>") + inner + QStringLiteral("</i>");
                        else if (length == 2) out += QStringLiteral("<b>") + inner + QStringLiteral("</b>");
                        else out += QStringLiteral("<b><i>") + inner + QStringLiteral("</i></b>");
                        i = close + length;
                        continue;
                    }
                }
                out += escapedText(m_text.mid(i, run));
                i += run;
                continue;
            }
            out += escaped(c);
            ++i;
        }
        return out;
    }

private:
    static QString escaped(QChar c)
    {
        switch (c.unicode()) {
        case u'<': return QStringLiteral("&lt;");
        case u'>': return QStringLiteral("&gt;");
        case u'&': return QStringLiteral("&amp;");
        // Link addresses go through here too, and a bare quote would end their href attribute
        // early.
        case u'"': return QStringLiteral("&quot;");
        case u'\n': return QStringLiteral("<br>");
        default: return QString(c);
        }
    }

    static QString escapedText(const QString& text)
    {
        QString out;
        for (QChar c : text) out += escaped(c);
        return out;
    }

    qsizetype runLength(qsizetype i, qsizetype to) const
    {
        qsizetype n = 0;
        while (i + n < to && m_text.at(i + n) == m_text.at(i)) ++n;
        return n;
    }

    // The start of the backtick run that closes the code span opened at i, or 0.
    qsizetype codeSpanEnd(qsizetype i, qsizetype to) const
    {
        // Only a run of equal length closes: in "``a`b``" the single backtick at 3 is passed over
        // and 5 is returned. 0 can stand for "none" because a closing run lies after the opening
        // one.
        const qsizetype run = runLength(i, to);
        for (qsizetype j = i + run; j < to;) {
            if (m_text.at(j) != u'`') {
                ++j;
                continue;
            }
            const qsizetype other = runLength(j, to);
            if (other == run) return j;
            j += other;
        }
        return 0;
    }

    // Positions outside the text count as space and not as word characters. Both tests look at the
    // whole text, not the current range, so a nested parse still sees the character before its
    // start.
    bool isSpace(qsizetype i) const { return i < 0 || i >= m_text.size() || m_text.at(i).isSpace(); }
    bool isWordChar(qsizetype i) const { return i >= 0 && i < m_text.size() && m_text.at(i).isLetterOrNumber(); }

    // A run opens emphasis when text follows it at once ("_" not inside a word).
    bool opens(qsizetype i, qsizetype run, qsizetype to) const
    {
        if (i + run >= to || isSpace(i + run)) return false;
        // In "snake_case" the underscore follows a letter and stays text; "*" has no such limit.
        return m_text.at(i) != u'_' || !isWordChar(i - 1);
    }

    bool closes(qsizetype j, qsizetype run) const
    {
        // The mirror of opens(): text must come right before the run, and in "_a_b" the second
        // underscore cannot close because b follows it.
        if (isSpace(j - 1)) return false;
        return m_text.at(j) != u'_' || !isWordChar(j + run);
    }

    // The closing run of exactly the given length; runs of other lengths, code
    // spans and links are stepped over (their own parse handles them).
    qsizetype closer(qsizetype from, qsizetype to, QChar c, qsizetype length) const
    {
        for (qsizetype j = from; j < to;) {
            const QChar d = m_text.at(j);
            if (d == u'\\') {
                j += 2;
                continue;
            }
            if (d == u'`') {
                if (const qsizetype end = codeSpanEnd(j, to); end > 0) {
                    j = end + runLength(end, to);
                    continue;
                }
                j += runLength(j, to);
                continue;
            }
            if (d == u'[') {
                qsizetype textEnd = 0, urlStart = 0, urlEnd = 0;
                if (link(j, to, textEnd, urlStart, urlEnd)) {
                    j = urlEnd + 1;
                    continue;
                }
            }
            if (d == c) {
                // Runs are compared whole, so in "**a *b* c**" the single stars at 4 and 6 are
                // passed over and the pair at 9 closes; the inner parse then makes b italic.
                const qsizetype run = runLength(j, to);
                if (run == length && j > from && closes(j, run)) return j;
                j += run;
                continue;
            }
            ++j;
        }
        return 0;
    }

    // "[text](url)" at i: the text's end (its "]"), and the address between the parentheses.
    bool link(qsizetype i, qsizetype to, qsizetype& textEnd, qsizetype& urlStart, qsizetype& urlEnd) const
    {
        // Counts nested brackets: in "[a[b]c](u)" the "]" at 4 only brings the depth back to 0,
        // and the one at 6 ends the text.
        int depth = 0;
        qsizetype j = i + 1;
        for (; j < to; ++j) {
            const QChar d = m_text.at(j);
            if (d == u'\\') {
                ++j;
                continue;
            }
            if (d == u'`') {
                // Stops on the span's last backtick, since the loop's own ++j steps past it.
                if (const qsizetype end = codeSpanEnd(j, to); end > 0) j = end + runLength(end, to) - 1;
                continue;
            }
            if (d == u'[') ++depth;
            else if (d == u']' && depth-- == 0) break;
        }
        if (j >= to || j + 1 >= to || m_text.at(j + 1) != u'(') return false;
        textEnd = j;
        urlStart = j + 2;
        int parens = 0;
        for (qsizetype k = urlStart; k < to; ++k) {
            const QChar d = m_text.at(k);
            if (d.isSpace()) return false;
            if (d == u'\\') {
                ++k;
                continue;
            }
            // Balanced parentheses belong to the address: "[x](a(b)c)" yields a(b)c. Whitespace or
            // an empty address means this is no link.
            if (d == u'(') ++parens;
            else if (d == u')') {
                if (parens == 0) {
                    if (k == urlStart) return false;
                    urlEnd = k;
                    return true;
                }
                --parens;
            }
        }
        return false;
    }

    // Held by reference, so the string must outlive the parser; in toHtml the parser is a local
    // and the caller's string lasts through the call.
    const QString& m_text;
};

} // namespace

QString InlineMarkdown::toHtml(const QString& markdown)
{
    Parser parser(markdown);
    return parser.parse(0, markdown.size(), false);
}

} // namespace lumbra
