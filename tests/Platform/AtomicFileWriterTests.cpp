// The one atomic writer under the failures a disk can give: a write that stops short, a
// size limit, a full disk when the copy is synced. The earlier file stays whole, no
// temporary copy is left, and the reason reads as words.
#include "Platform/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::AtomicFileWriter;
using Kind = AtomicFileWriter::InjectedFailure::Kind;

namespace {

// The text for a missing file keeps it apart from an empty one, so a lost file is plain to see in
// a failed comparison.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

// Hidden and system files are included so that a temporary copy with a leading dot is not missed.
// QDir sorts by name, which fixes the order of the expected list.
QStringList entries(const QTemporaryDir& dir) { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

// One way for the disk to fail, with the system's error text that the reported reason has to
// contain.
struct FailureCase {
    const char* label;
    AtomicFileWriter::InjectedFailure failure;
    const char* reason;
};

// The numbers limit the 10000 bytes written below: 0 fails at the start, 3000 and 4096 part of the
// way, 9999 at the last byte. In the flush case the error comes at the sync instead, after the
// bytes were accepted.
const FailureCase failureCases[] = {
    {"nothing fits", {Kind::shortWrite, 0}, "No space left on device"},
    {"a short write, then a full disk", {Kind::shortWrite, 3000}, "No space left on device"},
    {"one byte short", {Kind::shortWrite, 9999}, "No space left on device"},
    {"a size limit", {Kind::fileTooLarge, 4096}, "File too large"},
    {"a full disk at the sync", {Kind::noSpaceAtFlush, 0}, "No space left on device"},
};

} // namespace

TEST(AtomicFileWriter, AnInjectedFailureLeavesTheEarlierFileWholeAndSaysWhy)
{
    const QByteArray earlier(5000, 'e');
    const QByteArray later(10000, 'l');
    for (const FailureCase& c : failureCases) {
        // write() and copy() have to keep the same promises.
        for (const bool copying : {false, true}) {
            QTemporaryDir dir;
            const QString path = dir.filePath("file.bin");
            const QString source = dir.filePath("source.bin");
            QString error;
            // Both files are made before the failure is armed, so the earlier contents are known
            // to be in place.
            ASSERT_TRUE(AtomicFileWriter::write(path, earlier, &error)) << error.toStdString();
            ASSERT_TRUE(AtomicFileWriter::write(source, later, &error)) << error.toStdString();
            bool written = false;
            {
                // Armed for this block alone: leaving it lifts the failure, which the retry below
                // relies on.
                const AtomicFileWriter::ScopedFailure failure(c.failure);
                written = copying ? AtomicFileWriter::copy(source, path, &error) : AtomicFileWriter::write(path, later, &error);
            }
            EXPECT_FALSE(written) << c.label << (copying ? " (copy)" : "");
            EXPECT_EQ(bytesOf(path), earlier) << c.label;
            EXPECT_TRUE(error.contains(c.reason)) << c.label << ": " << error.toStdString();
            EXPECT_EQ(entries(dir), (QStringList{"file.bin", "source.bin"})) << c.label << ": no temporary copy is left";
            // Cleared, the same write goes through.
            ASSERT_TRUE(copying ? AtomicFileWriter::copy(source, path, &error) : AtomicFileWriter::write(path, later, &error)) << error.toStdString();
            EXPECT_EQ(bytesOf(path), later) << c.label;
        }
    }
}

TEST(AtomicFileWriter, AFailurePastTheEndOfTheBytesIsNoFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("small.json");
    QString error;
    // 100 bytes fit the limit exactly, while 101 are one too many. The failure stays armed after
    // the successful write, so the second one meets the same limit.
    const AtomicFileWriter::ScopedFailure failure({Kind::shortWrite, 100});
    EXPECT_TRUE(AtomicFileWriter::write(path, QByteArray(100, 'x'), &error)) << error.toStdString();
    EXPECT_EQ(bytesOf(path), QByteArray(100, 'x'));
    EXPECT_FALSE(AtomicFileWriter::write(path, QByteArray(101, 'y'), &error));
    EXPECT_EQ(bytesOf(path), QByteArray(100, 'x'));
}

TEST(AtomicFileWriter, ACopyOfAMissingFileSaysWhichAndChangesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.bin");
    QString error;
    ASSERT_TRUE(AtomicFileWriter::write(path, "kept", &error));
    // A missing source has to be noticed before the target is replaced, or the kept file would be
    // lost.
    EXPECT_FALSE(AtomicFileWriter::copy(dir.filePath("absent.bin"), path, &error));
    EXPECT_TRUE(error.contains("absent.bin")) << error.toStdString();
    EXPECT_TRUE(error.contains("No such file or directory")) << error.toStdString();
    EXPECT_EQ(bytesOf(path), QByteArray("kept"));
}
