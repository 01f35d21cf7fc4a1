#include "Platform/AtomicFileWriter.h"
#include "Platform/WidgetHost/WidgetHost.h"
#include "WidgetFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace widgettests;

namespace {
// Runs a widget program with a data folder whose app-group container holds the fixture catalogue (or nothing).
struct WidgetProgram {
    QTemporaryDir home;
    QString container() const { return home.path() + "/data/io.glyphary.shared"; }

    explicit WidgetProgram(bool withStore)
    {
        QDir().mkpath(container());
        if (withStore) {
            Container fixture;
            fixture.writeStore(catalogueRows());
            QFile::copy(fixture.storePath(), container() + "/Storage.sqlite");
        }
    }

    int run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
    {
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.path() + "/data");
        environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
        environment.insert("XDG_DATA_DIRS", GLYPHARY_SOURCE_DIR "/tests/Catalogue/fixtures"); // the fixture's icon theme
        environment.remove("QT_QPA_PLATFORM"); // a rendering picks the offscreen platform by itself
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
        if (!process.waitForFinished(30000)) return -1;
        if (output) *output = process.readAll();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

// How many distinct colours the image's opaque middle holds.
int coloursInTheMiddle(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 30; y < image.height() - 30; ++y)
        for (int x = 30; x < image.width() - 30; ++x) colours << image.pixel(x, y);
    return int(colours.size());
}
// Pure white pixels of the middle: a white glyph, never the gradient.
int whitePixels(const QImage& image)
{
    int count = 0;
    for (int y = 45; y < image.height() - 45; ++y)
        for (int x = 45; x < image.width() - 45; ++x) count += image.pixel(x, y) == qRgb(255, 255, 255);
    return count;
}
} // namespace

TEST(DayWidgetRendering, EachProgramDrawsItsWidgetIntoAPNGOfTheSmallSize)
{
    WidgetProgram program(true);
    for (const QString widget : {"runewick", "sigilwick", "smilewick"}) {
        for (const QString look : {"light", "dark"}) {
            const QString path = program.home.path() + "/" + widget + "-" + look + ".png";
            QByteArray output;
            ASSERT_EQ(program.run(widget, {"--render", path, "--appearance", look}, &output), 0) << output.constData();
            const QImage image(path);
            ASSERT_FALSE(image.isNull()) << widget.toStdString();
            EXPECT_EQ(image.size(), QSize(170, 170));
            // Rounded corners are left out; the middle is opaque and far from one flat colour.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(image.pixel(85, 85)), 255);
            EXPECT_GT(coloursInTheMiddle(image), 100) << widget.toStdString();
            // Sigilwick's one entity is the fixture theme's star, drawn white over the middle.
            if (widget == "sigilwick") {
                EXPECT_GT(whitePixels(image), 1000) << look.toStdString();
            }
        }
    }
    // The programs read the store and leave the container as it was.
    EXPECT_EQ(QDir(program.container()).entryList(QDir::Files), QStringList{"Storage.sqlite"});
}

TEST(DayWidgetRendering, WithoutTheStoreTheFailureTextIsDrawnAndNoStoreIsMade)
{
    WidgetProgram program(false);
    const QString path = program.home.path() + "/sigilwick.png";
    QByteArray output;
    ASSERT_EQ(program.run("sigilwick", {"--render", path}, &output), 0) << output.constData();
    EXPECT_EQ(QImage(path).size(), QSize(170, 170));
    EXPECT_TRUE(QDir(program.container()).entryList(QDir::Files).isEmpty());
}

TEST(DayWidgetRendering, AWrongArgumentPrintsTheUsage)
{
    WidgetProgram program(true);
    QByteArray output;
    EXPECT_EQ(program.run("smilewick", {"--appearance", "purple"}, &output), 2);
    EXPECT_TRUE(output.contains("usage: smilewick")) << output.constData();
}

// A rendering written over an earlier one on a full disk: the earlier PNG stays whole.
TEST(DayWidgetRendering, AFailedWriteKeepsTheEarlierPngAndReportsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("widget.png");
    QLabel view("A");
    ASSERT_TRUE(platform::renderEntryViewToPNG(view, QSize(40, 40), path));
    QFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray earlier = first.readAll();
    first.close();
    using Kind = platform::AtomicFileWriter::InjectedFailure::Kind;
    for (const auto kind : {Kind::shortWrite, Kind::fileTooLarge, Kind::noSpaceAtFlush}) {
        const platform::AtomicFileWriter::ScopedFailure failure({kind, 16});
        view.setText("B");
        EXPECT_FALSE(platform::renderEntryViewToPNG(view, QSize(80, 80), path));
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), earlier);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"widget.png"});
}
