/*
 * Exercises KeyValueFile, UserDefaults and CloudKeyValueStore on real JSON files, in which each
 * value is an object naming its kind, such as {"integer": 1}. Tests set values or place a prepared
 * file, then read back through the same object or through a new one that sees only what is on
 * disk. Changes by another process are made with a child process that renames a file into place.
 * The standard store and the global domain are shared by the whole process, so tests that write to
 * them clear them or remove their keys at the end.
 */
#include "Platform/CloudKeyValueStore.h"
#include "Platform/KeyValueFile.h"
#include "Platform/NotificationCenter.h"
#include "Platform/TypedValue.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using platform::KeyValueFile;
using platform::UserDefaults;

namespace {
// Creates missing parent folders first. A failed assertion leaves only this helper, and the
// calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Another process replaces the file atomically, as a QSaveFile writer does.
void replaceFromAnotherProcess(const QString& path, const QByteArray& bytes)
{
    // The staged file lies in the same folder as the target, so mv is a plain rename and a reader
    // finds either the old content or the new, never a part of it.
    const QString staged = path + ".staged";
    writeFile(staged, bytes);
    ASSERT_EQ(QProcess::execute("mv", {staged, path}), 0);
}
} // namespace

TEST(UserDefaults, EveryKindRoundTripsThroughTheFileAndStaysDistinct)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    // The odd 123 milliseconds show whether the file keeps fractions of a second.
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1766800000123, Qt::UTC);
    {
        // The writing object is gone before the file is read again, so the values below can come
        // only from disk.
        KeyValueFile file(path);
        file.setValue("bool", true);
        file.setValue("int", 42);
        // This is 2^53 + 1, the first whole number a double cannot hold. Passing it through a JSON
        // real would give 9007199254740992.
        file.setValue("big", QVariant::fromValue<qint64>(Q_INT64_C(9007199254740993)));
        file.setValue("double", 1.5);
        file.setValue("string", QStringLiteral("Dark ✅"));
        file.setValue("date", date);
        // The length is given because the first byte is zero and would otherwise end the literal
        // at once.
        file.setValue("data", QByteArray("\x00\x01\xff", 3));
        file.setValue("array", QVariantList{QStringLiteral("a"), 1, false});
        file.setValue("dictionary", QVariantMap{{"k", 2.0}});
    }
    KeyValueFile reread(path);
    using platform::asBool, platform::asInteger, platform::asDouble, platform::asString, platform::asDate, platform::asData;
    EXPECT_EQ(asBool(reread.value("bool")), true);
    EXPECT_EQ(asInteger(reread.value("int")), 42);
    EXPECT_EQ(asInteger(reread.value("big")), Q_INT64_C(9007199254740993));
    EXPECT_EQ(asDouble(reread.value("double")), 1.5);
    EXPECT_EQ(asString(reread.value("string")), QStringLiteral("Dark ✅"));
    EXPECT_EQ(asDate(reread.value("date")), date);
    EXPECT_EQ(asData(reread.value("data")), QByteArray("\x00\x01\xff", 3));
    const auto array = platform::asArray(reread.value("array"));
    ASSERT_TRUE(array);
    // Elements inside a container must keep their kinds too: 1 stays an integer and false stays a
    // boolean.
    EXPECT_EQ(platform::kindOf(array->at(1)), platform::ValueKind::integer);
    EXPECT_EQ(platform::kindOf(array->at(2)), platform::ValueKind::boolean);
    EXPECT_EQ(platform::asDouble(platform::asDictionary(reread.value("dictionary"))->value("k")), 2.0);

    // A value of one kind is not another kind.
    EXPECT_FALSE(asBool(reread.value("int")));
    // These readers are strict. QVariant itself would turn true into 1 and 1.5 into a whole
    // number, while here a different kind gives nothing.
    EXPECT_FALSE(asInteger(reread.value("bool")));
    EXPECT_FALSE(asInteger(reread.value("double")));
    EXPECT_FALSE(asDate(reread.value("string")));
    EXPECT_FALSE(asData(reread.value("string")));
    EXPECT_FALSE(asString(reread.value("data")));
}

