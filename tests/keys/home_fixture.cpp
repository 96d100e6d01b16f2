/*
 * Runs a key-assignment page against an emulated keyboard and a temporary data folder, so a test
 * can compare what was sent, what the keyboard holds and what was stored. The constructor sets two
 * globals, the layout code and the profile name, and then restart() builds the page, wires its two
 * command signals and plays a keyboard connecting. Tests drive the page through select,
 * choose_kind, capture and apply, while settle() waits out its timed pauses. The put_ methods
 * write the INI files and stored_list reads the assignment lists back.
 */
#include "tests/keys/home_fixture.h"

#include "keys/home_signle_view.h"
#include "layouts/key_table.h"
#include "layouts/keyboard_view.h"
#include "storage/readini.h"

#include <QComboBox>
#include <QSettings>
#include <QTest>

namespace {

QByteArray hex(const unsigned char* command)
{
    QByteArray bytes(reinterpret_cast<const char*>(command), KeyboardFirmware::report_size);
    // Zero arguments at the end go too: 51 00 00 00 00 is logged as "51", and 51 00 00 00 02 stays
    // whole.
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    return bytes.toHex(' ');
}

} // namespace

home_fixture::home_fixture(int layout_code)
    : saved_layout(keyboard_layout_code)
    , layout(layout_code)
{
    // saved_layout took the old value in the initialiser list, so the destructor can put it back.
    keyboard_layout_code = layout;
    current_profile_name = QStringLiteral("PROFILE 1");
    // The six profile folders, each linked to its profile, as the first run
    // makes them.
    readini_map links;
    for (int n = 1; n <= 6; ++n) {
        QVERIFY(storage.make_profile(QStringLiteral("PROFILE %1").arg(n)));
        links[QStringLiteral("profile_file")][QString::number(n)] = QStringLiteral("PROFILE %1").arg(n);
    }
    QVERIFY(readini::write_profile_connect(links));
    // Started once, so the times in sent_at keep rising across restarts.
    clock.start();
    restart();
}

void home_fixture::restart()
{
    // The new page is built before the assignment deletes the old one. The firmware, refuses and
    // absent keep their state.
    page_ = std::make_unique<home_view>();
    QObject::connect(page_.get(), &home_view::home_view_sand_cmd, [this](unsigned char* command) {
        const QByteArray line = hex(command);
        if (absent) {
            ++unwritten;
            page_->keyboard_write_absent();
            return;
        }
        // The page is told from inside its own signal. A refused command reaches neither the log
        // nor the firmware.
        if (refuses && refuses(line)) {
            page_->keyboard_write_failed();
            return;
        }
        log.append(line);
        sent_at.append(clock.elapsed());
        // The firmware's answers are dropped here, which is why answer_slot_array() has to hand
        // one over.
        firmware.handle_command(QByteArray(reinterpret_cast<const char*>(command), KeyboardFirmware::report_size));
    });
    // These are only logged: absent and refuses do not apply to them, and the firmware does not
    // get them.
    QObject::connect(page_.get(), &home_view::home_view_other_cmd, [this](unsigned char* command) {
        log.append("other " + hex(command));
        sent_at.append(clock.elapsed());
    });
    // As a keyboard connects: the page lays out the profile's folder and
    // takes the slot kinds from the keyboard's slot array.
    page_->keyboard_came(0);
    page_->read_fw_macro_and_set_array();
    answer_slot_array();
    clear_log();
}

void home_fixture::clear_log()
{
    log.clear();
    sent_at.clear();
}

qint64 home_fixture::settle()
{
    // Read before the wait, since afterwards it would be false whenever the wait succeeded.
    const bool was_sending = page_->sending();
    const bool done = QTest::qWaitFor([this] { return !page_->sending(); }, 10000);
    QTEST_ASSERT(done);
    // The notice of what was not taken shows from the event loop.
    QCoreApplication::sendPostedEvents(page_.get(), QEvent::MetaCall);
    // Last command at 1200 ms and page done at 2205 ms gives 1005.
    return !was_sending || sent_at.isEmpty() ? 0 : clock.elapsed() - sent_at.last();
}

home_fixture::~home_fixture()
{
    // The page goes while the layout it was built with is still in force.
    page_.reset();
    keyboard_layout_code = saved_layout;
}

