#pragma once

#include <QMainWindow>

// The program's only top-level window: frameless, 1200 x 800, titled "Z9 ORE".
class NIMBProRGB : public QMainWindow
{
    Q_OBJECT
public:
    explicit NIMBProRGB(QWidget* parent = nullptr);

public slots:
    // A message another start of the program sent to this instance.
    void instance_message_function(quint32 message, qint32 wparam, qint32 lparam);

private:
    void setup_ui();
};
