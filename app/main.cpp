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

} // namespace

int main(int argc, char* argv[])
{
    switch_off_bearer_polling();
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
