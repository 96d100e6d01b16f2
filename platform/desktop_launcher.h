#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Starts what the user bound to a key: a program, a file with the program the
// desktop associates with it, or a web address. Nothing goes through a shell,
// so a path or an address is never read as a command line. Tests replace the
// desktop with a function and see what would have been started.
namespace desktop_launcher {

struct request
{
    enum class what { program, url };
    what kind = what::program;
    QString program;        // for a program
    QStringList arguments;  // for a program
    QUrl url;               // for a file (file: URL) or a web address
};

// Starts a program detached from us; false when it could not be started.
bool start_program(const QString& program, const QStringList& arguments = {});

// Opens a URL with the desktop's handler; false when no handler took it.
bool open_url(const QUrl& url);

// Replaces the desktop with a function; an empty function brings it back.
using handler = std::function<bool(const request&)>;
void set_handler(handler answer);

} // namespace desktop_launcher
