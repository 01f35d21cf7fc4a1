#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphary"));
    QApplication::setDesktopFileName(QStringLiteral("glyphary"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Glyphary"));
    window.resize(1000, 620);
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
