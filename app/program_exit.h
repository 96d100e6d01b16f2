#pragma once

#include <QObject>

class QApplication;
class NIMBProRGB;

// The program ends only through the main window's quit path, which says
// goodbye to the keyboard and stops the threads first: the tray's Exit, a
// termination signal (logout, shutdown, Ctrl+C) and the end of the desktop
// session all lead there. Closing the last visible window does not end it,
// since a message box answered while the main window sits in the tray is
// often the last one.
class program_exit : public QObject
{
    Q_OBJECT
public:
    program_exit(QApplication& application, NIMBProRGB& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QApplication& application_;
    NIMBProRGB& window_;
};
