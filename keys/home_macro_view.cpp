/*
 * Lets the user choose a macro and how it repeats. Names and repeat modes are reported on change,
 * the count only when read_mult_time_count is called. The constructor lists no macros, so
 * home_macro_repeat_combo_insert or home_macro_set_def has to run before there is anything to
 * choose. Each listing sets no_macro, which decides whether the repeat controls or the hint is
 * visible. show_assigned then puts a key's own macro on display, adding a row for it if the
 * listing lacks its name.
 */
#include "keys/home_macro_view.h"

#include "keys/function_panel_parts.h"
#include "keys/home_log.h"
#include "keys/home_panel_field.h"
#include "keys/macro_caption.h"
#include "keys/set_panel_style.h"
#include "storage/ini_values.h"
#include "storage/macro_file_values.h"
#include "storage/macro_names.h"

#include <QColor>
#include <QCoreApplication>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

using namespace function_panel_parts;

namespace {
// The row of "Multiple Times" in fill_repeat_list and the mode number reported for it; the count
// field shows for this row alone.
constexpr int repeat_multiple = 1;
constexpr int min_repeat_count = 1;
}

home_macro_view::home_macro_view(QWidget* parent)
    : QWidget(parent)
{
    set_panel_background(this, QRect(0, 0, 340, 235));
    set_panel_style(label_style, button_style);
    init_tkey_view();
    caption_fits_ = [this](const QString& text) { return shows_whole(text); };
}

void home_macro_view::init_tkey_view()
{
    qCDebug(lcHome) << "init_tkey_view()";
    macro_caption = add_caption(this, "macro_caption", label_style, QRect(10, 40, 150, 11));
    macro_combo = add_list(this, "macro_combo", QRect(10, 60, 176, 24));
    repeat_caption = add_caption(this, "repeat_caption", label_style, QRect(10, 105, 150, 15));
    repeat_combo = add_list(this, "repeat_combo", QRect(10, 125, 176, 24));
    count_edit = new QLineEdit(QStringLiteral("1"), this);
    count_edit->setGeometry(10, 170, 120, 24);
    // A validator still lets the field stand empty while it is edited, so the count is clamped
    // again when it is read.
    count_edit->setValidator(new QIntValidator(min_repeat_count, max_repeat_count, count_edit));
    set_home_field_style(count_edit);
    count_edit->hide();
    // In the place of the repeat option, which has nothing to repeat, and no
    // wider than the page's dark field the panel stands on.
    no_macro_label = new QLabel(this);
    no_macro_label->setObjectName(QStringLiteral("no_macro_label"));
    no_macro_label->setGeometry(10, 105, 240, 90);
    no_macro_label->setStyleSheet(label_style);
    no_macro_label->setWordWrap(true);
    no_macro_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    no_macro_label->hide();
    connect(macro_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &home_macro_view::home_macro_macro_combo_function);
    connect(repeat_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &home_macro_view::home_macro_repeat_combo_function);
    // Comes last because filling the connected repeat list runs its slot, which sets the
    // visibility of the count field and the hint; both must exist by then.
    retranslate_view();
}

void home_macro_view::fill_repeat_list()
{
    // Refilling always ends on "Once": clearing a filled list reports mode -1, and the new entries
    // then select and report row 0.
    repeat_combo->clear();
    repeat_combo->addItems({ tr("Once"), tr("Multiple Times"), tr("Press & Hold "), tr("Until Next Press") });
}

void home_macro_view::retranslate_view()
{
    macro_caption->setText(tr("ASSIGN MACRO"));
    repeat_caption->setText(tr("REPEAT OPTION"));
    // Named as the tab that leads to the macro page reads.
    no_macro_label->setText(tr("There is no macro yet. Make one on the %1 page.")
                                .arg(QCoreApplication::translate("main_menu", "MACROS")));
    fill_repeat_list();
}

void home_macro_view::show_repeat_or_hint()
{
    no_macro_label->setVisible(no_macro);
    repeat_caption->setVisible(!no_macro);
    repeat_combo->setVisible(!no_macro);
    count_edit->setVisible(!no_macro && repeat_combo->currentIndex() == repeat_multiple);
}

void home_macro_view::home_macro_repeat_combo_insert()
{
    qCDebug(lcHome) << "home_macro_repeat_combo_insert()";
    // Clearing a filled list reports an empty name, and adding names selects and reports the first
    // one. A key's own macro has to be shown again with show_assigned afterwards.
    macro_combo->clear();
    const QStringList names = macro_entry_names();
    qCDebug(lcHome) << names.size();
    macro_combo->addItems(names);
    // Set before the visibility is worked out and before macros_listed goes out, so a listener
    // that asks listed_none gets the new answer. The name signals sent above still go out with the
    // old one.
    no_macro = names.isEmpty();
    show_repeat_or_hint();
    emit macros_listed();
}

void home_macro_view::home_macro_set_def()
{
    qCDebug(lcHome) << "home_macro_set_def()";
    home_macro_repeat_combo_insert();
    macro_combo->setCurrentIndex(0);
    repeat_combo->setCurrentIndex(0);
}

void home_macro_view::show_assigned(const QString& name, int mode, const QString& count)
{
    qCDebug(lcHome) << "show_assigned()" << name << mode << count;
    // Case counts: a key that holds "Jump" does not match a listed "jump" and gets a row of its
    // own.
    int index = macro_combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // The item's text says it is missing; its data is the name the key holds.
        macro_combo->insertItem(0, ::macro_caption(name, true, caption_fits_), name);
        macro_combo->setItemData(0, QColor(Qt::red), Qt::ForegroundRole);
        index = 0;
    }
    macro_combo->setCurrentIndex(index);
    // The list reports only a change; the key's macro is reported either way.
    home_macro_macro_combo_function(index);
    // A mode outside 0..3 leaves the repeat option as it stands.
    if (mode >= 0 && mode < repeat_combo->count())
        repeat_combo->setCurrentIndex(mode);
    // In the other modes, or with an empty count, the field keeps its earlier number.
    if (mode == repeat_multiple && !count.isEmpty())
        count_edit->setText(count);
}

bool home_macro_view::shows_whole(const QString& text) const
{
    return macro_combo->shows_whole(text);
}

void home_macro_view::home_macro_macro_combo_function(int index)
{
    qCDebug(lcHome) << "home_macro_macro_combo_function() " << index;
    // Listed rows carry no data, so their text is the name. The row for a missing macro shows a
    // marked caption and keeps the real name as data, which is what must be reported.
    const QVariant held = macro_combo->currentData();
    emit home_macro_macro_combo_count(held.isValid() ? held.toString() : macro_combo->currentText());
}

void home_macro_view::home_macro_repeat_combo_function(int index)
{
    qCDebug(lcHome) << "home_macro_repeat_combo_function() " << index;
    show_repeat_or_hint();
    emit home_macro_repeat_combo_count(repeat_combo->currentIndex());
}

void home_macro_view::read_mult_time_count()
{
    qCDebug(lcHome) << "read_mult_time_count()";
    // An empty field reads 0, as the keyboard is told; nothing beyond what
    // the field accepts reaches the bind command.
    emit read_mult_time_count(clamped_number(count_edit->text(), 0, max_repeat_count));
}

void home_macro_view::keyReleaseEvent(QKeyEvent* event)
{
    qCDebug(lcHome) << "keyReleaseEvent()dddddddddddddd";
    QWidget::keyReleaseEvent(event);
}
