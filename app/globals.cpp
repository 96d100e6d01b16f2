/*
 * Defines the process-wide values with the defaults that hold until start-up code assigns real
 * ones, and works out the two base folders.
 */
#include "globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString data_folder = QStringLiteral("ZQ_VOLMIRA_J9");
QString application_folder;
QString current_profile_name = QStringLiteral("PROFILE 1");
QString ui_font_family;
int keyboard_layout_code = 0;
int keyboard_picture_language = 0;
int last_key_report_code = 0;

QString default_data_folder()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                             QStringLiteral("Zq"), QStringLiteral("application"));
    // Only the path of the settings file is used: on Linux ~/.config/Zq/application.ini gives
    // ~/.config/Zq, and the data folder goes beside the file.
    const QString folder = QFileInfo(settings.fileName()).absolutePath();
    return QDir::cleanPath(folder) + QStringLiteral("/ZQ_VOLMIRA_J9");
}

QString default_application_folder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString program_version()
{
    return QStringLiteral(Z9_PROGRAM_VERSION);
}
