// The clickable keyboard picture: clicks, drags and hovering with the signals
// they give, per-key colours as the user sees them, and the generated pictures.

#include "app/globals.h"
#include "layouts/key_show_img.h"
#include "layouts/keyboard_draw_rect.h"
#include "layouts/keyboard_geometry.h"
#include "layouts/keyboard_key_view.h"
#include "layouts/keyboard_view.h"

#include <QLabel>
#include <QtTest>

#include <memory>

using namespace keyboard_geometry;

namespace {

// Records every signal of the picture, in order, as short strings.
class signal_log : public QObject
{
public:
    // Uses the log itself as the context of each connection, so the connections end with it and a
    // lambda cannot write to a destroyed list. The log must be created before the events it should
    // record; earlier signals are lost.
    explicit signal_log(keyboard_view* view)
    {
        connect(view, &keyboard_view::keyboard_press_key_number, this,
                [this](int k) { lines << QStringLiteral("number %1").arg(k); });
        connect(view, &keyboard_view::keyboard_press_title, this,
                [this](const QString& t) { lines << QStringLiteral("title ") + t; });
        // The signal carries a plain char, which may be signed. Going through quint8 keeps code
        // 225 from being written as -31.
        connect(view, &keyboard_view::keyboard_press_key_code, this,
                [this](char c) { lines << QStringLiteral("code %1").arg(int(quint8(c))); });
        connect(view, &keyboard_view::keyboard_can_not_touch, this,
                [this] { lines << QStringLiteral("can not touch"); });
        connect(view, &keyboard_view::keyboard_customized_left, this,
                [this](int k) { lines << QStringLiteral("left %1").arg(k); });
        connect(view, &keyboard_view::keyboard_customized_right, this,
                [this](int k) { lines << QStringLiteral("right %1").arg(k); });
    }
    // One entry per signal in the order they were given, so comparing the list checks the order
    // and the number of signals too.
    QStringList lines;
};

// Mouse events go to the picture label, as a real pointer's would; the label
// passes them on to the picture.
void send_mouse(keyboard_view& view, QEvent::Type type, QPoint at, Qt::MouseButton button,
                Qt::MouseButtons held)
{
    // The point is used both as the label's and as the view's position, which is right only while
    // the label sits at the view's origin.
    QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack
    // and the log is complete on return. No position check takes place, so points outside the
    // label, such as 799,289, arrive as well.
    QApplication::sendEvent(view.picture_label(), &event);
}

void press(keyboard_view& view, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // On a press the held buttons already include the one that was pressed.
    send_mouse(view, QEvent::MouseButtonPress, at, button, button);
}

void move(keyboard_view& view, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    // A move has no button that caused it. Only the held buttons tell a drag from hovering.
    send_mouse(view, QEvent::MouseMove, at, Qt::NoButton, held);
}

void release(keyboard_view& view, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // On a release the button is named as the cause but is no longer among the held ones.
    send_mouse(view, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// Passes through the middle before the end point, so a drag consists of more than one move. With
// equal points it becomes a click with moves that go nowhere.
void drag(keyboard_view& view, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    press(view, from, button);
    move(view, (from + to) / 2, button);
    move(view, to, button);
    release(view, to, button);
}

// Both ends are included: 13 to 16 gives four lines.
QStringList numbered(const QString& prefix, int first, int last)
{
    QStringList lines;
    for (int k = first; k <= last; ++k)
        lines << QStringLiteral("%1 %2").arg(prefix).arg(k);
    return lines;
}

// The swatch that shows at a point of the widget (highest stacking rank).
int topmost_swatch(int layout, QPoint p)
{
    int found = -1;
    for (int k = 0; k < swatch_count(layout); ++k) {
        // Swatches overlap, so the first match is not enough. On equal rank the lower number
        // stays, and -1 means that no swatch lies there.
        if (swatch_rect(layout, k).contains(p)
            && (found < 0 || stacking_rank(layout, k) > stacking_rank(layout, found)))
            found = k;
    }
    return found;
}

// The swatch's own colour shows only inside its painted rectangle, clear of
// the one-pixel outline along its top and left edges.
bool on_painted_colour(int layout, int key, QPoint p)
{
    const QRect swatch = swatch_rect(layout, key);
    // The first pixel row and column are taken off for the outline. US swatch 104, at 15,48 and
    // painted 18 by 27, leaves a colour area of 17 by 26 from 16,49.
    const QRect colour(swatch.topLeft() + QPoint(1, 1), paint_size(layout, key) - QSize(1, 1));
    // The painted size can exceed the swatch, for instance 28 against 27 pixels for US F3, so the
    // part outside the swatch is cut off.
    return colour.intersected(swatch).contains(p);
}

QString program_folder()
{
    // The environment variable must name the folder that holds Image. If it is not set, the path
    // is just a slash and the picture tests fail.
    return qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');
}

} // namespace

// The tests drive a real keyboard_view through mouse events on its label and read the result from
// the signal log, the child widgets or a grabbed image. Layout and language come from globals, so
// a test sets them first and then creates its view.
class tst_keyboard_view : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void builds_the_layouts_swatches_and_picture_data();
    void builds_the_layouts_swatches_and_picture();
    void layout_code_out_of_range_is_clamped();
    void builder_moves_everything_by_its_origin();
    void pick_mode_presses_data();
    void pick_mode_presses();
    void dragging_selects_keys_by_swatch_corner_data();
    void dragging_selects_keys_by_swatch_corner();
    void band_shows_while_dragging_and_hides_on_release();
    void modes_off_make_a_passive_picture();
    void hovering_shows_the_callout_above_the_key();
    void colours_show_through_the_key_openings_data();
    void colours_show_through_the_key_openings();
    void bad_colour_input_is_contained();
    void pictures_have_one_opening_per_key_data();
    void pictures_have_one_opening_per_key();
    void callout_picture_has_a_shape();
};

// Qt Test calls this before each test function and each of its data rows. A layout or language
// that one test sets therefore does not reach the next.
void tst_keyboard_view::init()
{
    application_folder = program_folder();
    keyboard_layout_code = 0;
    keyboard_picture_language = 0;
}

void tst_keyboard_view::builds_the_layouts_swatches_and_picture_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("swatches");
    QTest::addColumn<QString>("picture");

