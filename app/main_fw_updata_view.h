#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class external_program;

// The firmware-update page: shown instead of the normal pages when the
// keyboard's firmware is too old or the keyboard is in firmware-update mode.
// UPDATE NOW runs the outside firmware updater and follows it to its end
// without blocking the window; LATER ends the program.
class main_fw_updata_view : public QWidget
{
    Q_OBJECT
public:
    explicit main_fw_updata_view(QWidget* parent = nullptr);

    // The current-version label shows "v" and the version; the headline says
    // whether that firmware is the newest.
    void set_main_fw_context_user_2_version(int version);

    // Starts the updater at `path` with "-Silent"; false when it cannot start
    // (missing or not runnable), which is reported at once.
    bool run_fw_updater(const QString& path);

    // The updater's file: the program folder's "fw/Z9 ORE Firmware Update".
    static QString updater_path();

signals:
    void main_fw_update_later();

private slots:
    void main_fw_updata_btn_function();
    void main_fw_later_btn_function();
    void kk_time_function();

private:
    void updater_finished(bool ok);
    void finish_progress_step(int value);
    void report_result(const QString& text);
    void show_headline(int version);
    static QString failure_text();
    void set_buttons_enabled(bool enabled);

    int progress_ = 0;              // seconds waited; carried over to a later run
    bool last_run_ok_ = false;
    external_program* updater_ = nullptr;
    QTimer* poll_timer_ = nullptr;
    QString label_style_;
    QString button_style_;
    QLabel* headline_ = nullptr;
    QLabel* current_version_ = nullptr;
    QProgressBar* progress_bar_ = nullptr;
    QPushButton* update_button_ = nullptr;
    QPushButton* later_button_ = nullptr;
};
