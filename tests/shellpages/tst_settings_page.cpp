/*
 * Builds main_setting_view on a temporary data folder, acts on it as a user would and compares its
 * widgets, its signals, its prompts and the files it leaves behind. init() points the global
 * data_folder at a new directory and installs a message_box handler that records prompts and
 * returns answer_. A test then stores its starting values, calls build_page() and attaches a
 * page_log, in that order: the page shows stored values as soon as it is built, and the log hears
 * nothing emitted before it was connected. cleanup() drops the page before the handler.
 */
#include "app/globals.h"
#include "app/main_setting_view.h"
#include "app/maker_pages.h"
#include "companion/companion_peer_allowance.h"
#include "platform/message_box.h"
#include "storage/readini.h"
#include "tests/shellpages/url_catcher.h"
#include "tests/storage/storage_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Everything the page tells the main window, in order, and the restart
// prompts it showed.
class page_log : public QObject
{
public:
    // The log is the context object of these connections, so they end with the log even though the
    // page outlives it. The slots are lambdas, so the class needs no Q_OBJECT.
    explicit page_log(main_setting_view* page)
    {
        connect(page, &main_setting_view::main_setting_language_change, this,
                [this](int index) { lines << QStringLiteral("language %1").arg(index); });
        connect(page, &main_setting_view::main_setting_layout_change, this,
                [this] { lines << QStringLiteral("restart"); });
        // The quotes keep an empty password visible in the log: switching the password off reads
        // as password "".
        connect(page, &main_setting_view::main_setting_password_change, this,
                [this](const QString& password) { lines << QStringLiteral("password \"%1\"").arg(password); });
        connect(page, &main_setting_view::main_setting_companion_peers_forgotten, this,
                [this] { lines << QStringLiteral("devices forgotten"); });
    }
    // One list for the different signals, so that a comparison also checks their order, such as
    // "restart" before "language 3".
    QStringList lines;
};

} // namespace

// The settings page on a temporary data folder: the language list and the
// language and layout files, the restart prompt, the companion password, the
// versions and the web buttons.
class tst_settings_page : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout();
    void stored_language_is_selected_quietly_data();
    void stored_language_is_selected_quietly();
    void choosing_a_language_data();
    void choosing_a_language();
    void unstored_language_is_not_announced_data();
    void unstored_language_is_not_announced();
    void stored_password_is_shown_data();
    void stored_password_is_shown();
    void password_entry_data();
    void password_entry();
    void password_takes_four_letters_or_digits();
    void unstored_password_is_not_announced();
    void firmware_version();
    void web_buttons();
    void retranslation();
    void forgetting_companion_devices();

private:
    void build_page();
    // Valid once init() has set data_folder; before that the path would not lie in the temporary
    // directory.
    QString system_file(const char* name) const { return data_folder + QStringLiteral("/system/") + QLatin1String(name); }
    QLabel* label(const QString& text) const;

    // Declared before page_, so the page is destroyed first. A new init() replaces the directory,
    // which deletes the one of the previous test.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<main_setting_view> page_;
    // Borrowed from page_, like password_: both dangle after cleanup() until build_page() looks
    // them up again.
    QComboBox* list_ = nullptr;
    QLineEdit* password_ = nullptr;
    // One entry for each prompt, as "title|text", with a suffix when the icon or the buttons are
    // not the expected ones.
    QStringList prompts_;
    // Read by the handler when a prompt shows, so a test can change it halfway, after the page was
    // built.
    QMessageBox::StandardButton answer_ = QMessageBox::Ok;
    // The stored language and layout when the prompt showed.
    QStringList stored_at_prompt_;
};