    QTest::newRow("US") << 0 << 0 << 111 << "386_142.png";
    QTest::newRow("ISO German") << 1 << 3 << 113 << "386_142_gr.png";
    QTest::newRow("ISO English") << 1 << 0 << 113 << "386_142_uk.png";
    QTest::newRow("JP") << 2 << 0 << 116 << "386_142_jp.png";
    QTest::newRow("KR") << 3 << 0 << 113 << "386_142_kr.png";
}

void tst_keyboard_view::builds_the_layouts_swatches_and_picture()
{
    QFETCH(int, layout);
    QFETCH(int, language);
    QFETCH(int, swatches);
    QFETCH(QString, picture);
    // Has to come before the view is created, as the view picks its layout and picture while it is
    // being built.
    keyboard_layout_code = layout;
    keyboard_picture_language = language;

    keyboard_view view;
    QCOMPARE(view.size(), QSize(800, 290));
    QCOMPARE(view.layout(), layout);
    for (int k = 0; k < swatches; ++k) {
        QVERIFY(view.key_view(k));
        QCOMPARE(view.key_view(k)->geometry(), swatch_rect(layout, k));
    }
    // The first number past the end gives a null pointer, which also shows that no surplus
    // swatches were built.
    QVERIFY(!view.key_view(swatches));
    QCOMPARE(view.picture_label()->geometry(), QRect(0, 0, 659, 281));
    QCOMPARE(view.picture_label()->styleSheet(),
             QStringLiteral("border-image: url(\"%1Image/%2\"); ").arg(application_folder, picture));
    // The style sheet text would match even if the file did not exist, so the file is checked
    // separately.
    QVERIFY(QFileInfo::exists(application_folder + QStringLiteral("Image/") + picture));
    QVERIFY(!view.callout()->isVisible());
    QVERIFY(!view.band()->isVisible());
}

