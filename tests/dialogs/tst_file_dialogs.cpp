// The file dialogs as the pages open them and the message boxes, drawn for
// real: every text of the dialog, of its "replace?" question and of a box
// must stand out from its background, whatever style sheet the page that
// opened it carries.
#include "tests/storage/storage_fixture.h"
#include "tests/support/bare_letter_probe.h"

#include "keys/home_launch_application_view.h"
#include "macros/macro_control_view.h"
#include "macros/macro_file_view.h"
#include "platform/message_box.h"
#include "storage/file_dialog.h"
#include "storage/first_run_data.h"
#include "storage/readini.h"
#include "storage/main_left_profile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// WCAG relative luminance and contrast ratio: 1 for equal colours, 21 for
// black on white; 7 is the level asked of body text for good readability.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double readable_contrast = 7.0;

// The contrast of a widget's text: its most common colour inside the frame
// is the background, the colour furthest from it the text.
double text_contrast(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    const QRect inside = image.rect().adjusted(4, 3, -4, -3);
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    const QRgb background = std::max_element(counts.keyBegin(), counts.keyEnd(), [&counts](QRgb a, QRgb b) {
                                return counts.value(a) < counts.value(b);
                            }).base().key();
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(it.key(), background));
    return best;
}

// The texts a user reads in a dialog: labels, the typed file name, buttons.
QList<QWidget*> texts_of(QWidget* dialog)
{
    QList<QWidget*> texts;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            texts.append(label);
    }
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        // The plain text is measured, not the selection's highlight.
        edit->deselect();
        if (edit->isVisible() && !edit->text().isEmpty())
            texts.append(edit);
    }
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            // A disabled button is meant to look faint.
            if (button->isVisible() && button->isEnabled())
                texts.append(button);
        }
    }
    return texts;
}

void verify_readable(QWidget* dialog)
{
    const QList<QWidget*> texts = texts_of(dialog);
    QVERIFY(texts.size() >= 3);
    for (QWidget* text : texts) {
        const double ratio = text_contrast(text);
        if (ratio < readable_contrast)
            QFAIL(qPrintable(QStringLiteral("%1 \"%2\" in \"%3\": contrast %4")
                                 .arg(QString::fromLatin1(text->metaObject()->className()), text->objectName(),
                                      dialog->windowTitle())
                                 .arg(ratio, 0, 'f', 2)));
    }
}

// The dark pages that open file dialogs, each with its own style sheet.
using page_maker = std::function<QWidget*()>;

} // namespace

Q_DECLARE_METATYPE(page_maker)

class tst_file_dialogs : public QObject
{
    Q_OBJECT

private slots:
    void dialogs_are_readable_data();
    void dialogs_are_readable();
    void replace_question_is_readable();
    void message_box_is_readable();
    void export_without_suffix_gets_ini_data();
    void export_without_suffix_gets_ini();
    void destructive_question_defaults_to_no();
};

void tst_file_dialogs::dialogs_are_readable_data()
{
    QTest::addColumn<page_maker>("page");
    QTest::addColumn<int>("kind");
    const int open = int(file_dialog::purpose::open);
    const int save = int(file_dialog::purpose::save);
    const page_maker macro_page = [] { return new macro_file_view(nullptr); };
    QTest::newRow("macro import") << macro_page << open;
    QTest::newRow("macro export") << macro_page << save;
    QTest::newRow("launch application") << page_maker([] { return new home_launch_application_view(nullptr); })
                                        << open;
    const page_maker profile_panel = [] { return new main_left_profile(nullptr); };
    QTest::newRow("profile import") << profile_panel << open;
    QTest::newRow("profile export") << profile_panel << save;
}

void tst_file_dialogs::dialogs_are_readable()
{
    QFETCH(page_maker, page);
    QFETCH(int, kind);
    storage_fixture fx;
    QTemporaryDir folder;
    const std::unique_ptr<QWidget> opener(page());
    opener->show();
    QVERIFY(QTest::qWaitForWindowExposed(opener.get()));
    const std::unique_ptr<QFileDialog> dialog = file_dialog::make_dialog(
        { file_dialog::purpose(kind), opener.get(), QStringLiteral("Choose"), folder.path(), QStringLiteral("(*.ini)"), QString() });
    dialog->selectFile(QStringLiteral("Macro 1.ini"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    verify_readable(dialog.get());
}

void tst_file_dialogs::replace_question_is_readable()
{
    storage_fixture fx;
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("Macro 1.ini")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    macro_file_view opener(nullptr);
    opener.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opener));

    // Choosing the existing file asks whether to replace it, in a box of its
    // own event loop: it is looked at from a timer and answered "No", and the
    // dialog comes back with the name so that another can be chosen.
    bool asked = false;
    QString name_after_no;
    QTimer look;
    connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* question = qobject_cast<QMessageBox*>(modal)) {
            asked = true;
            verify_readable(question);
            question->button(QMessageBox::No)->click();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return;
        if (asked) {
            name_after_no = name->text();
            dialog->reject();
            return;
        }
        if (!name->text().isEmpty())
            return;
        QTest::keyClicks(name, existing.fileName());
        QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
    });
    look.start(20);
    const QString chosen = file_dialog::choose(
        { file_dialog::purpose::save, &opener, QStringLiteral("Save As"), folder.path(), QStringLiteral("(*.ini)"), QStringLiteral("ini") });
    QVERIFY(asked);
    QCOMPARE(name_after_no, QStringLiteral("Macro 1.ini"));
    QVERIFY(chosen.isEmpty());
}

