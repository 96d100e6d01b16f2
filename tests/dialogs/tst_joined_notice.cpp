// The notice that failures of one kind share: what fails while it waits or
// is open joins it, and never opens another box inside it.
#include "platform/joined_notice.h"
#include "platform/message_box.h"

#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Answers every box with OK. While the first box is open, `while_open` runs
// with the event loop going, as a modal box's own loop would; the box's text
// is noted when it closes, so what joined it shows.
struct user
{
    std::function<void()> while_open;
    QStringList shown;
    int open = 0;
    int most_open = 0;

    user()
    {
        message_box::set_handler([this](const message_box::request& box) {
            most_open = std::max(most_open, ++open);
            if (shown.isEmpty() && while_open) {
                while_open();
                QCoreApplication::processEvents();
            }
            shown << box.text;
            --open;
            return QMessageBox::Ok;
        });
    }
    ~user() { message_box::set_handler({}); }
};

} // namespace

class tst_joined_notice : public QObject
{
    Q_OBJECT
private slots:
    void failures_while_open_join_it_data();
    void failures_while_open_join_it();
    void a_notice_whose_owner_goes_while_open_runs_nothing();
};

void tst_joined_notice::failures_while_open_join_it_data()
{
    QTest::addColumn<QStringList>("while_open");   // told while the first box is open
    QTest::addColumn<QStringList>("after");        // told once it closed
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("the same failure again") << QStringList { "a", "a", "a" } << QStringList()
                                            << QStringList { "a" };
    QTest::newRow("another failure") << QStringList { "b", "a" } << QStringList() << QStringList { "a\nb" };
    QTest::newRow("a failure after the box closed") << QStringList { "a" } << QStringList { "a" }
                                                    << QStringList { "a", "a" };
}

// Whatever is told while the box is open, one box is open at a time, each
// text once; what the failures ask to be done once it closed runs then, once
// per text, in order.
void tst_joined_notice::failures_while_open_join_it()
{
    QFETCH(QStringList, while_open);
    QFETCH(QStringList, after);
    QFETCH(QStringList, shown);
    QObject owner;
    auto* notice = new joined_notice(&owner);
    user u;
    QStringList steps;
    const auto tell = [&](const QString& text) { notice->tell(text, [&steps, text] { steps << text; }); };
    u.while_open = [&] {
        QVERIFY(notice->pending());
        for (const QString& text : while_open)
            tell(text);
    };
    tell("a");
    QTRY_VERIFY(!notice->pending());
    QCOMPARE(steps, QStringList(shown.first().split('\n')));
    for (const QString& text : after)
        tell(text);
    QTRY_VERIFY(!notice->pending());
    QCOMPARE(u.shown, shown);
    QCOMPARE(u.most_open, 1);
}

void tst_joined_notice::a_notice_whose_owner_goes_while_open_runs_nothing()
{
    auto owner = std::make_unique<QObject>();
    QPointer<joined_notice> notice = new joined_notice(owner.get());
    user u;
    bool ran = false;
    u.while_open = [&owner] { owner.reset(); };
    notice->tell("a", [&ran] { ran = true; });
    QTRY_VERIFY(notice.isNull());
    QCOMPARE(u.shown, QStringList { "a" });
    QVERIFY(!ran);
}

QTEST_MAIN(tst_joined_notice)
#include "tst_joined_notice.moc"
