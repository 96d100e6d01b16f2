// The keyboard picture's data: swatch rectangles, hit areas and captions of
// the four layouts, and how they agree with the master key tables.

#include "layouts/key_hit_test.h"
#include "layouts/key_table.h"
#include "layouts/keyboard_geometry.h"
#include "layouts/master_key_table.h"

#include <QtTest>

using namespace keyboard_geometry;

// Two kinds of test work together here. The data tables pin single points, rectangles and files to
// fixed values, while the loops over layout_count check that hit test, geometry and master tables
// agree for every key. A changed key number usually needs both the tables and the rows here
// updated.
class tst_keyboard_geometry : public QObject
{
    Q_OBJECT

private slots:
    void hit_test_points_data();
    void hit_test_points();
    void hit_areas_are_disjoint_and_answer_their_key();
    void hit_codes_agree_with_master_tables();
    void hit_areas_lie_on_their_keys_swatch();
    void swatches_cover_every_key_number();
    void swatch_rectangles_data();
    void swatch_rectangles();
    void extra_parts_agree_with_master_tables();
    void picture_files_data();
    void picture_files();
    void layout_code_is_clamped();
};

void tst_keyboard_geometry::hit_test_points_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("language");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");

    // A point that hits no key answers key number 300, code 255 and this caption. A key that
    // exists but has no code, such as US key 67, keeps its own number and only has the last two.
    const QString none = QStringLiteral("NULL");
    QTest::newRow("US origin") << 0 << 0 << QPoint(0, 0) << 300 << 255 << none;
    QTest::newRow("US pad plus") << 0 << 0 << QPoint(620, 190) << 94 << 87 << "+";
    QTest::newRow("US pad enter") << 0 << 0 << QPoint(620, 245) << 101 << 88 << "Enter";
    // The swatch of key 94 starts at y 147 and is 58 high, so its last row is 204. The hit area
    // reaches past it, as y 205 still answers the key.
    QTest::newRow("US pad plus spans the row gap") << 0 << 0 << QPoint(620, 205) << 94 << 87 << "+";
    QTest::newRow("US between Ctrl and Win") << 0 << 0 << QPoint(58, 240) << 300 << 255 << none;
    QTest::newRow("US between rows") << 0 << 0 << QPoint(30, 150) << 300 << 255 << none;
    QTest::newRow("US backslash") << 0 << 0 << QPoint(400, 160) << 40 << 49 << "\\";
    // This row and the next two fix the edges as inclusive: 23 to 47 across and 82 to 106 down all
    // belong to Esc, and y 107 no longer does.
    QTest::newRow("US Esc corner") << 0 << 0 << QPoint(23, 82) << 0 << 41 << "Esc";
    QTest::newRow("US Esc far corner") << 0 << 0 << QPoint(47, 106) << 0 << 41 << "Esc";
    QTest::newRow("US below Esc") << 0 << 0 << QPoint(47, 107) << 300 << 255 << none;
    // The two Shift keys share a caption, so only key number and code tell them apart: 54 with 225
    // on the left, 65 with 229 on the right. The same holds for the Ctrl and US Alt rows below.
    QTest::newRow("US left Shift plain code") << 0 << 0 << QPoint(30, 220) << 54 << 225 << "Shift";
    QTest::newRow("US right Shift plain code") << 0 << 0 << QPoint(400, 220) << 65 << 229 << "Shift";
    QTest::newRow("US left Ctrl") << 0 << 0 << QPoint(30, 245) << 66 << 224 << "Ctrl";
    QTest::newRow("US left Alt") << 0 << 0 << QPoint(140, 245) << 68 << 226 << "Alt";
    QTest::newRow("US right Alt") << 0 << 0 << QPoint(310, 245) << 70 << 230 << "Alt";
    QTest::newRow("US right Ctrl") << 0 << 0 << QPoint(410, 245) << 73 << 228 << "Ctrl";
    QTest::newRow("US Left arrow") << 0 << 0 << QPoint(450, 245) << 84 << 80 << "Left";
    QTest::newRow("US Right arrow") << 0 << 0 << QPoint(500, 245) << 86 << 79 << "Right";
    QTest::newRow("US Win has no code") << 0 << 0 << QPoint(70, 245) << 67 << 255 << none;
    QTest::newRow("US Menu") << 0 << 0 << QPoint(370, 245) << 72 << 101 << "Menu";
    QTest::newRow("US extra key 4") << 0 << 0 << QPoint(620, 90) << 109 << 255 << none;
    QTest::newRow("US pad 0") << 0 << 0 << QPoint(540, 245) << 102 << 98 << "0";
    // Enter covers two rows of keys in this layout. Both points must answer 55, although the upper
    // part has a swatch number of its own, 41.
    QTest::newRow("JP Enter upper") << 2 << 0 << QPoint(400, 160) << 55 << 40 << "Enter";
    QTest::newRow("JP Enter lower") << 2 << 0 << QPoint(410, 190) << 55 << 40 << "Enter";
    QTest::newRow("JP Yen") << 2 << 0 << QPoint(390, 130) << 26 << 137 << "|";
    QTest::newRow("JP Ro") << 2 << 0 << QPoint(360, 220) << 67 << 135 << "_";
    QTest::newRow("JP Muhenkan") << 2 << 0 << QPoint(130, 245) << 72 << 139 << "無变換";
    QTest::newRow("JP Henkan") << 2 << 0 << QPoint(300, 245) << 74 << 138 << "变換";
    QTest::newRow("JP Katakana") << 2 << 0 << QPoint(320, 245) << 75 << 136 << "カタナ";
    // Key numbers belong to a layout, codes do not. The same point gives number 79 here and 76 in
    // the KR row below, with code 70 both times.
    QTest::newRow("JP PrtSc shifted by 5") << 2 << 0 << QPoint(450, 90) << 79 << 70 << "PrtSc";
    QTest::newRow("JP extra key 4") << 2 << 0 << QPoint(620, 90) << 114 << 255 << none;
    QTest::newRow("KR Hanja") << 3 << 0 << QPoint(130, 245) << 69 << 145 << "한자";
    QTest::newRow("KR Han/Yeong") << 3 << 0 << QPoint(290, 245) << 71 << 144 << "한/영";
    QTest::newRow("KR pad Enter") << 3 << 0 << QPoint(620, 245) << 103 << 88 << "Enter";
    QTest::newRow("KR PrtSc shifted by 2") << 3 << 0 << QPoint(450, 90) << 76 << 70 << "PrtSc";
    QTest::newRow("ISO Enter upper") << 1 << 4 << QPoint(400, 160) << 54 << 40 << "Enter";
    QTest::newRow("ISO Enter lower") << 1 << 4 << QPoint(410, 190) << 54 << 40 << "Enter";
    QTest::newRow("ISO non-US hash") << 1 << 4 << QPoint(380, 190) << 53 << 50 << "~";
    QTest::newRow("ISO non-US backslash") << 1 << 4 << QPoint(60, 220) << 56 << 100 << "|";
    QTest::newRow("ISO Alt Gr") << 1 << 4 << QPoint(310, 245) << 72 << 230 << "Alt Gr";
    // Languages without an ISO picture of their own read the UK captions.
    QTest::newRow("ISO language 0 grave") << 1 << 0 << QPoint(30, 130) << 13 << 53 << "¬";
    QTest::newRow("ISO language 7 Esc") << 1 << 7 << QPoint(30, 90) << 0 << 41 << "Esc";
    QTest::newRow("ISO language 8 Home") << 1 << 8 << QPoint(480, 130) << 80 << 74 << "Home";
    QTest::newRow("ISO language 0 Pause") << 1 << 0 << QPoint(500, 90) << 78 << 72 << "Pause";
    QTest::newRow("ISO French Esc") << 1 << 5 << QPoint(30, 90) << 0 << 41 << "Echap";
    // The language changes the caption only. The key at this place keeps code 20, whatever letter
    // is printed on it.
    QTest::newRow("ISO French A on Q") << 1 << 5 << QPoint(70, 160) << 28 << 20 << "A";
    QTest::newRow("ISO German Insert") << 1 << 3 << QPoint(450, 130) << 79 << 73 << "Einfg";
    QTest::newRow("ISO German grave") << 1 << 3 << QPoint(30, 130) << 13 << 53 << QString(QChar(0x1D0F));
    QTest::newRow("ISO German left Ctrl") << 1 << 3 << QPoint(30, 245) << 68 << 224 << "Strg";
    QTest::newRow("ISO Italian grave") << 1 << 6 << QPoint(30, 130) << 13 << 53 << "|";
    QTest::newRow("ISO Italian Home") << 1 << 6 << QPoint(480, 130) << 80 << 74 << "Lnizio";
    QTest::newRow("ISO Portuguese grave") << 1 << 9 << QPoint(30, 130) << 13 << 53 << QString(QChar(0xFFE4));
    QTest::newRow("ISO Spanish Page Down") << 1 << 10 << QPoint(500, 160) << 84 << 78 << "Av Pág";
    QTest::newRow("ISO Spanish apostrophe") << 1 << 10 << QPoint(350, 190) << 52 << 52 << "..";
    QTest::newRow("ISO Num by language") << 1 << 5 << QPoint(540, 130) << 89 << 83 << "Verr";
    // Not each caption of the number pad is translated: under language 5 the Num key reads Verr,
    // while the slash beside it stays as it is.
    QTest::newRow("ISO pad slash keeps its caption") << 1 << 5 << QPoint(570, 130) << 90 << 84 << "/";
    // The hit test answers an unknown layout with no key. It does not fall back to the nearest
    // valid layout as clamp_layout() does.
    QTest::newRow("unknown layout") << 4 << 0 << QPoint(30, 90) << 300 << 255 << none;
}

