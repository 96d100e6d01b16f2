/*
 * Starting a program or opening a URL first looks at one replaceable function shared by the whole
 * process; only while that is empty does the call go to Qt.
 */
#include "platform/desktop_launcher.h"

#include <QDesktopServices>
#include <QProcess>

namespace desktop_launcher {
namespace {

handler& current_handler()
{
    // Built on first use, and empty until set_handler() fills it.
    static handler answer;
    return answer;
}

} // namespace

bool start_program(const QString& program, const QStringList& arguments)
{
    if (current_handler())
        return current_handler()(request{ request::what::program, program, arguments, {} });
    return QProcess::startDetached(program, arguments);
}

bool open_url(const QUrl& url)
{
    if (current_handler())
        return current_handler()(request{ request::what::url, {}, {}, url });
    return QDesktopServices::openUrl(url);
}

void set_handler(handler answer)
{
    current_handler() = std::move(answer);
}

} // namespace desktop_launcher
