/*
 * Holds the key groups of the gradient effects against the layout tables as plain data, with no
 * effect object or event loop. One data table crosses four kinds of group list with four layouts;
 * each run fetches its list through groups(), walks it once while counting how often a key turns
 * up, and compares the totals. The same counts then show that no lit key was left out. Layout
 * numbers outside 0 to 3 must give empty lists.
 */
#include "layouts/master_key_table.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/gyrate_tables.h"
#include "lighting/effects/wave_tables.h"

#include <QTest>

#include <map>
#include <vector>

Q_DECLARE_METATYPE(std::vector<int>)

// The key groups of Wave and Spiral Rainbow are data of their own, written
// per layout; these checks hold them against the master key tables.
class tst_effect_tables : public QObject
{
    Q_OBJECT
private slots:
    void groups_fit_the_layout_data();
    void groups_fit_the_layout();
    void unknown_layout_has_no_groups();
};

namespace {

enum table_kind { columns, rows, clockwise, counter_clockwise };

const key_group_list& groups(table_kind kind, int layout)
{
    switch (kind) {
    case columns:
        return wave_columns(layout);
    case rows:
        return wave_rows(layout);
    case clockwise:
        return gyrate_sectors(layout, 0);
    case counter_clockwise:
        // Leaves the switch so that the last return serves this kind and would also serve a number
        // outside the enum; each path returns a reference.
        break;
    }
    return gyrate_sectors(layout, 1);
}

} // namespace

void tst_effect_tables::groups_fit_the_layout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("group_count");
    QTest::addColumn<int>("entries");              // packet entries of one frame
    QTest::addColumn<std::vector<int>>("twice");   // keys lit by two groups

    const char* layouts[] = {"US", "ISO", "JP", "KR"};
    struct row
    {
        table_kind kind;
        const char* name;
        int group_count;
        int entries[4];
        // List the keys in ascending order: the test collects them from a std::map and compares
        // the two vectors element by element.
        std::vector<int> twice[4];
    };
    // Entries equal the layout's lit keys plus the repeats, so the two columns must change
    // together. US has 108 lit keys: rows repeat none and send 108, columns repeat key 26 and send
    // 109, sectors repeat 48 and 99 and send 110.
    const row table[] = {
        {columns, "columns", 21, {109, 109, 112, 110}, {{26}, {}, {}, {}}},
        {rows, "rows", 6, {108, 109, 112, 110}, {{}, {}, {}, {}}},
        {clockwise, "clockwise", 23, {110, 110, 113, 113}, {{48, 99}, {101}, {103}, {48, 71, 98}}},
        {counter_clockwise, "counter-clockwise", 23, {110, 110, 114, 113},
         {{48, 99}, {101}, {50, 103}, {48, 71, 98}}},
    };
    for (const row& r : table)
        for (int layout = 0; layout < 4; ++layout)
            QTest::addRow("%s %s", r.name, layouts[layout])
                << int(r.kind) << layout << r.group_count << r.entries[layout] << r.twice[layout];
}

void tst_effect_tables::groups_fit_the_layout()
{
    QFETCH(int, kind);
    QFETCH(int, layout);
    QFETCH(int, group_count);
    QFETCH(int, entries);
    QFETCH(std::vector<int>, twice);

    const master_key_table table = master_table(layout);
    const key_group_list& list = groups(table_kind(kind), layout);
    QCOMPARE(int(list.size()), group_count);

    std::map<int, int> times;
    int sent = 0;
    for (const key_group& group : list) {
        for (int key : group.keys) {
            QVERIFY2(table.contains(key), qPrintable(QString("key %1 out of range").arg(key)));
            QVERIFY2(table[key].is_key(), qPrintable(QString("key %1 has no LED").arg(key)));
            QVERIFY(effect_led_of_key(layout, key) >= 0);
            ++times[key];
            ++sent;
        }
        // These parts have no LED, so they are left out of both the sent total and the repeat
        // counts.
        for (int part : group.preview_only) {
            QVERIFY(table.contains(part));
            QVERIFY2(!table[part].is_key(), qPrintable(QString("%1 is no extra part").arg(part)));
        }
    }
    QCOMPARE(sent, entries);

    std::vector<int> seen_twice;
    for (const auto& [key, count] : times) {
        QVERIFY(count <= 2);
        if (count == 2)
            seen_twice.push_back(key);
    }
    QCOMPARE(seen_twice, twice);

    // Every key with an LED takes part.
    for (int key : effect_lit_keys(layout))
        QVERIFY2(times.count(key), qPrintable(QString("key %1 is in no group").arg(key)));
}

void tst_effect_tables::unknown_layout_has_no_groups()
{
    QVERIFY(wave_columns(4).empty());
    QVERIFY(wave_rows(-1).empty());
    QVERIFY(gyrate_sectors(7, 0).empty());
    QVERIFY(effect_lit_keys(4).empty());
    QCOMPARE(effect_led_of_key(4, 0), -1);
}

QTEST_APPLESS_MAIN(tst_effect_tables)
#include "tst_effect_tables.moc"