void tst_keyboard_view::layout_code_out_of_range_is_clamped()
{
    keyboard_layout_code = 7;
    keyboard_view high;
    // Code 7 becomes the last layout. Its 113 swatches end at number 112, which tells it from US,
    // whose last one is 110.
    QCOMPARE(high.layout(), 3);
    QVERIFY(high.key_view(112));
    keyboard_layout_code = -2;
    keyboard_view low;
    QCOMPARE(low.layout(), 0);
    QVERIFY(low.key_view(110));
    QVERIFY(!low.key_view(111));
}

void tst_keyboard_view::builder_moves_everything_by_its_origin()
{
    keyboard_view view;
    // Builds the view a second time with another origin, after the constructor has already built
    // it once.
    view.init_key_view(10, 5);
    // Key 0 lies at 23,76 in the geometry table, so the origin 10,5 moves it to 33,81. The size
    // stays the same.
    QCOMPARE(view.key_view(0)->geometry(), QRect(33, 81, 27, 28));
    QCOMPARE(view.key_view(69)->geometry(), QRect(134, 234, 170, 28));
    QCOMPARE(view.picture_label()->geometry(), QRect(10, 5, 659, 281));
    // A second build must not add to the first. Old swatches that were still children of the view
    // would raise this count above 111.
    QCOMPARE(view.findChildren<keyboard_key_view*>().size(), 111);
}

void tst_keyboard_view::pick_mode_presses_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("expected");

    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    // A picked key gives three signals in this fixed order: number, caption, code.
    const QStringList a_picked{"number 42", "title A", "code 4"};
    // In pick mode a press on no key and a press on a key without a code end the same way, with a
    // single refusal.
    QTest::newRow("between keys") << 0 << true << false << QPoint(58, 240) << left << QStringList{"can not touch"};
    QTest::newRow("key without code") << 0 << true << false << QPoint(70, 245) << left
                                      << QStringList{"can not touch"};
    QTest::newRow("key") << 0 << true << false << QPoint(80, 190) << left << a_picked;
    QTest::newRow("right click") << 0 << true << false << QPoint(80, 190) << right << QStringList{};
    QTest::newRow("twin key plain code") << 0 << true << false << QPoint(30, 220) << left
                                         << QStringList{"number 54", "title Shift", "code 225"};
    // The press lies on swatch 40, the upper part, but the signals name the key it belongs to, 54.
    QTest::newRow("ISO upper Enter") << 1 << true << false << QPoint(400, 160) << left
                                     << QStringList{"number 54", "title Enter", "code 40"};
    // With both modes on, one press serves both, the pick signals first.
    QTest::newRow("both modes") << 0 << true << true << QPoint(80, 190) << left << a_picked + QStringList{"left 42"};
    QTest::newRow("multi left") << 0 << false << true << QPoint(80, 190) << left << QStringList{"left 42"};
    QTest::newRow("multi right") << 0 << false << true << QPoint(80, 190) << right << QStringList{"right 42"};
    // Selecting several keys needs no code, so the key that pick mode refuses is reported here.
    QTest::newRow("multi key without code") << 0 << false << true << QPoint(70, 245) << left
                                            << QStringList{"left 67"};
    QTest::newRow("multi middle") << 0 << false << true << QPoint(80, 190) << int(Qt::MiddleButton)
                                  << QStringList{};
    // Unlike pick mode, this mode stays silent when no key is hit.
    QTest::newRow("multi between keys") << 0 << false << true << QPoint(58, 240) << left << QStringList{};
}

void tst_keyboard_view::pick_mode_presses()
{
    QFETCH(int, layout);
    QFETCH(bool, pick);
    QFETCH(bool, multi);
    QFETCH(QPoint, point);
    QFETCH(int, button);
    QFETCH(QStringList, expected);
    keyboard_layout_code = layout;
    // Titles depend on the language, so the ISO row is run with a fixed one. The US rows give the
    // same captions as with language 0.
    keyboard_picture_language = 4;

    keyboard_view view;
    view.set_pick_mode(pick);
    view.set_multi_select_mode(multi);
    signal_log log(&view);
    press(view, point, Qt::MouseButton(button));
    // The release at the same point leaves an empty band, so it must add nothing to what the press
    // gave.
    release(view, point, Qt::MouseButton(button));
    QCOMPARE(log.lines, expected);
}

