#pragma once
// The inline part of Markdown that the legal texts use, turned into the rich
// text a QTextBrowser shows: links "[text](url)" (the address may hold balanced
// parentheses), emphasis and strong emphasis with "*" or "_" (nested), code
// spans in backticks, and backslash escapes. Everything else, block syntax
// ("# ", "- ", "> ") and HTML among it, stays text as written; line breaks are kept.
#include <QString>

namespace lumbra {

class InlineMarkdown {
public:
    // Rich text: every character of the input that is not markup appears escaped.
    static QString toHtml(const QString& markdown);
};

} // namespace lumbra
