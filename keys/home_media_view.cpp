/*
 * Shows the media functions in one list and reports the chosen row plus the table's first code, so
 * "Play/Pause" is 1 and "Mute Mic" is 7. The first fill is silent, but a later refill is reported.
 */
#include "keys/home_media_view.h"

#include "keys/function_panel_parts.h"
#include "keys/function_tables.h"
#include "keys/set_panel_style.h"

#include <QComboBox>
#include <QLabel>

using namespace function_panel_parts;

home_media_view::home_media_view(QWidget* parent)
    : QWidget(parent)
{
    set_panel_background(this, QRect(0, 0, 475, 220));
    set_panel_style(label_style, button_style);
    init_view();
}

void home_media_view::init_view()
{
    qCDebug(lcFunctionPanels) << "init_view()";
    main_label = add_caption(this, "main_label", label_style, QRect(10, 67, 250, 15));
    main_label->setText(tr("Media Key Function"));
    main_combo = add_list(this, "main_combo", QRect(10, 87, 176, 24));
    fill_media_list();
    // Connected only now, so filling the list reports nothing.
    connect(main_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &home_media_view::home_media_main_select_function);
}

void home_media_view::fill_media_list()
{
    // The class name is the translation context and must match the one marked in the table.
    add_captions(main_combo, function_tables::media_functions(), staticMetaObject.className());
}

void home_media_view::home_media_main_select_function(int index)
{
    qCDebug(lcFunctionPanels) << "home_media_main_select_function()" << index;
    emit home_media_combo_count(index + function_tables::media_functions().first_code);
}

void home_media_view::home_media_set_def()
{
    qCDebug(lcFunctionPanels) << "home_media_set_def()";
    main_combo->setCurrentIndex(0);
}

void home_media_view::retranslate_view()
{
    main_label->setText(tr("Media Key Function"));
    // Clearing reports code 0 and refilling selects and reports code 1, so the earlier choice is
    // not kept across a language change.
    main_combo->clear();
    fill_media_list();
}
