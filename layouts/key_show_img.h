#pragma once

#include <QWidget>

class QLabel;

// The hover callout of the keyboard picture: a speech-bubble picture with the
// key's caption above its assigned function.
class key_show_img : public QWidget
{
    Q_OBJECT

public:
    explicit key_show_img(QWidget* parent = nullptr);

    void set_key_text(const QString& text);
    void set_function_text(const QString& text);

    QString key_text() const;
    QString function_text() const;

private:
    void init_view();

    QLabel* key_label = nullptr;
    QLabel* function_label = nullptr;
};