void tst_keyboard_view::dragging_selects_keys_by_swatch_corner_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("expected");

    const int left = Qt::LeftButton;
    // These are the keys whose upper left corner lies strictly inside the band. How much of the
    // key's area the band covers does not matter.
    const QStringList corner_keys{"left 13", "left 14", "left 15", "left 16", "left 27", "left 28", "left 29"};
    // The press at 1,1 hits no key, so all lines come from the band. It ends at 109 because of
    // band_selection_limit(), and the extra parts 104 and 105 are reported under their own
    // numbers.
    QTest::newRow("US whole board") << 0 << QPoint(1, 1) << QPoint(799, 289) << left << numbered("left", 0, 109);
    QTest::newRow("ISO whole board") << 1 << QPoint(1, 1) << QPoint(799, 289) << left << numbered("left", 0, 112);
    QTest::newRow("JP whole board") << 2 << QPoint(1, 1) << QPoint(799, 289) << left << numbered("left", 0, 114);
    QTest::newRow("KR whole board") << 3 << QPoint(1, 1) << QPoint(799, 289) << left << numbered("left", 0, 112);
    QTest::newRow("toward lower right") << 0 << QPoint(20, 115) << QPoint(110, 150) << left << corner_keys;
    // The direction of the drag must not matter. The band is put in order before the test, and the
    // keys come in rising order of number even when dragging backward.
    QTest::newRow("toward upper left") << 0 << QPoint(110, 150) << QPoint(20, 115) << left << corner_keys;
    QTest::newRow("toward upper right") << 0 << QPoint(20, 150) << QPoint(110, 115) << left << corner_keys;
    QTest::newRow("backward over the board") << 0 << QPoint(799, 289) << QPoint(1, 1) << left
                                             << numbered("left", 0, 109);
    // The button of the drag decides which signal is given; the choice of keys is the same as with
    // the left one.
    QTest::newRow("right button") << 0 << QPoint(20, 115) << QPoint(110, 150) << int(Qt::RightButton)
                                  << numbered("right", 13, 16) + numbered("right", 27, 29);
    // The press reports the key under it; its own corner is not strictly inside.
    QTest::newRow("click on a key") << 0 << QPoint(80, 190) << QPoint(80, 190) << left << QStringList{"left 42"};
    // The corner of key 13 lies at x 23, exactly on the band's edge, and is therefore left out.
    // Key 14 lies inside.
    QTest::newRow("corner on the band's edge") << 0 << QPoint(23, 115) << QPoint(60, 125) << left
                                               << QStringList{"left 14"};
    // A press on the upper Enter part reports Enter, whose corner then lies
    // inside the band.
    QTest::newRow("ISO from upper Enter") << 1 << QPoint(393, 155) << QPoint(440, 215) << left
                                          << QStringList{"left 54", "left 54"};
}

void tst_keyboard_view::dragging_selects_keys_by_swatch_corner()
{
    QFETCH(int, layout);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, button);
    QFETCH(QStringList, expected);
    keyboard_layout_code = layout;

    keyboard_view view;
    view.set_multi_select_mode(true);
    signal_log log(&view);
    drag(view, from, to, Qt::MouseButton(button));
    QCOMPARE(log.lines, expected);
}

