/*
 * Builds the settings page, fills it from the stored settings and writes the user's choices back.
 * A language or password goes to storage first; its signal is emitted only when the write
 * succeeded, and otherwise the control is loaded again from storage and a warning is shown. The
 * device labels are rebuilt by show_allowed_peers() from the file of allowed devices and two
 * counters that the rest of the program sets through the public methods. The constructor creates
 * the widgets, then sets texts and stored values, because set_texts() already touches nearly all
 * of them.
 */
#include "main_setting_view.h"

#include "app/globals.h"
#include "app/language_choices.h"
#include "app/maker_pages.h"
#include "app/page_background.h"
#include "app/password_entry.h"
#include "app/style_text.h"
#include "companion/SocketHelper.h"
#include "companion/companion_peer_allowance.h"
#include "platform/message_box.h"
#include "storage/readini.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSignalBlocker>

Q_LOGGING_CATEGORY(lcSetting, "z9.app.setting", QtInfoMsg)

namespace {

// The label rows are only 11 pixels high: a small font keeps every line whole,
// and a 9-pixel one on the labels keeps the accents over capitals (RÉSEAUX,
// VERSIÓN) too. The labels' style sheets name a font family, so they take
// their size from their own font, not from the page's.
constexpr int page_font_pixels = 10;
constexpr int label_font_pixels = 9;
// The validator pattern and the placeholder text state the same length on their own, so a change
// here has to be made there too.
constexpr int password_length = 4;

const QString text_button_picture = QStringLiteral("Image/UI-Design-2016_Keyboard_out_204_910.472.png");

// Qt draws a background-image at its own size, where a border-image would be stretched, so the
// picture has to suit the button's geometry.
QString picture_button_style(const char* picture)
{
    return QStringLiteral("background-image: ") + style_text::picture_url(QLatin1String(picture))
           + QStringLiteral("; border: 1px solid gray; ");
}

// The label starts without text. Those that depend on the language get it from set_texts(), and
// the two version labels are filled separately.
QLabel* make_label(QWidget* parent, const QRect& geometry, const QString& style)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    QFont font = label->font();
    font.setPixelSize(label_font_pixels);
    label->setFont(font);
    label->setStyleSheet(style);
    return label;
}

QPushButton* make_picture_button(QWidget* parent, const QRect& geometry, const char* picture)
{
    auto* button = new QPushButton(parent);
    button->setGeometry(geometry);
    button->setStyleSheet(picture_button_style(picture));
    return button;
}

} // namespace

main_setting_view::main_setting_view(QWidget* parent)
    : QWidget(parent)
    , label_style_(style_text::white_label())
{
    setGeometry(0, 0, 1200, 620);
    fill_black_background(this);
    // Child widgets take over the page's font unless they set their own, so this size reaches the
    // list, the password field and the FORGET ALL button.
    QFont small = font();
    small.setPixelSize(page_font_pixels);
    setFont(small);
    qCDebug(lcSetting) << "init_view()";

    language_label_ = make_label(this, QRect(315, 15, 184, 11), label_style_);
    language_list_ = new QComboBox(this);
    language_list_->setGeometry(315, 36, 120, 24);
    language_list_->setStyleSheet(QStringLiteral(
        "background-color: rgb(38,38,38); color:white; border: 1px rgb(132,132,132); font-family: Arial Unicode MS"));
    // The position in this list is the number that gets stored as the language. Reordering the
    // choices would make an already stored number select a different language.
    for (int i = 0; i < language_choices::count; ++i)
        language_list_->addItem(language_choices::name(i));

    web_label_ = make_label(this, QRect(315, 90, 300, 11), label_style_);
    website_button_ = make_picture_button(this, QRect(315, 110, 142, 35), "Image/zqeLogoA.png");
    connect(website_button_, &QPushButton::released, this, &main_setting_view::main_setting_cannect_web_function);
    social_media_button_ = make_picture_button(this, QRect(480, 110, 142, 35), "Image/facebook.png");
    connect(social_media_button_, &QPushButton::released, this, &main_setting_view::main_setting_fb_function);

    software_label_ = make_label(this, QRect(315, 175, 180, 11), label_style_);
    software_version_ = make_label(this, QRect(500, 175, 100, 11), label_style_);
    software_version_->setText(QStringLiteral("v") + program_version());
    firmware_label_ = make_label(this, QRect(315, 210, 180, 11), label_style_);
    firmware_version_ = make_label(this, QRect(500, 210, 100, 11), label_style_);
    // Stands until main_setting_set_version() delivers the keyboard's number.
    firmware_version_->setText(QStringLiteral("0"));

    password_label_ = make_label(this, QRect(315, 320, 250, 22), label_style_);
    password_edit_ = new QLineEdit(this);
    password_edit_->setGeometry(315, 350, 200, 22);
    password_edit_->setStyleSheet(QStringLiteral("border-image: ")
                                  + style_text::picture_url(QStringLiteral(
                                      "Image/CUSTOMIZE_1212/UI-Design-2016_Keyboard_1212_18_774.597.png"))
                                  + QStringLiteral("; color:white; font-family: Arial Unicode MS"));
    password_edit_->setAlignment(Qt::AlignCenter);
    password_edit_->setMaxLength(password_length);
    // The pattern also accepts fewer than four characters, even none. QLineEdit emits
    // returnPressed only for text its validator accepts, so this is what lets an emptied field
    // reach password_entry::classify() and switch the password off.
    password_edit_->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[A-Za-z0-9]{0,4}"), Qt::CaseSensitive), password_edit_));

    peers_label_ = make_label(this, QRect(315, 400, 250, 22), label_style_);
    forget_peers_button_ = new QPushButton(this);
    forget_peers_button_->setGeometry(315, 430, 96, 22);
    // Grey text tells that there is nothing to forget.
    forget_peers_button_->setStyleSheet(style_text::picture_button(text_button_picture)
                                        + QStringLiteral("QPushButton:disabled{color: gray;}"));
    connect(forget_peers_button_, &QPushButton::released, this, &main_setting_view::forget_allowed_peers);
    connection_only_peers_label_ = make_label(this, QRect(420, 430, 495, 22), label_style_);
    refused_peers_label_ = make_label(this, QRect(315, 460, 600, 22), label_style_);
    // Two lines in the longer languages.
    refused_peers_label_->setWordWrap(true);
    turned_away_peers_label_ = make_label(this, QRect(315, 490, 600, 22), label_style_);

    // Has to come after the last label and button: set_texts() writes to them and, through
    // show_allowed_peers(), to the device labels as well.
    set_texts();
    main_setting_language_combo_inster();
    // Connected only after the list is filled, since adding the first item to an empty list
    // changes the current index and would otherwise count as a choice.
    connect(language_list_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &main_setting_view::main_setting_language_combo_function);
    // Only Enter stores a password; text typed and then left with the mouse or Tab stays in the
    // field without being written or announced.
    connect(password_edit_, &QLineEdit::returnPressed, this, &main_setting_view::main_setting_password_edit_function);
    main_setting_password_edit_read_password();
}