void tst_keyboard_geometry::hit_test_points()
{
    QFETCH(int, layout);
    QFETCH(int, language);
    QFETCH(QPoint, point);
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(QString, caption);

    const key_hit_test::key_hit hit = key_hit_test::hit_test(layout, language, point.x(), point.y());
    QCOMPARE(hit.key_number, key);
    // The code is widened to int to match the type of the data column and to print as a number
    // when the comparison fails.
    QCOMPARE(int(hit.code), code);
    QCOMPARE(hit.caption, caption);
}

void tst_keyboard_geometry::hit_areas_are_disjoint_and_answer_their_key()
{
    for (int layout = 0; layout < layout_count; ++layout) {
        // Pairs each area with its key number, because a key such as the two-row Enter can have
        // more than one area.
        QVector<QPair<int, QRect>> all;
        for (int k = 0; k < swatch_count(layout); ++k) {
            for (const QRect& area : key_hit_test::hit_areas(layout, k))
                all.append({k, area});
        }
        // Without any areas both loops below would pass without having checked anything.
        QVERIFY(!all.isEmpty());
        for (int i = 0; i < all.size(); ++i) {
            const QRect& area = all[i].second;
            // QRect::bottomRight() is the last pixel inside the rectangle, so both corners must
            // still answer the key. An area that is off by one at either end fails here.
            for (const QPoint& p : {area.topLeft(), area.bottomRight(), area.center()})
                QCOMPARE(key_hit_test::hit_test(layout, 4, p.x(), p.y()).key_number, all[i].first);
            // Starting at i + 1 compares each pair once and never an area with itself, which would
            // always intersect.
            for (int j = i + 1; j < all.size(); ++j)
                QVERIFY2(!area.intersects(all[j].second),
                         qPrintable(QStringLiteral("layout %1: keys %2 and %3").arg(layout).arg(all[i].first).arg(all[j].first)));
        }
    }
}

