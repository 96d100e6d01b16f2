/*
 * Checks main_control_view from the outside: it finds the view's buttons by tooltip and compares
 * their geometry, their style sheet text and what a click on them leads to. Qt Test calls init()
 * before each test function and each data row, so every check starts with a new view. init() sets
 * the two globals before it builds the view, because the expected style texts are put together
 * from the same values. The data functions give buttons() and release() one button per row, and
 * url_catcher collects the addresses that would go to the browser.
 */
#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/maker_pages.h"
#include "tests/shellpages/url_catcher.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// The title bar's five buttons: where they sit, what they look like, and what
// releasing each of them does.
class tst_title_bar : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void buttons_data();
    void buttons();
    void release_data();
    void release();
    void reset_button_follows_the_keyboard();
    void retranslation();

private:
    QPushButton* button(const QString& tooltip) const;

    std::unique_ptr<main_control_view> bar_;
};

void tst_title_bar::init()
{
    // The slash at the end is part of the value: buttons() expects "Image/..." to follow
    // application_folder directly.
    application_folder = qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');
    ui_font_family = QStringLiteral("Arial Unicode MS");
    bar_ = std::make_unique<main_control_view>();
}

// The buttons carry no text, so the tooltip identifies them. The search also finds hidden buttons,
// and after a language change it needs the translated tooltip. Returns null when none matches.
QPushButton* tst_title_bar::button(const QString& tooltip) const
{
    for (QPushButton* candidate : bar_->findChildren<QPushButton*>()) {
        if (candidate->toolTip() == tooltip)
            return candidate;
    }
    return nullptr;
}

void tst_title_bar::buttons_data()
{
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("picture");

    // Each button is 32 wide with a gap of 6, so the left edges are 38 apart: 0, 38, 76, 114, 152.
    // The last one ends at 184, inside the width of 200.
    QTest::newRow("reset") << "Reset" << QRect(0, 0, 32, 33) << "out_03_";
    QTest::newRow("customer service") << "Customer Service" << QRect(38, 0, 32, 33) << "out_05_";
    QTest::newRow("product information") << "Product Information" << QRect(76, 0, 32, 33) << "out_07_";
    QTest::newRow("close") << "Close" << QRect(114, 0, 32, 33) << "out_09_";
    QTest::newRow("settings") << "Settings" << QRect(152, 0, 32, 33) << "out_11_";
}

void tst_title_bar::buttons()
{
    QFETCH(QString, tooltip);
    QFETCH(QRect, geometry);
    QFETCH(QString, picture);

    QCOMPARE(bar_->size(), QSize(200, 45));
    // The exact count makes a sixth button fail here, though no row describes it.
    QCOMPARE(bar_->findChildren<QPushButton*>().size(), 5);
    QPushButton* found = button(tooltip);
    QVERIFY(found);
    QCOMPARE(found->geometry(), geometry);
    QVERIFY(found->text().isEmpty());
    // Plain picture in the normal state, the red one while pressed.
    const QString style = found->styleSheet();
    // The comparison stops after the "W" or "R" in the picture name; the rest is pinned only by
    // the ending checked last.
    QVERIFY2(style.startsWith(QStringLiteral("QPushButton{border-image: url(\"") + application_folder + QStringLiteral("Image/UI-Design-2016_Keyboard_")
                              + picture + QStringLiteral("W")),
             qPrintable(style));
    QVERIFY(style.contains(QStringLiteral("; font-family:Arial Unicode MS;}QPushButton:pressed{border-image: url(\"") + application_folder + QStringLiteral("Image/UI-Design-2016_Keyboard_")
                           + picture + QStringLiteral("R")));
    QVERIFY(style.endsWith(QStringLiteral(".16.png\"); font-family:Arial Unicode MS;}")));
}

void tst_title_bar::release_data()
{
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("signal_name");
    QTest::addColumn<QUrl>("page");

    // Each row fills either the signal or the page. The empty one is checked too, since release()
    // turns it into an empty list.
    QTest::newRow("reset") << "Reset" << "main_control_re_btn" << QUrl();
    QTest::newRow("customer service") << "Customer Service" << "" << maker_pages::customer_service_page();
    QTest::newRow("product information") << "Product Information" << "" << maker_pages::product_page();
    QTest::newRow("close") << "Close" << "main_control_x_btn" << QUrl();
    QTest::newRow("settings") << "Settings" << "main_control_box_btn" << QUrl();
}

void tst_title_bar::release()
{
    QFETCH(QString, tooltip);
    QFETCH(QString, signal_name);
    QFETCH(QUrl, page);

    url_catcher browser;
    QStringList emitted;
    // All three signals are recorded for every row, so a wrong signal or a second emission changes
    // the list.
    connect(bar_.get(), &main_control_view::main_control_re_btn, [&] { emitted << "main_control_re_btn"; });
    connect(bar_.get(), &main_control_view::main_control_x_btn, [&] { emitted << "main_control_x_btn"; });
    connect(bar_.get(), &main_control_view::main_control_box_btn, [&] { emitted << "main_control_box_btn"; });

    bar_->show();
    // The reset button starts hidden; 0 shows it so that its row has something to click.
    bar_->set_rmain_re_btn(0);
    QPushButton* found = button(tooltip);
    QTest::mouseClick(found, Qt::LeftButton);

    QCOMPARE(emitted, signal_name.isEmpty() ? QStringList() : QStringList(signal_name));
    QCOMPARE(browser.opened, page.isEmpty() ? QList<QUrl>() : QList<QUrl>{page});
}

void tst_title_bar::reset_button_follows_the_keyboard()
{
    QPushButton* reset = button(QStringLiteral("Reset"));
    // The view is never shown in this test, so isVisible() would be false throughout. isHidden()
    // reads the button's own state.
    QVERIFY(reset->isHidden());
    bar_->set_rmain_re_btn(0);
    QVERIFY(!reset->isHidden());
    bar_->set_rmain_re_btn(1);
    QVERIFY(reset->isHidden());
    bar_->set_rmain_re_btn(0);
    // Shown again first, so that it is the 7 that hides it: values other than 1 can hide the
    // button too.
    bar_->set_rmain_re_btn(7);
    QVERIFY(reset->isHidden());
}

void tst_title_bar::retranslation()
{
    // Fetched before the translation, because the English tooltip no longer finds it afterwards.
    QPushButton* settings = button(QStringLiteral("Settings"));
    const QString style = settings->styleSheet();
    QTranslator german;
    QVERIFY(german.load(qEnvironmentVariable("Z9_PROGRAM_DIR") + QStringLiteral("/Language/ge.qm")));
    QCoreApplication::installTranslator(&german);
    // A later font change does not rebuild the stored style texts.
    ui_font_family = QStringLiteral("MS Mincho");
    bar_->change_language_main_control();
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(settings->toolTip(), QStringLiteral("Einstellungen"));
    QCOMPARE(settings->styleSheet(), style);
    QVERIFY(button(QStringLiteral("Zurücksetzen")));
}

QTEST_MAIN(tst_title_bar)
#include "tst_title_bar.moc"
