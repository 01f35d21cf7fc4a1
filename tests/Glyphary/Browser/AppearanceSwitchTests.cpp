// Every window of the application through appearance switches, both ways: the
// desktop's colour scheme (the portal's values through the appearance source)
// and the settings' Appearance control. After a round trip each named child
// must show the colours it showed before, and in dark every label's text must
// be drawn lighter than what is behind it.
#include "BrowserTestSupport.h"

#include "Glyphary/Browser/MacMainView.h"
#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Browser/Settings/MacSettingsView.h"
#include "Glyphary/Core/GlypharyApp.h"
#include "Glyphary/Inspector/EntityItem3DSceneManager.h"
#include "Glyphary/Inspector/Mac3DItemEditor.h"
#include "Platform/Scene3D/SceneView.h"
#include "Lumbra/AssistantSheet.h"
#include "Lumbra/MacAssistantMainView.h"
#include "Lumbra/MacAssistantStep.h"
#include <QPushButton>
#include "Ostrel/Windows/WindowHelper.h"
#include "Platform/DesktopAppearance.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QListView>
#include <QMap>
#include <QTest>
#include <gtest/gtest.h>

using glyphary::EntityGroup;
using glyphary::GlypharyApp;
using glyphary::MacMainView;

namespace {

// The colours a widget draws its text and surfaces with.
constexpr QPalette::ColorRole kRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Window, QPalette::Base,
    QPalette::Button};

QString pathOf(const QWidget* widget)
{
    QStringList parts;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() || w->isWindow()) parts.prepend(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
    return parts.join(u'/');
}

using Snapshot = QMap<QString, QStringList>;

// Every named widget of the windows (duplicates numbered in tree order), with its colours.
Snapshot snapshot(const QList<QWidget*>& windows)
{
    Snapshot shot;
    for (QWidget* window : windows) {
        QList<QWidget*> widgets{window};
        widgets += window->findChildren<QWidget*>();
        for (const QWidget* w : widgets) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            QString key = pathOf(w);
            for (int n = 2; shot.contains(key); ++n) key = pathOf(w) + QStringLiteral("#%1").arg(n);
            QStringList colours;
            for (auto role : kRoles) colours << w->palette().color(QPalette::Active, role).name(QColor::HexArgb);
            // A text's shadow takes the appearance's colour too.
            if (auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(w->graphicsEffect())) colours << shadow->color().name(QColor::HexArgb);
            shot.insert(key, colours);
        }
    }
    return shot;
}

// The differences between two snapshots, one line each ("" when there are none).
std::string differences(const Snapshot& expected, const Snapshot& actual);
QStringList differenceLines(const Snapshot& expected, const Snapshot& actual)
{
    QStringList lines;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const auto found = actual.constFind(it.key());
        if (found == actual.constEnd()) lines << it.key() + QStringLiteral(": gone");
        else if (*found != it.value()) lines << it.key() + QStringLiteral(": ") + it.value().join(u' ') + QStringLiteral(" became ") + found->join(u' ');
    }
    return lines;
}

std::string differences(const Snapshot& expected, const Snapshot& actual) { return differenceLines(expected, actual).join(u'\n').toStdString(); }

double lightness(const QColor& over, const QColor& under)
{
    const double a = over.alphaF();
    return (over.redF() * a + under.redF() * (1 - a)) * 0.2126 + (over.greenF() * a + under.greenF() * (1 - a)) * 0.7152
        + (over.blueF() * a + under.blueF() * (1 - a)) * 0.0722;
}