void tst_keyboard_view::band_shows_while_dragging_and_hides_on_release()
{
    keyboard_view view;
    view.set_multi_select_mode(true);
    // A child of a hidden window never counts as visible, so the view has to be shown before the
    // band can be checked.
    view.show();
    press(view, QPoint(300, 200));
    move(view, QPoint(250, 150), Qt::LeftButton);
    QVERIFY(view.band()->isVisible());
    // The band keeps the start point and a signed size: 250 - 300 = -50. It is not turned into an
    // ordinary rectangle while the drag goes on.
    QCOMPARE(view.band()->band(), QRect(300, 200, -50, -50));

    // Turning the mode off keeps the drag going until a release in the mode.
    view.set_multi_select_mode(false);
    // Created after the press, so the key that the press may have reported is not in the log.
    signal_log log(&view);
    // With the mode off a release hides the band and gives no signals, but the start point of the
    // drag is kept.
    release(view, QPoint(100, 100));
    QVERIFY(!view.band()->isVisible());
    QVERIFY(log.lines.isEmpty());
    view.set_multi_select_mode(true);
    // The selection still starts at the first press, 300,200. The band thus covers x 260 to 300
    // and y 200 to 240, where only the corners of keys 62 and 70 lie.
    release(view, QPoint(260, 240));
    // The extra parentheses keep the macro from taking the comma inside the braces as one between
    // its arguments.
    QCOMPARE(log.lines, (QStringList{"left 62", "left 70"}));
}

void tst_keyboard_view::modes_off_make_a_passive_picture()
{
    // Neither mode is set, so this also fixes that a new view starts with both of them off.
    keyboard_view view;
    signal_log log(&view);
    drag(view, QPoint(1, 1), QPoint(799, 289));
    move(view, QPoint(80, 190));
    QVERIFY(log.lines.isEmpty());
    // The view is never shown, so isVisible() would be false in any case. isHidden() tells whether
    // the callout itself was asked to show.
    QVERIFY(view.callout()->isHidden());
}

void tst_keyboard_view::hovering_shows_the_callout_above_the_key()
{
    keyboard_view view;
    view.set_pick_mode(true);
    view.show();

    move(view, QPoint(80, 190));
    QVERIFY(view.callout()->isVisible());
    // The callout is placed 23 left of and 76 above the key's corner 70,175, which gives 47,99.
    // Being 75 high, it ends at row 173 and does not cover the key.
    QCOMPARE(view.callout()->geometry(), QRect(70 - 23, 175 - 76, 75, 75));
    QCOMPARE(view.callout()->key_text(), QStringLiteral("A"));
    // As long as no function text has been set for the key, its caption stands in for it.
    QCOMPARE(view.callout()->function_text(), QStringLiteral("A"));

    view.set_key_function_text(42, QStringLiteral("<b>Macro 1</b>"));
    // The pointer stays on the same key, so a move within a key must also bring the callout's text
    // up to date.
    move(view, QPoint(81, 191));
    QCOMPARE(view.callout()->function_text(), QStringLiteral("<b>Macro 1</b>"));

    move(view, QPoint(30, 90));
    // The corner of Esc is 23,76, so the same offsets give exactly 0,0.
    QCOMPARE(view.callout()->geometry(), QRect(0, 0, 75, 75));
    QCOMPARE(view.callout()->key_text(), QStringLiteral("Esc"));

    move(view, QPoint(70, 245));  // a key without a code hides it
    QVERIFY(view.callout()->isHidden());
    move(view, QPoint(80, 190));
    QVERIFY(view.callout()->isVisible());
    move(view, QPoint(30, 150));  // so does a point between keys
    QVERIFY(view.callout()->isHidden());

    // Numbers outside the layout must be ignored. There is nothing to compare, so the test passes
    // if both calls return.
    view.set_key_function_text(200, QStringLiteral("ignored"));
    view.set_key_function_text(-1, QStringLiteral("ignored"));
}

void tst_keyboard_view::colours_show_through_the_key_openings_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("language");
    QTest::newRow("US") << 0 << 0;
    QTest::newRow("ISO UK") << 1 << 4;
    QTest::newRow("ISO German") << 1 << 3;
    QTest::newRow("ISO French") << 1 << 5;
    QTest::newRow("JP") << 2 << 0;
    QTest::newRow("KR") << 3 << 0;
}

