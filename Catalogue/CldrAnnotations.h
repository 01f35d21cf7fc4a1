#pragma once
// The CLDR annotations of one language: a short name ("tts") and keywords per
// character or emoji sequence, from the annotations and the derived annotations.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace catalogue {

struct CldrAnnotation {
    QString name;
    QStringList keywords;
};

class CldrAnnotations {
public:
    // Reads one annotation file; later files add to and override earlier ones.
    bool load(const QString& path, QString* error);
    // Looks the text up as it is, then without its emoji presentation selectors (U+FE0F).
    std::optional<CldrAnnotation> annotation(const QString& text) const;
    qsizetype size() const { return m_annotations.size(); }

private:
    QHash<QString, CldrAnnotation> m_annotations;
};

} // namespace catalogue
