/*
 * Keeps two parallel lists in step, the rows of the tree and the events in events_, so that one
 * row index serves both. During a take key events reach record_key_event, and each new one also
 * completes the delay of the event before it. The button flags with recording_ and insert_mode_
 * decide which slots act, while editor_open_ and edited_row_ track an open delay cell. Slots that
 * add or remove rows first close such a cell without storing it. STOP, DELETE and a finished delay
 * edit end in write_macro_file, which emits the whole macro.
 */
#include "macros/macro_record_view.h"

#include "app/style_text.h"
#include "layouts/key_table.h"
#include "macros/macro_log.h"
#include "macros/macro_record_btn.h"
#include "macros/macro_style.h"
#include "platform/steady_item_delegate.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int delay_column = 2;

QString state_text(bool down)
{
    return down ? QStringLiteral("down") : QStringLiteral("up");
}

// Key names are stored as items of a comma-joined list; the comma key's own
// name would split its item in two and shift every later name.
QString list_safe_name(const QString& name)
{
    return name == QLatin1String(",") ? QStringLiteral("Comma") : name;
}

} // namespace

// The widgets must exist before set_def_record_view runs, because show_button styles them through
// the pointers that init_view fills in.
macro_record_view::macro_record_view(QWidget* parent)
    : QWidget(parent)
{
    monotonic_.start();
    clock_ = [this] { return monotonic_.elapsed(); };
    resize(450, 480);
    set_black_background(this);
    init_view();
    set_def_record_view();
}

// Only differences between two readings are used, so the clock may start anywhere. It must not be
// empty, and changing it during a take would mix two time bases in one pause.
void macro_record_view::set_clock(clock_function clock)
{
    clock_ = std::move(clock);
}

QPushButton* macro_record_view::make_button(int x, int y)
{
    auto* button = new QPushButton(this);
    button->setGeometry(x, y, 103, 24);
    return button;
}

void macro_record_view::init_view()
{
    record_button_ = new macro_record_btn(this);
    record_button_->setObjectName(QStringLiteral("record_button"));
    record_button_->setGeometry(45, 30, 103, 24);
    record_.button = record_button_;
    stop_.button = make_button(45, 63);
    stop_.button->setObjectName(QStringLiteral("stop_button"));
    delete_.button = make_button(167, 30);
    delete_.button->setObjectName(QStringLiteral("delete_button"));
    edit_.button = make_button(167, 63);
    edit_.button->setObjectName(QStringLiteral("edit_button"));
    insert_.button = make_button(290, 30);
    insert_.button->setObjectName(QStringLiteral("insert_button"));

    after_box_ = new QCheckBox(this);
    after_box_->setObjectName(QStringLiteral("after_box"));
    after_box_->setGeometry(290, 63, 70, 24);
    // Matches the initial insert_after_, which is true; the two boxes must start out opposite,
    // since each click flips the other one.
    after_box_->setChecked(true);
    before_box_ = new QCheckBox(this);
    before_box_->setObjectName(QStringLiteral("before_box"));
    before_box_->setGeometry(360, 63, 80, 24);
    for (QCheckBox* box : { after_box_, before_box_ }) {
        box->setStyleSheet(style_text::white_label());
        box->hide();
    }

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("event_table"));
    tree_->setGeometry(43, 96, 353, 382);
    tree_->setColumnCount(3);
    tree_->setRootIsDecorated(false);
    tree_->header()->setDefaultAlignment(Qt::AlignCenter);
    tree_->header()->setSectionResizeMode(QHeaderView::Stretch);
    // The Delay cell's editor stands out from the black table, so the typed
    // delay can be seen.
    tree_->setStyleSheet(QStringLiteral("QTreeWidget{background-color: black; color: white;}"
                                        "QHeaderView::section{background-color: red; color: white;}"
                                        "QTreeWidget QLineEdit{background-color: rgb(38, 38, 38); color: white;"
                                        " border: 1px solid white;}"));
    // A look at another window halfway through a delay leaves its cell open.
    tree_->setItemDelegate(new steady_item_delegate(tree_));
    // Sets texts on the buttons, the boxes and the tree, so it has to come after all of them are
    // created.
    retranslate_view();

    connect(record_button_, &QPushButton::released, this, &macro_record_view::macro_r_record_function);
    connect(record_button_, &macro_record_btn::focussed, this, &macro_record_view::macro_r_record_focussed_function);
    connect(stop_.button, &QPushButton::released, this, &macro_record_view::macro_r_stop_function);
    connect(insert_.button, &QPushButton::released, this, &macro_record_view::macro_r_insert_function);
    connect(delete_.button, &QPushButton::released, this, &macro_record_view::macro_r_del_function);
    connect(edit_.button, &QPushButton::released, this, &macro_record_view::macro_r_edit_function);
    connect(after_box_, &QCheckBox::released, this, &macro_record_view::macro_r_after_function);
    connect(before_box_, &QCheckBox::released, this, &macro_record_view::macro_r_before_function);
    connect(tree_, &QTreeWidget::itemClicked, this, &macro_record_view::compute_keycount);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, &macro_record_view::treeWidget_openEditor);
    connect(tree_, &QTreeWidget::itemActivated, this, &macro_record_view::treeWidget_close);
    // Selecting another row therefore stores an open delay edit, just as Enter does.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &macro_record_view::treeWidget_close);
}

