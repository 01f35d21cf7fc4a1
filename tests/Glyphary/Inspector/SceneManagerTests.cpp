/*
 * Checks the 3D item editor from its scene up to its sheet. The scene manager turns an entity and
 * a typeface into text geometry, applies edits at once, queues their writes to the defaults, and
 * exports the scene to a file; the editor puts controls, font pickers and export messages on top.
 * The tests share the one standard defaults store, so each clears it before building what it
 * checks. Font sources made of lambdas replace the installed fonts where the result depends on
 * families, faces or glyph coverage. Flushing a queue or announcing the quit forces the delayed
 * writes, so no test waits for them.
 */
#include "InspectorTestSupport.h"

#include "Glyphary/Inspector/EntityItem3DSceneManager.h"
#include "Glyphary/Inspector/Mac3DItemEditor.h"
#include "Glyphary/Inspector/MacFontPickerCoordinator.h"
#include "Lumbra/MacSheetTitleBarView.h"
#include "Ostrel/Style/HexColor.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Platform/AtomicFileWriter.h"
#include "Platform/KeyValueFile.h"
#include "Platform/UserDefaults.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include "TestSupport.h"

using namespace glyphary;
using namespace inspectortest;

namespace {

// The family name comes first, then the same four fields, in the same order, as the member rows
// that the font sources below return.
UniversalFontFamilyMember notoSans() { return {"Noto Sans", "NotoSans-Regular", "Regular", 80, 0}; }

} // namespace

TEST(EntityItem3DSceneManager, RestoresDepthAndColourWithSaneDefaults)
{
    auto& defaults = platform::UserDefaults::standard();
    struct Case {
        const char* label;
        QVariant stored;
        double depth;
    };
    // Stored depths outside the range are dropped, not clamped: 9.0 gives the default 4.5, not the
    // maximum 8. NaN, infinity and text that is no number end at the same default.
    for (const Case& c : {Case{"missing", QVariant(), 4.5}, Case{"stored", 8.0, 8.0}, Case{"NaN", std::nan(""), 4.5},
                          Case{"infinite", INFINITY, 4.5}, Case{"too deep", 9.0, 4.5}, Case{"too thin", 0.5, 4.5}, Case{"text", "deep", 4.5}}) {
        SCOPED_TRACE(c.label);
        // Without this, the depth stored by the case before would still be there.
        defaults.clear();
        // The "missing" case has an invalid variant and leaves the key absent instead of storing
        // an empty value.
        if (c.stored.isValid()) defaults.set(EntityItem3DSceneManager::depthKey(), c.stored);
        EntityItem3DSceneManager scene(letterA(), notoSans());
        EXPECT_DOUBLE_EQ(scene.extrusionDepth(), c.depth);
        // The restored depth must reach the geometry as well, or the first picture would not match
        // the setting.
        EXPECT_DOUBLE_EQ(scene.geometry().extrusionDepth(), c.depth);
    }
    defaults.set(EntityItem3DSceneManager::colorKey(), QByteArray("not a colour"));
    // The settings are read on construction, so each check builds a new manager. Bytes that do not
    // decode as a colour fall back to white.
    EXPECT_EQ(EntityItem3DSceneManager(letterA(), notoSans()).color(), QColor(Qt::white));
    defaults.set(EntityItem3DSceneManager::colorKey(), *ostrel::colorData(QColor(10, 20, 30)));
    EXPECT_EQ(EntityItem3DSceneManager(letterA(), notoSans()).color(), QColor(10, 20, 30));
    defaults.clear();
}