// Every key (its extra parts with it) gets a colour of its own; in the grabbed
// widget each opening of the picture shows exactly its key's colour.
void tst_keyboard_view::colours_show_through_the_key_openings()
{
    QFETCH(int, layout);
    QFETCH(int, language);
    keyboard_layout_code = layout;
    keyboard_picture_language = language;

    const QImage picture(application_folder + picture_file(layout, language));
    QVERIFY(!picture.isNull());
    keyboard_view view;
    // Sets a colour that no key uses, so a swatch left out by the calls below shows as black and
    // fails.
    view.change_all_color(0, 0, 0, 255);
    // Red alone makes each colour unique: 40 + k goes up to 155 for the highest number, 115, and
    // never leaves the range.
    const auto colour_of = [](int k) { return QColor(40 + k, 255 - k, (k * 37) % 256); };
    for (int k = 0; k < swatch_count(layout); ++k) {
        // Only owners are coloured. Extra parts must get their colour through them, which the
        // comparison with owner_key() below checks.
        if (owner_key(layout, k) == k)
            view.change_signle_color(k, colour_of(k).red(), colour_of(k).green(), colour_of(k).blue());
    }
    // grab() draws the widget with its children even though it was never shown. Comparing the same
    // x and y in both images holds for a device pixel ratio of 1.
    const QImage shown = view.grab().toImage();

    QVector<int> seen(swatch_count(layout), 0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only fully clear pixels are compared, since a partly clear one mixes the colour with
            // the picture and would never match exactly.
            if (qAlpha(picture.pixel(x, y)) != 0)
                continue;
            const int k = topmost_swatch(layout, QPoint(x, y));
            if (k < 0)
                continue;
            const QColor expected = colour_of(owner_key(layout, k));
            QVERIFY2(QColor(shown.pixel(x, y)) == expected,
                     qPrintable(QStringLiteral("key %1 at %2,%3").arg(k).arg(x).arg(y)));
            // Counted for each swatch, not for each owner, so every extra part needs an opening of
            // its own that shows. Without the check at the end, a key with no opening would pass
            // unnoticed.
            ++seen[k];
        }
    }
    for (int k = 0; k < swatch_count(layout); ++k)
        QVERIFY2(seen[k] >= 20, qPrintable(QStringLiteral("key %1 shows %2 pixels").arg(k).arg(seen[k])));
}

void tst_keyboard_view::bad_colour_input_is_contained()
{
    keyboard_layout_code = 1;
    keyboard_view view;
    view.change_all_color(10, 20, 30, 255);
    // 500, -1 and 113, the first number past the end of this layout, must change nothing. The loop
    // checks all swatches, as a bad index could also hit a wrong key.
    view.change_signle_color(500, 255, 0, 0);
    view.change_signle_color(-1, 255, 0, 0);
    view.change_signle_color(113, 255, 0, 0);
    for (int k = 0; k < 113; ++k)
        QCOMPARE(view.key_view(k)->color(), QColor(10, 20, 30));

    view.change_signle_color(5, 300, -4, 128);
    // Each component is limited on its own: 300 becomes 255, -4 becomes 0, and 128 stays.
    QCOMPARE(view.key_view(5)->color(), QColor(255, 0, 128));
    view.change_all_color(999, -999, 7, 0);
    // Comparing QColor includes the alpha value, so this also shows that the 0 given as fourth
    // argument does not make the stored colour transparent.
    QCOMPARE(view.key_view(112)->color(), QColor(255, 0, 7));

    // Enter colours its upper part; the upper part alone colours only itself.
    view.change_signle_color(54, 1, 2, 3);
    QCOMPARE(view.key_view(40)->color(), QColor(1, 2, 3));
    view.change_signle_color(40, 4, 5, 6);
    QCOMPARE(view.key_view(54)->color(), QColor(1, 2, 3));
    view.change_signle_color(0, 7, 8, 9);
    // Esc has two extra parts here, 106 and 107, and both must follow it.
    QCOMPARE(view.key_view(106)->color(), QColor(7, 8, 9));
    QCOMPARE(view.key_view(107)->color(), QColor(7, 8, 9));
}

void tst_keyboard_view::pictures_have_one_opening_per_key_data()
{
    // Uses the same rows, so a picture added there is tested for its openings as well as for its
    // colours.
    colours_show_through_the_key_openings_data();
}