void macro_record_view::retranslate_view()
{
    record_.button->setText(tr("RECORD"));
    stop_.button->setText(tr("STOP"));
    delete_.button->setText(tr("DELETE"));
    edit_.button->setText(tr("EDIT"));
    insert_.button->setText(tr("INSERT"));
    after_box_->setText(tr("AFTER"));
    before_box_->setText(tr("BEFORE"));
    tree_->setHeaderLabels({ tr("   Key"), tr("Up / Down"), tr("Delay Time") });
}

// Sets flag and look together, so the caption colour matches what a click will do.
void macro_record_view::show_button(button_state& state, bool acts)
{
    state.acts = acts;
    state.button->setStyleSheet(macro_button_style(acts ? button_look::acts : button_look::dimmed));
}

void macro_record_view::show_button_active(button_state& state)
{
    state.acts = true;
    state.button->setStyleSheet(macro_button_style(button_look::active));
}

void macro_record_view::show_insert_choice(bool shown)
{
    after_box_->setVisible(shown);
    before_box_->setVisible(shown);
}

// Returns the page to its idle state. A running take is abandoned here without the final release
// or the write that STOP makes; the rows in the table and the AFTER or BEFORE choice stay as they
// are.
void macro_record_view::set_def_record_view()
{
    drop_editor();
    if (recording_) {
        // The grab and the file controls are given back here because clearing the STOP flag below
        // turns later calls of macro_r_stop_function into no-ops.
        releaseKeyboard();
        recording_ = false;
        emit macro_r_set_file_enable(true);
    }
    show_button(record_, true);
    show_button(stop_, false);
    show_button(delete_, false);
    show_button(edit_, false);
    show_button(insert_, false);
    tree_->setEnabled(true);
    after_box_->setEnabled(true);
    before_box_->setEnabled(true);
    show_insert_choice(false);
    insert_mode_ = false;
}

// ---- Takes ------------------------------------------------------------------

void macro_record_view::macro_r_record_function()
{
    if (!record_.acts)
        return;
    qCDebug(lcMacros) << "macro_r_record_function()" << "insert" << insert_mode_;
    drop_editor();
    show_button_active(record_);
    // show_button_active has just set the flag; clearing it keeps the active look while a second
    // click on RECORD does nothing during the take.
    record_.acts = false;
    show_button(stop_, true);
    show_button(delete_, false);
    show_button(edit_, false);
    emit macro_r_set_file_enable(false);
    // Insert mode keeps the present rows and only works out where the new ones go; otherwise the
    // take starts from an empty table at row 0.
    if (insert_mode_) {
        compute_insert_position();
    } else {
        show_button(insert_, false);
        position_ = 0;
        insert_position_ = 0;
        tree_->clear();
        events_.clear();
    }
    after_box_->setEnabled(false);
    before_box_->setEnabled(false);
    // A locked table keeps the selection and the rows fixed while position_ counts through them.
    tree_->setEnabled(false);
    grabKeyboard();
    // The first key of a take has no earlier event of the same take, so no pause may be written
    // for it.
    event_seen_ = false;
    recording_ = true;
}

// The argument is ignored, since gaining and losing the focus both end a take. With no take
// running the STOP flag is clear and the call does nothing.
void macro_record_view::macro_r_record_focussed_function(bool)
{
    macro_r_stop_function();
}

