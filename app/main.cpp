#include "app/NIMBProRGB.h"
#include "app/program_exit.h"
#include "platform/single_instance_guard.h"

#include <QApplication>

#include <limits>

namespace {

constexpr quint32 second_start_message = 0x8101;
constexpr quint16 companion_port = 5499;

// Z9_COMPANION_PORT moves the companion server off its usual port, so tests
// and a second user's session do not collide on it.
quint16 companion_port_from_environment()
{
    bool ok = false;
    const uint port = qEnvironmentVariable("Z9_COMPANION_PORT").toUInt(&ok);
    return ok && port <= 0xFFFF ? quint16(port) : companion_port;
}

// Qt's network stack loads its bearer plugins with the first network object
// and, without a network manager service to tell it of changes, polls the
// network interfaces every ten seconds for the whole run. The program does
// not follow the network's state, so the poll is put off for as long as a
// timer allows; a value the user set stays.
void switch_off_bearer_polling()
{
    if (!qEnvironmentVariableIsSet("QT_BEARER_POLL_TIMEOUT"))
        qputenv("QT_BEARER_POLL_TIMEOUT", QByteArray::number(std::numeric_limits<int>::max()));
}

// The program draws with the raster engine only. Left to itself, Qt's X11
// platform loads its GLX integration anyway, and with it the system's OpenGL
// driver: on a machine with a software renderer that alone costs about 90 ms
// of start-up and 50 MB of resident memory for the whole run. A value the
// user set stays.
void leave_out_opengl()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

} // namespace

int main(int argc, char* argv[])
{
    switch_off_bearer_polling();
    leave_out_opengl();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);

    single_instance_guard guard(QStringLiteral("Z9 ORE"));
    if (!guard.try_acquire()) {
        guard.send_to_running(second_start_message, 1, 1);
        return 0;
    }

    NIMBProRGB window(nullptr, companion_port_from_environment());
    QObject::connect(&guard, &single_instance_guard::message_received,
                     &window, &NIMBProRGB::instance_message_function);
    program_exit ending(app, window);
    window.show();
    return app.exec();
}