void main_setting_view::set_texts()
{
    language_label_->setText(tr("LANGUAGE"));
    web_label_->setText(tr("OFFICIAL WEBSITE / SOCIAL MEDIA"));
    software_label_->setText(tr("SOFTWARE VERSION : "));
    firmware_label_->setText(tr("FIRMWARE VERSION : "));
    password_label_->setText(tr("J9 APP Password Setting : "));
    password_edit_->setPlaceholderText(tr("Enter four characters"));
    forget_peers_button_->setText(tr("FORGET ALL"));
    refused_peers_label_->setText(tr("Devices you refused are asked again after a restart. A device nobody answered "
                                     "within a minute is asked again when it next connects."));
    // The device labels mix translated text with numbers, so they are put together again rather
    // than just translated.
    show_allowed_peers();
}

void main_setting_view::showEvent(QShowEvent* event)
{
    // Devices may have been allowed since the page was last shown.
    show_allowed_peers();
    QWidget::showEvent(event);
}

void main_setting_view::main_setting_allowed_peers_changed(int connection_only)
{
    // The number is kept because the label is also rebuilt by showEvent() and set_texts(), which
    // have no count at hand. It replaces the old value and is not added to it.
    connection_only_peers_ = connection_only;
    show_allowed_peers();
}

void main_setting_view::main_setting_peers_turned_away(int count)
{
    turned_away_peers_ = count;
    show_allowed_peers();
}

void main_setting_view::show_allowed_peers()
{
    // The file is consulted at each call and no count is kept here, so the label follows changes
    // made elsewhere in the program.
    const int count = companion_peer_allowance(companion_peer_allowance::file_in(data_folder)).count();
    peers_label_->setText(tr("J9 APP devices allowed : %1").arg(count));
    connection_only_peers_label_->setText(
        connection_only_peers_ > 0
            ? tr("J9 APP devices allowed for this connection only : %1").arg(connection_only_peers_)
            : QString());
    turned_away_peers_label_->setText(
        turned_away_peers_ > 0 ? tr("J9 APP devices turned away, %1 devices already waiting for an answer : %2")
                                     .arg(SocketHelper::max_waiting_peers)
                                     .arg(turned_away_peers_)
                               : QString());
    // One device allowed for its connection only is enough: with 0 remembered and 1 such device
    // the sum is 1 and the button works, while 0 and 0 disable it.
    forget_peers_button_->setEnabled(count + connection_only_peers_ > 0);
}

// The signal goes out even when the file could not be removed, because devices served for their
// connection only are reached by the signal and not by the file. Their counter is not reset here;
// it changes when main_setting_allowed_peers_changed() is called.
void main_setting_view::forget_allowed_peers()
{
    if (!companion_peer_allowance(companion_peer_allowance::file_in(data_folder)).forget_all())
        qCDebug(lcSetting) << "forget_allowed_peers() not removed";
    show_allowed_peers();
    emit main_setting_companion_peers_forgotten();
}