TEST(EntityItem3DSceneManager, EditsUpdateTheSceneAndAreWrittenOnceLater)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.clear();
    EntityItem3DSceneManager scene(letterA(), notoSans());
    EXPECT_EQ(scene.node().position(), QVector3D(0, -1.25f, -24));
    EXPECT_DOUBLE_EQ(scene.geometry().flatness(), 0.01);
    EXPECT_DOUBLE_EQ(scene.geometry().chamferRadius(), 0.075);
    EXPECT_DOUBLE_EQ(scene.geometry().font().pointSizeF(), 16);
    // Eight quick edits, as from a dragged slider. Steps of 0.5 are exact in binary, so the loop
    // really ends on 8.0.
    for (double d = 4.5; d <= 8; d += 0.5) scene.setExtrusionDepth(d);
    // The text is centred on z = 0, so a depth of 8 reaches from -4 to 4.
    EXPECT_FLOAT_EQ(scene.geometry().boundsMax().z(), 4);
    EXPECT_FALSE(defaults.contains(EntityItem3DSceneManager::depthKey()));
    // Runs the waiting write now instead of after its delay. Only the last of the eight depths is
    // stored.
    scene.extrusionDepthUpdateQueuer().flush();
    EXPECT_EQ(defaults.doubleValue(EntityItem3DSceneManager::depthKey()), 8.0);
    scene.setColor(QColor(200, 0, 0));
    EXPECT_EQ(scene.material().diffuse, QColor(200, 0, 0)); // at once
    scene.colorUpdateQueuer().flush();
    EXPECT_EQ(ostrel::colorFromData(*defaults.dataValue(EntityItem3DSceneManager::colorKey())), QColor(200, 0, 0));
    // A new typeface re-centres and resets the placement.
    const QVector3D pivot = scene.node().pivot();
    // The pivot was copied beforehand because the new typeface changes the text's bounds and with
    // them its centre.
    scene.setFont({"Noto Serif", "NotoSerif-Bold", "Bold", 200, 2});
    EXPECT_NE(scene.node().pivot(), pivot);
    EXPECT_EQ(scene.node().scale(), QVector3D(1, 1, 1));
    defaults.clear();
}

TEST(EntityItem3DSceneManager, ExportWritesTheChosenPathAndRevealsOnlyOnSuccess)
{
    platform::UserDefaults::standard().clear();
    QTemporaryDir dir;
    EntityItem3DSceneManager scene(entity({{"name", "LATIN CAPITAL LETTER G"}, {"symbol", "G"}, {"groupRawValue", n(0)}}), notoSans());
    QStringList revealed;
    // Replaces the step that shows the file to the user with one that records the path, so the
    // test can count reveals.
    scene.setRevealer([&](const QString& path) { revealed << path; });
    // The proposed name carries no extension.
    EXPECT_EQ(scene.proposedFileName(), QStringLiteral("LATIN CAPITAL LETTER G"));

    const QString path = dir.filePath(QStringLiteral("Glyph.usdz"));
    QString error;
    ASSERT_TRUE(scene.exportScene(path, &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path).isFile()); // a file, not a folder named after it
    EXPECT_EQ(revealed, QStringList{path});
    // Exporting leaves the on-screen placement as it was on construction.
    EXPECT_EQ(scene.node().position(), QVector3D(0, -1.25f, -24));
    EXPECT_EQ(scene.node().scale(), QVector3D(1, 1, 1));

    // Attached after the successful export, so it counts only the failing one below.
    QSignalSpy finished(&scene, &EntityItem3DSceneManager::exportFinished);
    // The folder "missing" does not exist, and the export fails rather than creating it.
    EXPECT_FALSE(scene.exportScene(dir.filePath(QStringLiteral("missing/Glyph.usdz")), &error));
    EXPECT_FALSE(error.isEmpty());
    // Still the one path from the successful export.
    EXPECT_EQ(revealed.size(), 1);
    ASSERT_EQ(finished.size(), 1);
    // The signal's first argument is the success flag.
    EXPECT_FALSE(finished.first().at(0).toBool());

    // No scene for an emoji: nothing is written or shown.
    EntityItem3DSceneManager emoji(grinningFace(), notoSans());
    // Records into the same list as the first manager, so one count covers both.
    emoji.setRevealer([&](const QString& p) { revealed << p; });
    EXPECT_FALSE(emoji.hasScene());
    EXPECT_EQ(emoji.sceneView(), nullptr);
    EXPECT_FALSE(emoji.exportScene(dir.filePath(QStringLiteral("emoji.usdz")), &error));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("emoji.usdz"))));
    EXPECT_EQ(revealed.size(), 1);
    // An entity without a name still gets a usable file name.
    EXPECT_EQ(EntityItem3DSceneManager(entity({{"symbol", "x"}}), notoSans()).proposedFileName(), QStringLiteral("unknown"));
}