int home_fixture::key(int usage) const
{
    return key_table::key_from_fw_code(layout, usage);
}

void home_fixture::select(int usage)
{
    keyboard_view* picture = page_->keyboard();
    emit picture->keyboard_press_key_number(key(usage));
    emit picture->keyboard_press_title(QStringLiteral("key"));
    // Usages above 0x7F turn negative where char is signed: 0xE0 becomes -32.
    emit picture->keyboard_press_key_code(char(usage));
}

void home_fixture::choose_kind(int kind)
{
    page_->kind_list()->setCurrentIndex(kind);
}

void home_fixture::apply(int usage, int kind)
{
    select(usage);
    // Must follow select(), which sets the list to the kind the key already has.
    choose_kind(kind);
    page_->custumize_apply_function();
    settle();
}

void home_fixture::capture(int qt_key)
{
    home_signle_view* panel = page_->signle_panel();
    panel->home_signle_newkey_function(true);
    QTest::keyRelease(panel, Qt::Key(qt_key));
}

void home_fixture::answer_slot_array()
{
    // Asked of the firmware directly, so this request does not appear in the log.
    const QVector<QByteArray> answers = firmware.handle_command(QByteArray::fromHex("4061").leftJustified(64, '\0'));
    page_->home_macro_array_cmd_read_function(answers.value(0));
}

void home_fixture::put_macro(const QString& name, const QList<QPair<QString, QString>>& settings)
{
    // Entries not named keep their values, so a second call can change one setting of an existing
    // macro.
    QSettings file(data_folder + QStringLiteral("/macrofile/") + name + QStringLiteral(".ini"), QSettings::IniFormat);
    for (const auto& setting : settings)
        file.setValue(QStringLiteral("Setting/") + setting.first, setting.second);
}

void home_fixture::put_key_macro(const QString& name, int events, int del_type, int user_delay)
{
    QStringList bytes;
    QStringList names;
    QStringList states;
    QStringList delays;
    for (int i = 0; i < events; ++i) {
        // Four numbers per event, the delay high byte first: 1 * 256 + 44 = 300 ms. The key codes
        // run from 4 to 29, then start again at 4.
        bytes << QStringLiteral("60") << QStringLiteral("1") << QStringLiteral("44") << QString::number(4 + i % 26);
        names << QStringLiteral("a");
        states << QStringLiteral("down");
        delays << QStringLiteral("300");
    }
    put_macro(name, { { "macro_type", "0" },
                      { "macro_key_count", QString::number(events) },
                      { "macro_key", names.join(',') },
                      { "macro_key_state", states.join(',') },
                      { "macro_key_delaytime", delays.join(',') },
                      { "macro_cmd_str", bytes.join(',') },
                      { "macro_del_type", QString::number(del_type) },
                      { "macro_user_del_time", QString::number(user_delay) } });
}

void home_fixture::put_assignments(const QStringList& types, const QStringList& files, const QStringList& onces,
                                   const QStringList& counts)
{
    QSettings file(data_folder + QStringLiteral("/PROFILE/") + current_profile_name + QStringLiteral("/macro/macro_file.ini"),
                   QSettings::IniFormat);
    file.setValue(QStringLiteral("Setting/type"), types.join(','));
    file.setValue(QStringLiteral("Setting/file"), files.join(','));
    file.setValue(QStringLiteral("Setting/once"), onces.join(','));
    // Without counts, an earlier count entry in the file stays as it was.
    if (!counts.isEmpty())
        file.setValue(QStringLiteral("Setting/count"), counts.join(','));
}

QStringList home_fixture::stored_list(const QString& key, const QString& profile) const
{
    const QSettings file(data_folder + QStringLiteral("/PROFILE/") + profile + QStringLiteral("/macro/macro_file.ini"),
                         QSettings::IniFormat);
    // Empty parts are kept, so a position in the list is still the key number.
    return file.value(QStringLiteral("Setting/") + key).toString().split(',');
}

QStringList entries(int n, const QString& fill, const QList<QPair<int, QString>>& set)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << fill;
    // Each index must be below n; entries(3, "0", { { 1, "7" } }) gives 0, 7, 0.
    for (const auto& entry : set)
        list[entry.first] = entry.second;
    return list;
}
