#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class QTimer;

// An outside program the user asked us to run (the firmware updater), followed
// without blocking. It runs in a session of its own and is never stopped by
// us: an updater cut off half-way can leave the keyboard without working
// firmware, so it carries on when this program quits, is killed or loses its
// terminal.
class external_program : public QObject
{
    Q_OBJECT
public:
    enum class start_result { started, missing, failed };

    explicit external_program(QObject* parent = nullptr);
    ~external_program() override;

    // Starts the program unless an earlier run still goes on (failed then).
    // `finished` follows only a run that started.
    start_result start(const QString& program, const QStringList& arguments);

    bool running() const;

signals:
    // The child ended: ok when it exited normally with code 0.
    void finished(bool ok, int exit_code);

private:
    void poll();

    pid_t pid_ = 0;
    QTimer* poll_timer_ = nullptr;
};
