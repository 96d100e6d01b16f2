/*
 * Builds the text macro editor and keeps what SAVE hands out: the usages of the typed text and
 * those of a start and an end key. Text changes run through text_change_cmd, which recomputes
 * codes_ and writes the refusal label; SAVE emits when that label is empty. Focus on a key field
 * sets target_, the next key release that capture_text_key knows fills that field and its usage,
 * and target_ goes back to none. Loading a macro goes through the same widgets, so its codes are
 * recomputed from its text.
 */
#include "macros/macro_text_view.h"

#include "app/globals.h"
#include "app/style_text.h"
#include "macros/macro_content.h"
#include "macros/macro_log.h"
#include "macros/macro_style.h"
#include "macros/macro_text_lineedit.h"
#include "macros/text_capture_table.h"
#include "storage/macro_file_values.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A stored name of "null" leaves the field empty, and a later SAVE hands out an empty name rather
// than "null".
QString shown_key_name(const QString& name)
{
    return name == QLatin1String("null") ? QString() : name;
}

} // namespace

macro_text_view::macro_text_view(QWidget* parent)
    : QWidget(parent)
{
    resize(400, 480);
    set_black_background(this);
    init_view();
}

QLabel* macro_text_view::make_label(int y)
{
    auto* label = new QLabel(this);
    label->setGeometry(45, y, 70, 13);
    // A row 13 pixels high shows an 11-pixel caption whole.
    QFont font = label->font();
    font.setPixelSize(11);
    label->setFont(font);
    label->setStyleSheet(style_text::white_label());
    return label;
}

QPushButton* macro_text_view::make_button(int x)
{
    auto* button = new QPushButton(this);
    button->setGeometry(x, 25, 70, 24);
    button->setStyleSheet(macro_button_style(button_look::acts));
    return button;
}

void macro_text_view::init_view()
{
    start_label_ = make_label(30);
    end_label_ = make_label(63);
    const QString field_style = QStringLiteral("QLineEdit{border-image: ")
                                + style_text::picture_url(QStringLiteral("Image/macro/macro_key_field.png"))
                                + QStringLiteral("; color:white; font-family:") + ui_font_family
                                + QStringLiteral("}");
    start_field_ = new macro_text_lineedit(this);
    start_field_->setGeometry(115, 25, 120, 24);
    end_field_ = new macro_text_lineedit(this);
    end_field_->setGeometry(115, 58, 120, 24);
    for (macro_text_lineedit* field : { start_field_, end_field_ })
        field->setStyleSheet(field_style);
    start_field_->setObjectName(QStringLiteral("start_key_field"));
    end_field_->setObjectName(QStringLiteral("end_key_field"));
    save_button_ = make_button(245);
    save_button_->setObjectName(QStringLiteral("save_button"));
    clear_button_ = make_button(325);
    clear_button_->setObjectName(QStringLiteral("clear_button"));

    text_field_ = new QLineEdit(this);
    text_field_->setObjectName(QStringLiteral("text_field"));
    text_field_->setGeometry(43, 96, 353, 340);
    text_field_->setMaxLength(max_text_length);
    text_field_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // On the black page the frame shows where to type before the field is
    // clicked.
    text_field_->setStyleSheet(QStringLiteral("QLineEdit{background-color: black; color: white; "
                                              "border: 1px solid rgb(132, 132, 132); font-family:")
                               + ui_font_family + QStringLiteral("} QLineEdit:focus{border-color: white;}"));
    refusal_label_ = new QLabel(this);
    refusal_label_->setObjectName(QStringLiteral("text_refusal"));
    refusal_label_->setGeometry(43, 440, 353, 38);
    refusal_label_->setWordWrap(true);
    refusal_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    refusal_label_->setStyleSheet(QStringLiteral("color: rgb(255, 110, 110); font-family:") + ui_font_family
                                  + QStringLiteral(";"));
    // Needs the labels, buttons, text field and refusal label to exist, since it sets captions and
    // ends in text_change_cmd, which reads text_field_ and writes refusal_label_.
    retranslate_view();

    connect(save_button_, &QPushButton::released, this, &macro_text_view::macro_text_save_function);
    connect(clear_button_, &QPushButton::released, this, &macro_text_view::macro_text_clear_function);
    connect(start_field_, &macro_text_lineedit::focussed, this, &macro_text_view::macro_text_start_key_edit_function);
    connect(end_field_, &macro_text_lineedit::focussed, this, &macro_text_view::macro_text_end_key_edit_function);
    connect(text_field_, &QLineEdit::textChanged, this, &macro_text_view::text_change_cmd);
}