void macro_record_view::macro_r_stop_function()
{
    if (!stop_.acts)
        return;
    qCDebug(lcMacros) << "macro_r_stop_function()" << "events" << events_.size();
    releaseKeyboard();
    show_button(record_, true);
    // Clearing the flag makes any further stop request, from a focus change or from hiding the
    // page, return at once, so a take is written once.
    show_button(stop_, false);
    // After an insert take the mode stays on, and with it DELETE and EDIT; after a replacing take
    // they wait for a click on a row.
    show_button(delete_, insert_mode_);
    show_button(edit_, insert_mode_);
    tree_->setEnabled(true);
    after_box_->setEnabled(true);
    before_box_->setEnabled(true);
    emit macro_r_set_file_enable(true);
    recording_ = false;
    // The take ends with nothing held: its last event becomes a release of the
    // last key, whatever it was.
    if (event_seen_) {
        // position_ still points at the last recorded row, as it advances only when a further
        // event arrives. The delay is 0 because nothing follows in this take.
        events_.set_event(position_, make_macro_event(false, 0, last_usage_));
        show_delay_cell(position_);
    }
    // This also runs when no key was pressed; a replacing take has by then emptied the table, so
    // the macro goes out without events.
    write_macro_file();
}

// With row 2 of 5 selected, AFTER gives 3 and BEFORE gives 2; with the last row selected, AFTER
// gives 5, which appends. Without a selection selected_row returns -1, and both choices end at 0,
// the top of the table.
void macro_record_view::compute_insert_position()
{
    const int selected = selected_row();
    const int position = insert_after_ ? selected + 1 : selected;
    insert_position_ = std::clamp(position, 0, events_.size());
    position_ = insert_position_;
}

void macro_record_view::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is skipped, so a key held down counts as one press and one release.
    if (recording_ && !event->isAutoRepeat())
        record_key_event(event, true);
}

void macro_record_view::keyReleaseEvent(QKeyEvent* event)
{
    // A release whose text is a tab is left out: Qt normally uses up a Tab press to move the focus
    // before keyPressEvent sees it, which would leave the release without its press.
    if (recording_ && !event->isAutoRepeat() && event->text() != QLatin1String("\t"))
        record_key_event(event, false);
}

void macro_record_view::hideEvent(QHideEvent* event)
{
    // A take never outlives the page: the keyboard grab ends with it.
    macro_r_stop_function();
    QWidget::hideEvent(event);
}

QString macro_record_view::key_name(QKeyEvent* event) const
{
    const int key = event->key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        // With Ctrl held the text is a control character: the key's own
        // character names it then.
        const QString text = event->text();
        const bool printable = text.size() == 1 && text.at(0).isLetterOrNumber();
        // Shift+A keeps its text "A". Ctrl+A has a control character as text and becomes "a", and
        // Shift+1 with the text "!" becomes "1".
        return printable ? text : QString(QChar(key)).toLower();
    }
    return key_table::key_press_to_string(key);
}

void macro_record_view::record_key_event(QKeyEvent* event, bool down)
{
    const quint8 usage = key_table::char_key(event->key());
    // Keys dropped here or by the full table below leave the timing untouched, so the next pause
    // is measured from the last event that was recorded.
    if (usage == fw_code_none) {
        qCDebug(lcMacros) << "key not recorded, no usage:" << event->key();
        return;
    }
    if (events_.is_full()) {
        qCDebug(lcMacros) << "key not recorded, the macro holds" << macro_event_table::max_events << "events";
        return;
    }
    const qint64 now = clock_();
    if (event_seen_) {
        // A pause belongs to the event before it. With a press at 1000 ms in row 0 and its release
        // at 1080 ms, recorded_delay gets 80 and the result goes to row 0; position_ then moves to
        // 1 for the release.
        events_.set_delay(position_, recorded_delay(now - last_event_time_));
        show_delay_cell(position_);
        ++position_;
    }
    event_seen_ = true;
    last_event_time_ = now;
    last_usage_ = usage;
    last_name_ = list_safe_name(key_name(event));
    const macro_row row { last_name_, state_text(down), make_macro_event(down, 0, usage) };
    // The event goes in before the table row, because insert_table_row fills the delay cell from
    // events_ at the same index.
    events_.insert(position_, row);
    insert_table_row(position_, row);
    qCDebug(lcMacros) << "recorded" << last_name_ << row.state << "usage" << usage << "at" << position_;
}

// ---- Table ------------------------------------------------------------------

void macro_record_view::insert_table_row(int index, const macro_row& row)
{
    auto* item = new QTreeWidgetItem({ row.name, row.state, QString() });
    for (int column = 0; column < 3; ++column)
        item->setTextAlignment(column, Qt::AlignCenter);
    tree_->insertTopLevelItem(index, item);
    show_delay_cell(index);
}

