// The real z9-ore on the emulated keyboard (libz9_fake_usb.so preloaded):
// at start-up with firmware 29 the profile's stored lighting reaches the
// keyboard. The keyboard's OUT log is replayed through the emulated firmware
// to see which colours it committed.
#include "../support/keyboard_firmware.h"

#include "app/globals.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/light_record.h"
#include "storage/first_run_data.h"
#include "storage/readini.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

using Rgb = KeyboardFirmware::Rgb;

// Builds one colour channel of a profile: 115 comma-separated numbers, zero except at changed_key.
// zero_list(40, 250) gives forty zeros, then 250, then 74 more zeros.
QString zero_list(int changed_key, int value)
{
    QStringList l;
    for (int i = 0; i < 115; ++i)
        l << QString::number(i == changed_key ? value : 0);
    return l.join(',');
}

} // namespace

class tst_lighting_start : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stored_static_colour_is_shown();
    void stored_custom_colours_are_shown();
    void stored_wave_streams();
    void stored_spectrum_cycling_is_shown();

private:
    void start_program();
    void stop_program();
    KeyboardFirmware replayed() const;
    void write_record(const light_record& rec);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> program_;
};

// A new folder for each test keeps the OUT log of one test out of the replay of the next. The data
// folder is prepared here in the test process, so that write_record() can store settings before
// the program starts.
void tst_lighting_start::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    data_folder = default_data_folder();
    current_profile_name = QStringLiteral("PROFILE 1");
    QVERIFY(prepare_data_folder());
}

void tst_lighting_start::cleanup()
{
    // A failed check returns from the test before stop_program(), which would leave the program
    // running. Killing it and waiting here ends it before the next test starts its own.
    if (program_ && program_->state() != QProcess::NotRunning) {
        program_->kill();
        program_->waitForFinished();
    }
    program_.reset();
}

void tst_lighting_start::write_record(const light_record& rec)
{
    QVERIFY(readini::write_profile_light_cmd(QStringLiteral("PROFILE 1"), rec.to_profile_map()));
}

// Call this after write_record(), because the tests are about settings the program finds at
// start-up. Z9_PROGRAM_DIR must name the folder that holds z9-ore, with the preloaded library in
// its tests folder. The variables go into the child's environment only, so the test process itself
// keeps its own.
void tst_lighting_start::start_program()
{
    const QString build = qEnvironmentVariable("Z9_PROGRAM_DIR");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), build + QStringLiteral("/tests/libz9_fake_usb.so"));
    env.insert(QStringLiteral("Z9_FAKE_KEYBOARD"), QStringLiteral("normal"));
    env.insert(QStringLiteral("Z9_FAKE_KEYBOARD_FW"), QStringLiteral("29"));
    env.insert(QStringLiteral("Z9_FAKE_KEYBOARD_OUT_LOG"), dir_->path() + QStringLiteral("/out.log"));
    env.insert(QStringLiteral("Z9_COMPANION_PORT"), QStringLiteral("0"));
    program_ = std::make_unique<QProcess>();
    program_->setProcessEnvironment(env);
    program_->setProcessChannelMode(QProcess::ForwardedChannels);
    program_->start(build + QStringLiteral("/z9-ore"), QStringList());
    QVERIFY(program_->waitForStarted());
}

// Asks for an orderly end and expects exit code 0 within 20 seconds. Once the process is gone the
// log no longer grows, so a replay after this call sees all of it.
void tst_lighting_start::stop_program()
{
    ::kill(pid_t(program_->processId()), SIGTERM);
    QVERIFY(program_->waitForFinished(20000));
    QCOMPARE(program_->exitCode(), 0);
}

// Replays the whole log into a new KeyboardFirmware on each call, so polling it repeatedly does
// not count a command twice. While the log cannot be opened yet, the result is a firmware that has
// received nothing.
KeyboardFirmware tst_lighting_start::replayed() const
{
    KeyboardFirmware firmware;
    QFile file(dir_->path() + QStringLiteral("/out.log"));
    if (!file.open(QIODevice::ReadOnly))
        return firmware;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray command = QByteArray::fromHex(line.trimmed().replace(' ', ""));
        // The empty piece after the last newline decodes to no bytes and is skipped here.
        if (command.size() == KeyboardFirmware::report_size)
            firmware.handle_command(command);
    }
    return firmware;
}

void tst_lighting_start::stored_static_colour_is_shown()
{
    light_record rec;
    rec.color = {10, 200, 30};
    rec.bir = 2;
    write_record(rec);
    start_program();

    // With bir at 2 each channel arrives halved: 10, 200, 30 becomes 5, 100, 15.
    const Rgb expected{5, 100, 15};
    QTRY_VERIFY_WITH_TIMEOUT(replayed().shown[0] == expected, 20000);
    stop_program();
    const KeyboardFirmware firmware = replayed();
    for (const Rgb& led : firmware.shown)
        QCOMPARE(led, expected);
}

void tst_lighting_start::stored_custom_colours_are_shown()
{
    // The lists are red, green and blue. Key 0 gets 11, 22, 0, key 40 gets 0, 0, 250, and the
    // other keys stay black.
    QVERIFY(readini::writeini_light_customized_color(QStringLiteral("PROFILE 1"), zero_list(0, 11),
                                                     zero_list(0, 22), zero_list(40, 250)));
    light_record rec;
    rec.mode = 1;
    write_record(rec);
    start_program();

    // The shown colours are indexed by LED, not by key, so each key number is translated first.
    const int led0 = effect_led_of_key(0, 0);
    const int led40 = effect_led_of_key(0, 40);
    const Rgb key0{11, 22, 0};
    // The keyboard shows what it was sent only on a flush: the custom
    // colours must be followed by one.
    QTRY_VERIFY_WITH_TIMEOUT(replayed().shown[size_t(led0)] == key0, 20000);
    stop_program();
    const KeyboardFirmware firmware = replayed();
    QCOMPARE(firmware.shown[size_t(led40)], (Rgb{0, 0, 250}));
    QCOMPARE(firmware.shown[size_t(effect_led_of_key(0, 20))], Rgb{});
}

void tst_lighting_start::stored_wave_streams()
{
    light_record rec;
    rec.effect = 2;
    rec.speed = 4;
    rec.bir = 4;
    write_record(rec);
    start_program();

    // Several flushes tell a running effect from a picture that is sent once.
    QTRY_VERIFY_WITH_TIMEOUT(replayed().flush_count >= 5, 20000);
    stop_program();
    const KeyboardFirmware firmware = replayed();
    QSet<quint32> colours;
    for (const Rgb& led : firmware.shown)
        colours.insert(quint32(led.r) << 16 | quint32(led.g) << 8 | led.b);
    QVERIFY2(colours.size() > 5, "a gradient across the keys");
}

void tst_lighting_start::stored_spectrum_cycling_is_shown()
{
    light_record rec;   // full speed and brightness
    rec.effect = 4;
    write_record(rec);
    start_program();

    const size_t led0 = size_t(effect_led_of_key(0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(replayed().shown[led0] != Rgb{}, 20000);
    stop_program();
    // Every frame is flushed whole: one colour on every key.
    const KeyboardFirmware firmware = replayed();
    // The colour may have moved on since the poll above, so the reference is taken from the final
    // replay and not from a fixed value.
    const Rgb colour = firmware.shown[led0];
    QVERIFY(colour != Rgb{});
    for (int key : effect_lit_keys(0))
        QCOMPARE(firmware.shown[size_t(effect_led_of_key(0, key))], colour);
}

QTEST_GUILESS_MAIN(tst_lighting_start)
#include "tst_lighting_start.moc"
