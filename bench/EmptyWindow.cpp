// The floor under Glyphary's start-up figures: a Qt Widgets window of the main
// window's size holding one label, and nothing else. compare-startup.py measures
// it beside Glyphary, so what the toolkit costs is told apart from what we add.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Glyphary"));
    window.resize(1000, 620);
    window.show();
    return app.exec();
}
