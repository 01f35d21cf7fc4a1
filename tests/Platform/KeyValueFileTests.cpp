/*
 * Exercises the JSON settings file and the cloud key-value store on real files in temporary
 * folders: ordinary saves, failing disks, leftover temporary copies, unreadable files and values
 * that have no stored form. A typical test writes through one object, lets its scope end, then
 * compares the raw bytes or reads them with a fresh object, so that values held only in memory
 * cannot pass for saved ones. Failures are switched on by scoped objects and end with their block.
 * A LogCapture has to exist before the step whose log lines are checked.
 */
#include "Platform/AtomicFileWriter.h"
#include "Platform/CloudKeyValueStore.h"
#include "Platform/KeyValueFile.h"
#include "Platform/TypedValue.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::AtomicFileWriter;
using platform::KeyValueFile;

namespace {
// A file that cannot be opened gives the same empty array as an empty file, so two failed reads
// would compare equal.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE returns from the function it stands in, so this helper must return void; a failed
// open ends the helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Hidden files are listed too, so a leftover copy whose name starts with a dot still shows. The
// list comes sorted by name, which the comparisons rely on.
QStringList entries(const QTemporaryDir& dir) { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

const QString category = QStringLiteral("io.glyphary.platform.KeyValueFile");
} // namespace

TEST(KeyValueFile, AFullDiskKeepsTheOldFileAndLogsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cloud-key-value-store.json");
    QVariantList favourites;
    // Gives U+1f600 to U+1f627. Forty entries make a file well beyond the 64-byte limit set later.
    for (int i = 0; i < 40; ++i) favourites << QStringLiteral("U+%1").arg(0x1F600 + i, 0, 16);
    {
        platform::CloudKeyValueStore store(path);
        store.set("favorite.items", favourites);
    }
    const QByteArray before = bytesOf(path);
    // Rules out an empty result from bytesOf, which would make the later comparison meaningless.
    ASSERT_GT(before.size(), 200);

    testsupport::LogCapture capture;
    {
        // Declared first and so destroyed last: the limit still holds while both stores below are
        // destroyed.
        const testsupport::FileSizeLimit fullDisk(64);
        platform::CloudKeyValueStore store(path);
        // One entry more than the stored list, so a write that got through would change the bytes.
        store.set("favorite.items", favourites + QVariantList{QStringLiteral("U+0041")});
        KeyValueFile settings(dir.filePath("settings.json"));
        // The text alone takes 100 bytes, so the very first save of this file fails and no
        // settings.json may appear.
        settings.setValue("x", QString(100, u'x'));
    }
    EXPECT_EQ(bytesOf(path), before) << "the old file stays whole";
    EXPECT_FALSE(QFile::exists(dir.filePath("settings.json")));
    EXPECT_EQ(entries(dir), QStringList{"cloud-key-value-store.json"}) << "no temporary copy is left";
    const QStringList errors = capture.lines(category, "error");
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.first().contains("Unable to write")) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains("File too large")) << errors.first().toStdString();

    platform::CloudKeyValueStore reread(path);
    EXPECT_EQ(reread.array("favorite.items"), favourites);
}

