#pragma once
// The fully-qualified emoji of emoji-test.txt, sequences included, in file order.
#include <QList>
#include <QString>
#include <vector>

namespace catalogue {

struct EmojiSequence {
    QList<char32_t> scalars;
    QString name;  // the file's short name ("grinning face")
};

class EmojiTestFile {
public:
    bool load(const QString& path, QString* error);
    const std::vector<EmojiSequence>& sequences() const { return m_sequences; }

private:
    std::vector<EmojiSequence> m_sequences;
};

} // namespace catalogue
