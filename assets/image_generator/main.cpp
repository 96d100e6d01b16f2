#include "pictures.h"

#include "picture_kit.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

// Writes every picture of the program into the Image folder given as the only
// argument, then touches a stamp file there so the build knows it is current;
// a picture that cannot be written fails the build instead.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: z9-image-generator IMAGE_FOLDER\n";
        return 2;
    }
    const QString folder = args.at(1);
    if (!QDir().mkpath(folder))
        return 1;

    draw_program_icons(folder);
    draw_keyboard_pictures(folder);
    draw_app_pictures(folder);
    draw_profile_pictures(folder);
    draw_lighting_pictures(folder);
    draw_shell_pictures(folder);
    draw_keys_pictures(folder);
    draw_macro_pictures(folder);
    draw_panel_pictures(folder);
    if (picture_kit::failed_saves() > 0)
        return 1;

    QFile stamp(folder + QStringLiteral("/.stamp"));
    return stamp.open(QIODevice::WriteOnly) ? 0 : 1;
}