void main_setting_view::change_language_main_setting()
{
    set_texts();
    for (QLabel* label :
         {language_label_, web_label_, software_label_, firmware_label_, peers_label_, connection_only_peers_label_,
          refused_peers_label_, turned_away_peers_label_})
        label->setStyleSheet(label_style_);
}

void main_setting_view::main_setting_cannect_web_function()
{
    QDesktopServices::openUrl(maker_pages::product_page());
}

void main_setting_view::main_setting_fb_function()
{
    QDesktopServices::openUrl(maker_pages::social_media_page());
}

// OK is the only button, so the box informs and offers no way to cancel. The language and layout
// are already stored by the time it opens.
bool main_setting_view::confirm_restart()
{
    message_box::request box;
    box.icon = QMessageBox::Warning;
    box.title = message_box::program_title();
    box.text = tr("Current language and layout will be changed after program restart.") + QStringLiteral("\n\n")
               + tr("Please select correct keyboard layout language before using software as incorrect "
                    "selection may lead to unexpected results.");
    box.buttons = QMessageBox::Ok;
    return message_box::show(box) == QMessageBox::Ok;
}

void main_setting_view::main_setting_language_combo_function(int index)
{
    qCDebug(lcSetting) << "main_setting_language_combo_function()" << index;
    // A choice whose language or layout could not be stored is not announced
    // as a coming change: the list goes back to what is stored, and the user
    // is told why.
    if (!readini::write_language_and_layout(index, language_choices::layout(index))) {
        qCDebug(lcSetting) << "main_setting_language_combo_function() not stored" << index;
        // The reload blocks the list's signals; without that, going back to the old entry would
        // enter this slot again and store once more.
        main_setting_language_combo_inster();
        message_box::warn(tr("The language and keyboard layout could not be saved: system/language.ini or "
                             "system/keyboard_layout.ini in the program's data folder cannot be written. Both stay "
                             "as they were."));
        return;
    }
    // Confirming decides only about the restart signal. The language signal below follows in
    // either case, after the list has been matched to storage.
    if (confirm_restart())
        emit main_setting_layout_change();
    main_setting_language_combo_inster();
    emit main_setting_language_change(index);
}

// The stored text is read as a list index: "3" selects the fourth entry. Text that is not a
// number, or no text, gives 0 from toInt() and so the first language.
void main_setting_view::main_setting_language_combo_inster()
{
    qCDebug(lcSetting) << "main_setting_language_combo_inster()";
    const QString stored = readini::read_language();
    qCDebug(lcSetting) << stored;
    const QSignalBlocker quiet(language_list_);
    language_list_->setCurrentIndex(stored.toInt());
}

void main_setting_view::main_setting_set_version(int version)
{
    qCDebug(lcSetting) << "main_setting_set_version()" << version;
    firmware_version_->setText(QStringLiteral("v") + QString::number(version));
}

void main_setting_view::main_setting_password_edit_read_password()
{
    qCDebug(lcSetting) << "main_setting_password_edit_read_password()";
    // Setting the text from code does not emit returnPressed, so showing the stored password never
    // stores it again.
    password_edit_->setText(password_entry::shown(readini::read_password()));
}

// The two arguments differ only when the password is switched off: the file then gets the marker
// from stored_off(), while listeners get the text from the field. For an accepted password both
// are the same four characters.
void main_setting_view::store_password(const QString& stored, const QString& announced)
{
    // A password that could not be stored is not announced either, so the
    // server never holds one that the next start would not.
    if (readini::write_password(stored)) {
        emit main_setting_password_change(announced);
        return;
    }
    qCDebug(lcSetting) << "main_setting_password_edit_function() not stored";
    // The field is put back before the warning opens, so the user reads the message beside the
    // password that still holds.
    main_setting_password_edit_read_password();
    message_box::warn(tr("The password could not be saved: system/password.ini in the program's data folder "
                         "cannot be written. The password stays as it was."));
}

void main_setting_view::main_setting_password_edit_function()
{
    qCDebug(lcSetting) << "main_setting_password_edit_function()";
    const QString text = password_edit_->text();
    // There is no default branch: a kind added to password_entry would change nothing here until
    // it gets its own case.
    switch (password_entry::classify(text)) {
    case password_entry::kind::rejected:
        // Neither the stored nor the announced password changes, and the
        // field shows again the password that still holds.
        qCDebug(lcSetting) << "edit error  keep ";
        main_setting_password_edit_read_password();
        break;
    case password_entry::kind::off:
        qCDebug(lcSetting) << "password off";
        store_password(password_entry::stored_off(), text);
        break;
    case password_entry::kind::accepted:
        qCDebug(lcSetting) << "password change";
        store_password(text, text);
        break;
    }
    // Reached after all three outcomes, so Enter ends the editing even when the text was rejected.
    password_edit_->clearFocus();
}
