#pragma once

#include <QString>

// The program's entry in the desktop's autostart list: an XDG autostart file
// "Z9 ORE.desktop" whose Exec line starts the running executable at login.
// The entry counts as ours when its program has the running executable's file
// name, wherever that executable lies.
class autostart_entry
{
public:
    // entry_path: the desktop file; program: the executable to start.
    autostart_entry(QString entry_path, QString program);

    // $XDG_CONFIG_HOME/autostart/Z9 ORE.desktop.
    static QString default_path();

    bool is_present() const;

    // Writes the entry (when not yet ours) or removes it (when ours). Returns
    // whether the entry's state now matches the request.
    bool set_enabled(bool on);

    // The file's text for a program path, quoted as desktop files require.
    static QByteArray entry_text(const QString& program);
    // The program of a desktop file's Exec line, unquoted; empty if none.
    static QString exec_program(const QByteArray& entry);

private:
    QString entry_path_;
    QString program_;
};