// A finished export says where the file went and offers to show it; a failed one shows no such word.
TEST(Mac3DItemEditor, AnExportSaysWhereTheFileWentWithAWayToShowIt)
{
    platform::UserDefaults::standard().clear();
    QTemporaryDir dir;
    MacFontPickerCoordinator::FontSource source;
    source.families = [] { return QStringList{"Noto Sans"}; };
    // Each row holds the PostScript name, the face name and two numbers. The numbers are typed as
    // qint64, so the variants do not hold plain ints.
    source.members = [](const QString&) -> QList<QVariantList> { return {{"NotoSans-Regular", "Regular", qint64(80), qint64(0)}}; };
    source.containsAll = [](const QString&, const QString&) { return true; };
    Mac3DItemEditor editor(letterA(), std::make_unique<MacFontPickerCoordinator>(source));
    QStringList revealed;
    editor.sceneManager().setRevealer([&](const QString& path) { revealed << path; });
    // The editor has to be shown here: isVisible() is true only while every parent is visible too.
    editor.show();
    auto* message = editor.findChild<QLabel*>(QStringLiteral("exportMessage"));
    auto* show = editor.findChild<QPushButton*>(QStringLiteral("showExport"));
    // Both pointers are used from here on, so a missing widget ends the test instead of crashing
    // it.
    ASSERT_TRUE(message && show);
    EXPECT_FALSE(message->isVisible());
    EXPECT_FALSE(show->isVisible());

    const QString path = dir.filePath(QStringLiteral("A.usdz"));
    QString error;
    // The export is started on the scene manager, not through the button; the editor still has to
    // report its outcome.
    ASSERT_TRUE(editor.sceneManager().exportScene(path, &error)) << error.toStdString();
    ASSERT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), QStringLiteral("Saved to \u201C%1\u201D.").arg(path));
    ASSERT_TRUE(show->isVisible());
    // The export itself has already revealed the path once. Clearing the list leaves only what the
    // click adds.
    revealed.clear();
    QTest::mouseClick(show, Qt::LeftButton, {}, show->rect().center());
    EXPECT_EQ(revealed, QStringList{path});

    // A full disk: the earlier export stays, and no word says it was saved.
    const QByteArray earlier = [&] { QFile f(path); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();
    {
        // The injected failure lasts for this block only, so the file can be read back normally
        // afterwards.
        const platform::AtomicFileWriter::ScopedFailure fullDisk({platform::AtomicFileWriter::InjectedFailure::Kind::noSpaceAtFlush, 0});
        EXPECT_FALSE(editor.sceneManager().exportScene(path, &error));
    }
    EXPECT_TRUE(error.contains(QLatin1String("No space left on device"))) << error.toStdString();
    // The message of the first export was still on screen and has to go once a later export fails.
    EXPECT_FALSE(message->isVisible());
    auto* alert = editor.findChild<QMessageBox*>(QStringLiteral("exportFailedAlert"));
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->text().contains(QLatin1String("No space left on device"))) << alert->text().toStdString();
    // Closes the alert before the editor goes out of scope.
    alert->accept();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Compared byte for byte: a failed export must not truncate or replace the file already at
    // that path.
    EXPECT_EQ(kept.readAll(), earlier);
    platform::UserDefaults::standard().clear();
}

