// The fan link as z9-ore links it, against the system's hidapi, for
// checking libz9_fake_usb.so from outside: it probes the devices, prints
// what it found and lights every fan orange. It only meets the emulated
// devices when the fake is preloaded.

#include "fanlink/VyroPlusRGB_Lib.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    VyroPlusRGB_Lib fans;
    std::printf("controllers %d psu %d\n", fans.connected_controller_count(), fans.psu_connected() ? 1 : 0);
    fans.full_sendCommandCustomSingle(255, 128, 0, 4);
    return 0;
}
