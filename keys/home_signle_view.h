#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

// The Single Key panel: CURRENT shows what the selected key produces now,
// ASSIGN captures the next key released while it has the focus. Reports the
// captured key's usage and name; keys it does not know are not captured.
class home_signle_view : public QWidget
{
    Q_OBJECT
public:
    explicit home_signle_view(QWidget* parent = nullptr);

    void home_signle_newkey_set_text_clear();
    void home_signle_newkey_set_text_function();
    void home_signle_oldkey_set_text(const QString& text);
    void home_signle_oldkey_set_text_clear();
    void retranslate_view();

    QString current_text() const;
    QString assign_text() const;
    bool capturing() const { return capturing_; }

signals:
    void home_signle_cmd(char usage);
    void home_signle_text(QString name);

public slots:
    void home_signle_newkey_function(bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void init_signle_view();
    void stop_capture();

    QString label_style;
    QString button_style;
    QLabel* current_caption = nullptr;
    QLabel* current_field = nullptr;
    QLabel* assign_caption = nullptr;
    QLineEdit* assign_field = nullptr;
    QString captured_name;
    bool capturing_ = false;
};