TEST(Mac3DItemEditor, ControlsFollowTheEntityAndTheTypeface)
{
    platform::UserDefaults::standard().clear();
    // Makes a fresh source for each of the three editors below. Alpha has two faces and Single has
    // one, which decides whether the typeface box is enabled.
    const auto source = [] {
        MacFontPickerCoordinator::FontSource s;
        s.families = [] { return QStringList{"Alpha", "Single"}; };
        s.members = [](const QString& f) -> QList<QVariantList> {
            if (f == QLatin1String("Single")) return {{"Single-Regular", "Regular", qint64(80), qint64(0)}};
            return {{"Alpha-Regular", "Regular", qint64(80), qint64(0)}, {"Alpha-Bold", "Bold", qint64(200), qint64(2)}};
        };
        // Only Alpha-Regular covers the glyph, so choosing any other face must bring up the badge.
        s.containsAll = [](const QString& ps, const QString&) { return ps == QLatin1String("Alpha-Regular"); };
        return s;
    };
    Mac3DItemEditor editor(letterA(), std::make_unique<MacFontPickerCoordinator>(source()));
    EXPECT_EQ(editor.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(editor.missingGlyphErrorBadgeIsHidden());
    auto* typeface = editor.findChild<QComboBox*>(QStringLiteral("typeface"));
    ASSERT_NE(typeface, nullptr);
    EXPECT_TRUE(typeface->isEnabled());
    // Index 1 is Alpha-Bold, following the row order of the source.
    editor.fontPickerCoordinator().setSelectedFontFamilyMember(editor.fontPickerCoordinator().fontFamilyMembers().at(1));
    EXPECT_FALSE(editor.missingGlyphErrorBadgeIsHidden()); // Bold lacks the glyph
    EXPECT_EQ(editor.sceneManager().font().postScriptName, QStringLiteral("Alpha-Bold"));
    editor.fontPickerCoordinator().setSelectedFontFamily("Single");
    // With a single face there is nothing to choose.
    EXPECT_FALSE(typeface->isEnabled());
    auto* depth = editor.findChild<QSlider*>(QStringLiteral("depth"));
    // The slider counts in halves, as it holds integers only: 2 to 16 stand for depths 1.0 to 8.0,
    // and 15 for 7.5.
    EXPECT_EQ(depth->minimum(), 2);
    EXPECT_EQ(depth->maximum(), 16);
    depth->setValue(15);
    EXPECT_DOUBLE_EQ(editor.sceneManager().extrusionDepth(), 7.5);
    // The tooltip shows the depth with six decimals, not the slider's raw 15.
    EXPECT_TRUE(depth->toolTip().contains(QLatin1String("7.500000")));
    EXPECT_TRUE(editor.findChild<QPushButton*>(QStringLiteral("export"))->isEnabled());

    // An SF Symbol: no font pickers and no badge. An emoji: Export is off.
    Mac3DItemEditor symbol(arkit(), std::make_unique<MacFontPickerCoordinator>(source()));
    // The pickers are not created at all for a symbol; a hidden one would still be found here.
    EXPECT_EQ(symbol.findChild<QComboBox*>(QStringLiteral("fontFamily")), nullptr);
    EXPECT_EQ(symbol.findChild<QWidget*>(QStringLiteral("missingGlyphBadge")), nullptr);
    Mac3DItemEditor emoji(grinningFace(), std::make_unique<MacFontPickerCoordinator>(source()));
    EXPECT_FALSE(emoji.findChild<QPushButton*>(QStringLiteral("export"))->isEnabled());
    platform::UserDefaults::standard().clear();
}

namespace {
// The lightness of a colour as drawn over the background.
double lightnessOver(const QColor& color, const QColor& background)
{
    // Weights the two lightnesses by the text's alpha. Black at alpha 0.5 over white gives 0 x 0.5
    // + 1 x 0.5 = 0.5, although the colour alone would count as black.
    const double a = color.alphaF();
    return (color.lightnessF() * a + background.lightnessF() * (1 - a));
}
} // namespace

// The sheet's title is the framework's sheet title bar with the entity's name; the
// grey labels are enabled (a screen reader reads them as they are) and grey by
// their colour, which follows an appearance switch.
TEST(Mac3DItemEditor, TheTitleBarIsTheSheetsAndTheLabelsAreGreyByColour)
{
    platform::UserDefaults::standard().clear();
    // The palette belongs to the whole application, so it is kept here and put back at the end.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(ostrel::paletteFor(ostrel::ColorScheme::light));
    Mac3DItemEditor editor(letterA());
    // Laid out without showing it: the scene's OpenGL surface stays unmade.
    editor.layout()->activate();
    auto* bar = editor.findChild<lumbra::MacSheetTitleBarView*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->titleLabel(), nullptr);
    EXPECT_EQ(bar->titleLabel()->text(), letterA().name().value_or(QString()));
    // With no subtitle the label is absent, not just empty.
    EXPECT_EQ(bar->subtitleLabel(), nullptr);
    EXPECT_EQ(bar->height(), lumbra::MacSheetTitleBarView::barHeight);
    EXPECT_EQ(bar->mapTo(&editor, QPoint()).y(), 0) << "the bar heads the sheet";

    const QStringList names{"font_familyLabel", "typefaceLabel", "colorLabel", "depthLabel"};
    // An ASSERT inside the lambda leaves only the lambda; the rest of the test still runs.
    auto check = [&](bool dark) {
        for (const QString& name : names) {
            auto* label = editor.findChild<QLabel*>(name);
            ASSERT_NE(label, nullptr) << name.toStdString();
            EXPECT_TRUE(label->isEnabled()) << name.toStdString() << " is not announced as unavailable";
            // The active group is asked for by name because the editor is never shown and so is
            // never the active window.
            const QColor text = label->palette().color(QPalette::Active, QPalette::WindowText);
            const QColor window = label->palette().color(QPalette::Active, QPalette::Window);
            const QColor primary = editor.palette().color(QPalette::Active, QPalette::WindowText);
            // The grey may come from a translucent text colour, so it is judged as it looks over
            // the window.
            const double drawn = lightnessOver(text, window);
            // Grey: between the window and the primary text, on the scheme's side.
            EXPECT_GT(std::abs(drawn - window.lightnessF()), 0.25) << name.toStdString();
            EXPECT_GT(std::abs(drawn - primary.lightnessF()), 0.1) << name.toStdString() << " is grey, not primary";
            // The text must be lighter than the window in the dark scheme and darker in the light
            // one. A grey fixed at construction would risk failing the second call.
            EXPECT_EQ(drawn > window.lightnessF(), dark) << name.toStdString();
        }
    };
    check(false);
    QApplication::setPalette(ostrel::paletteFor(ostrel::ColorScheme::dark));
    // Lets events posted by the palette switch reach the editor before its labels are read again.
    QApplication::processEvents();
    check(true);
    QApplication::setPalette(before);
}