// Labels whose text is not drawn on the right side of their background for the scheme, one a line.
std::string labelsAgainstTheScheme(const QList<QWidget*>& windows, bool dark)
{
    QStringList wrong;
    for (QWidget* window : windows)
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->objectName().isEmpty()) continue;
            const QColor text = label->palette().color(QPalette::Active, QPalette::WindowText);
            const QColor behind = label->palette().color(QPalette::Active, QPalette::Window);
            const bool lighter = lightness(text, behind) > lightness(behind, behind);
            if (lighter != dark) wrong << pathOf(label) + QStringLiteral(" ") + text.name(QColor::HexArgb) + QStringLiteral(" on ") + behind.name();
        }
    return wrong.join(u'\n').toStdString();
}

// How much lighter the drawn text is than what is behind it (negative: darker), from the
// pixels that differ from the background, grabbed with the window's background.
double drawnTextOverBackground(QWidget* widget)
{
    const QImage image = widget->window()->grab(QRect(widget->mapTo(widget->window(), QPoint()), widget->size())).toImage();
    const int background = qGray(image.pixel(image.width() / 2, 2));
    double sum = 0;
    int count = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (const int gray = qGray(image.pixel(x, y)); qAbs(gray - background) > 24) {
                sum += gray;
                ++count;
            }
    return count ? sum / count - background : 0;
}

struct Windows {
    GlypharyApp app;
    std::unique_ptr<glyphary::Mac3DItemEditor> editor;

    Windows()
    {
        coretest::resetStores();
        app.setMainWindowFactory([](GlypharyApp& a) { return new MacMainView({&a.model(), nullptr, &a.lumbra(), &a.displayedEntitiyValuesModel()}); });
        app.setSettingsWindowFactory([](GlypharyApp& a) {
            return new glyphary::MacSettingsView({&a.model(), &a.displayedEntitiyValuesModel(), &a.lumbra(), &a.appSoundEffectsPreferenceVC(), nullptr});
        });
    }
    ~Windows()
    {
        editor.reset();
        for (QMainWindow* window : app.mainWindows()) delete window;
        MacMainView::nextLayout() = {};
    }
    MacMainView* window(int index) { return qobject_cast<MacMainView*>(app.mainWindows().value(index)); }
    QList<QWidget*> all()
    {
        QList<QWidget*> list;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) list << w;
        return list;
    }
};

} // namespace