// The cloud store's reads of the same name mean the same.
TEST(UserDefaults, StrictAndCoercingReadsOfTheStandardStore)
{
    auto& d = UserDefaults::standard();
    // The store is shared by the process, so keys left by another test must not answer for the
    // ones below.
    d.clear();
    QTemporaryDir dir;
    platform::CloudKeyValueStore cloud(dir.filePath("cloud.json"));
    for (const auto& [key, value] : {std::pair<const char*, QVariant>{"b", true}, {"i", 3}, {"s", QStringLiteral("YES")}, {"z", QStringLiteral("000")}}) {
        d.set(key, value);
        cloud.set(key, value);
    }
    // boolValue answers only for a stored boolean, while boolForKey and integerForKey convert. The
    // text "YES" therefore has no strict value, is true when converted to a boolean and is 0 as an
    // integer; an absent key converts to false and 0.
    struct Case { const char* key; std::optional<bool> strictBool; bool coercedBool; qint64 coercedInt; };
    const Case cases[] = {
        {"b", true, true, 1},
        {"i", std::nullopt, true, 3},
        {"s", std::nullopt, true, 0},
        {"z", std::nullopt, false, 0},
        {"absent", std::nullopt, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d.boolValue(c.key), c.strictBool) << c.key;
        EXPECT_EQ(d.boolForKey(c.key), c.coercedBool) << c.key;
        EXPECT_EQ(d.integerForKey(c.key), c.coercedInt) << c.key;
        EXPECT_EQ(cloud.boolValue(c.key), c.strictBool) << "cloud " << c.key;
        EXPECT_EQ(cloud.boolForKey(c.key), c.coercedBool) << "cloud " << c.key;
    }
    // Setting an invalid variant removes the key instead of storing a null.
    d.set("i", QVariant());
    EXPECT_FALSE(d.contains("i"));
    d.clear();
}

TEST(UserDefaults, StandardReadsFallBackToTheGlobalDomain)
{
    auto& d = UserDefaults::standard();
    UserDefaults::globalDomain().set("AppleInterfaceStyle", QStringLiteral("Dark"));
    EXPECT_EQ(d.stringValue("AppleInterfaceStyle"), QStringLiteral("Dark"));
    // The lookup stops at the application's own entry even though it is of the wrong kind: the
    // integer 1 gives no string, and the global "Dark" is not used in its place.
    d.set("AppleInterfaceStyle", 1);
    EXPECT_FALSE(d.stringValue("AppleInterfaceStyle")) << "the application's own value hides the global one";
    d.remove("AppleInterfaceStyle");
    // Both entries have to go, or the global one would stay behind for later tests.
    UserDefaults::globalDomain().remove("AppleInterfaceStyle");
    EXPECT_FALSE(d.contains("AppleInterfaceStyle"));
}

