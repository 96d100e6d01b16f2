/*
 * Shows the page for a keyboard that is not usable: either the request to plug it in or, when
 * opening it was refused, the reason and the remedy. set_keyboard_refused() switches between the
 * two labels, which share the page but are not visible together, and refusal_text() picks the
 * advice from the refusal and from where the access rule is found.
 */
#include "main_usb_view.h"

#include "app/globals.h"
#include "app/page_background.h"
#include "app/style_text.h"

#include <QLabel>

main_usb_view::main_usb_view(QWidget* parent)
    : QWidget(parent)
    , label_style_(style_text::white_label())
    , rule_places_(access_rule::default_places(application_folder))
{
    setGeometry(0, 0, 1200, 620);
    fill_black_background(this);

    picture_ = new QLabel(this);
    picture_->setGeometry(450, 250, 82, 94);
    picture_->setStyleSheet(QStringLiteral("border-image: ")
                            + style_text::picture_url(QStringLiteral("Image/UI-Design-2017_ZQ-Volmira-J9-RGB_1113_03.png"))
                            + QStringLiteral(";") + label_style_);

    text_ = new QLabel(this);
    text_->setGeometry(550, 250, 300, 75);
    text_->setStyleSheet(label_style_);
    text_->setWordWrap(true);
    text_->setText(tr("Please plug in Corvane device to get started"));

    refusal_ = new QLabel(this);
    refusal_->setGeometry(100, 370, 1000, 130);
    refusal_->setStyleSheet(label_style_);
    refusal_->setWordWrap(true);
    refusal_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Lets the user copy the commands that the message contains.
    refusal_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    refusal_->hide();
    // A child created after its parent became visible stays hidden until it is shown explicitly.
    show();
}

void main_usb_view::set_rule_places(const access_rule::places& where)
{
    // Takes effect at the next set_keyboard_refused(); a message already on the page is not
    // rebuilt.
    rule_places_ = where;
}

// Without the udev rule (or while another program holds the keyboard) the
// keyboard looks absent; this tells the user what is really wrong.
void main_usb_view::set_keyboard_refused(open_refusal why)
{
    const bool refused = why != open_refusal::none;
    text_->setVisible(!refused);
    refusal_->setText(refusal_text(why));
    refusal_->setVisible(refused);
}

QString main_usb_view::refusal_text(open_refusal why) const
{
    switch (why) {
    case open_refusal::none:
        return QString();
    case open_refusal::busy:
        return tr("The keyboard was found, but another program holds it. Close that program, then unplug the "
                  "keyboard and plug it in again.");
    case open_refusal::no_access:
        break;
    }
    // From here on access was denied. The places are searched at each refusal, so a rule installed
    // meanwhile changes the advice from installing it to plugging in again, since udev applies its
    // rules when a device appears.
    const QString installed = access_rule::installed(rule_places_);
    if (!installed.isEmpty())
        return tr("The keyboard was found, but this user may not open it. Its access rule is installed (%1): "
                  "unplug the keyboard and plug it in again. If it is still refused, reload the rules with\n%2\n"
                  "and plug it in once more.")
            .arg(installed, access_rule::reload_command());
    // Without an installed rule, the program's own copy gives a ready command; if that is missing
    // too, only the rule's file name can be given.
    const QString copy = access_rule::own_copy(rule_places_);
    if (!copy.isEmpty())
        return tr("The keyboard was found, but this user may not open it. Allow access once with\n%1\nthen unplug "
                  "the keyboard and plug it in again.")
            .arg(access_rule::install_command(copy));
    return tr("The keyboard was found, but this user may not open it. Install the program's udev rule %1 in "
              "/etc/udev/rules.d, then unplug the keyboard and plug it in again.")
        .arg(access_rule::file_name());
}
