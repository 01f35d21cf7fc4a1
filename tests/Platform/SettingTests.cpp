#include "Platform/KeyValueFile.h"
#include "Platform/Setting.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;
using platform::Setting;
using platform::SettingDeclaration;
using platform::UserDefaults;

namespace {
// A suite of its own per test: the file is what a later start reads.
UserDefaults& freshSuite(const char* name)
{
    auto* suite = UserDefaults::suite(QString::fromLatin1(name));
    suite->clear();
    return *suite;
}

// What a new process would read from the file now.
QVariant onDisk(const UserDefaults& store, const QString& key) { return platform::KeyValueFile(store.path()).value(key); }

void quitNow() { ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection)); }

const SettingDeclaration<bool> boolSetting{"test.bool", true, 10s};
const SettingDeclaration<qint64> integerSetting{"test.integer", 7, 10s};
const SettingDeclaration<double> doubleSetting{"test.double", 4.5, 10s};
const SettingDeclaration<QString> textSetting{"test.text", QStringLiteral("m"), 10s};
const SettingDeclaration<QByteArray> dataSetting{"test.data", QByteArray("{}"), 10s};

// An enum kept as its raw integer, out-of-range values read as the default.
enum class Mode { flat = 0, deep = 1 };
const SettingDeclaration<Mode> modeSetting{"test.mode", Mode::flat, 10s,
    [](const QVariant& v) -> std::optional<Mode> {
        const auto raw = platform::asInteger(v);
        if (!raw || *raw < 0 || *raw > 1) return std::nullopt;
        return Mode(*raw);
    },
    [](const Mode& m) { return QVariant(qint64(m)); }};
// An empty text is not stored: the key is removed.
const SettingDeclaration<QString> removableSetting{"test.removable", QString(), 0ms, nullptr,
    [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }};

// One row per stored kind: a value that differs from the default, a stored object of
// another kind (reads as the default), and what the file holds after the write.
struct Row {
    const char* name;
    std::function<void(UserDefaults&)> run;
};

template <typename T>
Row row(const char* name, const SettingDeclaration<T>& declaration, T changed, QVariant unfit, QVariant stored)
{
    return {name, [=, &declaration](UserDefaults& store) {
        const QString key = declaration.keyText();
        store.set(key, unfit);
        {
            Setting<T> setting(declaration, nullptr, platform::SettingOptions().in(store));
            EXPECT_EQ(setting.value(), declaration.defaultValue) << "an unfit stored object reads as the default";
            EXPECT_EQ(setting.delay(), declaration.delay);
            QSignalSpy changes(&setting, &platform::SettingBase::changed);
            setting.set(changed);
            EXPECT_EQ(changes.count(), 1);
            EXPECT_EQ(setting.value(), changed);
            EXPECT_TRUE(setting.isPending());
            EXPECT_EQ(onDisk(store, key), unfit) << "nothing is written before the delay";
            quitNow();
            EXPECT_FALSE(setting.isPending());
            EXPECT_EQ(onDisk(store, key), stored) << "the quit writes the pending change";
        }
        // A later start reads the written value.
        Setting<T> restarted(declaration, nullptr, platform::SettingOptions().in(store));
        EXPECT_EQ(restarted.value(), changed);
        EXPECT_EQ(declaration.read(store), changed);
    }};
}
} // namespace

TEST(Setting, EveryKindReadsWritesAtQuitAndReadsBackAfterARestart)
{
    const Row rows[] = {
        row<bool>("bool", boolSetting, false, QVariant(QStringLiteral("YES")), QVariant(false)),
        row<qint64>("integer", integerSetting, -3, QVariant(2.5), QVariant(qint64(-3))),
        row<double>("double", doubleSetting, 1.25, QVariant(qint64(2)), QVariant(1.25)),
        row<QString>("text", textSetting, QStringLiteral("F12"), QVariant(true), QVariant(QStringLiteral("F12"))),
        row<QByteArray>("data", dataSetting, QByteArray("[1]"), QVariant(QStringLiteral("[1]")), QVariant(QByteArray("[1]"))),
        row<Mode>("enum", modeSetting, Mode::deep, QVariant(qint64(9)), QVariant(qint64(1))),
    };
    auto& store = freshSuite("setting-kinds");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        r.run(store);
    }
}

TEST(Setting, ABurstIsWrittenOnceAfterTheDelayAndAPendingChangeOutlivesItsObject)
{
    auto& store = freshSuite("setting-burst");
    const SettingDeclaration<qint64> quick{"test.quick", 0, 30ms};
    Setting<qint64> setting(quick, nullptr, platform::SettingOptions().in(store));
    QSignalSpy writes(&setting, &platform::SettingBase::written);
    for (qint64 i = 1; i <= 5; ++i) setting.set(i);
    ASSERT_TRUE(writes.wait(2000));
    testsupport::spin(60);
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(onDisk(store, quick.keyText()), QVariant(qint64(5)));

    // An owner that goes within the delay (a closed editor) still writes its last change.
    auto slow = std::make_unique<Setting<qint64>>(integerSetting, nullptr, platform::SettingOptions().in(store));
    slow->set(42);
    slow.reset();
    EXPECT_EQ(onDisk(store, integerSetting.keyText()), QVariant(qint64(42)));

    // Zero delay: written at once.
    Setting<QString> removable(removableSetting, nullptr, platform::SettingOptions().in(store));
    removable.set(QStringLiteral("x"));
    EXPECT_EQ(onDisk(store, removableSetting.keyText()), QVariant(QStringLiteral("x")));
    removable.set(QString());
    EXPECT_FALSE(onDisk(store, removableSetting.keyText()).isValid()) << "an invalid stored form removes the key";
}

TEST(Setting, FollowsAnotherWriterOfTheKeyButKeepsItsOwnPendingChange)
{
    auto& store = freshSuite("setting-follow");
    Setting<bool> window1(boolSetting, nullptr, platform::SettingOptions().in(store));
    Setting<bool> window2(boolSetting, nullptr, platform::SettingOptions().in(store));
    QSignalSpy followed(&window2, &platform::SettingBase::changed);
    window1.set(false);
    EXPECT_TRUE(window2.value()) << "another window sees the change once it is written";
    window1.flush();
    EXPECT_FALSE(window2.value());
    EXPECT_EQ(followed.count(), 1);

    // Another process writes the file: the store re-reads it and the setting follows.
    store.set(boolSetting.keyText(), true);
    EXPECT_TRUE(window1.value());
    // A change of its own not yet written is not overwritten by an older stored value.
    window2.set(false);
    store.set(boolSetting.keyText(), true);
    EXPECT_FALSE(window2.value());
    window2.flush();
    EXPECT_EQ(onDisk(store, boolSetting.keyText()), QVariant(false));
}

TEST(Setting, FlushAllWritesEveryPendingSettingOfTheProcess)
{
    auto& store = freshSuite("setting-flush-all");
    Setting<double> depth(doubleSetting, nullptr, platform::SettingOptions().in(store));
    Setting<QString> text(textSetting, nullptr, platform::SettingOptions().in(store));
    depth.set(6);
    text.set(QStringLiteral("q"));
    platform::SettingWriter::flushAll();
    EXPECT_FALSE(depth.isPending());
    EXPECT_FALSE(text.isPending());
    EXPECT_EQ(onDisk(store, doubleSetting.keyText()), QVariant(6.0));
    EXPECT_EQ(onDisk(store, textSetting.keyText()), QVariant(QStringLiteral("q")));
}
