#pragma once
// One comment of a catalogue entity: a language code ("en") and its text, as the
// catalogue stores them in a JSON array of {"lang": ..., "text": ...} objects.
#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace glyphary {

struct RawMetaDataComment {
    QString lang;
    QString text;

    // The whole array, or nothing (after an error line) when any element lacks a text "lang" or "text".
    static std::optional<QList<RawMetaDataComment>> comments(const QByteArray& data);

    // The language of lang when it is exactly one of the catalogue's five codes ("en", "de", "fr", "it", "es").
    std::optional<QLocale::Language> language() const;
    // True when both this comment's language and the given one have no language code, or both have the same code.
    bool matches(QLocale::Language language) const;

    QByteArray encoded() const; // {"lang":...,"text":...}
    bool operator==(const RawMetaDataComment& other) const = default;
};

} // namespace glyphary