// Qt Test runs this before each test function and again before each data row, on the same object.
// Whatever a test changes in the members or globals therefore has to be set back here.
void tst_settings_page::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    data_folder = folder_->path();
    // The slash belongs to the value, because picture paths are appended directly: folder +
    // "Image/...".
    application_folder = qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');
    // Ends up in the style sheets that layout() compares as text, so the two must name the same
    // family.
    ui_font_family = QStringLiteral("Arial Unicode MS");
    prompts_.clear();
    stored_at_prompt_.clear();
    answer_ = QMessageBox::Ok;
    // Answers in place of a user, so no test waits for a button press. It captures this, which is
    // why cleanup() takes it out again.
    message_box::set_handler([this](const message_box::request& box) {
        // A warning with the one button Ok.
        const bool warning_with_ok = box.icon == QMessageBox::Warning && box.buttons == QMessageBox::Ok;
        // Folding the icon and button check into the text lets a single string comparison fail on
        // a wrong kind of box as well as on wrong words.
        prompts_ << box.title + QStringLiteral("|") + box.text + (warning_with_ok ? "" : "|not a warning with Ok");
        // Reads the files while the prompt is still open. Each prompt adds two entries, the
        // language and then the layout, which shows whether saving came before the prompt.
        stored_at_prompt_ << readini::read_language() << readini::read_layout();
        return answer_;
    });
}

// The page goes first, so a prompt raised while it is being destroyed would still reach the
// handler.
void tst_settings_page::cleanup()
{
    page_.reset();
    message_box::set_handler({});
}

// The combo box and the line edit are found by type, and findChild() returns one match, so a
// second widget of either type on the page could make these pointers ambiguous. The page is shown
// because the password tests give the field keyboard focus.
void tst_settings_page::build_page()
{
    page_ = std::make_unique<main_setting_view>();
    list_ = page_->findChild<QComboBox*>();
    password_ = page_->findChild<QLineEdit*>();
    page_->show();
}

