// The effect settings page's logic without widgets: colour codes, pattern
// values and their gradient text, the stop editor's markers, selection and
// dragging, and the pattern folder's numbering.
#include "app/globals.h"
#include "lighting/colour_code.h"
#include "lighting/colour_stop_editor.h"
#include "lighting/pattern_folder.h"
#include "lighting/saved_pattern.h"
#include "storage/ini_access.h"
#include "storage/readini.h"
#include "tests/storage/storage_fixture.h"

#include <QtTest>

// parse_colour_code passes rgb_color through the test data table, and addColumn and QFETCH can do
// that only for a type known to Qt's meta-type system. The macro has to stand at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(rgb_color)

namespace {

using values = std::array<QString, 5>;

// A pattern with the given middle positions in use; each position k has the
// colour (k, 10 k, 20 k) so that moves and copies are visible.
saved_pattern pattern_with(std::initializer_list<int> middle)
{
    // set_colour doesn't put a position in use, so the positions left out of middle still hold a
    // colour in memory. The writing test relies on this to show that such colours are dropped. The
    // largest value is 20 * 10 = 200, inside the 0 to 255 range.
    saved_pattern p;
    for (int k = 0; k <= 10; ++k)
        p.set_colour(k, {k, 10 * k, 20 * k});
    // This only sets flags, so the order in the list has no effect: {7, 2} and {2, 7} give the
    // same pattern. The ends need no flag here, as positions 0 and 10 count as in use anyway.
    for (int k : middle)
        p.stops.present[std::size_t(k)] = true;
    return p;
}

// The stops that have a marker, in order of position. Slot order can differ from it: a stop added
// at position 1 may sit in slot 2 while slot 1 shows position 3, hence the sort.
QList<int> marker_positions(const colour_stop_editor& e)
{
    QList<int> out;
    for (int slot = 0; slot < colour_stop_editor::slot_count; ++slot) {
        if (e.has_marker(slot))
            out.append(e.marker_stop(slot));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// x inside the press zone of a position.
int zone_x(int position)
{
    // The position indexes stop_x directly, so it must be from 0 to 10.
    return colour_stop_editor::stop_x[std::size_t(position)] + 5;
}

// The number is the one in the file name and starts at 1, while the pattern_folder calls take a
// position starting at 0: position 6 is pattern7.ini.
QString pattern_path(int number)
{
    return data_folder + QStringLiteral("/PROFILE/P/lightfile/pattern/pattern%1.ini").arg(number);
}

// Pattern files 1..count, each marked by its own number in VColor.
void write_patterns(int count)
{
    for (int n = 1; n <= count; ++n) {
        saved_pattern p;
        // The mark is part of the file's content, so it moves along when remove renumbers files,
        // and a test can tell which original file ended up under a number.
        p.vcolor = {n, 0, 0};
        QVERIFY(pattern_folder::write(n - 1, QStringLiteral("P"), p));
    }
}

// Gives the number the file had when write_patterns made it, or 0 where the file is missing, since
// a missing pattern reads as zeros.
int marker_of(int number)
{
    return pattern_folder::read(number - 1, QStringLiteral("P")).vcolor[0];
}

} // namespace

// Checks the logic layer in three groups: colour codes and pattern values, then the stop editor
// driven by press, drag_to and release, then the numbered files of a profile. Before each test and
// each data row, init points the global data_folder at a fresh folder, so no test sees files left
// by another. The editor tests work purely in memory on patterns from pattern_with, while the
// folder tests write marked files and read the marks back.
class tst_effect_page_logic : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void colour_code_text_is_six_lowercase_digits();
    // Qt Test finds the rows of a test by the _data suffix, so the two names must be changed
    // together.
    void parse_colour_code_data();
    void parse_colour_code();
    void presets_are_the_ten_colours();

    void pattern_values_short_or_missing_read_as_zeros();
    void pattern_map_writes_unused_positions_as_zero();
    void gradient_text_of_two_ends();
    void gradient_text_lists_middle_stops_in_order();

    void built_in_pattern_has_no_markers_and_takes_no_press();
    void editable_pattern_shows_one_marker_per_stop();
    void add_stop_takes_lowest_free_position_and_slot();
    void add_stop_refused_with_eleven_stops();
    void middle_stop_drags_only_between_its_neighbours();
    void end_stops_select_but_never_move();
    void delete_clears_selection_and_position();
    void recolour_only_while_a_stop_is_selected();

    void folder_counts_up_to_highest_number();
    void add_creates_the_next_number_up_to_sixteen();
    void remove_renumbers_following_files();
    void remove_refuses_the_first_six();
    void remove_stops_before_a_file_it_cannot_write_data();
    void remove_stops_before_a_file_it_cannot_write();

private:
    // One temporary folder serves the whole run and goes away with this object; init makes a
    // subfolder in it for each test.
    QTemporaryDir dir_;
};

void tst_effect_page_logic::init()
{
    // For a test without data rows the tag is null and becomes an empty string, so the path just
    // ends in a slash.
    QVERIFY(dir_.isValid());
    // A folder of its own for each row, too.
    data_folder = dir_.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
                  + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(data_folder + QStringLiteral("/PROFILE/P/lightfile/pattern")));
}

