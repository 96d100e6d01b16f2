/*
 * Offers a game list and an action list and turns the two chosen rows into one action code.
 * Choosing a game refills the action list, and the row changes this causes run the action slot,
 * which emits the code. The game list is filled before it is connected, so the first action list
 * needs an explicit call.
 */
#include "keys/home_gameing_view.h"

#include "keys/function_panel_parts.h"
#include "keys/game_tables.h"
#include "keys/set_panel_style.h"

#include <QComboBox>
#include <QLabel>

using namespace function_panel_parts;

home_gameing_view::home_gameing_view(QWidget* parent)
    : QWidget(parent)
{
    set_panel_background(this, QRect(0, 0, 475, 220));
    set_panel_style(label_style, button_style);
    init_view();
    // Row 0 was chosen while the game list was still unconnected, so the slot has not run yet and
    // the action list is empty.
    home_gameing_main_select_function(0);
}

void home_gameing_view::init_view()
{
    qCDebug(lcFunctionPanels) << "init_view()";
    main_label = add_caption(this, "main_label", label_style, QRect(10, 30, 150, 11));
    main_combo = add_list(this, "main_combo", QRect(10, 50, 190, 24));
    for (const game_entry& game : game_tables::games())
        main_combo->addItem(tr(game.caption));
    // Connected after filling, so building the game list reports nothing.
    connect(main_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &home_gameing_view::home_gameing_main_select_function);

    item_label = add_caption(this, "item_label", label_style, QRect(10, 95, 150, 11));
    item_combo = add_list(this, "item_combo", QRect(10, 115, 240, 24));
    connect(item_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &home_gameing_view::home_gameing_sub_select_function);
    set_captions();
}

void home_gameing_view::set_captions()
{
    main_label->setText(tr("SELECT GAME "));
    item_label->setText(tr("GAME FUNCTION"));
}

void home_gameing_view::home_gameing_main_select_function(int game)
{
    qCDebug(lcFunctionPanels) << "home_gameing_main_select_function()" << game;
    // Clearing a filled list moves its row to -1, which reports 99 for the first game before the
    // refill reports 100.
    item_combo->clear();
    const auto& games = game_tables::games();
    if (game >= 0 && game < static_cast<int>(games.size()))
        add_captions(item_combo, games[static_cast<std::size_t>(game)].actions,
                     staticMetaObject.className());
}

void home_gameing_view::home_gameing_sub_select_function(int action)
{
    qCDebug(lcFunctionPanels) << "home_gameing_sub_select_function()" << action;
    const int game = main_combo->currentIndex();
    // Both rows are read from the lists: game row 2 with action row 5 gives 305.
    emit home_gameing_combo_count((game + 1) * 100 + item_combo->currentIndex());
}

void home_gameing_view::home_gameing_set_def()
{
    qCDebug(lcFunctionPanels) << "home_gameing_set_def()";
    main_combo->setCurrentIndex(0);
    // When the game did change, the slot has already run once and the list is simply filled again.
    home_gameing_main_select_function(0);
}

void home_gameing_view::retranslate_view()
{
    set_captions();
}