// Matches the whole text, trailing spaces included: "SOFTWARE VERSION : " is found, "SOFTWARE
// VERSION" is not. Returns null when nothing matches, which lets a test assert that a text is
// gone.
QLabel* tst_settings_page::label(const QString& text) const
{
    for (QLabel* candidate : page_->findChildren<QLabel*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void tst_settings_page::layout()
{
    build_page();
    QCOMPARE(page_->size(), QSize(1200, 620));
    QVERIFY(page_->autoFillBackground());
    QCOMPARE(page_->palette().color(QPalette::Window), QColor(Qt::black));

    // The position in this list is the number kept in language.ini: 7 is Japanese and 10 is
    // Spanish. Reordering the entries would give files already stored another meaning.
    const QStringList names{"English", "繁體中文", "简体中文", "German", "British", "French",
                            "Italian", "Japanese", "Korean", "Portuguese", "Spanish"};
    QCOMPARE(list_->count(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(list_->itemText(i), names.at(i));
    QCOMPARE(list_->geometry(), QRect(315, 36, 120, 24));

    const QString label_style = QStringLiteral("color:white;  font-family:Arial Unicode MS");
    // Rows are looked up by text, so their order is free. The row "0" is the firmware version as
    // it stands before main_setting_set_version() is called.
    const struct {
        const char* text;
        QRect geometry;
    } labels[] = {
        {"LANGUAGE", {315, 15, 184, 11}},
        {"OFFICIAL WEBSITE / SOCIAL MEDIA", {315, 90, 300, 11}},
        {"SOFTWARE VERSION : ", {315, 175, 180, 11}},
        {"v1.9.0", {500, 175, 100, 11}},
        {"FIRMWARE VERSION : ", {315, 210, 180, 11}},
        {"0", {500, 210, 100, 11}},
        {"J9 APP Password Setting : ", {315, 320, 250, 22}},
        {"J9 APP devices allowed : 0", {315, 400, 250, 22}},
        {"Devices you refused are asked again after a restart. A device nobody answered within a minute is asked "
         "again when it next connects.",
         {315, 460, 600, 22}},
    };
    for (const auto& row : labels) {
        QLabel* found = label(QLatin1String(row.text));
        // A failed check returns from the test function, so the lines below never dereference a
        // null label.
        QVERIFY2(found, row.text);
        QCOMPARE(found->geometry(), row.geometry);
        QCOMPARE(found->styleSheet(), label_style);
    }

    QCOMPARE(password_->geometry(), QRect(315, 350, 200, 22));
    QCOMPARE(password_->alignment(), Qt::AlignCenter);
    // Compares just the picture at the start and leaves the rest of the style sheet open.
    QVERIFY(password_->styleSheet().startsWith(
        QStringLiteral("border-image: url(\"") + application_folder + QStringLiteral("Image/CUSTOMIZE_1212/UI-Design-2016_Keyboard_1212_18_774.597.png\")")));

    // The buttons are told apart by their position among the page's children. web_buttons() and
    // forgetting_companion_devices() use the same positions, so a button inserted earlier shifts
    // the indices there too.
    const QList<QPushButton*> buttons = page_->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons.at(0)->geometry(), QRect(315, 110, 142, 35));
    QCOMPARE(buttons.at(0)->styleSheet(),
             QStringLiteral("background-image: url(\"") + application_folder + QStringLiteral("Image/zqeLogoA.png\"); border: 1px solid gray; "));
    QCOMPARE(buttons.at(1)->geometry(), QRect(480, 110, 142, 35));
    QCOMPARE(buttons.at(1)->styleSheet(),
             QStringLiteral("background-image: url(\"") + application_folder + QStringLiteral("Image/facebook.png\"); border: 1px solid gray; "));
    QCOMPARE(buttons.at(2)->text(), QStringLiteral("FORGET ALL"));
    QCOMPARE(buttons.at(2)->geometry(), QRect(315, 430, 96, 22));
    // The data folder is new and holds no allowed device, so there is nothing to forget.
    QVERIFY(!buttons.at(2)->isEnabled());
}

void tst_settings_page::stored_language_is_selected_quietly_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("selected");

    // An empty text means that the test writes no file at all.
    QTest::newRow("none stored") << "" << 0;
    QTest::newRow("japanese") << "7" << 7;
    QTest::newRow("spanish") << "10" << 10;
    // Text that is no number selects entry 0, whereas a number past the end, such as 11 when the
    // last index is 10, leaves nothing selected (-1).
    QTest::newRow("not a number") << "de" << 0;
    QTest::newRow("outside the list") << "11" << -1;
}

void tst_settings_page::stored_language_is_selected_quietly()
{
    QFETCH(QString, stored);
    QFETCH(int, selected);

    if (!stored.isEmpty()) {
        // QSettings writes its values out when destroyed, so the block has to end before the page
        // is built. Writing the key directly also allows text such as "de".
        QSettings file(system_file("language.ini"), QSettings::IniFormat);
        file.setValue(QStringLiteral("Setting/language"), stored);
    }
    build_page();
    page_log log(page_.get());
    QCOMPARE(list_->currentIndex(), selected);
    // The log was connected after the page was built, so this call runs the selection once more
    // with the log listening. Prompts are covered from the start, because the handler is older
    // than the page.
    page_->main_setting_language_combo_inster();
    QCOMPARE(list_->currentIndex(), selected);
    QCOMPARE(log.lines, QStringList());
    QCOMPARE(prompts_, QStringList());
    // Showing a fallback does not rewrite the file: "de" and "11" are still stored as they were.
    QCOMPARE(readini::read_language(), stored);
}

void tst_settings_page::choosing_a_language_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("layout");

    // Expected layout by language number: 0 to 2 give "0", Japanese (7) gives "2", Korean (8)
    // gives "3" and the others give "1".
    const char* const layouts[] = {"0", "0", "0", "1", "1", "1", "1", "2", "3", "1", "1"};
    for (int i = 0; i < 11; ++i)
        QTest::addRow("language %d", i) << i << QString::fromLatin1(layouts[i]);
}

void tst_settings_page::choosing_a_language()
{
    QFETCH(int, language);
    QFETCH(QString, layout);

    // Start from a language and layout no row chooses together.
    readini::write_language(language == 7 ? 8 : 7);
    // The starting language must differ from the chosen one, because a combo box set to its
    // current index signals no change. Language 7 therefore starts from 8, the others from 7.
    readini::write_layout(2);
    build_page();
    page_log log(page_.get());

    // The change is handled inside this call, prompt included, so the results can be checked on
    // the next line.
    list_->setCurrentIndex(language);
    QCOMPARE(readini::read_language(), QString::number(language));
    QCOMPARE(readini::read_layout(), layout);
    // Both files are written before the user is told about the restart.
    QCOMPARE(stored_at_prompt_, (QStringList{QString::number(language), layout}));
    QCOMPARE(prompts_,
             QStringList{"Z9 ORE|Current language and layout will be changed after program restart.\n\n"
                         "Please select correct keyboard layout language before using software as incorrect "
                         "selection may lead to unexpected results."});
    // The order counts: the restart follows from the Ok in the prompt and is announced before the
    // language.
    QCOMPARE(log.lines, (QStringList{"restart", QStringLiteral("language %1").arg(language)}));
    QCOMPARE(list_->currentIndex(), language);

    // A prompt closed without Ok does not restart; the language is still told.
    answer_ = QMessageBox::NoButton;
    // The next entry, wrapping round at the end: 10 becomes (10 + 1) % 11 = 0.
    const int other = (language + 1) % 11;
    list_->setCurrentIndex(other);
    // Skips the "restart" and "language" lines of the first choice. A single line remaining means
    // that no second restart was announced.
    QCOMPARE(log.lines.mid(2), QStringList{QStringLiteral("language %1").arg(other)});
    QCOMPARE(readini::read_language(), QString::number(other));
}

void tst_settings_page::unstored_language_is_not_announced_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("folder");   // a folder stands there, else the file is write-protected
    QTest::newRow("layout file a folder") << "keyboard_layout.ini" << true;
    QTest::newRow("layout file write-protected") << "keyboard_layout.ini" << false;
    QTest::newRow("language file write-protected") << "language.ini" << false;
}

