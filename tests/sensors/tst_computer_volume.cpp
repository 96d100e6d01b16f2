#include "lighting/sensors/ComputerVolume.h"
#include "lighting/sensors/pulse_monitor_source.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <condition_variable>
#include <mutex>

// The audio spectrum object: its capture is started on demand, stopped when
// unused, and without a sound server it shows silence.
class tst_computer_volume : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levels_come_from_the_captured_packets();
    void capture_stops_when_unused_and_restarts();
    void no_sound_server_gives_silence();
    void pulse_source_stops_promptly_without_a_server();
    void stopping_never_waits_on_a_hanging_sound_server();
};

namespace {

// Hands over what the test queues and counts starts and stops.
class fake_source final : public audio_capture_source
{
public:
    struct counters
    {
        int starts = 0;
        int stops = 0;
        std::vector<packet> queued;
    };

    explicit fake_source(counters& c) : c_(c) {}
    void start() override { ++c_.starts; }
    void stop() override { ++c_.stops; }
    std::vector<packet> take_packets() override
    {
        std::vector<packet> taken;
        taken.swap(c_.queued);
        return taken;
    }

private:
    counters& c_;
};

// A sound server that stops answering: every read blocks until the test
// lets the server go (or, as a safety net, for ten seconds).
class hanging_server
{
public:
    bool inside_read()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return inside_ > 0;
    }
    int reads_entered()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return entered_;
    }
    int open_streams()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return open_;
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

    void opened()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++open_;
    }
    void closed()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --open_;
    }
    void read()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++entered_;
        ++inside_;
        changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
        --inside_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    int entered_ = 0;
    int inside_ = 0;
    int open_ = 0;
};

class hanging_stream final : public audio_stream
{
public:
    explicit hanging_stream(std::shared_ptr<hanging_server> server) : server_(std::move(server))
    {
        server_->opened();
    }
    ~hanging_stream() override { server_->closed(); }
    bool read(std::vector<float>& into) override
    {
        server_->read();
        into.assign(441, 0.0f);
        return true;
    }

private:
    std::shared_ptr<hanging_server> server_;
};

audio_stream_opener hanging_opener(const std::shared_ptr<hanging_server>& server)
{
    return [server] { return std::make_unique<hanging_stream>(server); };
}

audio_capture_source::packet loud_tone()
{
    // Spectrum bin 24.5, band 5, at full scale.
    audio_capture_source::packet p(1024);
    for (std::size_t i = 0; i < p.size(); i += 4)
        p[i] = float(std::sin(2.0 * 3.141592653589793 * 24.5 * double(i / 4) / 256.0));
    return p;
}

} // namespace

void tst_computer_volume::initTestCase()
{
    // Whatever the machine runs, the tests never reach a real sound server.
    static QTemporaryDir runtime;
    qputenv("PULSE_SERVER", QByteArray("unix:") + runtime.path().toUtf8() + "/no-server");
}

void tst_computer_volume::levels_come_from_the_captured_packets()
{
    fake_source::counters c;
    ComputerVolume volume(nullptr, std::make_unique<fake_source>(c));
    QCOMPARE(c.starts, 0);
    QCOMPARE(volume.captureBandLevels(), band_levels{});
    QCOMPARE(c.starts, 1);
    c.queued.push_back(loud_tone());
    QCOMPARE(volume.captureBandLevels()[5], 100);
    QCOMPARE(c.starts, 1);
}

void tst_computer_volume::capture_stops_when_unused_and_restarts()
{
    fake_source::counters c;
    {
        ComputerVolume volume(nullptr, std::make_unique<fake_source>(c));
        volume.captureBandLevels();
        QVERIFY(volume.capturing());
        QTRY_VERIFY(!volume.capturing());
        QCOMPARE(c.stops, 1);
        volume.captureBandLevels();
        QCOMPARE(c.starts, 2);
        QVERIFY(volume.capturing());
    }
    // Destroying the object stops a running capture.
    QCOMPARE(c.stops, 2);
}

void tst_computer_volume::no_sound_server_gives_silence()
{
    ComputerVolume volume;
    for (int frame = 0; frame < 3; ++frame)
        QCOMPARE(volume.captureBandLevels(), band_levels{});
}

void tst_computer_volume::pulse_source_stops_promptly_without_a_server()
{
    pulse_monitor_source source;
    source.start();
    source.start();
    QVERIFY(source.take_packets().empty());
    // The capture thread waits between connection attempts; stop() wakes it.
    source.stop();
    source.stop();
    source.start();
    source.stop();
}

void tst_computer_volume::stopping_never_waits_on_a_hanging_sound_server()
{
    auto server = std::make_shared<hanging_server>();
    {
        // Sound Control stops capturing a while after its last frame, on
        // the GUI thread: that stop must not wait for the stuck read.
        ComputerVolume volume(nullptr, std::make_unique<pulse_monitor_source>(hanging_opener(server)));
        volume.captureBandLevels();
        QTRY_VERIFY(server->inside_read());
        QTRY_VERIFY(!volume.capturing());
        QVERIFY(server->inside_read());

        // Capturing again opens a new stream at once.
        volume.captureBandLevels();
        QTRY_COMPARE(server->reads_entered(), 2);
        QCOMPARE(server->open_streams(), 2);
        // Destroyed while both captures hang: no wait either.
    }
    QVERIFY(server->inside_read());

    // Once the server answers, the captures left behind end and free their
    // streams.
    server->release();
    QTRY_COMPARE(server->open_streams(), 0);
    QVERIFY(!server->inside_read());
}

QTEST_GUILESS_MAIN(tst_computer_volume)
#include "tst_computer_volume.moc"