void tst_effect_page_logic::colour_code_text_is_six_lowercase_digits()
{
    // Each channel takes two digits, padded with a zero: 255 is ff, 120 is 78 and 0 is 00.
    QCOMPARE(colour_code_text({255, 120, 0}), QStringLiteral("ff7800"));
    QCOMPARE(colour_code_text({108, 0, 255}), QStringLiteral("6c00ff"));
    QCOMPARE(colour_code_text({0, 0, 0}), QStringLiteral("000000"));
}

void tst_effect_page_logic::parse_colour_code_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<rgb_color>("colour");
    QTest::newRow("six digits") << "00ff00" << rgb_color{0, 255, 0};
    QTest::newRow("upper case") << "FF7800" << rgb_color{255, 120, 0};
    // Each digit of the short form is doubled: a becomes aa = 170, b becomes bb = 187, c becomes
    // cc = 204.
    QTest::newRow("short form") << "abc" << rgb_color{170, 187, 204};
    QTest::newRow("not hex") << "zz" << rgb_color{};
    // One wrong letter rejects the whole text; the valid digits around it are not used.
    QTest::newRow("hex letters beyond f") << "00fg00" << rgb_color{};
    QTest::newRow("empty") << "" << rgb_color{};
    QTest::newRow("four digits") << "1234" << rgb_color{};
    // A leading # is not accepted, so a caller has to pass the digits alone.
    QTest::newRow("with hash") << "#abc" << rgb_color{};
}

void tst_effect_page_logic::parse_colour_code()
{
    QFETCH(QString, text);
    QFETCH(rgb_color, colour);
    // The leading :: is needed because this test slot has the same name as the function under test
    // and would hide it.
    QVERIFY(::parse_colour_code(text) == colour);
}

void tst_effect_page_logic::presets_are_the_ten_colours()
{
    // The list starts at 0. The extra parentheses keep the commas inside the braces from splitting
    // the macro's argument.
    const auto& p = preset_colours();
    QVERIFY((p[0] == rgb_color{255, 0, 0}));
    QVERIFY((p[7] == rgb_color{255, 120, 0}));
    QVERIFY((p[8] == rgb_color{108, 0, 255}));
    QVERIFY((p[9] == rgb_color{255, 0, 108}));
}

void tst_effect_page_logic::pattern_values_short_or_missing_read_as_zeros()
{
    const saved_pattern empty = saved_pattern::from_values(values{});
    for (int k = 0; k <= 10; ++k)
        QVERIFY(empty.colour(k) == rgb_color{});
    // Even with an empty list of flags both ends are in use, so a pattern has at least two stops.
    QVERIFY(empty.in_use(0) && empty.in_use(10));
    QVERIFY(!empty.in_use(5));

    // Short lists, a stray value, and flags that clear both ends: the ends
    // still count and keep their colours.
    const saved_pattern p = saved_pattern::from_values(
        {QStringLiteral("9,300,x"), QStringLiteral("1"), QString(), QStringLiteral("7"), QStringLiteral("0,1,2")});
    // The five texts are red, green, blue, VColor and the flags. Position 0 takes 9 from the
    // first, 1 from the second and 0 from the empty third.
    QVERIFY((p.colour(0) == rgb_color{9, 1, 0}));
    // 300 is limited to 255, and the green list has no second entry, so it reads as 0.
    QVERIFY((p.colour(1) == rgb_color{255, 0, 0}));
    QVERIFY((p.colour(2) == rgb_color{}));
    // The flags are 0,1,2: position 0 is in use in spite of its 0, position 1 by its 1, and the 2
    // does not put position 2 in use.
    QVERIFY(p.in_use(0) && p.in_use(1) && !p.in_use(2) && p.in_use(10));
    QCOMPARE(p.vcolor, (std::array<int, 3>{7, 0, 0}));
}