// Over the swatches the picture is opaque except for the key openings; every
// open pixel lies on the colour of the swatch that shows there, and each
// connected opening shows one key only (with its extra parts).
void tst_keyboard_view::pictures_have_one_opening_per_key()
{
    QFETCH(int, layout);
    QFETCH(int, language);
    const QImage picture = QImage(program_folder() + picture_file(layout, language))
                               .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), picture_size);

    QRect board;
    // Uniting the rectangles gives the one that encloses them all, including the gaps between
    // keys.
    for (int k = 0; k < swatch_count(layout); ++k)
        board |= swatch_rect(layout, k);

    // One entry per pixel, row by row: the owner key where the picture is open over a swatch,
    // otherwise -1.
    QVector<int> owner_at(picture.width() * picture.height(), -1);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Stricter than the colour test: a pixel that is only partly clear already counts as
            // open, because the colour behind it shines through.
            if (qAlpha(picture.pixel(x, y)) == 255)
                continue;
            const QPoint p(x, y);
            const int k = topmost_swatch(layout, p);
            const QString where = QStringLiteral("%1,%2").arg(x).arg(y);
            if (k < 0) {
                // Clear pixels without a swatch behind them are allowed outside the board, such as
                // the picture's rim, but not in the gaps between keys.
                QVERIFY2(!board.contains(p), qPrintable(QStringLiteral("hole at ") + where));
                continue;
            }
            QVERIFY2(on_painted_colour(layout, k, p), qPrintable(QStringLiteral("outline shows at ") + where));
            // Stores the owner instead of the swatch, so an opening may run across a key and its
            // extra parts.
            owner_at[y * picture.width() + x] = owner_key(layout, k);
        }
    }

    // Flood each opening and check it shows a single key.
    QVector<bool> visited(owner_at.size(), false);
    for (int start = 0; start < owner_at.size(); ++start) {
        if (owner_at[start] < 0 || visited[start])
            continue;
        // An explicit stack is used instead of recursion, whose depth would grow with the number
        // of pixels in an opening.
        QVector<int> stack{start};
        visited[start] = true;
        while (!stack.isEmpty()) {
            const int i = stack.takeLast();
            // Fails when the openings of two keys touch, as the flood then reaches a pixel with
            // another owner.
            QCOMPARE(owner_at[i], owner_at[start]);
            const int x = i % picture.width();
            const int y = i / picture.width();
            // Only the four direct neighbours count, so openings that touch at a corner remain
            // separate.
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const int nx = x + d.x();
                const int ny = y + d.y();
                // Must come before the index is worked out. An x of -1 would otherwise turn into
                // the last pixel of the row above.
                if (nx < 0 || ny < 0 || nx >= picture.width() || ny >= picture.height())
                    continue;
                const int n = ny * picture.width() + nx;
                if (!visited[n] && owner_at[n] >= 0) {
                    // Marked when it is put on the stack, not when it is taken off, so a pixel
                    // with several open neighbours is added only once.
                    visited[n] = true;
                    stack.append(n);
                }
            }
        }
    }
}

void tst_keyboard_view::callout_picture_has_a_shape()
{
    const QImage picture(program_folder() + QStringLiteral("Image/UI-Design-2016_Keyboard_1121_03_315.196.png"));
    QCOMPARE(picture.size(), QSize(75, 75));
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(37, 30)), 255);

    key_show_img callout;
    QCOMPARE(callout.size(), QSize(75, 75));
    // An empty mask means to Qt that the widget has none and is a full rectangle, so this has to
    // be ruled out first.
    QVERIFY(!callout.mask().isEmpty());
    // The lower left corner must be cut away and the middle kept, so the callout has the outline
    // of its picture and not of its square.
    QVERIFY(!callout.mask().contains(QPoint(0, 74)));
    QVERIFY(callout.mask().contains(QPoint(37, 30)));
}

// Widgets need an application object, which this macro creates before it runs the tests.
QTEST_MAIN(tst_keyboard_view)
#include "tst_keyboard_view.moc"
