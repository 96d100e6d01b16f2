#include "main_usb_view.h"

#include "app/page_background.h"
#include "app/style_text.h"

#include <QLabel>

const char* const main_usb_view::access_command =
    "sudo cp packaging/60-z9-ore.rules /etc/udev/rules.d/ && sudo udevadm control --reload";

main_usb_view::main_usb_view(QWidget* parent)
    : QWidget(parent)
    , label_style_(style_text::white_label())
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

    // Without the udev rule (or while another program holds the keyboard)
    // the keyboard looks absent; this tells the user what is really wrong.
    refusal_ = new QLabel(this);
    refusal_->setGeometry(250, 370, 700, 130);
    refusal_->setStyleSheet(label_style_);
    refusal_->setWordWrap(true);
    refusal_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    refusal_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    refusal_->setText(tr("The keyboard was found but could not be opened: this user may not use it, or another "
                         "program holds it. Allow access once with\n%1\nthen unplug the keyboard and plug it in "
                         "again.")
                          .arg(QLatin1String(access_command)));
    refusal_->hide();
    show();
}

void main_usb_view::set_keyboard_refused(bool refused)
{
    refusal_->setVisible(refused);
}