void tst_effect_page_logic::pattern_map_writes_unused_positions_as_zero()
{
    // In memory position 7, for example, still has the colour (7, 70, 140), but only 0, 5 and 10
    // are in use, so the written lists hold zeros everywhere else.
    saved_pattern p = pattern_with({5});
    p.vcolor = {1, 2, 3};
    const auto inner = p.to_map().value(QStringLiteral("pattern"));
    QCOMPARE(inner.value(QStringLiteral("RColor")), QStringLiteral("0,0,0,0,0,5,0,0,0,0,10"));
    QCOMPARE(inner.value(QStringLiteral("GColor")), QStringLiteral("0,0,0,0,0,50,0,0,0,0,100"));
    QCOMPARE(inner.value(QStringLiteral("BColor")), QStringLiteral("0,0,0,0,0,100,0,0,0,0,200"));
    QCOMPARE(inner.value(QStringLiteral("YValue")), QStringLiteral("1,0,0,0,0,1,0,0,0,0,1"));
    QCOMPARE(inner.value(QStringLiteral("VColor")), QStringLiteral("1,2,3"));
}

void tst_effect_page_logic::gradient_text_of_two_ends()
{
    saved_pattern p;
    p.set_colour(0, {255, 0, 0});
    // The comparison is exact, down to the "0.0" of the first stop, the plain "1" of the last and
    // the trailing semicolon and space.
    QCOMPARE(p.gradient_text(), QStringLiteral("qlineargradient(x1 : 0, y1 : 0, x2 : 1, y2 : 0, "
                                               "stop : 0.0 rgb(255,0,0), stop : 1 rgb(0,0,0)); "));
}

void tst_effect_page_logic::gradient_text_lists_middle_stops_in_order()
{
    // Given as 7 then 2, the stops still come out from left to right, with position k at k / 10 of
    // the width.
    const saved_pattern p = pattern_with({7, 2});
    QCOMPARE(p.gradient_text(), QStringLiteral("qlineargradient(x1 : 0, y1 : 0, x2 : 1, y2 : 0, "
                                               "stop : 0.0 rgb(0,0,0), stop : 0.2 rgb(2,20,40), "
                                               "stop : 0.7 rgb(7,70,140), stop : 1 rgb(10,100,200)); "));
    // The same stops as numbers instead of text: the two ends and two middle stops make four.
    const auto stops = p.gradient_stops();
    QCOMPARE(stops.size(), 4);
    QCOMPARE(stops[1].first, 0.2);
    QCOMPARE(stops[3].first, 1.0);
}

void tst_effect_page_logic::built_in_pattern_has_no_markers_and_takes_no_press()
{
    colour_stop_editor e;
    // The second argument is the pattern's position, starting at 0. Position 4 is still built in,
    // while 5 is already editable, although the folder refuses to remove position 5.
    e.load(pattern_with({3}), 4);
    QVERIFY(!e.editable());
    QVERIFY(marker_positions(e).isEmpty());
    // Position 3 is in use, so it is the pattern being built in that makes the press do nothing.
    QCOMPARE(e.press(zone_x(3)), colour_stop_editor::press_result::nothing);
    QCOMPARE(e.add_stop(), -1);
}

void tst_effect_page_logic::editable_pattern_shows_one_marker_per_stop()
{
    colour_stop_editor e;
    e.load(pattern_with({3, 8}), 5);
    QVERIFY(e.editable());
    QCOMPARE(marker_positions(e), (QList<int>{0, 3, 8, 10}));
    // Slots 0 and 10 belong to the two ends; the middle stops share the slots between them.
    QCOMPARE(e.marker_stop(0), 0);
    QCOMPARE(e.marker_stop(10), 10);
    QCOMPARE(e.stop_count(), 4);
    QVERIFY(!e.stop_selected());
}

void tst_effect_page_logic::add_stop_takes_lowest_free_position_and_slot()
{
    colour_stop_editor e;
    e.load(pattern_with({3}), 6);
    const int slot = e.add_stop();
    QCOMPARE(slot, 2);                       // slot 1 shows position 3
    QCOMPARE(e.marker_stop(slot), 1);        // the lowest free position
    QVERIFY(e.pattern().in_use(1));
    // A new stop starts in red, replacing the (1, 10, 20) that position 1 held while it was not in
    // use.
    QVERIFY((e.pattern().colour(1) == rgb_color{255, 0, 0}));
    QCOMPARE(e.stop_count(), 4);
}