TEST(AppearanceSwitch, EveryWindowFollowsTheDesktopAndTheSettingBothWays)
{
    auto& desktop = platform::DesktopAppearance::shared();
    desktop.applyColorScheme(2, true);
    Windows w;
    w.app.launch();
    MacMainView* first = w.window(0);
    ASSERT_TRUE(first);
    // The launch assistant of the first launch, a second window in the table, both inspectors open.
    ASSERT_TRUE(testsupport::waitUntil([&] { return lumbra::AssistantSheet::shownOver(first) != nullptr; }, 2000));
    // On to the terms page, with its footnote and its Decline and Accept buttons.
    lumbra::AssistantSheet* assistant = lumbra::AssistantSheet::shownOver(first);
    lumbra::MacAssistantStep* welcome = assistant->mainView()->currentStep();
    ASSERT_TRUE(welcome);
    ASSERT_TRUE(testsupport::waitUntil([&] { return welcome->primaryButton()->isEnabled(); }, 1000));
    QTest::mouseClick(welcome->primaryButton(), Qt::LeftButton, {}, welcome->primaryButton()->rect().center());
    ASSERT_TRUE(testsupport::waitUntil([&] { return assistant->mainView()->currentStep() && assistant->mainView()->currentStep()->objectName() == "termsStep"; }));
    first->findChild<QAction*>(QStringLiteral("newWindow"))->trigger();
    MacMainView* second = w.window(1);
    ASSERT_TRUE(second);
    second->findChild<QAction*>(QStringLiteral("displayModeTable"))->trigger();
    second->navigation().setSelectedGroup(EntityGroup::basicLatin);
    first->navigation().setSelectedGroup(EntityGroup::basicLatin);
    ASSERT_TRUE(testsupport::waitUntil([&] { return first->detail().resultCount() > 0; }));
    // A glyph selected by a click in the first window's grid; the second window shows "No Selection".
    auto* grid = first->findChild<QAbstractItemView*>(QStringLiteral("entityGrid"));
    ASSERT_TRUE(grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(33, 0)).center());
    ASSERT_TRUE(first->navigation().itemSelected());
    QLabel* noSelection = nullptr;
    for (QLabel* label : second->findChildren<QLabel*>(QStringLiteral("placeholder")))
        if (label->isVisible()) noSelection = label;
    ASSERT_TRUE(noSelection) << "the second window's inspector shows No Selection";
    ASSERT_TRUE(w.app.openWindow(ostrel::WindowHelper::Identifier::settings()));
    ASSERT_TRUE(w.app.openWindow(ostrel::WindowHelper::Identifier::about()));
    w.editor = std::make_unique<glyphary::Mac3DItemEditor>(*first->navigation().itemSelected());
    // The scene itself is drawn by OpenGL, which the offscreen platform may not give; its frame is checked here.
    if (QWidget* scene = w.editor->sceneManager().sceneView()) scene->setVisible(false);
    w.editor->show();
    testsupport::spin(50);
    const QList<QWidget*> windows = w.all();
    ASSERT_GE(windows.size(), 6) << "two main windows, the assistant, settings, about and the editor";

    const Snapshot light = snapshot(windows);
    EXPECT_EQ(labelsAgainstTheScheme(windows, false), "");
    EXPECT_LT(drawnTextOverBackground(noSelection), -40) << "No Selection is drawn darker than the light window";

    desktop.applyColorScheme(1, true);
    testsupport::spin(20);
    const Snapshot dark = snapshot(windows);
    EXPECT_NE(dark, light);
    EXPECT_EQ(labelsAgainstTheScheme(windows, true), "");
    EXPECT_GT(drawnTextOverBackground(noSelection), 25) << "No Selection is drawn lighter than the dark window";

    // GNOME's light style is "no preference": every colour comes back.
    desktop.applyColorScheme(0, true);
    testsupport::spin(20);
    EXPECT_EQ(differences(light, snapshot(windows)), "");
    EXPECT_LT(drawnTextOverBackground(noSelection), -40) << "No Selection is drawn for light again";

    // Light -> dark -> light once more, with the desktop preferring light outright.
    desktop.applyColorScheme(1, true);
    testsupport::spin(20);
    EXPECT_EQ(differences(dark, snapshot(windows)), "");
    desktop.applyColorScheme(2, true);
    testsupport::spin(20);
    EXPECT_EQ(differences(light, snapshot(windows)), "");

    // The settings' Appearance control, by keys: System, Light, Dark in that order.
    auto* appearance = w.app.settingsWindow()->findChild<QComboBox*>(QStringLiteral("appearance"));
    ASSERT_TRUE(appearance);
    appearance->setFocus();
    ASSERT_EQ(appearance->currentIndex(), 0);
    QTest::keyClick(appearance, Qt::Key_Down);
    QTest::keyClick(appearance, Qt::Key_Down);
    ASSERT_EQ(appearance->currentIndex(), 2);
    testsupport::spin(20);
    EXPECT_EQ(differences(dark, snapshot(windows)), "");
    QTest::keyClick(appearance, Qt::Key_Up);
    testsupport::spin(20);
    EXPECT_EQ(differences(light, snapshot(windows)), "");
    // Dark by the setting, then System while the desktop has no preference: light again.
    QTest::keyClick(appearance, Qt::Key_Down);
    testsupport::spin(20);
    desktop.applyColorScheme(0, true);
    QTest::keyClick(appearance, Qt::Key_Up);
    QTest::keyClick(appearance, Qt::Key_Up);
    ASSERT_EQ(appearance->currentIndex(), 0);
    testsupport::spin(20);
    EXPECT_EQ(differences(light, snapshot(windows)), "");
    desktop.applyColorScheme(2, false);
}