// The language and the layout are stored together or not at all: neither
// file changes, the restart is not announced, and the user is told why.
void tst_settings_page::unstored_language_is_not_announced()
{
    QFETCH(QString, file);
    QFETCH(bool, folder);
    // Both files have to exist before one is blocked, since removing a missing file fails. The
    // values also give the test something to find unchanged.
    readini::write_language(4);
    readini::write_layout(1);
    build_page();
    page_log log(page_.get());
    const QString path = system_file(file.toLatin1().constData());
    if (folder) {
        // The file is blocked after the page has loaded, so the page starts normally on language 4
        // and just the saving fails.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(write_protect(path));
    }

    list_->setCurrentIndex(7);
    // A single prompt, the one about the failure: the restart prompt must not show as well.
    QCOMPARE(prompts_, QStringList{ "Z9 ORE|The language and keyboard layout could not be saved: "
                                    "system/language.ini or system/keyboard_layout.ini in the program's data folder "
                                    "cannot be written. Both stay as they were." });
    QCOMPARE(log.lines, QStringList());
    QCOMPARE(readini::read_language(), QStringLiteral("4"));
    // The list returns from 7 to 4. That step back is a selection change too, yet the empty log
    // and the single prompt show that it is not treated as a new choice.
    QCOMPARE(list_->currentIndex(), 4);
    // With a folder in place of the layout file there is no stored layout left to read.
    if (!folder)
        QCOMPARE(readini::read_layout(), QStringLiteral("1"));
}

void tst_settings_page::stored_password_is_shown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("password") << "ab12" << "ab12";
    // The text "null" in the file stands for no password and must not appear in the field.
    QTest::newRow("off") << "null" << "";
    QTest::newRow("no file") << "" << "";
}