void tst_file_dialogs::message_box_is_readable()
{
    macro_file_view page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const std::unique_ptr<QMessageBox> box = message_box::make_box(
        { QMessageBox::Warning, QStringLiteral("Language"), QStringLiteral("The program restarts in the new language."),
          QMessageBox::Ok | QMessageBox::Cancel });
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    verify_readable(box.get());
}

void tst_file_dialogs::export_without_suffix_gets_ini_data()
{
    QTest::addColumn<page_maker>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    const page_maker macro_page = [] { return new macro_control_view(nullptr); };
    const page_maker profile_panel = [] { return new main_left_profile(nullptr); };
    const QStringList names { "exp", "game v1.2", "team.red", "Keep.INI", "keep.ini" };
    const QStringList saved { "exp.ini", "game v1.2.ini", "team.red.ini", "Keep.INI", "keep.ini" };
    for (int n = 0; n < names.size(); ++n) {
        QTest::addRow("macro export, %s", qPrintable(names.at(n)))
            << macro_page << "export_macro_button" << names.at(n) << saved.at(n);
        QTest::addRow("profile export, %s", qPrintable(names.at(n)))
            << profile_panel << "export_button" << names.at(n) << saved.at(n);
    }
}

// A name typed without the ".ini" ending (also one holding a dot) is saved as
// name.ini, which the import dialogs list; the user types into the real
// dialog and presses Enter.
void tst_file_dialogs::export_without_suffix_gets_ini()
{
    QFETCH(page_maker, page);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    storage_fixture fx;
    QVERIFY(prepare_data_folder());
    QVERIFY(readini::newini_file(1));
    // A dot in a folder's name, as in many home folders, keeps the dialog
    // from adding the suffix itself.
    QTemporaryDir temporary;
    QVERIFY(QDir(temporary.path()).mkdir(QStringLiteral("j.doe")));
    const QDir folder(temporary.filePath(QStringLiteral("j.doe")));
    const std::unique_ptr<QWidget> opener(page());
    opener->show();
    QVERIFY(QTest::qWaitForWindowExposed(opener.get()));
    QStringList questions;
    bool answer_questions = true;
    QTimer look;
    connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* question = qobject_cast<QMessageBox*>(modal)) {
            if (!answer_questions)
                return;
            questions.append(question->text());
            QTest::keyClick(question, Qt::Key_Return);
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return;
        // After No to the replace question the dialog comes back with the
        // name: the user cancels it.
        if (!name->text().isEmpty()) {
            if (!questions.isEmpty())
                dialog->reject();
            return;
        }
        QTest::keyClicks(name, folder.filePath(typed));
        // Pressed once this look is over, so that a question the dialog
        // asks itself is seen by the next look.
        QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
    });
    look.start(20);
    auto* export_button = opener->findChild<QPushButton*>(button);
    export_button->click();
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { saved });
    QVERIFY(questions.isEmpty());

    // Typed again: the file it would replace is named, and Enter keeps it.
    QFile exported(folder.filePath(saved));
    QVERIFY(exported.open(QIODevice::WriteOnly));
    exported.write("kept");
    exported.close();
    look.start(20);
    export_button->click();
    QCOMPARE(questions, QStringList { saved + QStringLiteral(" already exists.\nDo you want to replace it?") });
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readAll(), QByteArray("kept"));
    exported.close();

    // A "y" typed for another window does not replace it either.
    answer_questions = false;
    look.start(20);
    bare_letter_probe user;
    export_button->click();
    QVERIFY(user.typed());
    QCOMPARE(user.text(), questions.first());
    QVERIFY(user.held());
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readAll(), QByteArray("kept"));
}

void tst_file_dialogs::destructive_question_defaults_to_no()
{
    QList<QMessageBox::StandardButton> answers;
    QTimer look;
    bool click_yes = false;
    connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->windowTitle(), QStringLiteral("Z9 ORE"));
        if (click_yes)
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Return);
    });
    look.start(20);
    QVERIFY(!message_box::confirm_destructive(QStringLiteral("Delete it?")));
    click_yes = true;
    QVERIFY(message_box::confirm_destructive(QStringLiteral("Delete it?")));
}

QTEST_MAIN(tst_file_dialogs)
#include "tst_file_dialogs.moc"
