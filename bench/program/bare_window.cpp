#include <QApplication>
#include <QLabel>

// One label in a window of the main window's size, started the way z9-ore
// starts its window: the floor for start-up time and resident memory.
int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Z9 ORE"));
    window.resize(1200, 800);
    window.show();
    return app.exec();
}