// The settings file and the cloud key-value store under each failure a disk can give.
TEST(KeyValueFile, EveryWriteFailureKeepsTheSettingsAndTheCloudStoreWhole)
{
    using Kind = AtomicFileWriter::InjectedFailure::Kind;
    // Pairs each injected failure with the system's error text that the log has to carry.
    const struct {
        AtomicFileWriter::InjectedFailure failure;
        const char* reason;
    } failures[] = {{{Kind::shortWrite, 2}, "No space left on device"}, {{Kind::fileTooLarge, 2}, "File too large"},
        {{Kind::noSpaceAtFlush, 0}, "No space left on device"}};
    for (const auto& f : failures) {
        QTemporaryDir dir;
        const QString cloudPath = dir.filePath("cloud-key-value-store.json");
        const QString settingsPath = dir.filePath("glyphary.json");
        {
            platform::CloudKeyValueStore store(cloudPath);
            // Saved before any failure is injected, so that there is good content to lose.
            store.set("favorite.items", QVariantList{QStringLiteral("U+0041")});
            KeyValueFile settings(settingsPath);
            settings.setValue("analytics.consent", true);
        }
        const QByteArray cloudBefore = bytesOf(cloudPath);
        const QByteArray settingsBefore = bytesOf(settingsPath);
        testsupport::LogCapture capture;
        {
            const AtomicFileWriter::ScopedFailure failure(f.failure);
            platform::CloudKeyValueStore store(cloudPath);
            store.set("favorite.items", QVariantList{QStringLiteral("U+0041"), QStringLiteral("U+1F600")});
            KeyValueFile settings(settingsPath);
            // setValue returns true although the save fails, while remove returns false. The
            // result of setValue tells whether the value was accepted (a value without a stored
            // form gives false), that of remove whether the change reached the disk.
            EXPECT_TRUE(settings.setValue("analytics.consent", false));
            EXPECT_FALSE(settings.remove("analytics.consent"));
        }
        EXPECT_EQ(bytesOf(cloudPath), cloudBefore);
        EXPECT_EQ(bytesOf(settingsPath), settingsBefore);
        EXPECT_EQ(entries(dir), (QStringList{"cloud-key-value-store.json", "glyphary.json"}));
        const QStringList errors = capture.lines(category, "error");
        // One line for each failed save: the store's set, then setValue and remove on the
        // settings.
        ASSERT_EQ(errors.size(), 3);
        for (const QString& error : errors) EXPECT_TRUE(error.contains(f.reason)) << error.toStdString();
    }
}

TEST(KeyValueFile, ARemovedDomainReportsAFailedSave)
{
    QTemporaryDir dir;
    KeyValueFile file(dir.filePath("domain.json"));
    ASSERT_TRUE(file.setValue("k", true));
    EXPECT_TRUE(file.remove("k"));
    // Puts the key back, so that the remove under the size limit has something to take away.
    file.setValue("k", true);
    {
        const testsupport::FileSizeLimit fullDisk(0);
        EXPECT_FALSE(file.remove("k"));
        EXPECT_FALSE(file.clear());
    }
    // The failed attempts must not leave the object believing that its empty state is already
    // saved; the fresh object on the next line reads the disk to prove it.
    EXPECT_TRUE(file.clear());
    EXPECT_EQ(KeyValueFile(dir.filePath("domain.json")).values(), QVariantMap());
}

