#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// An outside program the user asked us to run (the firmware updater), followed
// without blocking. Only our own child is ever stopped.
class external_program : public QObject
{
    Q_OBJECT
public:
    explicit external_program(QObject* parent = nullptr);
    ~external_program() override;

    // Starts the program; false when it does not exist or is not executable,
    // in which case nothing is started and `finished` is not emitted.
    bool start(const QString& program, const QStringList& arguments);

    // Ends our child if it still runs (the updater of an earlier attempt).
    void stop();

    bool running() const;

signals:
    // The child ended: ok when it ran and exited normally with code 0.
    void finished(bool ok, int exit_code);

private:
    void on_finished(int exit_code, QProcess::ExitStatus status);
    void on_error(QProcess::ProcessError error);

    QProcess* process_ = nullptr;
};
