#pragma once

#include "app/globals.h"
#include "tests/support/keyboard_emulator.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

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

private:
    QTemporaryDir folder_;
};
