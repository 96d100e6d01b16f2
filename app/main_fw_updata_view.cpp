/*
 * Shows the keyboard's firmware version against the newest one known here and runs the separate
 * update program. A press on the update button disables both buttons and starts the program; while
 * it runs, a timer moves the bar. When the program ends, the timer stops, the bar closes in timed
 * steps and a message box tells the outcome. A start that fails goes straight to the message. Each
 * of these paths ends in report_result(), which enables the buttons again.
 */
#include "main_fw_updata_view.h"

#include "app/globals.h"
#include "app/page_background.h"
#include "app/style_text.h"
#include "platform/external_program.h"
#include "platform/message_box.h"

#include <QDir>
#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

Q_LOGGING_CATEGORY(lcFirmwarePage, "z9.app.firmware", QtInfoMsg)

namespace {

constexpr int poll_interval_ms = 1000;
constexpr int closing_step_ms = 500;
constexpr int progress_full = 100;
constexpr int page_font_pixels = 10;

struct label_row
{
    int x, y, width, height;
    const char* text;
};

// Serves both as the version shown in the label and as the limit for the headline, so the two
// cannot disagree.
constexpr int newest_firmware = 29;

const label_row fixed_labels[] = {
    {450, 220, 180, 11, QT_TRANSLATE_NOOP("main_fw_updata_view", "Your current firmware version : ")},
    {450, 240, 180, 11, QT_TRANSLATE_NOOP("main_fw_updata_view", "Newest firmware version : ")},
    {450, 260, 600, 15, QT_TRANSLATE_NOOP("main_fw_updata_view", "During firmware update, do not unplug your device, turn off your computer or exit the software.")},
};

const QString button_picture = QStringLiteral("Image/UI-Design-2016_Keyboard_out_204_910.472.png");

} // namespace

main_fw_updata_view::main_fw_updata_view(QWidget* parent)
    : QWidget(parent)
    , updater_(new external_program(this))
    , poll_timer_(new QTimer(this))
    , label_style_(style_text::white_label())
    , button_style_(style_text::picture_button(button_picture))
{
    poll_timer_->setInterval(poll_interval_ms);
    connect(poll_timer_, &QTimer::timeout, this, &main_fw_updata_view::kk_time_function);
    // The second argument of the signal is dropped; only success or failure decides the message.
    connect(updater_, &external_program::finished, this,
            [this](bool ok, int) { updater_finished(ok); });

    setGeometry(0, 0, 1200, 680);
    fill_black_background(this);
    // The rows are only 11 pixels high: a small font keeps every line whole.
    QFont small = font();
    small.setPixelSize(page_font_pixels);
    setFont(small);

    headline_ = new QLabel(this);
    headline_->setGeometry(450, 200, 600, 11);
    headline_->setStyleSheet(label_style_);
    for (const label_row& row : fixed_labels) {
        auto* label = new QLabel(tr(row.text), this);
        label->setGeometry(row.x, row.y, row.width, row.height);
        label->setStyleSheet(label_style_);
    }
    current_version_ = new QLabel(QStringLiteral("v18"), this);
    current_version_->setGeometry(630, 220, 20, 11);
    current_version_->setStyleSheet(label_style_);
    // Version 0 is below the newest, so the page offers an update until
    // set_main_fw_context_user_2_version() brings the keyboard's real version.
    show_headline(0);
    auto* newest_version = new QLabel(QStringLiteral("v") + QString::number(newest_firmware), this);
    newest_version->setGeometry(630, 240, 20, 11);
    newest_version->setStyleSheet(label_style_);

    progress_bar_ = new QProgressBar(this);
    progress_bar_->setGeometry(450, 300, 300, 30);
    progress_bar_->setRange(0, progress_full);
    progress_bar_->setValue(0);
    progress_bar_->setAlignment(Qt::AlignCenter);
    progress_bar_->setStyleSheet(QStringLiteral(
        "QProgressBar{\tborder:2px solid grey;\tborder-radius: 5px; background-color: #000000; color:white;}"
        "QProgressBar::chunk{background-color: #FF0000;\t}"));

    update_button_ = new QPushButton(tr("UPDATE NOW"), this);
    update_button_->setGeometry(480, 340, 96, 22);
    update_button_->setStyleSheet(button_style_);
    connect(update_button_, &QPushButton::released, this, &main_fw_updata_view::main_fw_updata_btn_function);

    later_button_ = new QPushButton(tr("LATER"), this);
    later_button_->setGeometry(610, 340, 96, 22);
    later_button_->setStyleSheet(button_style_);
    connect(later_button_, &QPushButton::released, this, &main_fw_updata_view::main_fw_later_btn_function);
}

