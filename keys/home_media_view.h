#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;

// The Media panel: picks one of the seven media functions and reports its
// code (list index + 1) whenever the selection changes.
class home_media_view : public QWidget
{
    Q_OBJECT
public:
    explicit home_media_view(QWidget* parent = nullptr);

    // Back to "Play/Pause"; reports only if that changes the selection.
    void home_media_set_def();
    void retranslate_view();

signals:
    void home_media_combo_count(int code);

private slots:
    void home_media_main_select_function(int index);

private:
    void init_view();
    void fill_media_list();

    QString label_style;
    QString button_style;
    QLabel* main_label = nullptr;
    QComboBox* main_combo = nullptr;
};
