#include "app/NIMBProRGB.h"
#include "platform/single_instance_guard.h"

#include <QApplication>

namespace {
constexpr quint32 second_start_message = 0x8101;
}

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);

    single_instance_guard guard(QStringLiteral("Z9 ORE"));
    if (!guard.try_acquire()) {
        guard.send_to_running(second_start_message, 1, 1);
        return 0;
    }

    NIMBProRGB window;
    QObject::connect(&guard, &single_instance_guard::message_received,
                     &window, &NIMBProRGB::instance_message_function);
    window.show();
    return app.exec();
}