// One code names a key everywhere: the hit test's code is the master table's
// usage code and the firmware code the conversions give.
void tst_keyboard_geometry::hit_codes_agree_with_master_tables()
{
    for (int layout = 0; layout < layout_count; ++layout) {
        const master_key_table table = master_table(layout);
        // Both tables are indexed by key number, so a missing or surplus row in one of them has to
        // show before the rows are compared.
        QCOMPARE(table.size, swatch_count(layout));
        for (const master_key_row& row : table) {
            const key_hit_test::key_hit answer = key_hit_test::key_answer(layout, 4, row.key_number);
            const QString where = QStringLiteral("layout %1 key %2").arg(layout).arg(row.key_number);
            // Rows that are no keys are extra parts of another key. They must have no hit area of
            // their own, since a click there has to answer the main key.
            if (!row.is_key()) {
                QVERIFY2(key_hit_test::hit_areas(layout, row.key_number).isEmpty(), qPrintable(where));
                continue;
            }
            QCOMPARE(answer.key_number, row.key_number);
            QVERIFY2(int(answer.code) == int(row.usage_code), qPrintable(where));
            const int fw = key_table::fw_code_from_key(layout, row.key_number);
            // The two sides mark a missing code differently: input_code_none in the hit test, 0
            // from the conversion. Only that value is translated; other codes must be equal as
            // they stand.
            QVERIFY2(fw == (answer.code == input_code_none ? 0 : answer.code), qPrintable(where));
        }
    }
}

