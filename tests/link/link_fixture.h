#pragma once

#include "app/globals.h"
#include "link/sand_cmd.h"
#include "tests/support/keyboard_emulator.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

// A data folder of its own for the breadcrumbs the link writes.
class link_fixture
{
public:
    link_fixture()
    {
        data_folder = folder_.path();
        QDir().mkpath(data_folder + "/system");
    }

    static QString breadcrumb(const QString& key)
    {
        QSettings log(data_folder + "/system/j9_log.ini", QSettings::IniFormat);
        return log.value("Setting/" + key).toString();
    }

    // A link that sends the handshake once the keyboard is open, as the
    // window does.
    static std::unique_ptr<sand_cmd> open_link()
    {
        auto link = std::make_unique<sand_cmd>();
        QObject::connect(link.get(), &sand_cmd::return_usb_drive_connect, link.get(), [raw = link.get()](bool ok) {
            if (ok)
                raw->test_data();
        });
        link->init_lib_usb();
        return link;
    }

private:
    QTemporaryDir folder_;
};