void tst_settings_page::stored_password_is_shown()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    if (!stored.isEmpty())
        readini::write_password(stored);
    build_page();
    QCOMPARE(password_->text(), shown);
    QCOMPARE(password_->placeholderText(), QStringLiteral("Enter four characters"));
    QCOMPARE(password_->maxLength(), 4);
}

void tst_settings_page::password_entry_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored_after");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QString>("shown_after");

    QTest::newRow("four letters") << "null" << "AbcD" << "AbcD" << QStringList{"password \"AbcD\""} << "AbcD";
    QTest::newRow("four digits replace") << "ab12" << "9876" << "9876" << QStringList{"password \"9876\""} << "9876";
    // An entry of one to three characters is dropped and the field goes back to the stored
    // password, here from "x7" to "ab12".
    QTest::newRow("two characters keep") << "ab12" << "x7" << "ab12" << QStringList() << "ab12";
    QTest::newRow("three characters, none set") << "null" << "abc" << "null" << QStringList() << "";
    // An empty entry is a valid choice, unlike a short one. The file then holds "null" while the
    // signal carries an empty string.
    QTest::newRow("emptied switches off") << "ab12" << "" << "null" << QStringList{"password \"\""} << "";
}

void tst_settings_page::password_entry()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, stored_after);
    QFETCH(QStringList, told);
    QFETCH(QString, shown_after);

    readini::write_password(stored);
    build_page();
    page_log log(page_.get());
    password_->setFocus();
    password_->selectAll();
    // Clears the field explicitly, because the row that types nothing sends no further key before
    // Return and would otherwise leave the old password standing.
    QTest::keyClick(password_, Qt::Key_Backspace);
    QTest::keyClicks(password_, typed);
    QTest::keyClick(password_, Qt::Key_Return);

    QCOMPARE(readini::read_password(), stored_after);
    // Return also takes the focus from the field, as checked below. One line here shows that the
    // two together announce the password once.
    QCOMPARE(log.lines, told);
    QCOMPARE(password_->text(), shown_after);
    QCOMPARE(password_->placeholderText(), QStringLiteral("Enter four characters"));
    QVERIFY(!password_->hasFocus());
}

void tst_settings_page::password_takes_four_letters_or_digits()
{
    build_page();
    password_->setFocus();
    // The hyphen, the underscore and the space are refused, which leaves a, B, 1 and 2. The x
    // would be a fifth character and no longer fits.
    QTest::keyClicks(password_, QStringLiteral("a-B_1 2x"));
    QCOMPARE(password_->text(), QStringLiteral("aB12"));
}

void tst_settings_page::unstored_password_is_not_announced()
{
    readini::write_password(QStringLiteral("ab12"));
    build_page();
    page_log log(page_.get());
    // A folder under the file's name makes the save fail. It is put there after the page has read
    // "ab12".
    QVERIFY(QFile::remove(system_file("password.ini")));
    QVERIFY(QDir().mkpath(system_file("password.ini")));

    password_->setText(QStringLiteral("zz99"));
    QTest::keyClick(password_, Qt::Key_Return);
    QCOMPARE(log.lines, QStringList());
    QCOMPARE(prompts_, QStringList{ "Z9 ORE|The password could not be saved: system/password.ini in the program's "
                                    "data folder cannot be written. The password stays as it was." });
}

void tst_settings_page::firmware_version()
{
    build_page();
    page_->main_setting_set_version(31);
    QVERIFY(label(QStringLiteral("v31")));
    // The version replaces the "0" in place. The device count also ends in 0 but is no match,
    // since label() compares whole texts.
    QVERIFY(!label(QStringLiteral("0")));
}

void tst_settings_page::web_buttons()
{
    build_page();
    // Has to exist before the clicks, so that the addresses land in its list.
    url_catcher browser;
    const QList<QPushButton*> buttons = page_->findChildren<QPushButton*>();
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QCOMPARE(browser.opened, (QList<QUrl>{maker_pages::product_page(), maker_pages::social_media_page()}));
}