void tst_effect_page_logic::add_stop_refused_with_eleven_stops()
{
    colour_stop_editor e;
    // Eight middle stops and two ends make ten, which leaves only position 9 free for the first
    // call to add_stop.
    e.load(pattern_with({1, 2, 3, 4, 5, 6, 7, 8}), 6);
    QVERIFY(e.add_stop() > 0);
    QCOMPARE(e.stop_count(), 11);
    QCOMPARE(e.add_stop(), -1);
    QCOMPARE(marker_positions(e).size(), 11);
}

void tst_effect_page_logic::middle_stop_drags_only_between_its_neighbours()
{
    colour_stop_editor e;
    e.load(pattern_with({3, 5, 8}), 6);
    QCOMPARE(e.press(zone_x(5)), colour_stop_editor::press_result::middle_selected);
    QVERIFY(e.drag_enabled());
    // The neighbours at 3 and 8 are limits the stop can't reach or pass, so it may stand at 4 to
    // 7. A refused move doesn't end the drag, as the later moves show.
    QVERIFY(!e.drag_to(zone_x(3)));
    QVERIFY(!e.drag_to(zone_x(8)));
    QVERIFY(!e.drag_to(zone_x(9)));
    QVERIFY(e.drag_to(zone_x(7)));
    QVERIFY(e.drag_to(zone_x(4)));
    QVERIFY(e.release());
    QVERIFY(!e.release());                   // committed once
    QCOMPARE(marker_positions(e), (QList<int>{0, 3, 4, 8, 10}));
    // Neither the starting position 5 nor 7, which the stop passed through, stays in use.
    QVERIFY(!e.pattern().in_use(5) && !e.pattern().in_use(7));
    QVERIFY((e.pattern().colour(4) == rgb_color{5, 50, 100}));   // the colour moved with it
    QVERIFY(!e.drag_enabled());
    QVERIFY(!e.drag_to(zone_x(6)));          // no drag after the release
}

void tst_effect_page_logic::end_stops_select_but_never_move()
{
    colour_stop_editor e;
    e.load(pattern_with({5}), 6);
    QCOMPARE(e.press(zone_x(0)), colour_stop_editor::press_result::end_selected);
    // An end counts as a selected stop, but not as a middle one, and it is the middle ones that
    // can be dragged.
    QVERIFY(e.stop_selected() && !e.middle_stop_selected() && !e.drag_enabled());
    QVERIFY(!e.drag_to(zone_x(2)));
    QCOMPARE(e.press(zone_x(10)), colour_stop_editor::press_result::end_selected);
    QCOMPARE(e.selected_stop(), 10);
    QVERIFY(e.slot_selected(10) && !e.slot_selected(0));
    QCOMPARE(e.press(zone_x(6)), colour_stop_editor::press_result::nothing);   // not in use
    QCOMPARE(e.press(colour_stop_editor::stop_x[6]), colour_stop_editor::press_result::nothing);
    QCOMPARE(e.delete_selected(), -1);       // ends cannot be deleted
}

void tst_effect_page_logic::delete_clears_selection_and_position()
{
    colour_stop_editor e;
    e.load(pattern_with({2, 6}), 7);
    e.press(zone_x(6));
    // Releasing ends the drag but keeps the selection, which delete_selected needs.
    e.release();
    const int slot = e.delete_selected();
    // Loading fills the slots from 1 upward, so position 2 has slot 1 and position 6 has slot 2.
    QCOMPARE(slot, 2);
    QVERIFY(!e.has_marker(slot));
    QVERIFY(!e.pattern().in_use(6));
    QCOMPARE(e.stop_count(), 3);
    QVERIFY(!e.stop_selected() && !e.middle_stop_selected());
    QCOMPARE(e.delete_selected(), -1);
    // The freed slot is the one the next stop takes.
    QCOMPARE(e.add_stop(), 2);
}

void tst_effect_page_logic::recolour_only_while_a_stop_is_selected()
{
    colour_stop_editor e;
    e.load(pattern_with({4}), 6);
    QVERIFY(!e.recolour_selected({1, 2, 3}));
    // The press alone selects the stop; recolouring doesn't wait for the release.
    e.press(zone_x(4));
    QVERIFY(e.recolour_selected({1, 2, 3}));
    QVERIFY((e.pattern().colour(4) == rgb_color{1, 2, 3}));
}