TEST(KeyValueFile, WritesKeepTheFilesPermissionsAndFollowALink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("real.json");
    writeFile(target, "{}");
    // Owner-only access differs from what a new file gets under a common umask such as 022 (0644),
    // so a replacement that did not copy the permissions would be noticed.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(QFile::link(target, dir.filePath("link.json")));
    QString error;
    ASSERT_TRUE(AtomicFileWriter::write(dir.filePath("link.json"), "{\"a\":{\"bool\":true}}", &error)) << error.toStdString();
    // Renaming a new file onto the link's own path would have turned the link into a plain file
    // and left real.json unchanged.
    EXPECT_TRUE(QFileInfo(dir.filePath("link.json")).isSymLink());
    EXPECT_EQ(bytesOf(target), QByteArray("{\"a\":{\"bool\":true}}"));
    // Qt also reports the rights of the current user, who owns the file here, so the User flags
    // appear beside the Owner flags.
    EXPECT_EQ(QFile::permissions(target), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    // real.json is a file, not a folder, so nothing can be created below it.
    EXPECT_FALSE(AtomicFileWriter::write(dir.filePath("real.json/inside"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(KeyValueFile, StaleTemporaryCopiesAreRemovedAtStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("glyphary.json");
    writeFile(path, R"({"k":{"integer":1}})");
    const QString prefix = dir.filePath(AtomicFileWriter::temporaryPrefix(path));
    // The prefix is followed by the writer's process id, a dash and a suffix. This id lies far
    // above the largest one Linux hands out, so no such process runs.
    const QString ofAnEndedProcess = prefix + "2147483646-a1b2c3";
    // This process is not writing the file at this point, so a copy with its id must count as a
    // leftover.
    const QString ofOurOwnPid = prefix + QString::number(getpid()) + "-d4e5f6";
    // The parent is certain to be running, so its fresh copy has to be taken for a write in
    // progress.
    const QString ofARunningWriter = prefix + QString::number(getppid()) + "-g7h8i9";
    // The same running id, but the copy is made an hour old below: a live process alone does not
    // protect a copy, as ids are used again.
    const QString ofAnOldRunningWriter = prefix + QString::number(getppid()) + "-j0k1l2";
    const QString notOurs = dir.filePath("glyphary.json.backup");
    for (const QString& copy : {ofAnEndedProcess, ofOurOwnPid, ofARunningWriter, ofAnOldRunningWriter, notOurs}) writeFile(copy, "{");
    {
        QFile old(ofAnOldRunningWriter);
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        // setFileTime works only on an open file; ReadWrite opens it without emptying it.
        ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    testsupport::LogCapture capture;
    KeyValueFile file(path);
    EXPECT_EQ(platform::asInteger(file.value("k")), 1);
    EXPECT_FALSE(QFile::exists(ofAnEndedProcess));
    EXPECT_FALSE(QFile::exists(ofOurOwnPid));
    EXPECT_FALSE(QFile::exists(ofAnOldRunningWriter));
    EXPECT_TRUE(QFile::exists(ofARunningWriter)) << "a write in progress in another process";
    EXPECT_TRUE(QFile::exists(notOurs));
    EXPECT_TRUE(capture.contains("Removed 3 temporary copies"));
}

TEST(KeyValueFile, StaleCopiesAreFoundWhateverCharactersTheFileNameHolds)
{
    // Wildcard characters in a name are matched as they stand.
    QTemporaryDir dir;
    // Read as a wildcard pattern, this name would match "notes1x.json" but not itself, because [1]
    // stands for the single character 1. A search by pattern would therefore delete the lookalike
    // and miss the stale copy.
    const QString path = dir.filePath("notes[1]*.json");
    const QString prefix = dir.filePath(AtomicFileWriter::temporaryPrefix(path));
    const QString stale = prefix + "2147483646-a1b2c3";
    const QString lookalike = dir.filePath(AtomicFileWriter::temporaryPrefix(dir.filePath("notes1x.json"))) + "2147483646-d4e5f6";
    for (const QString& copy : {stale, lookalike}) writeFile(copy, "{");
    KeyValueFile file(path);
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(lookalike)) << "another file's copy";
}

TEST(KeyValueFile, AnUnreadableFileIsLoggedWithItsReasonAndNeverReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("glyphary.json");
    const QByteArray valid = R"({"favorite.items":{"array":[{"string":"A"}]}})";
    writeFile(path, valid);
    // Reading is denied but writing is still allowed, so the system would not stop a save from
    // replacing the content.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    testsupport::LogCapture capture;
    {
        const testsupport::FilePermissionsHonoured honoured;
        KeyValueFile file(path);
        EXPECT_TRUE(file.values().isEmpty());
        // Nothing could be loaded, so saving now would leave a file holding "other" alone; the
        // write has to be skipped and logged.
        file.setValue("other", 1);
        file.reload();
    }
    const QStringList errors = capture.lines(category, "error");
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.first().contains("Permission denied")) << errors.first().toStdString();
    // A denied read says nothing about the content, so the file must be neither called malformed
    // nor moved away.
    EXPECT_FALSE(capture.contains("malformed"));
    EXPECT_FALSE(capture.contains("kept aside"));
    EXPECT_TRUE(capture.contains("writing would replace it"));
    // Reading must be allowed again first, or bytesOf would return an empty array.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(bytesOf(path), valid);
    EXPECT_EQ(entries(dir), QStringList{"glyphary.json"});
}

TEST(KeyValueFile, EveryAcceptedValueIsWrittenBackAsTheSameValue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("glyphary.json");
    const QByteArray stored = R"({
        "early": {"date": "0001-01-01T00:30+01:00"},
        "late": {"date": "9999-12-31T23:30-01:00"},
        "local": {"date": "2024-05-06T07:08:09.123"},
        "inList": {"array": [{"date": "0001-01-01T00:10+00:20"}]},
        "mark": {"string": "\uFEFFA"},
        "rawMark": {"string": ")" "\xEF\xBB\xBF" R"(B"},
        "lone": {"string": "x\ud800y"},
        "marks": {"array": [{"string": ")" "\xEF\xBB\xBF" R"("}, {"string": "\ufeff\ufeff"}]},
        ")" "\xEF\xBB\xBF" R"(key": {"bool": true}
    })";
    writeFile(path, stored);
    QVariantMap loaded;
    {
        KeyValueFile file(path);
        loaded = file.values();
        // The loop at the end walks over the loaded values only, so one dropped here would go
        // unnoticed there.
        ASSERT_EQ(loaded.size(), 9) << "the loader accepts every value";
        EXPECT_EQ(platform::asString(loaded.value("mark")), QString(QChar(0xFEFF)) + "A");
        EXPECT_EQ(platform::asString(loaded.value("rawMark")), QString(QChar(0xFEFF)) + "B");
        // Half a surrogate pair has no valid UTF-8 form, so it survives only if it is written as
        // an escape.
        EXPECT_EQ(platform::asString(loaded.value("lone")), QString("x") + QChar(0xD800) + "y");
        EXPECT_TRUE(loaded.contains(QString(QChar(0xFEFF)) + "key"));
        // Any change saves the whole map, which rewrites the nine loaded values as well.
        file.setValue("touch", true);
    }
    testsupport::LogCapture capture;
    KeyValueFile reread(path);
    EXPECT_FALSE(capture.contains("kept aside")) << bytesOf(path).toStdString();
    for (auto it = loaded.begin(); it != loaded.end(); ++it)
        EXPECT_EQ(reread.value(it.key()), it.value()) << it.key().toStdString() << "\n" << bytesOf(path).toStdString();
}

TEST(KeyValueFile, AValueWithoutAStoredFormIsRefusedWithALogLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("glyphary.json");
    KeyValueFile file(path);
    file.setValue("kept", 1);
    const QDateTime beyond(QDate(10000, 1, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime before(QDate(-1, 12, 31), QTime(12, 0), QTimeZone::utc());
    testsupport::LogCapture capture;
    // The dates stand alone, then inside a list and a map: one element that cannot be stored
    // refuses the whole value.
    for (const QVariant& value : {QVariant(beyond), QVariant(before), QVariant(QVariantList{1, beyond}), QVariant(QVariantMap{{"d", before}})})
        EXPECT_FALSE(file.setValue("refused", value)) << value.typeName();
    EXPECT_EQ(capture.lines(category, "error").size(), 4);
    EXPECT_EQ(KeyValueFile(path).values(), (QVariantMap{{"kept", QVariant::fromValue<qint64>(1)}}));
    // JSON null marks the refusal; the list is not shortened to its good element.
    EXPECT_EQ(platform::encodeTyped(QVariantList{QVariant(true), QVariant(beyond)}), QJsonValue(QJsonValue::Null));

    capture.clear();
    // Encoding a whole map is more lenient than setValue: the bad key is left out and logged, the
    // good one is kept.
    const QByteArray encoded = KeyValueFile::encode({{"good", true}, {"bad", beyond}});
    EXPECT_EQ(KeyValueFile::decode(encoded), (QVariantMap{{"good", true}}));
    EXPECT_TRUE(capture.contains("Left out 'bad'"));
}
