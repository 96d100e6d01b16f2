#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;

// The Gaming Profile panel: a game, then one of its actions. Reports the
// action's code, (game + 1) * 100 + action, whenever the action selection
// changes, also while the action list is cleared and refilled.
class home_gameing_view : public QWidget
{
    Q_OBJECT
public:
    explicit home_gameing_view(QWidget* parent = nullptr);

    // Back to the first game, its action list refilled even when it was
    // already chosen, so the page ends up with code 100.
    void home_gameing_set_def();
    // The captions only; the game list keeps the texts it was built with and
    // the action list takes the new language at its next refill.
    void retranslate_view();

signals:
    void home_gameing_combo_count(int code);

private slots:
    void home_gameing_main_select_function(int game);
    void home_gameing_sub_select_function(int action);

private:
    void init_view();
    void set_captions();

    QString label_style;
    QString button_style;
    QLabel* main_label = nullptr;
    QComboBox* main_combo = nullptr;
    QLabel* item_label = nullptr;
    QComboBox* item_combo = nullptr;
};