// A user moves the depth slider, picks a colour and a family, and quits within the
// second before the writes: the quit writes them, and the next start shows them.
TEST(Mac3DItemEditor, DepthColourAndFontChosenJustBeforeQuittingAreThereAtTheNextStart)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.clear();
    const auto source = [] {
        MacFontPickerCoordinator::FontSource s;
        s.families = [] { return QStringList{"Alpha", "Beta"}; };
        // The member name is built from the family, so choosing Beta must lead to Beta-Regular.
        s.members = [](const QString& f) -> QList<QVariantList> { return {{f + "-Regular", "Regular", qint64(80), qint64(0)}}; };
        s.containsAll = [](const QString&, const QString&) { return true; };
        return s;
    };
    {
        // Not shown: its GL view has no surface on the offscreen platform. The events go to the controls all the same.
        Mac3DItemEditor editor(letterA(), std::make_unique<MacFontPickerCoordinator>(source()));

        auto* depth = editor.findChild<QSlider*>(QStringLiteral("depth"));
        ASSERT_NE(depth, nullptr);
        depth->setFocus();
        // End moves the slider to its maximum of 16, which is depth 8.0.
        QTest::keyClick(depth, Qt::Key_End);
        EXPECT_DOUBLE_EQ(editor.sceneManager().extrusionDepth(), EntityItem3DSceneManager::maximumDepth);

        auto* well = editor.findChild<QWidget*>(QStringLiteral("colorWell"));
        ASSERT_NE(well, nullptr);
        QTest::mouseClick(well, Qt::LeftButton, {}, well->rect().center());
        QColorDialog* dialog = nullptr;
        // The dialog may open some time after the click. The condition stores the pointer while it
        // polls, so the dialog can be used once the wait succeeds.
        ASSERT_TRUE(testsupport::waitUntil([&] { return (dialog = editor.findChild<QColorDialog*>()) && dialog->isVisible(); }));
        QLineEdit* html = nullptr;
        // The dialog's hex field is recognised by its content, the one line edit whose text starts
        // with '#'.
        for (auto* edit : dialog->findChildren<QLineEdit*>())
            if (edit->text().startsWith(u'#')) html = edit;
        ASSERT_NE(html, nullptr);
        html->setFocus();
        // Selecting the old text makes the typed colour replace it instead of being added to it.
        html->selectAll();
        QTest::keyClicks(html, QStringLiteral("#cc3311"));
        QTest::keyClick(html, Qt::Key_Return);
        EXPECT_EQ(editor.sceneManager().color(), QColor(0xcc, 0x33, 0x11));

        auto* family = editor.findChild<QComboBox*>(QStringLiteral("fontFamily"));
        ASSERT_NE(family, nullptr);
        family->setFocus();
        // Steps from Alpha, the first family, to Beta.
        QTest::keyClick(family, Qt::Key_Down);
        EXPECT_EQ(editor.fontPickerCoordinator().selectedFontFamily(), QStringLiteral("Beta"));

        // Proves the writes are still waiting; otherwise the checks after the quit would pass
        // without the quit having done anything.
        EXPECT_TRUE(editor.sceneManager().extrusionDepthUpdateQueuer().isPending());
        EXPECT_TRUE(editor.fontPickerCoordinator().hasPendingSelection());
        EXPECT_FALSE(defaults.contains(EntityItem3DSceneManager::depthKey())) << "nothing is written before the delay";

        // The user quits at once, the editor still open.
        ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        // Opens the file itself, so values held only in memory would not count. The editor is
        // still alive at this point, so its destructor cannot be what wrote them.
        const platform::KeyValueFile file(defaults.path());
        EXPECT_EQ(EntityItem3DSceneManager::depthSetting.decoded(file.value(EntityItem3DSceneManager::depthKey())), EntityItem3DSceneManager::maximumDepth);
        EXPECT_EQ(EntityItem3DSceneManager::colorSetting.decoded(file.value(EntityItem3DSceneManager::colorKey())), QColor(0xcc, 0x33, 0x11));
        EXPECT_EQ(file.value(MacFontPickerCoordinator::familyKey()), QVariant(QStringLiteral("Beta")));
        EXPECT_TRUE(file.value(MacFontPickerCoordinator::memberKey()).isValid());
    }
    // The next start.
    Mac3DItemEditor again(letterA(), std::make_unique<MacFontPickerCoordinator>(source()));
    EXPECT_DOUBLE_EQ(again.sceneManager().extrusionDepth(), EntityItem3DSceneManager::maximumDepth);
    // 8.0 in half steps is 16: the restored depth has to reach the slider as well as the scene.
    EXPECT_EQ(again.findChild<QSlider*>(QStringLiteral("depth"))->value(), 16);
    EXPECT_EQ(again.sceneManager().color(), QColor(0xcc, 0x33, 0x11));
    EXPECT_EQ(again.fontPickerCoordinator().selectedFontFamily(), QStringLiteral("Beta"));
    EXPECT_EQ(again.fontPickerCoordinator().selectedFontFamilyMember().postScriptName, QStringLiteral("Beta-Regular"));
    defaults.clear();
}
