#include "app/NIMBProRGB.h"
#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/main_menu.h"
#include "keys/home_view.h"
#include "platform/message_box.h"
#include "tests/shelllogic/profile_agreement.h"
#include "tests/support/keyboard_emulator.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace profile_agreement;

// Once the goodbye has been tried, the keyboard is written nothing more.
class tst_goodbye_is_last : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nothing_follows_a_goodbye_tried();

private:
    std::unique_ptr<NIMBProRGB> window_;
};

void tst_goodbye_is_last::init()
{
    keyboard().reset();
    QDir(default_data_folder()).removeRecursively();
}

void tst_goodbye_is_last::cleanup()
{
    window_.reset();
    message_box::set_handler({});
    QCOMPARE(keyboard().misuse(), QStringList());
}

// The window is on PROFILE 3 with C disabled. The keyboard stalls after the
// third key reset of a Reset, which leaves profiles owed their folders. While
// the put-back is tried on the write thread, its write is held under way
// there, and the program quits and ends; the keyboard takes output again
// only afterwards. It takes nothing: the write tried when the goodbye was
// written is abandoned, not completed.
void tst_goodbye_is_last::nothing_follows_a_goodbye_tried()
{
    QStringList notices;
    answer_yes_noting_notices(notices);
    window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
    home_view* keys = window_->findChild<home_view*>();
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*keys), 10000);
    const int reads = keyboard().count_commands(0x40, 0x61);
    window_->findChild<main_menu*>()->hot_key_change_profile_number(2);
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > reads, 10000);
    apply_and_wait(*keys, 0x06, key_assign_table::kind_disable);
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*keys), 10000);

    keyboard().stall_after(QByteArray::fromHex("5010"), 3);
    emit window_->findChild<main_control_view*>()->main_control_re_btn();
    QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
    keyboard().set_write_timeouts_held(true);
    QTRY_VERIFY2_WITH_TIMEOUT(keyboard().writes_in_flight() == 1,
                              "no write of the put-back was under way on the write thread", 20000);

    QSignalSpy done(window_.get(), &NIMBProRGB::quit_done);
    window_->quit_function();
    QVERIFY(done.wait(NIMBProRGB::quit_wait_ms + 3000));
    const int taken = keyboard().commands().size();
    keyboard().set_writes_stalled(false);
    keyboard().set_write_timeouts_held(false);
    window_.reset();
    QStringList after;
    for (const QByteArray& command : keyboard().commands().mid(taken))
        after << QString::fromLatin1(command.left(8).toHex(' '));
    QVERIFY2(after.isEmpty(), qPrintable(QStringLiteral("expected nothing after the goodbye, the keyboard took: %1")
                                             .arg(after.join(QLatin1String(" | ")))));
}

QTEST_MAIN(tst_goodbye_is_last)
#include "tst_goodbye_is_last.moc"