void macro_record_view::remove_table_row(int index)
{
    // takeTopLevelItem hands the item over to the caller, so it has to be deleted here. Callers
    // drop an open editor first, because removing a row can change the selection and that would
    // store the edit.
    delete tree_->takeTopLevelItem(index);
    events_.remove(index);
}

// What a Delay cell shows depends on the delay mode; the events keep their
// own delays whatever is shown.
int macro_record_view::shown_delay(int index) const
{
    // The setters clamp the mode to 0 to 2, so the last branch is mode 2, which shows 0 in every
    // row.
    switch (delay_mode_) {
    case 0:
        return macro_event_delay(events_.row(index).event);
    case 1:
        return default_delay_;
    default:
        return 0;
    }
}

void macro_record_view::show_delay_cell(int index)
{
    // topLevelItem returns null for an index outside the table, and then nothing is shown.
    if (QTreeWidgetItem* item = tree_->topLevelItem(index))
        item->setText(delay_column, QString::number(shown_delay(index)));
}

void macro_record_view::refresh_delay_cells()
{
    for (int i = 0; i < events_.size(); ++i)
        show_delay_cell(i);
}

int macro_record_view::selected_row() const
{
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    // The result is -1 without a selection; callers test for it or clamp it.
    return selected.isEmpty() ? -1 : tree_->indexOfTopLevelItem(selected.first());
}

void macro_record_view::compute_keycount()
{
    // The STOP flag is set exactly while a take runs, and the buttons must keep their take state
    // then.
    if (stop_.acts)
        return;
    show_button(stop_, false);
    show_button(record_, true);
    show_button(edit_, true);
    show_button(delete_, true);
    // An INSERT that already acts may be showing the active look of insert mode, which show_button
    // would replace with the plain one.
    if (!insert_.acts)
        show_button(insert_, true);
}

void macro_record_view::macro_r_insert_function()
{
    // INSERT keeps its flag during an insert take, so recording_ is tested as well.
    if (!insert_.acts || recording_)
        return;
    drop_editor();
    show_button(record_, true);
    show_button(stop_, false);
    show_button(delete_, false);
    show_button(edit_, false);
    insert_mode_ = !insert_mode_;
    qCDebug(lcMacros) << "macro_r_insert_function()" << insert_mode_;
    if (insert_mode_) {
        show_insert_choice(true);
        show_button_active(insert_);
        show_button(edit_, true);
        show_button(delete_, true);
    } else {
        // Leaving insert mode also drops the selection, so the row buttons stay dimmed until a row
        // is clicked again.
        tree_->clearSelection();
        show_button(edit_, false);
        show_button(delete_, false);
        show_button(insert_, false);
        show_insert_choice(false);
    }
}

// AFTER and BEFORE are one two-way choice: the clicked box has already
// changed, the other one follows it.
void macro_record_view::macro_r_after_function()
{
    if (recording_)
        return;
    // setChecked does not emit released, so flipping the other box does not call its slot in turn.
    before_box_->setChecked(!before_box_->isChecked());
    insert_after_ = after_box_->isChecked();
}

void macro_record_view::macro_r_before_function()
{
    if (recording_)
        return;
    after_box_->setChecked(!after_box_->isChecked());
    insert_after_ = after_box_->isChecked();
}

void macro_record_view::macro_r_del_function()
{
    if (!delete_.acts)
        return;
    drop_editor();
    int selected = selected_row();
    if (selected < 0)
        return;
    // The partner is looked up before anything is removed, while both rows still have their
    // indexes; a negative result means the row goes alone.
    const int partner = events_.partner_of(selected);
    qCDebug(lcMacros) << "macro_r_del_function()" << selected << "partner" << partner;
    if (partner >= 0) {
        remove_table_row(partner);
        // Removing an earlier row moves the selected one up: with 3 selected and partner 1, the
        // selected row is 2 afterwards. A partner below it changes nothing.
        if (partner < selected)
            --selected;
    }
    remove_table_row(selected);
    if (events_.size() == 0) {
        show_button(edit_, false);
        show_button(delete_, false);
        show_button(insert_, false);
        show_insert_choice(false);
    }
    write_macro_file();
}

// ---- Delay edits ------------------------------------------------------------

void macro_record_view::macro_r_edit_function()
{
    if (!edit_.acts)
        return;
    const int selected = selected_row();
    if (selected >= 0)
        open_delay_editor(selected);
}

void macro_record_view::treeWidget_openEditor(QTreeWidgetItem* item, int column)
{
    if (column == delay_column && item)
        open_delay_editor(tree_->indexOfTopLevelItem(item));
}