void macro_text_view::retranslate_view()
{
    start_label_->setText(tr("Start key"));
    end_label_->setText(tr("End key"));
    save_button_->setText(tr("SAVE"));
    clear_button_->setText(tr("CLEAR"));
    // The refusal is translated text too, so it is built again along with the captions.
    text_change_cmd();
}

void macro_text_view::macro_text_start_key_edit_function(bool hasFocus)
{
    follow_field_focus(capture_target::start_key, start_field_, hasFocus);
}

void macro_text_view::macro_text_end_key_edit_function(bool hasFocus)
{
    follow_field_focus(capture_target::end_key, end_field_, hasFocus);
}

// A field captures only while it has the focus: keys typed into the text
// after clicking away from it are text, not a start or end key.
void macro_text_view::follow_field_focus(capture_target target, macro_text_lineedit* field, bool hasFocus)
{
    if (hasFocus) {
        target_ = target;
        field->clear();
    } else if (target_ == target) {
        // The test on target keeps a late focus loss of one field from ending a capture the other
        // has begun.
        target_ = capture_target::none;
    }
}

// Key releases of the text field and of the key fields come here too: line
// edits leave key releases to their parent.
void macro_text_view::keyReleaseEvent(QKeyEvent* event)
{
    // A key without an entry leaves the capture waiting. With modifiers the first key let go
    // counts: releasing A before Shift captures A, releasing Shift first captures Shift.
    const std::optional<captured_key> key = capture_text_key(event->key(), event->text());
    if (key)
        set_capture_key(key->name, key->usage);
    QWidget::keyReleaseEvent(event);
}

void macro_text_view::set_capture_key(const QString& name, quint8 usage)
{
    qCDebug(lcMacros) << "captured" << name << usage;
    if (target_ == capture_target::start_key) {
        // setText overwrites a character that the key press itself may have typed into the field.
        start_field_->setText(name);
        start_usage_ = usage;
        // Comes last because the focus loss runs back into follow_field_focus, which sets target_
        // to none before this call returns.
        start_field_->clearFocus();
    } else if (target_ == capture_target::end_key) {
        end_field_->setText(name);
        end_usage_ = usage;
        end_field_->clearFocus();
    }
    // Releases outside a capture, such as those of the text field, come this far and change
    // nothing.
    target_ = capture_target::none;
}

// The codes are worked out as the text changes, so what the keyboard cannot
// type shows before SAVE, not after.
void macro_text_view::text_change_cmd()
{
    const typed_text typed = text_macro_codes(text_field_->text());
    codes_ = typed.codes;
    refusal_label_->setText(refusal_text(typed));
}

QString macro_text_view::refusal_text(const typed_text& typed)
{
    if (!typed.untypable.isEmpty()) {
        QStringList characters;
        for (const QChar ch : typed.untypable)
            characters.append(ch);
        return tr("The keyboard cannot type: %1").arg(characters.join(QLatin1Char(' ')));
    }
    // Counts codes, not characters: 50 capitals fit the field's 90 characters but need 100
    // keystrokes.
    if (typed.codes.size() > max_text_macro_length)
        return tr("Too long: %1 keystrokes, at most %2 (a capital or shifted symbol takes two)")
            .arg(typed.codes.size())
            .arg(max_text_macro_length);
    return QString();
}

// A text the keyboard would not type as shown is not stored; the label says why.
void macro_text_view::macro_text_save_function()
{
    // Worked out afresh so that codes_ and the label belong to the text emitted below.
    text_change_cmd();
    qCDebug(lcMacros) << "macro_text_save_function()" << codes_.size();
    if (!refusal_label_->text().isEmpty())
        return;
    emit macro_text_save_text_file(text_field_->text(), codes_, start_field_->text(), end_field_->text(),
                                   start_usage_, end_usage_);
}

void macro_text_view::macro_text_clear_function()
{
    // Clearing a text field that held something fires textChanged, so codes_ and the refusal label
    // follow the text; the two usages have no such link and are reset by hand.
    codes_.clear();
    start_usage_ = 0;
    end_usage_ = 0;
    text_field_->clear();
    start_field_->clear();
    end_field_->clear();
}

void macro_text_view::laod_macro_text_file(const text_macro_content& macro)
{
    // Comes first because it zeroes both usages; after the two assignments it would wipe the
    // loaded ones.
    macro_text_clear_function();
    start_usage_ = macro.start_code;
    end_usage_ = macro.end_code;
    // A text that is not empty fires textChanged here, so codes_ match the shortened text the
    // field shows.
    text_field_->setText(macro.text.left(max_text_length));
    start_field_->setText(shown_key_name(macro.start_name));
    end_field_->setText(shown_key_name(macro.end_name));
}
