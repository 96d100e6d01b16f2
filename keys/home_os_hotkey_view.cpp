/*
 * Offers two groups of shortcuts and reports the chosen one as a single code. A change of group
 * refills the shortcut list, and the row changes this causes emit the codes. Both the constructor
 * and a language change rely on this chain to fill the second list.
 */
#include "keys/home_os_hotkey_view.h"

#include "keys/function_panel_parts.h"
#include "keys/function_tables.h"
#include "keys/set_panel_style.h"

#include <QComboBox>
#include <QLabel>

using namespace function_panel_parts;

namespace {

// The shortcut lists in the order of the group list.
const function_list* shortcut_group(int group)
{
    // Row -1, which the group list has while it is cleared, yields no list, so the shortcut list
    // stays empty.
    switch (group) {
    case 0:
        return &function_tables::windows_shortcuts();
    case 1:
        return &function_tables::common_shortcuts();
    default:
        return nullptr;
    }
}

} // namespace

home_os_hotkey_view::home_os_hotkey_view(QWidget* parent)
    : QWidget(parent)
{
    set_panel_background(this, QRect(0, 0, 340, 235));
    set_panel_style(label_style, button_style);
    // The offset moves all four controls down together: the first caption lands at 40 and its list
    // at 60.
    init_view(30);
    // The group list was filled before it was connected; switching away and
    // back lets the group slot fill the shortcut list.
    main_combo->setCurrentIndex(1);
    main_combo->setCurrentIndex(0);
}

void home_os_hotkey_view::init_view(int offset)
{
    qCDebug(lcFunctionPanels) << "init_view()";
    main_label = add_caption(this, "main_label", label_style, QRect(10, offset + 10, 150, 15));
    main_label->setText(tr("SELECT FUNCTION"));
    main_combo = add_list(this, "main_combo", QRect(10, offset + 30, 176, 24));
    fill_group_list();
    // The slot uses item_combo, which is created further down, so the group row must not change in
    // between.
    connect(main_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &home_os_hotkey_view::home_os_main_select_function);

    item_label = add_caption(this, "item_label", label_style, QRect(10, offset + 75, 150, 11));
    item_label->setText(tr("KEY FUNCTION"));
    item_combo = add_list(this, "item_combo", QRect(10, offset + 95, 176, 24));
    connect(item_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &home_os_hotkey_view::home_os_sub_select_function);
}

void home_os_hotkey_view::fill_group_list()
{
    main_combo->addItem(tr("Windows Shortcuts"));
    main_combo->addItem(tr("Common Shortcuts"));
}

void home_os_hotkey_view::home_os_main_select_function(int group)
{
    qCDebug(lcFunctionPanels).nospace() << "home_os_main_select_function () " << group;
    item_combo->clear();
    if (const function_list* shortcuts = shortcut_group(group))
        add_captions(item_combo, *shortcuts, staticMetaObject.className());
}

void home_os_hotkey_view::home_os_sub_select_function(int shortcut)
{
    qCDebug(lcFunctionPanels) << "home_os_sub_select_function()" << shortcut;
    const int group = main_combo->currentIndex();
    // Group 0 with row 7 gives 207, "Open Run Dialog". Clearing the shortcuts of group 0 gives
    // 199, a code in none of the lists.
    emit home_os_combo_count((group + 2) * 100 + item_combo->currentIndex());
}

void home_os_hotkey_view::home_os_hotkey_set_def()
{
    qCDebug(lcFunctionPanels) << "home_os_hotkey_set_def()";
    main_combo->setCurrentIndex(0);
    home_os_main_select_function(0);
}

void home_os_hotkey_view::retranslate_view()
{
    main_label->setText(tr("SELECT FUNCTION"));
    // Clearing empties the shortcut list too and reports 99; the first group added then refills it
    // in the new language and ends on 200.
    main_combo->clear();
    fill_group_list();
    item_label->setText(tr("KEY FUNCTION"));
}
