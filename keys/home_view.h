#pragma once

#include <QByteArray>
#include <QWidget>

// The key-assignment page. For now only what the main window relies on: the
// command signal, the macro-slot array request and its answer, and the launch
// of a key's assigned program; the panels come with the page's own work.
class home_view : public QWidget
{
    Q_OBJECT
public:
    explicit home_view(QWidget* parent = nullptr);

    // Asks the keyboard for its macro-slot array (command 0x40 0x61).
    void read_fw_macro_and_set_array();
    // The keyboard's answer: one fw code per on-board macro slot from byte 4.
    void home_macro_array_cmd_read_function(const QByteArray& report);
    // Launches the program or web page bound to the reported key, if any.
    void home_start_function_by_key(int row, int column);

signals:
    void home_view_sand_cmd(unsigned char* command);
};