// A click on a key's cap must land on that key's own colour: the centre of
// every hit area lies on the visible part of the key's swatch (or of its
// upper Enter part).
void tst_keyboard_geometry::hit_areas_lie_on_their_keys_swatch()
{
    for (int layout = 0; layout < layout_count; ++layout) {
        for (int k = 0; k < swatch_count(layout); ++k) {
            for (const QRect& area : key_hit_test::hit_areas(layout, k)) {
                // Only the centre is tested, as an area may reach a little past the swatch at its
                // edges.
                bool on_swatch = visible_rect(layout, k).contains(area.center());
                // On the ISO layout the upper Enter area lies over swatch 40 while the key is 54,
                // so the key's own swatch alone would not be enough.
                for (int part : extra_parts(layout, k))
                    on_swatch = on_swatch || visible_rect(layout, part).contains(area.center());
                QVERIFY2(on_swatch, qPrintable(QStringLiteral("layout %1 key %2").arg(layout).arg(k)));
            }
        }
    }
}

void tst_keyboard_geometry::swatches_cover_every_key_number()
{
    const int counts[] = {111, 113, 116, 113};
    // The limit is exclusive and can be lower than the number of swatches. With 110 against 111 on
    // US, a dragged band reports keys up to 109 and leaves swatch 110 out. JP likewise leaves out
    // 115.
    const int limits[] = {110, 113, 115, 113};
    for (int layout = 0; layout < layout_count; ++layout) {
        QCOMPARE(swatch_count(layout), counts[layout]);
        QCOMPARE(band_selection_limit(layout), limits[layout]);
        for (int k = 0; k < swatch_count(layout); ++k) {
            QVERIFY(!swatch_rect(layout, k).isEmpty());
            // Swatches may overlap, so a swatch with a proper rectangle could still be covered
            // completely. Its colour would then never be seen.
            QVERIFY2(!visible_rect(layout, k).isEmpty(), qPrintable(QString::number(k)));
            QVERIFY(QRect(QPoint(0, 0), picture_size).contains(swatch_rect(layout, k)));
        }
        // The count itself is the first number past the end. It and -1 must give an empty
        // rectangle instead of reading outside the table.
        QVERIFY(swatch_rect(layout, swatch_count(layout)).isEmpty());
        QVERIFY(swatch_rect(layout, -1).isEmpty());
    }
}

void tst_keyboard_geometry::swatch_rectangles_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("key");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("painted");

    QTest::newRow("US space bar") << 0 << 69 << QRect(124, 229, 170, 28) << QSize(170, 28);
    // Reaches from x 90 to 155 and so lies partly under or over the space bar, which starts at
    // 124. The stacking order decides which of the two shows there.
    QTest::newRow("US left Alt") << 0 << 68 << QRect(90, 229, 66, 28) << QSize(66, 28);
    // The painted size is smaller than the rectangle here: 18 of 28 pixels. The second part starts
    // 18 pixels further right, at x 33, just where the paint of this one ends.
    QTest::newRow("US first top part") << 0 << 104 << QRect(15, 48, 28, 27) << QSize(18, 27);
    QTest::newRow("US second top part") << 0 << 105 << QRect(33, 48, 28, 27) << QSize(24, 27);
    QTest::newRow("US F4") << 0 << 4 << QRect(157, 76, 28, 28) << QSize(28, 28);
    // The painted width can also be one more than the rectangle: 28 against 27. The rectangle ends
    // at x 156, directly before F4 at 157.
    QTest::newRow("US F3 run") << 0 << 3 << QRect(130, 76, 27, 28) << QSize(28, 28);
    QTest::newRow("US pad plus") << 0 << 94 << QRect(608, 147, 28, 58) << QSize(28, 58);
    QTest::newRow("US Pause") << 0 << 76 << QRect(491, 76, 27, 28) << QSize(28, 28);
    QTest::newRow("US part above 109") << 0 << 110 << QRect(609, 48, 27, 27) << QSize(28, 28);
    QTest::newRow("ISO key left of Z") << 1 << 56 << QRect(57, 202, 27, 28) << QSize(28, 28);
    // The two parts of Enter meet without a gap: 147 + 28 = 175, the top of key 54.
    QTest::newRow("ISO upper Enter") << 1 << 40 << QRect(388, 147, 45, 28) << QSize(45, 28);
    QTest::newRow("ISO Enter") << 1 << 54 << QRect(394, 175, 36, 27) << QSize(36, 27);
    QTest::newRow("ISO pad period") << 1 << 105 << QRect(581, 229, 27, 28) << QSize(28, 28);
    QTest::newRow("JP Yen") << 2 << 26 << QRect(374, 120, 27, 27) << QSize(28, 28);
    QTest::newRow("JP Backspace") << 2 << 27 << QRect(401, 120, 27, 27) << QSize(28, 28);
    QTest::newRow("JP right Shift") << 2 << 68 << QRect(381, 202, 51, 27) << QSize(51, 27);
    QTest::newRow("JP Henkan") << 2 << 74 << QRect(280, 229, 27, 28) << QSize(28, 28);
    QTest::newRow("JP Katakana") << 2 << 75 << QRect(307, 229, 27, 28) << QSize(28, 28);
    QTest::newRow("JP extra key 1") << 2 << 111 << QRect(526, 76, 27, 27) << QSize(28, 28);
    QTest::newRow("KR Han/Yeong") << 3 << 71 << QRect(280, 229, 27, 28) << QSize(28, 28);
    QTest::newRow("KR space bar") << 3 << 70 << QRect(145, 229, 135, 28) << QSize(135, 28);
    QTest::newRow("KR part above 111") << 3 << 112 << QRect(609, 48, 27, 27) << QSize(28, 28);
}

