#pragma once

#include "keys/macro_caption.h"
#include "platform/eliding_combo.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

// The Macro panel: one of the macro files and how the key repeats it.
// Reports the macro name and the repeat mode whenever they change, and the
// repeat count when the page asks for it. With no macro file, it says where
// macros are made instead of offering a repeat option.
class home_macro_view : public QWidget
{
    Q_OBJECT
public:
    explicit home_macro_view(QWidget* parent = nullptr);

    // Lists the macro folder again (sub-folders first, then by name).
    void home_macro_repeat_combo_insert();
    // The last listing found no macro file (a missing macro shown as a
    // key's own is not one to choose): there is nothing to assign.
    bool listed_none() const { return no_macro; }
    // Lists the macros again and chooses the first one, played "Once".
    void home_macro_set_def();
    // Shows a key's macro with its repeat option and count. A macro whose
    // file is gone stays shown, marked missing, at the top of the list, so
    // the panel never offers another macro as the key's own.
    void show_assigned(const QString& name, int mode, const QString& count);
    // Reports the count field through the signal of the same name.
    void read_mult_time_count();
    void retranslate_view();

    // Whether the list shows `text` whole as its chosen entry.
    bool shows_whole(const QString& text) const;
    // What decides that a missing macro's caption shows whole: this list
    // alone, until the page makes it this list and the picture's callout,
    // which name the key's macro alike.
    void set_caption_fits(caption_fits fits) { caption_fits_ = std::move(fits); }

    QComboBox* macro_list() const { return macro_combo; }
    QComboBox* repeat_list() const { return repeat_combo; }
    QLineEdit* count_field() const { return count_edit; }
    QLabel* no_macro_hint() const { return no_macro_label; }

signals:
    void home_macro_macro_combo_count(QString name);
    // The folder was listed again: listed_none may have changed.
    void macros_listed();
    void home_macro_repeat_combo_count(int mode);
    void read_mult_time_count(int count);

public slots:
    void home_macro_macro_combo_function(int index);
    void home_macro_repeat_combo_function(int index);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void init_tkey_view();
    void fill_repeat_list();
    // The repeat option while there is a macro to repeat, the hint otherwise.
    void show_repeat_or_hint();

    QString label_style;
    QString button_style;
    QLabel* macro_caption = nullptr;
    eliding_combo* macro_combo = nullptr;
    QLabel* repeat_caption = nullptr;
    QComboBox* repeat_combo = nullptr;
    QLineEdit* count_edit = nullptr;
    QLabel* no_macro_label = nullptr;
    bool no_macro = false;
    caption_fits caption_fits_;
};