void tst_effect_page_logic::folder_counts_up_to_highest_number()
{
    const QString p = QStringLiteral("P");
    QCOMPARE(pattern_folder::count(p), 0);
    QCOMPARE(pattern_folder::count(QStringLiteral("missing")), 0);
    QCOMPARE(pattern_folder::count(QStringLiteral("..")), 0);
    write_patterns(3);
    QCOMPARE(pattern_folder::count(p), 3);
    // A foreign file and a folder named like a pattern do not count; a
    // missing number in the middle keeps the later ones where they are.
    QFile foreign(data_folder + QStringLiteral("/PROFILE/P/lightfile/pattern/notes.txt"));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    // If folders counted, this one would raise the count from 3 to 9.
    QVERIFY(QDir().mkpath(pattern_path(9)));
    QVERIFY(QFile::remove(pattern_path(2)));
    // Files 1 and 3 remain, yet the count is 3, because it is the highest number and not how many
    // files there are.
    QCOMPARE(pattern_folder::count(p), 3);
    QCOMPARE(pattern_folder::read(1, p).vcolor[0], 0);     // the gap reads as zeros
    QCOMPARE(marker_of(3), 3);
}

void tst_effect_page_logic::add_creates_the_next_number_up_to_sixteen()
{
    const QString p = QStringLiteral("P");
    write_patterns(15);
    QVERIFY(pattern_folder::add(p));
    QCOMPARE(pattern_folder::count(p), 16);
    const auto v = readini::readini_light_pattern_file(15, p);
    // A new pattern runs from red on the left to black on the right, with just its two ends in
    // use.
    QCOMPARE(v[0], QStringLiteral("255,0,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(v[4], QStringLiteral("1,0,0,0,0,0,0,0,0,0,1"));
    QVERIFY(!pattern_folder::add(p));
    QVERIFY(!QFile::exists(pattern_path(17)));
}

void tst_effect_page_logic::remove_renumbers_following_files()
{
    const QString p = QStringLiteral("P");
    write_patterns(10);
    // Position 7 is pattern8.ini. The contents of 9 move to 8 and those of 10 to 9, then number 10
    // goes, so the numbers stay without a gap.
    QVERIFY(pattern_folder::remove(7, p));
    QCOMPARE(pattern_folder::count(p), 9);
    QVERIFY(!QFile::exists(pattern_path(10)));
    QCOMPARE(marker_of(7), 7);
    QCOMPARE(marker_of(8), 9);
    QCOMPARE(marker_of(9), 10);
}

void tst_effect_page_logic::remove_refuses_the_first_six()
{
    const QString p = QStringLiteral("P");
    write_patterns(7);
    for (int position = 0; position < 6; ++position)
        QVERIFY(!pattern_folder::remove(position, p));
    QCOMPARE(pattern_folder::count(p), 7);
    // Position 6, the seventh file, is the first that can be removed.
    QVERIFY(pattern_folder::remove(6, p));
    QCOMPARE(pattern_folder::count(p), 6);
}

void tst_effect_page_logic::remove_stops_before_a_file_it_cannot_write_data()
{
    // The rows protect a file at the start, in the middle and at the end of the work. With the
    // last one protected, a removal that checked each file only on reaching it would already have
    // rewritten 7 and 8.
    QTest::addColumn<int>("protected_number");
    QTest::newRow("the deleted file") << 7;
    QTest::newRow("a file renumbered") << 8;
    QTest::newRow("the last file") << 9;
}

// Deleting pattern 7 of nine rewrites 7 and 8 and drops 9: when any of them
// is write-protected (root included), no file changes and nothing is lost.
void tst_effect_page_logic::remove_stops_before_a_file_it_cannot_write()
{
    QFETCH(int, protected_number);
    const QString p = QStringLiteral("P");
    write_patterns(9);
    QVERIFY(write_protect(pattern_path(protected_number)));
    // Taken after the protection is set, so that any difference found later comes from remove
    // alone.
    const QMap<QString, QByteArray> before = snapshot(data_folder);
    QVERIFY(!pattern_folder::remove(6, p));
    QCOMPARE(snapshot(data_folder), before);
    QCOMPARE(pattern_folder::count(p), 9);
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(marker_of(n), n);
}

// Runs without a GUI application object, which is enough as no test here creates a widget; a test
// that needs one can't be added under this main.
QTEST_GUILESS_MAIN(tst_effect_page_logic)
#include "tst_effect_page_logic.moc"