void tst_keyboard_geometry::swatch_rectangles()
{
    QFETCH(int, layout);
    QFETCH(int, key);
    QFETCH(QRect, rect);
    QFETCH(QSize, painted);
    QCOMPARE(swatch_rect(layout, key), rect);
    QCOMPARE(paint_size(layout, key), painted);
}

void tst_keyboard_geometry::extra_parts_agree_with_master_tables()
{
    // The parts are expected in this order as well, since the vectors are compared element by
    // element.
    QCOMPARE(extra_parts(0, 0), QVector<int>({104, 105}));
    QCOMPARE(extra_parts(1, 54), QVector<int>({40}));
    QCOMPARE(extra_parts(2, 55), QVector<int>({41}));
    QCOMPARE(extra_parts(3, 111), QVector<int>({112}));
    // A part has no parts itself, so the relation is one level deep and colouring a part does not
    // lead back to its key.
    QVERIFY(extra_parts(1, 40).isEmpty());
    for (int layout = 0; layout < layout_count; ++layout) {
        for (const master_key_row& row : master_table(layout)) {
            // A key owns itself and a part belongs to the main key of its row. The comparison
            // covers every number of each layout, so the two directions of the relation cannot
            // drift apart unnoticed.
            const int expected = row.is_key() ? row.key_number : row.main_key;
            QCOMPARE(owner_key(layout, row.key_number), expected);
        }
    }
}

void tst_keyboard_geometry::picture_files_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");

    // The language is set to French on purpose of the check: outside the ISO layout it must not
    // change the picture.
    QTest::newRow("US") << 0 << 5 << "Image/386_142.png";
    QTest::newRow("JP") << 2 << 0 << "Image/386_142_jp.png";
    QTest::newRow("KR") << 3 << 0 << "Image/386_142_kr.png";
    QTest::newRow("ISO German") << 1 << 3 << "Image/386_142_gr.png";
    QTest::newRow("ISO French") << 1 << 5 << "Image/386_142_fr.png";
    // These languages have no picture of their own and share the UK one. The number goes into the
    // row's name to keep the names distinct.
    for (int language : {4, 6, 9, 10, 0, 7, 8})
        QTest::addRow("ISO language %d", language) << 1 << language << "Image/386_142_uk.png";
    QTest::newRow("unknown layout") << 5 << 0 << QString();
}

void tst_keyboard_geometry::picture_files()
{
    QFETCH(int, layout);
    QFETCH(int, language);
    QFETCH(QString, file);
    QCOMPARE(picture_file(layout, language), file);
}

void tst_keyboard_geometry::layout_code_is_clamped()
{
    // Below the range the first layout is taken, above it the last one, which is 3 with four
    // layouts.
    QCOMPARE(clamp_layout(-3), 0);
    QCOMPARE(clamp_layout(2), 2);
    QCOMPARE(clamp_layout(9), 3);
}

// Points, rectangles and strings work without an application object, so none is created.
QTEST_APPLESS_MAIN(tst_keyboard_geometry)
#include "tst_keyboard_geometry.moc"