TEST(UserDefaults, AMalformedFileIsKeptAsideAndTheStoreStartsEmpty)
{
    // One capture spans all the rounds, so the check at the end proves that the message was logged
    // at least once, not once per file.
    testsupport::LogCapture capture;
    // Not a JSON object at all (a value that does not decode costs its key alone, below).
    const QList<QByteArray> broken = {
        "{ not json",
        "[1, 2]",
        "\xff\xfe\x00garbage",
        "",
    };
    for (const QByteArray& bytes : broken) {
        QTemporaryDir dir;
        const QString path = dir.filePath("defaults.json");
        writeFile(path, bytes);
        KeyValueFile file(path);
        EXPECT_TRUE(file.values().isEmpty()) << bytes.constData();
        const QStringList aside = QDir(dir.path()).entryList({"defaults.json.corrupt-*"});
        // Opening the store is enough to set the broken file aside, and exactly one copy with the
        // corrupt suffix may appear.
        ASSERT_EQ(aside.size(), 1) << bytes.constData();
        QFile kept(dir.filePath(aside.first()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes) << "the user's file is kept byte for byte";
        // The store stays usable afterwards: a write leaves a file under the original name.
        file.setValue("new", 1);
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_TRUE(capture.contains("kept aside as"));
}

TEST(UserDefaults, AValueThatDoesNotDecodeCostsItsKeyAloneAndIsKeptInTheFile)
{
    // Each row fails to decode for its own reason: February 2024 ends on the 29th, a bare 5 names
    // no kind, "x" does not match its kind, and "colour" is not a known kind.
    const struct {
        const char* label;
        QByteArray value;
    } bad[] = {
        {"a day February lacks", R"({"date": "2024-02-30T00:00:00Z"})"},
        {"an untyped number", "5"},
        {"a text as an integer", R"({"integer": "x"})"},
        {"a kind of a later build", R"({"colour": "#ff0000"})"},
    };
    for (const auto& c : bad) {
        QTemporaryDir dir;
        const QString path = dir.filePath("defaults.json");
        // The bad value is spliced in as raw JSON between no quotes of its own, next to two good
        // keys that must survive it.
        writeFile(path, R"({"analytics.consent": {"bool": true}, "app.user.id": {"string": "6F9619FF-8B86-D011-B42D-00C04FC964FF"}, "bad": )" + c.value + "}");
        testsupport::LogCapture capture;
        // The pointer difference is the row's index, 0 to 3, so every round gets a suite that no
        // earlier round has touched.
        UserDefaults* defaults = UserDefaults::suite(QStringLiteral("per-key-%1").arg(&c - bad));
        ASSERT_TRUE(defaults);
        // A suite of its own file: point it at the fixture.
        QFile::remove(defaults->path());
        QDir().mkpath(QFileInfo(defaults->path()).absolutePath());
        ASSERT_TRUE(QFile::copy(path, defaults->path()));
        // The suite object existed before the fixture was copied in, so it has to be told to read
        // the file again.
        defaults->synchronize();
        EXPECT_EQ(defaults->boolValue("analytics.consent"), true) << c.label;
        EXPECT_EQ(defaults->stringValue("app.user.id"), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF")) << c.label;
        EXPECT_FALSE(defaults->contains("bad")) << c.label;
        // Setting the whole file aside is for content that is not a JSON object. Here that would
        // lose the two good keys.
        EXPECT_TRUE(QDir(QFileInfo(defaults->path()).absolutePath()).entryList({"*.corrupt-*"}).isEmpty()) << c.label;
        const QStringList errors = capture.lines("io.glyphary.platform.KeyValueFile", "error");
        ASSERT_EQ(errors.size(), 1) << c.label;
        EXPECT_TRUE(errors.first().contains("'bad'")) << errors.first().toStdString();

        // The next write keeps the bad value as it was, until the key itself is set.
        defaults->set("other", 1);
        // A new object reads the disk, which shows that the undecodable entry went through the
        // rewrite caused by "other".
        KeyValueFile reread(defaults->path());
        EXPECT_EQ(reread.undecodableKeys(), QStringList{"bad"}) << c.label;
        EXPECT_EQ(reread.value("other"), QVariant::fromValue<qint64>(1)) << c.label;
        // Setting the key itself replaces the kept entry and takes it off the undecodable list.
        defaults->set("bad", QStringLiteral("fixed"));
        EXPECT_EQ(KeyValueFile(defaults->path()).value("bad"), QStringLiteral("fixed")) << c.label;
        EXPECT_TRUE(KeyValueFile(defaults->path()).undecodableKeys().isEmpty()) << c.label;
    }
}

TEST(UserDefaults, AChangeFromAnotherProcessIsPickedUpAndMergedBeforeTheNextWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    KeyValueFile file(path);
    file.setValue("mine", 1);
    QSignalSpy spy(&file, &KeyValueFile::externallyChanged);

    replaceFromAnotherProcess(path, R"({"mine": {"integer": 1}, "theirs": {"string": "hello"}})");
    // News of the replacement arrives asynchronously, so the test polls for it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return file.contains("theirs"); }));
    ASSERT_GE(spy.count(), 1);
    // Only keys whose value differs are reported: "mine" is 1 before and after and is not in the
    // list.
    EXPECT_EQ(spy.first().first().toStringList(), QStringList{"theirs"});

    // A write that follows a change we have not seen yet keeps the other process's value.
    replaceFromAnotherProcess(path, R"({"mine": {"integer": 1}, "theirs": {"string": "hello"}, "late": {"bool": true}})");
    // There is no wait after the replacement, so the write itself has to take in the file's
    // current content. Writing only the values already in memory would drop "late".
    file.setValue("mine", 2);
    KeyValueFile reread(path);
    EXPECT_EQ(platform::asBool(reread.value("late")), true);
    EXPECT_EQ(platform::asInteger(reread.value("mine")), 2);
}

// A suite's file lies below the defaults directory, so an empty name or one with a path separator
// is refused, as is the application's own name.
TEST(UserDefaults, SuitesRefuseUnsafeOrOwnNames)
{
    EXPECT_EQ(UserDefaults::suite(""), nullptr);
    EXPECT_EQ(UserDefaults::suite("../escape"), nullptr);
    EXPECT_EQ(UserDefaults::suite("a/b"), nullptr);
    EXPECT_EQ(UserDefaults::suite("io.glyphary.Glyphary"), nullptr);
    UserDefaults* suite = UserDefaults::suite("io.glyphary.shared");
    ASSERT_NE(suite, nullptr);
    // Asking again for the same name returns the same object, so all its users share one set of
    // values.
    EXPECT_EQ(suite, UserDefaults::suite("io.glyphary.shared"));
    suite->set("x", 1);
    EXPECT_TRUE(suite->path().startsWith(UserDefaults::directory()));
    EXPECT_FALSE(UserDefaults::standard().contains("x"));
}

TEST(CloudKeyValueStore, AnotherProcessesChangePostsTheExternalChangeNotification)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cloud.json");
    platform::CloudKeyValueStore store(path);
    // Gives the store a known one-item list, so that the replacement below changes an existing
    // key.
    store.set("favorite.items", QVariantList{QStringLiteral("U+0041")});
    EXPECT_EQ(store.array("favorite.items")->size(), 1);

    QStringList changedKeys;
    QObject context;
    platform::NotificationCenter::defaultCenter().addObserver(platform::ubiquitousStoreDidChangeExternally, &context,
        [&](const platform::Notification& n) { changedKeys = n.userInfo.value(platform::ubiquitousChangedKeysKey).toStringList(); });
    replaceFromAnotherProcess(path, R"({"favorite.items": {"array": [{"string": "U+0041"}, {"string": "U+0042"}]}})");
    // The empty list stands for "no notification yet"; the observer fills it from the changed keys
    // in the notification.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !changedKeys.isEmpty(); }));
    EXPECT_EQ(changedKeys, QStringList{"favorite.items"});
    // The same store object already shows the new list, before synchronize is called.
    EXPECT_EQ(store.array("favorite.items")->size(), 2);
    EXPECT_TRUE(store.synchronize());
}

TEST(UserDefaults, CoercingIntegerReadsOfNaNAndHugeRealsAreDefined)
{
    QTemporaryDir dir;
    platform::CloudKeyValueStore cloud(dir.filePath("cloud.json"));
    UserDefaults& defaults = UserDefaults::standard();
    struct Case { QVariant stored; qint64 expected; };
    // Out-of-range reals are clamped and NaN becomes 0. 9.3e18 lies just above the largest qint64,
    // about 9.22e18, while -9223372036854775808.0 is exactly the smallest and needs no clamping.
    // Fractions are cut towards zero, so -2.9 gives -2. The text row shows that a number parsed
    // from a string, leading space included, is clamped too.
    const Case cases[] = {
        {std::nan(""), 0},
        {double(INFINITY), std::numeric_limits<qint64>::max()},
        {-double(INFINITY), std::numeric_limits<qint64>::min()},
        {9.3e18, std::numeric_limits<qint64>::max()},
        {-9223372036854775808.0, std::numeric_limits<qint64>::min()},
        {-2.9, -2},
        {QStringLiteral(" 1e300"), std::numeric_limits<qint64>::max()},
    };
    for (const Case& c : cases) {
        defaults.set("n", c.stored);
        EXPECT_EQ(defaults.integerForKey("n"), c.expected) << c.stored.toString().toStdString();
        // The text row is checked for UserDefaults only; the cloud store is compared for stored
        // reals.
        if (c.stored.metaType().id() != QMetaType::Double) continue;
        cloud.set("n", c.stored);
        EXPECT_EQ(cloud.longLong("n"), c.expected) << c.stored.toString().toStdString();
    }
    defaults.remove("n");
}
