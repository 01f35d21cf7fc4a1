// Every string table exists in the five languages of the interface, and each
// language's compiled table answers every key of the English one.
#include "Platform/Bundle.h"
#include "Platform/StringTables.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {
// Each name is looked up twice, as a folder under the source Resources and as a built bundle under
// the binary directory.
const QStringList bundles{"Ostrel_Ostrel.bundle", "Lumbra_Lumbra.bundle", "Virelo_Virelo.bundle", "Widgets_Shared.bundle"};
// English is left out because it is the reference the others are compared with.
const QStringList translations{"de", "fr", "it", "es"};

struct Message {
    QString context;
    QString key;
    QString text;
    bool unfinished = false;
};

// Streams a .ts file and remembers the latest context name for the sources that follow it. A
// message is added when its translation element is reached, so a source without one is not listed.
QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    // ASSERT_TRUE needs a function returning void, so a failed open is recorded here and the
    // function carries on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<Message> out;
    QString context;
    Message message;
    // A syntax error also makes atEnd() true, so a malformed file ends the loop with the messages
    // read up to there.
    for (QXmlStreamReader xml(&file); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") context = xml.readElementText();
        else if (xml.name() == u"source") message = {context, xml.readElementText(), {}, false};
        else if (xml.name() == u"translation") {
            message.unfinished = xml.attributes().value("type") == u"unfinished";
            message.text = xml.readElementText();
            out << message;
        }
    }
    return out;
}

// The printf specifiers of a text, in order: a translation must keep them.
QStringList specifiers(const QString& text)
{
    // The position is part of the match: "%2$@ of %1$ld" gives "%2$@" and "%1$ld", in that order.
    // Forms with a width or precision, such as "%.2f", do not match and are not compared.
    static const QRegularExpression pattern("%(\\d+\\$)?(@|ld|lu|lld|llu|d|i|u|f|s)");
    QStringList out;
    for (auto it = pattern.globalMatch(text); it.hasNext();) out << it.next().captured();
    return out;
}

// Sorted by name, so that two folders can be compared as plain lists. A folder that does not exist
// gives an empty list.
QStringList tableFiles(const QString& folder)
{
    return QDir(folder).entryList({"*.ts"}, QDir::Files, QDir::Name);
}
} // namespace

// Goes through the keys in both directions. Each English key must be answered by the built table,
// and each key in a translation's source file must exist in English.
TEST(StringTables, EveryLanguageHasEveryKeyOfTheEnglishTables)
{
    for (const QString& bundle : bundles) {
        const QString source = QStringLiteral(GLYPHARY_SOURCE_DIR "/Resources/") + bundle;
        const QStringList englishFiles = tableFiles(source + "/en.lproj");
        // With no English files the loops below would have nothing to check and the test would
        // pass.
        ASSERT_FALSE(englishFiles.isEmpty()) << bundle.toStdString();
        const auto built = platform::Bundle::open(QStringLiteral(GLYPHARY_BINARY_DIR "/share/glyphary/") + bundle);
        ASSERT_TRUE(built) << bundle.toStdString();

        for (const QString& language : translations) {
            // Comparing whole lists reports a surplus table as well as a missing one.
            EXPECT_EQ(tableFiles(source + "/" + language + ".lproj"), englishFiles) << bundle.toStdString() << " " << language.toStdString();
            const QString folder = platform::StringTables::languageFolder(*built, language);
            ASSERT_FALSE(folder.isEmpty()) << bundle.toStdString() << " has no built " << language.toStdString() << " folder";
            for (const QString& file : englishFiles) {
                const std::string where = (bundle + "/" + language + ".lproj/" + file).toStdString();
                QSet<QString> englishKeys;
                for (const Message& english : messagesOf(source + "/en.lproj/" + file)) {
                    englishKeys << english.context + "/" + english.key;
                    const auto text = platform::StringTables::lookup(folder, english.context, english.key);
                    // A text of nothing but white space counts as missing. The assertion also
                    // guards the dereference of text below it.
                    ASSERT_TRUE(text && !text->trimmed().isEmpty())
                        << where << " lacks " << english.context.toStdString() << "/" << english.key.toStdString();
                    EXPECT_EQ(specifiers(*text), specifiers(english.text)) << where << " " << english.key.toStdString();
                }
                // This pass reads the source file, since messagesOf takes the unfinished mark from
                // there. The key set was filled by the loop above, so the order of the two loops
                // matters.
                for (const Message& translated : messagesOf(source + "/" + language + ".lproj/" + file)) {
                    EXPECT_FALSE(translated.unfinished) << where << " " << translated.key.toStdString();
                    EXPECT_TRUE(englishKeys.contains(translated.context + "/" + translated.key))
                        << where << " has " << translated.key.toStdString() << ", which English has not";
                }
            }
        }
    }
}