void macro_record_view::open_delay_editor(int row)
{
    // Only one cell is open at a time; text typed in a cell that was still open is discarded.
    drop_editor();
    QTreeWidgetItem* item = tree_->topLevelItem(row);
    if (!item)
        return;
    // A persistent editor stays until closePersistentEditor is called, so each way out of an edit
    // has to close it.
    tree_->openPersistentEditor(item, delay_column);
    editor_open_ = true;
    edited_row_ = row;
    // Typing goes into the cell at once and replaces the shown delay; Enter
    // stores it and the cell shows the delay as kept.
    if (auto* editor = qobject_cast<QLineEdit*>(tree_->itemWidget(item, delay_column))) {
        editor->setFocus(Qt::OtherFocusReason);
        editor->selectAll();
        connect(editor, &QLineEdit::returnPressed, this, &macro_record_view::treeWidget_close);
    }
}

// Closes an open Delay editor without taking its text.
void macro_record_view::drop_editor()
{
    if (!editor_open_)
        return;
    // The flag is cleared before the editor closes, so a signal raised meanwhile finds no edit to
    // store.
    editor_open_ = false;
    if (QTreeWidgetItem* item = tree_->topLevelItem(edited_row_))
        tree_->closePersistentEditor(item, delay_column);
}

void macro_record_view::treeWidget_close()
{
    // Enter, activating a row and a changed selection can all report the end of one edit; the
    // first stores it and the others find the flag clear.
    if (editor_open_)
        finish_delay_edit();
}

// The typed delay goes to the row whose cell was edited, whichever row the
// click that ended the edit selected.
void macro_record_view::finish_delay_edit()
{
    editor_open_ = false;
    QTreeWidgetItem* item = tree_->topLevelItem(edited_row_);
    if (!item)
        return;
    const auto* editor = qobject_cast<QLineEdit*>(tree_->itemWidget(item, delay_column));
    // The text has to be read before closePersistentEditor takes the editor away.
    const QString text = editor ? editor->text() : item->text(delay_column);
    tree_->closePersistentEditor(item, delay_column);
    const int delay = edited_delay(text);
    qCDebug(lcMacros) << "delay edited" << edited_row_ << text << "->" << delay;
    item->setText(delay_column, QString::number(delay));
    events_.set_delay(edited_row_, delay);
    write_macro_file();
    {
        // Clearing the selection would otherwise emit itemSelectionChanged and call
        // treeWidget_close again.
        const QSignalBlocker blocker(tree_);
        tree_->clearSelection();
    }
    show_button(delete_, false);
    show_button(edit_, false);
    show_button(insert_, false);
    show_insert_choice(false);
}

// ---- Page operations ----------------------------------------------------------

void macro_record_view::treeWidget_add_column(const key_macro_content& macro)
{
    drop_editor();
    delay_mode_ = std::clamp(macro.del_type, 0, 2);
    default_delay_ = std::clamp(macro.user_del_time, 0, 0xFFFF);
    tree_->clear();
    events_.load(macro);
    for (int i = 0; i < events_.size(); ++i)
        insert_table_row(i, events_.row(i));
}

// Only stores the mode; the cells are redrawn under it by macro_record_set_deltime_use_time.
void macro_record_view::macro_record_set_deltime_type(int mode)
{
    delay_mode_ = std::clamp(mode, 0, 2);
}

void macro_record_view::macro_record_set_deltime_use_time(int milliseconds)
{
    default_delay_ = std::clamp(milliseconds, 0, 0xFFFF);
    refresh_delay_cells();
}

// Changes the shown texts only, while the events keep their delays and makeMapToProfile still
// works from those. Surplus items are ignored and rows without an item keep their text: "10,20" on
// three rows leaves the third alone.
void macro_record_view::macro_record_set_dletime_auto_time(const QString& delays)
{
    const QStringList items = delays.split(QLatin1Char(','));
    for (int i = 0; i < tree_->topLevelItemCount() && i < items.size(); ++i)
        tree_->topLevelItem(i)->setText(delay_column, items.at(i));
}

readini_map macro_record_view::makeMapToProfile() const
{
    // The delay mode and the default delay go along with the events, so the map follows the page's
    // current settings.
    return events_.storage_map(delay_mode_, default_delay_);
}

void macro_record_view::write_macro_file()
{
    qCDebug(lcMacros) << "write_macro_file()" << events_.size();
    emit marco_r_write_marco_file(makeMapToProfile());
}
