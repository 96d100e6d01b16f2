#include "tests/support/heap_reading.h"

#include <QPixmap>
#include <QPixmapCache>
#include <QtTest>

#include <cstring>
#include <memory>

// The soak judges the heap besides Qt's pixmap cache, which fills with every
// page shown again: the reading must count what the cache holds in its share
// only, and what the program keeps elsewhere in the figure besides it.
class tst_heap_reading : public QObject
{
    Q_OBJECT

private slots:
    void pixmap_cache_is_counted_apart();
    void memory_kept_elsewhere_counts();
};

void tst_heap_reading::pixmap_cache_is_counted_apart()
{
    {
        QPixmap picture(512, 512);
        picture.fill(Qt::red);
        QVERIFY(QPixmapCache::insert(QStringLiteral("picture"), picture));
    }
    const HeapReading reading = read_heap_emptying_pixmap_cache();
    // 512 x 512 pixels of 4 bytes.
    QVERIFY2(reading.in_use_kb - reading.besides_pixmap_cache_kb >= 1000,
             qPrintable(QStringLiteral("%1 KB, %2 KB besides the cache")
                            .arg(reading.in_use_kb)
                            .arg(reading.besides_pixmap_cache_kb)));
    QPixmap found;
    QVERIFY(!QPixmapCache::find(QStringLiteral("picture"), &found));
    QCOMPARE(reading.pixmap_cache_limit_kb, QPixmapCache::cacheLimit());
}

void tst_heap_reading::memory_kept_elsewhere_counts()
{
    const HeapReading before = read_heap_emptying_pixmap_cache();
    const std::unique_ptr<char[]> kept(new char[1024 * 1024]);
    std::memset(kept.get(), 1, 1024 * 1024);
    const HeapReading after = read_heap_emptying_pixmap_cache();
    QVERIFY2(after.besides_pixmap_cache_kb - before.besides_pixmap_cache_kb >= 1024,
             qPrintable(QStringLiteral("%1 KB, then %2 KB")
                            .arg(before.besides_pixmap_cache_kb)
                            .arg(after.besides_pixmap_cache_kb)));
}

QTEST_MAIN(tst_heap_reading)
#include "tst_heap_reading.moc"
