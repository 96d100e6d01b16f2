#pragma once

#include <QComboBox>

// A non-editable list whose entries may be longer than its width (macro
// names, translated effect names). An entry too long for the closed list's
// field is drawn cut, ending in "…", and its whole text is its tool tip, in
// the open list and on the closed list while it is the current one. Entries
// that fit are drawn whole and have no tool tip. Item texts stay whole:
// what reads them gets the real name. The list keeps its own model and view.
class eliding_combo : public QComboBox
{
public:
    explicit eliding_combo(QWidget* parent = nullptr);

    // Whether `text` shows whole in the closed list's field.
    bool shows_whole(const QString& text) const;
    // The current entry as the closed list draws it.
    QString shown_text() const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int text_room() const;
    int entry_width(const QString& text) const;
    void mark_cut_entries(int first, int last);
    void mark_all_entries();
    void show_current_tip();
};
