#include "NIMBProRGB.h"

#include "app/globals.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMainWindow, "z9.app", QtInfoMsg)

NIMBProRGB::NIMBProRGB(QWidget* parent)
    : QMainWindow(parent)
{
    setup_ui();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    application_folder = default_application_folder();
    qCDebug(lcMainWindow) << "app_location : " << application_folder;
    data_folder = default_data_folder();
    qCDebug(lcMainWindow) << "location : " << data_folder;
}

void NIMBProRGB::setup_ui()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("NIMBProRGBClass"));
    resize(1200, 800);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    setWindowTitle(QCoreApplication::translate("NIMBProRGBClass", "Z9 ORE"));
}

void NIMBProRGB::instance_message_function(quint32 message, qint32 wparam, qint32 lparam)
{
    // The running instance takes no action on another start's message.
    qCDebug(lcMainWindow) << "instance_message_function()" << Qt::hex << message << wparam << lparam;
}
