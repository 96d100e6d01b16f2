#include "main_usb_view.h"

#include "app/page_background.h"
#include "app/style_text.h"

#include <QLabel>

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
    show();
}