QString main_fw_updata_view::updater_path()
{
    // application_folder already ends in "/", so none is added before "fw".
    return application_folder + QStringLiteral("fw/Z9 ORE Firmware Update");
}

void main_fw_updata_view::set_main_fw_context_user_2_version(int version)
{
    qCDebug(lcFirmwarePage) << "set_main_fw_context_user_2_version()" << version;
    current_version_->setText(QStringLiteral("v") + QString::number(version));
    show_headline(version);
}

void main_fw_updata_view::show_headline(int version)
{
    // With 29 as the newest, version 28 gets the update text, while 29 and anything above it count
    // as up to date.
    headline_->setText(version >= newest_firmware
                           ? tr("Good News, you already have the latest firmware version.")
                           : tr("A newer firmware version is available. Please update your keyboard."));
}

void main_fw_updata_view::main_fw_updata_btn_function()
{
    qCDebug(lcFirmwarePage) << "main_fw_updata_btn_function()";
    const bool started = run_fw_updater(updater_path());
    qCDebug(lcFirmwarePage) << "main_fw_updata_btn_function() " << started;
}

// True means only that the program was started; its outcome arrives later through
// updater_finished(). On false the user has already been told why and the buttons work again, so
// the caller has nothing left to report.
bool main_fw_updata_view::run_fw_updater(const QString& path)
{
    // Both buttons stay disabled until the outcome has been shown, so one
    // update cannot be started twice or the program left in the middle of it.
    set_buttons_enabled(false);
    // Cleared before the start, so that a start that fails does not log the result of an earlier
    // run.
    last_run_ok_ = false;
    switch (updater_->start(path, {QStringLiteral("-Silent")})) {
    case external_program::start_result::started:
        poll_timer_->start();
        return true;
    case external_program::start_result::missing:
        report_result(tr("The firmware update program is missing:") + QLatin1Char('\n')
                      + QDir::toNativeSeparators(path));
        return false;
    case external_program::start_result::failed:
        // Leaves the switch for the general failure message below. A missing program has its own
        // text, with the path that was tried.
        break;
    }
    report_result(failure_text());
    return false;
}

QString main_fw_updata_view::failure_text()
{
    return tr("The firmware update has failed. Please try again.");
}

void main_fw_updata_view::kk_time_function()
{
    // The bar counts timer ticks, one per second, and knows nothing of the updater's real
    // progress. From 0 it is full after 100 seconds and then stays there, however long the program
    // still runs.
    progress_ = qMin(progress_ + 1, progress_full);
    progress_bar_->setValue(progress_);
}

void main_fw_updata_view::updater_finished(bool ok)
{
    // Stopped first, since a later tick would write progress_ over the closing steps. The result
    // is stored before the steps begin because it is read only at the last one, a second later.
    poll_timer_->stop();
    last_run_ok_ = ok;
    finish_progress_step(70);
}

// The bar closes in steps of 70, 90 and 100, half a second apart, then the
// outcome is shown.
void main_fw_updata_view::finish_progress_step(int value)
{
    progress_bar_->setValue(value);
    if (value >= progress_full) {
        report_result(last_run_ok_ ? tr("The firmware update has successfully.") : failure_text());
        return;
    }
    // Called with 70 this gives 90, and with 90 it gives 100, which ends the chain at the check
    // above.
    const int next = value == 70 ? 90 : progress_full;
    // With the page as context object, a pending step is dropped if the page is destroyed first.
    QTimer::singleShot(closing_step_ms, this, [this, next] { finish_progress_step(next); });
}

void main_fw_updata_view::report_result(const QString& text)
{
    message_box::request box;
    box.icon = QMessageBox::Warning;
    box.title = tr("Z9 ORE");
    box.text = text;
    message_box::show(box);
    qCDebug(lcFirmwarePage) << "installsoft finish() " << last_run_ok_;
    // The only place that enables the buttons after a run, so a new way out of an update must also
    // pass through here or the page stays locked.
    set_buttons_enabled(true);
}

void main_fw_updata_view::set_buttons_enabled(bool enabled)
{
    update_button_->setEnabled(enabled);
    later_button_->setEnabled(enabled);
}

void main_fw_updata_view::main_fw_later_btn_function()
{
    qCDebug(lcFirmwarePage) << "main_fw_later_btn_function()";
    // Changes nothing on the page itself; leaving it is up to whoever is connected to the signal.
    emit main_fw_update_later();
}