void tst_settings_page::retranslation()
{
    build_page();
    QTranslator chinese;
    // Checked, because an empty translator would leave the English texts and the failure would
    // then seem to lie in the page.
    QVERIFY(chinese.load(qEnvironmentVariable("Z9_PROGRAM_DIR") + QStringLiteral("/Language/tc.qm")));
    QCoreApplication::installTranslator(&chinese);
    // The texts are fetched during this call and stay in the labels, so the translator can be
    // removed right after it.
    page_->change_language_main_setting();
    QCoreApplication::removeTranslator(&chinese);

    for (const char* text : {"語言", "官方網站 / 社群媒體", "軟體版本 : ", "韌體版本 : ", "J9 APP 密碼設定 : "})
        QVERIFY2(label(QString::fromUtf8(text)), text);
    QCOMPARE(password_->placeholderText(), QStringLiteral("請輸入四個字元"));
    QVERIFY(label(QStringLiteral("v1.9.0")));

    // Each line fits its row (give or take the pixel of leading), so the
    // accents over French capitals show.
    QTranslator french;
    QVERIFY(french.load(qEnvironmentVariable("Z9_PROGRAM_DIR") + QStringLiteral("/Language/fr.qm")));
    QCoreApplication::installTranslator(&french);
    // The same page goes from Chinese to French, which works only if the texts are looked up from
    // their source strings and not from what the labels show.
    page_->change_language_main_setting();
    QCoreApplication::removeTranslator(&french);
    QVERIFY(label(QStringLiteral("SITE OFFICIEL / RÉSEAUX SOCIAUX")));
    // A row 11 pixels high may hold a font up to 12 pixels high. On failure the label's text tells
    // which row is too low.
    for (const QLabel* line : page_->findChildren<QLabel*>())
        QVERIFY2(QFontMetrics(line->font()).height() <= line->height() + 1, qPrintable(line->text()));
}

void tst_settings_page::forgetting_companion_devices()
{
    QVERIFY(QDir(data_folder).mkpath(QStringLiteral("system")));
    // The page is never handed this object. They meet through what is stored for data_folder, so
    // the page must count what is allowed here, and this object must notice what the page clears.
    companion_peer_allowance allowance(companion_peer_allowance::file_in(data_folder));
    QVERIFY(allowance.allow(QHostAddress(QStringLiteral("192.168.1.20"))));
    build_page();
    page_log log(page_.get());
    QPushButton* forget = page_->findChildren<QPushButton*>().at(2);
    QVERIFY(label(QStringLiteral("J9 APP devices allowed : 1")));
    QVERIFY(forget->isEnabled());

    // A device allowed while the page was hidden shows when it comes back.
    page_->hide();
    QVERIFY(allowance.allow(QHostAddress(QStringLiteral("10.0.0.7"))));
    page_->show();
    // The count moves from 1 to 2 although nothing but hide() and show() was called on the page.
    QVERIFY(label(QStringLiteral("J9 APP devices allowed : 2")));

    QTest::mouseClick(forget, Qt::LeftButton);
    QCOMPARE(allowance.count(), 0);
    // Asks for one address as well as the count, since the permission itself has to be gone and
    // not just the number shown.
    QVERIFY(!allowance.is_allowed(QHostAddress(QStringLiteral("192.168.1.20"))));
    QVERIFY(label(QStringLiteral("J9 APP devices allowed : 0")));
    QVERIFY(!forget->isEnabled());
    QCOMPARE(log.lines, QStringList{QStringLiteral("devices forgotten")});
}

// Creates the application and a single test object, so members last from one test to the next. The
// class is declared in a source file, so its moc output has to be included below.
QTEST_MAIN(tst_settings_page)
#include "tst_settings_page.moc"
