#pragma once

#include <QStringList>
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

    // Whether the function line shows `text` whole within the bubble: it
    // breaks between words, and inside a word only where the word alone is
    // wider than the bubble, into no more lines than the bubble holds.
    bool shows_whole(const QString& text) const;

private:
    void init_view();
    QStringList function_lines(const QString& text) const;

    QLabel* key_label = nullptr;
    QLabel* function_label = nullptr;
    QString function_text_;
};
