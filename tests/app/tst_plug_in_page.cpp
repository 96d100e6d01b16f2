// The plug-in page of a keyboard this user may not open: it names the step
// that gives access, for a rule udev already reads, for the program's copy
// installed beside it or in the source checkout, and without any copy.
#include "app/access_rule.h"
#include "app/main_usb_view.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A failed QVERIFY in here returns only from this helper: the failure is recorded, but the calling
// test carries on. Opening for writing is enough to create the rule, which stays empty.
void put_rule(const QString& folder)
{
    QVERIFY(QDir().mkpath(folder));
    QFile rule(folder + QLatin1Char('/') + access_rule::file_name());
    QVERIFY(rule.open(QIODevice::WriteOnly));
}

} // namespace

class tst_plug_in_page : public QObject
{
    Q_OBJECT
private slots:
    void access_advice_follows_the_rule_data();
    void access_advice_follows_the_rule();
};

void tst_plug_in_page::access_advice_follows_the_rule_data()
{
    QTest::addColumn<QString>("rule_in");   // "udev", "beside", "source" or "none"
    QTest::addColumn<QString>("advice");    // said in the page, with the folders filled in
    QTest::newRow("udev reads it")
        << "udev" << "Its access rule is installed (<temporary>/etc/60-z9-ore.rules): unplug the keyboard";
    // The space in "my lib" makes the quotes around the path matter: without them the shell would
    // split it into two arguments to cp.
    QTest::newRow("installed beside the program")
        << "beside"
        << "Allow access once with\nsudo cp '<temporary>/my lib/udev/rules.d/60-z9-ore.rules' /etc/udev/rules.d/ && "
           "sudo udevadm control --reload\nthen unplug";
    QTest::newRow("build tree")
        << "source"
        << "Allow access once with\nsudo cp '<source>/packaging/60-z9-ore.rules' /etc/udev/rules.d/ && "
           "sudo udevadm control --reload\nthen unplug";
    QTest::newRow("no copy") << "none" << "Install the program's udev rule 60-z9-ore.rules in /etc/udev/rules.d";
}

void tst_plug_in_page::access_advice_follows_the_rule()
{
    QFETCH(QString, rule_in);
    QFETCH(QString, advice);
    QTemporaryDir temporary;
    const QString root = temporary.path();
    // The copy beside the program is a sibling of this folder: "/my lib/z9-ore/" goes with "/my
    // lib/udev/rules.d".
    const QString program_folder = root + QStringLiteral("/my lib/z9-ore/");
    QVERIFY(QDir().mkpath(program_folder));
    // The udev folders are replaced with temporary ones, so a rule installed on the machine
    // running the test cannot change the result.
    access_rule::places where = access_rule::default_places(program_folder);
    where.udev_folders = QStringList{ root + QStringLiteral("/run"), root + QStringLiteral("/etc") };
    if (rule_in == QLatin1String("udev"))
        put_rule(root + QStringLiteral("/etc"));
    // The "udev" row gets this copy as well, so it also checks that an installed rule wins over
    // one that could still be copied.
    if (rule_in == QLatin1String("beside") || rule_in == QLatin1String("udev"))
        put_rule(root + QStringLiteral("/my lib/udev/rules.d"));
    // The last entry is the source checkout's copy; dropping it keeps a rule found there from
    // answering for these rows.
    if (rule_in == QLatin1String("none") || rule_in == QLatin1String("beside"))
        where.own_copies.removeLast();

    main_usb_view page;
    page.set_rule_places(where);
    page.set_keyboard_refused(open_refusal::no_access);
    QStringList shown;
    // The page itself is never shown, so isVisible() would be false for every label; isHidden() is
    // true only for those hidden explicitly.
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (!label->isHidden() && !label->text().isEmpty())
            shown.append(label->text());
    }
    QCOMPARE(shown.size(), 1);
    const QString expected = QString(advice)
                                 .replace(QStringLiteral("<temporary>"), root)
                                 .replace(QStringLiteral("<source>"), qEnvironmentVariable("Z9_SOURCE_DIR"));
    QVERIFY2(shown.first().contains(expected), qPrintable(shown.first() + QStringLiteral("\n---\n") + expected));
}

QTEST_MAIN(tst_plug_in_page)
#include "tst_plug_in_page.moc"
