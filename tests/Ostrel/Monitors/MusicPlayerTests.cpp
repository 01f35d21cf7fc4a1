/*
 * Runs the player scripts and MusicMonitorModel against fake MPRIS players on a private D-Bus
 * daemon. PlayerBus starts the daemon and a thread, creates a Music and a Spotify player, and
 * points AppleScriptHelper at that bus; a player counts as running from start() until quit().
 * Tests alter a player with edit(), on the player's thread, and use announce() to tell the bus.
 * Values pass through AppleScriptHelper::run into descriptors, from which track and player
 * descriptions are built. The model publishes through the event loop, so its tests wait for a
 * result before they compare.
 */
#include "MisbehavingHttpServer.h"
#include "TestSupport.h"

#include "Ostrel/Monitors/AppleScriptHelper.h"
#include "Ostrel/Monitors/GenericMusicPlayerProperties.h"
#include "Ostrel/Monitors/GenericMusicTrackDescription.h"
#include "Ostrel/Monitors/MusicMonitorModel.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QBuffer>
#include <functional>
#include <memory>
#include <vector>
#include <QUrl>
#include <gtest/gtest.h>

using ostrel::AppleScriptHelper;
using ostrel::GenericMusicPlayerProperties;
using ostrel::GenericMusicTrackDescription;
using L = AppleScriptHelper::Library;

// A media player's MPRIS interface (org.mpris.MediaPlayer2.Player) on a private
// bus. Its object lives on a thread of the test's own, so that the blocking
// calls made from the main thread are answered.

class FakeMprisPlayerObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus MEMBER playbackStatus)
    Q_PROPERTY(qlonglong Position MEMBER position)
    Q_PROPERTY(double Volume MEMBER volume)
    Q_PROPERTY(bool Shuffle MEMBER shuffle)
    Q_PROPERTY(QString LoopStatus MEMBER loopStatus)
    Q_PROPERTY(QVariantMap Metadata MEMBER metadata)
public:
    QString playbackStatus = "Playing";
    // In microseconds, as MPRIS counts: 12500000 comes back from the script as 12.5 seconds.
    qlonglong position = 0;
    // MPRIS has no mute property; a volume of 0 is what the scripts report as muted.
    double volume = 1.0;
    bool shuffle = false;
    QString loopStatus = "None";
    QVariantMap metadata;
};

// Owns one player object and one named bus connection. The object lives on the given thread, which
// must keep running until the destructor has returned, because the destructor waits for work done
// there.
class FakeMprisPlayer {
public:
    // The connection name contains the bus name, so players get separate connections; connectToBus
    // with a name already in use would return the existing one.
    FakeMprisPlayer(const QString& address, const QString& busName, QThread* thread)
        : m_connectionName("fake-player-" + busName), m_busName(busName),
          m_bus(QDBusConnection::connectToBus(address, m_connectionName)), m_object(new FakeMprisPlayerObject)
    {
        // Moved before it is registered, so calls from the bus are handled on the player's thread
        // from the start. Handled on the main thread, they would wait on the caller that is
        // blocked there.
        m_object->moveToThread(thread);
        m_bus.registerObject(path(), m_object, QDBusConnection::ExportAllProperties);
    }
    ~FakeMprisPlayer()
    {
        // Taken off the bus before it is deleted, so no new call can reach the object during its
        // destruction.
        m_bus.unregisterObject(path());
        QDBusConnection::disconnectFromBus(m_connectionName);
        // Deletes the object on its own thread and waits for it. If that thread were not running,
        // this would wait without end.
        QMetaObject::invokeMethod(m_object, [object = m_object] { delete object; }, Qt::BlockingQueuedConnection);
    }
    static QString path() { return QStringLiteral("/org/mpris/MediaPlayer2"); }

    // Claiming the bus name is what makes the player visible as running; the object has been
    // registered since construction.
    bool start() { return m_bus.registerService(m_busName); }
    // Gives up the name but keeps the object and the connection, so to others the player has
    // simply gone.
    void quit() { m_bus.unregisterService(m_busName); }
    // Edits the player on its thread; announce() tells the bus, as a player does.
    void edit(const std::function<void(FakeMprisPlayerObject*)>& change)
    {
        // Blocks until the change has been made, so a caller may capture locals by reference and
        // the next read sees the new values. Called from the player's own thread it would
        // deadlock.
        QMetaObject::invokeMethod(m_object, [object = m_object, change] { change(object); }, Qt::BlockingQueuedConnection);
    }
    void announce()
    {
        QDBusMessage signal = QDBusMessage::createSignal(path(), "org.freedesktop.DBus.Properties", "PropertiesChanged");
        // The signal carries a Position of 0 whatever was edited. A listener therefore learns of a
        // new title only by reading the player again.
        signal << QString("org.mpris.MediaPlayer2.Player") << QVariantMap{{"Position", qlonglong(0)}} << QStringList();
        m_bus.send(signal);
    }

private:
    // Declared before m_bus, which is initialised from it; members are initialised in the order of
    // their declaration.
    QString m_connectionName;
    QString m_busName;
    QDBusConnection m_bus;
    FakeMprisPlayerObject* m_object;
};

namespace {
// Any MPRIS player other than Spotify answers for Music.
const QString musicName = "org.mpris.MediaPlayer2.TestMusic";

// A private bus with a Music and a Spotify player that are not running yet.
struct PlayerBus {
    // First member, so the daemon is destroyed after everything that is connected to it.
    testsupport::PrivateBus bus;
    QThread thread;
    std::unique_ptr<FakeMprisPlayer> music, spotify;
    bool start()
    {
        if (!bus.start()) return false;
        // Must be running before any edit(), which waits for this thread.
        thread.start();
        music = std::make_unique<FakeMprisPlayer>(bus.address(), musicName, &thread);
        spotify = std::make_unique<FakeMprisPlayer>(bus.address(), "org.mpris.MediaPlayer2.spotify", &thread);
        // Replaces the helper's connection for the whole process; the destructor puts the session
        // bus back.
        AppleScriptHelper::setConnection(QDBusConnection::connectToBus(bus.address(), "player-client"));
        return true;
    }
    ~PlayerBus()
    {
        // The players go first, since their destructors need the running thread. The helper then
        // leaves the client connection before it is closed, and the thread stops last. After a
        // failed start() both pointers are null and the thread has nothing to end.
        music.reset();
        spotify.reset();
        AppleScriptHelper::setConnection(QDBusConnection::sessionBus());
        QDBusConnection::disconnectFromBus("player-client");
        thread.quit();
        thread.wait();
    }
};

// Values in MPRIS units that the tests expect converted: 337000000 microseconds are 337 seconds or
// "5:37", a rating of 0.8 is 80, and the date gives the year 1959.
QVariantMap trackMetadata()
{
    return {{"mpris:trackid", QVariant::fromValue(QDBusObjectPath("/org/mpris/MediaPlayer2/Track/7"))},
            {"xesam:title", "Blue in Green"}, {"xesam:artist", QStringList{"Miles Davis", "Bill Evans"}},
            {"xesam:albumArtist", QStringList{"Miles Davis"}}, {"xesam:album", "Kind of Blue"},
            {"mpris:length", qlonglong(337000000)}, {"xesam:contentCreated", "1959-08-17"}, {"xesam:userRating", 0.8},
            {"xesam:audioBPM", 62}, {"mpris:artUrl", "https://i.example/cover.jpg"}, {"xesam:useCount", 12},
            {"xesam:url", "https://open.example/track/7"}};
}
} // namespace

TEST(AppleScriptHelper, KeepsTheScriptTextsOfTheLibrary)
{
    // Holds a reference, which works because the library functions return references to strings
    // that persist between calls.
    struct Case { const QString& text; const char* expected; };
    const Case cases[] = {
        {L::appleMusicGetPlayerState(), "tell application \"Music\" to get player state"},
        {L::appleMusicGetPlayerPosition(), "tell application \"Music\" to get player position"},
        {L::appleMusicGetPlayerIsMuted(), "tell application \"Music\" to get mute"},
        {L::appleMusicGetPlayerIsShuffling(), "tell application \"Music\" to get shuffle enabled"},
        {L::appleMusicGetPlayerIsAirPlayEnabled(), "tell application \"Music\" to get AirPlay enabled"},
        {L::appleMusicIsAppRunning(), "return running of application id \"com.apple.Music\""},
        {L::spotifyIsAppRunning(), "return running of application id \"com.spotify.client\""},
        {L::musicGetArtworkOfCurrentTrack(), "tell application \"Music\" to tell artwork 1 of current track\n    set srcBytes to raw data\nend tell"},
    };
    // These texts act as keys: run() answers a known text and nothing else, as the next test shows
    // with a single added space. A changed character here would cut a caller off from its answer.
    for (const Case& c : cases) EXPECT_EQ(c.text, QString(c.expected));
    const QString& spotify = L::spotifyGetPlayerProperties();
    EXPECT_TRUE(spotify.startsWith("if application \"Spotify\" is running then\n    tell application \"Spotify\"\n        set playerPosition to player position\n"));
    EXPECT_TRUE(spotify.endsWith("\n        return {playerPosition, playerStateText, soundVolume, isShuffling, isRepeating}\n    end tell\nend if\nreturn"));
    EXPECT_TRUE(spotify.contains("\n        else if playerState is paused then\n            set playerStateText to \"paused\"\n"));
    EXPECT_TRUE(L::appleMusicGetCurrentTrackProperties().contains("\n        set trackBPM to bpm of current track\n"));
    EXPECT_TRUE(L::spotifyGetCurrentTrackProperties().contains("\n        set trackArtworkURL to artwork url of current track\n"));
    EXPECT_EQ(&L::appleMusicGetPlayerProperties(), &L::appleMusicGetPlayerProperties()) << "the same text on every read";
}

TEST(AppleScriptHelper, AnyOtherTextGivesNothingAndAnErrorLine)
{
    testsupport::LogCapture log;
    // The third text is a valid script with one space appended, so a near match is refused like a
    // foreign script.
    for (const QString& text : {QString("tell application \"Finder\" to quit"), QString(), L::appleMusicGetPlayerState() + " "}) {
        // Cleared for each text, so the two expected lines come from the two calls below, one for
        // each value of the flag.
        log.clear();
        EXPECT_FALSE(AppleScriptHelper::run(text, true));
        EXPECT_FALSE(AppleScriptHelper::run(text, false));
        EXPECT_EQ(log.lines("io.glyphary.ostrel.AppleScriptHelper", "error").size(), 2);
    }
}

TEST(AppleScriptHelper, AnswersThePlayerScriptsFromMpris)
{
    PlayerBus players;
    if (!players.start()) GTEST_SKIP() << "no dbus-daemon";

    // Neither player runs: the running scripts say no, the property scripts return no items.
    EXPECT_FALSE(AppleScriptHelper::run(L::appleMusicIsAppRunning())->booleanValue());
    EXPECT_FALSE(AppleScriptHelper::run(L::spotifyIsAppRunning())->booleanValue());
    for (const QString* script : {&L::appleMusicGetPlayerProperties(), &L::spotifyGetCurrentTrackProperties()}) {
        // With no player the property scripts still return a descriptor, one without items, so
        // that is not an error. A script for a single value, such as the player state below,
        // returns nothing and logs one error line.
        const auto result = AppleScriptHelper::run(*script);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->numberOfItems(), 0);
    }
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(AppleScriptHelper::run(L::appleMusicGetPlayerState()));
        EXPECT_EQ(log.lines("io.glyphary.ostrel.AppleScriptHelper", "error").size(), 1);
    }

    // Edited before start(), so the values are complete when the player first appears on the bus.
    players.music->edit([](FakeMprisPlayerObject* p) {
        p->playbackStatus = "Paused";
        p->position = 12500000;
        p->volume = 0;
        p->shuffle = true;
        p->metadata = trackMetadata();
    });
    ASSERT_TRUE(players.music->start());
    EXPECT_TRUE(AppleScriptHelper::run(L::appleMusicIsAppRunning(), true)->booleanValue());
    // MPRIS says "Paused" with a capital; the script's answer is in lower case.
    EXPECT_EQ(AppleScriptHelper::run(L::appleMusicGetPlayerState())->stringValue(), QString("paused"));
    EXPECT_DOUBLE_EQ(AppleScriptHelper::run(L::appleMusicGetPlayerPosition())->doubleValue(), 12.5);
    EXPECT_TRUE(AppleScriptHelper::run(L::appleMusicGetPlayerIsMuted())->booleanValue());
    EXPECT_TRUE(AppleScriptHelper::run(L::appleMusicGetPlayerIsShuffling())->booleanValue());
    // MPRIS has nothing for AirPlay, so the answer is a plain false rather than a failure.
    EXPECT_FALSE(AppleScriptHelper::run(L::appleMusicGetPlayerIsAirPlayEnabled())->booleanValue());
    EXPECT_EQ(AppleScriptHelper::run(L::musicGetArtworkOfCurrentTrack())->value.toUrl(), QUrl("https://i.example/cover.jpg"));

    const auto track = GenericMusicTrackDescription::fromAppleMusicDescriptor(*AppleScriptHelper::run(L::appleMusicGetCurrentTrackProperties()));
    EXPECT_EQ(track.persistentId, QString("/org/mpris/MediaPlayer2/Track/7"));
    EXPECT_EQ(track.name, QString("Blue in Green"));
    // MPRIS gives a list of artists, which is joined with a comma and a space.
    EXPECT_EQ(track.artist, QString("Miles Davis, Bill Evans"));
    EXPECT_EQ(track.albumArtist, QString("Miles Davis"));
    EXPECT_EQ(track.album, QString("Kind of Blue"));
    EXPECT_EQ(track.time, QString("5:37"));
    EXPECT_EQ(track.duration, 337.0);
    EXPECT_EQ(track.year, 1959);
    EXPECT_EQ(track.rating, 80);
    EXPECT_FALSE(track.loved);
    EXPECT_EQ(track.bpm, 62);
    // Absent although the metadata has an art URL: for Music the artwork comes from the separate
    // script checked above.
    EXPECT_FALSE(track.spotifyArtworkURLString);

    const auto player = GenericMusicPlayerProperties::fromAppleMusicDescriptor(*AppleScriptHelper::run(L::appleMusicGetPlayerProperties()));
    EXPECT_EQ(player.position, 12.5);
    EXPECT_EQ(player.playerState(), GenericMusicPlayerProperties::PlayerState::paused);
    EXPECT_EQ(player.isMuted, true);
    EXPECT_EQ(player.isShuffling, true);
    EXPECT_EQ(player.hasAirPlayEnabled, false);
    EXPECT_FALSE(player.isRepeating);

    players.spotify->edit([](FakeMprisPlayerObject* p) {
        p->metadata = trackMetadata();
        // A LoopStatus of "Track" counts as repeating.
        p->loopStatus = "Track";
        p->volume = 0.5;
    });
    ASSERT_TRUE(players.spotify->start());
    const auto spotifyTrack = GenericMusicTrackDescription::fromSpotifyDescriptor(*AppleScriptHelper::run(L::spotifyGetCurrentTrackProperties()));
    EXPECT_EQ(spotifyTrack.spotifyArtworkURLString, QString("https://i.example/cover.jpg"));
    // The same 337 seconds as above, which Music reports as 337.0. Code that uses duration has to
    // know which player it came from.
    EXPECT_EQ(spotifyTrack.duration, 337000.0) << "Spotify counts milliseconds";
    EXPECT_FALSE(spotifyTrack.time);
    EXPECT_FALSE(spotifyTrack.year);
    const auto spotifyPlayer = GenericMusicPlayerProperties::fromSpotifyDescriptor(*AppleScriptHelper::run(L::spotifyGetPlayerProperties()));
    EXPECT_EQ(spotifyPlayer.playerState(), GenericMusicPlayerProperties::PlayerState::playing);
    EXPECT_EQ(spotifyPlayer.isMuted, false);
    EXPECT_EQ(spotifyPlayer.isRepeating, true);
    EXPECT_FALSE(spotifyPlayer.hasAirPlayEnabled);
}

TEST(GenericMusicPlayerProperties, ReadsSpotifyVolumeAndStatesAsTheTableSays)
{
    struct Case { QVariantList items; bool muted; GenericMusicPlayerProperties::PlayerState state; const char* symbol; };
    using S = GenericMusicPlayerProperties::PlayerState;
    // Items are read by position: player position, state, volume, shuffling, repeating. A volume
    // of 0 means muted and 1 does not, a missing volume means not muted, and a missing or
    // unfamiliar state is unknown.
    const Case cases[] = {
        {{1.0, "playing", 0, true, false}, true, S::playing, "play.fill"},
        {{1.0, "paused", 1, true, false}, false, S::paused, "pause.fill"},
        {{1.0, "stopped"}, false, S::stopped, "stop.fill"},
        {{1.0, "fast forwarding", 30}, false, S::unknown, "questionmark.diamond.fill"},
        {{}, false, S::unknown, "questionmark.diamond.fill"},
    };
    for (const Case& c : cases) {
        const auto properties = GenericMusicPlayerProperties::fromSpotifyDescriptor({c.items});
        EXPECT_EQ(properties.isMuted, c.muted) << "never absent";
        EXPECT_EQ(properties.playerState(), c.state);
        EXPECT_EQ(ostrel::systemImageName(properties.playerState()), QString(c.symbol));
    }
    const auto music = GenericMusicPlayerProperties::fromAppleMusicDescriptor({QVariantList{}});
    EXPECT_FALSE(music.isMuted) << "Music's mute item absent leaves the field absent";
    // The first three items are the id, the name and the artist. A flag is not turned into text,
    // an invalid value stays absent, and the number 7 becomes "7".
    const auto track = GenericMusicTrackDescription::fromAppleMusicDescriptor({QVariantList{true, QVariant(), 7}});
    EXPECT_FALSE(track.persistentId) << "a flag is no text";
    EXPECT_FALSE(track.name);
    EXPECT_EQ(track.artist, QString("7"));
}

namespace {
using namespace std::chrono_literals;

// One flat colour, so a single pixel tells which image was loaded. PNG is lossless, so the colour
// can be compared exactly.
QByteArray png(QColor color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Returns a file: URL, the form a player gives for local artwork. The file is closed when this
// returns, so its content is complete before a player refers to it.
QString writeArtwork(const QTemporaryDir& dir, const char* name, QColor color)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(png(color));
    return QUrl::fromLocalFile(file.fileName()).toString();
}

QVariantMap titled(const char* title, const QString& artUrl = {})
{
    // The track id is made from the title, so different titles are different tracks. An object
    // path allows no spaces, so "from music" becomes /t/from_music; keep titles to letters, digits
    // and spaces.
    QVariantMap metadata{{"xesam:title", title}, {"mpris:trackid", QVariant::fromValue(QDBusObjectPath(QString("/t/") + QString(title).replace(u' ', u'_')))}};
    // Without a URL the key is left out altogether, which is the case of a track without artwork.
    if (!artUrl.isEmpty()) metadata.insert("mpris:artUrl", artUrl);
    return metadata;
}

// Gives nullopt both when there is no track and when the track has no name.
std::optional<QString> titleOf(const ostrel::MusicMonitorModel& monitor)
{
    return monitor.currentTrack() ? monitor.currentTrack()->name : std::nullopt;
}
} // namespace

TEST(MusicMonitorModel, ReportsMusicFirstAndClearsEverythingWhenNoPlayerRuns)
{
    PlayerBus players;
    if (!players.start()) GTEST_SKIP() << "no dbus-daemon";
    players.music->edit([](FakeMprisPlayerObject* p) { p->metadata = titled("from music"); p->playbackStatus = "Paused"; });
    players.spotify->edit([](FakeMprisPlayerObject* p) { p->metadata = titled("from spotify"); });
    ASSERT_TRUE(players.music->start());
    ASSERT_TRUE(players.spotify->start());

    ostrel::MusicMonitorModel monitor(nullptr, 5ms);
    // Music is reported although it is paused and Spotify is playing, so the choice between the
    // two does not depend on the state.
    ASSERT_TRUE(testsupport::waitUntil([&] { return titleOf(monitor) == QString("from music"); }));
    EXPECT_EQ(monitor.playerProperties()->playerState(), GenericMusicPlayerProperties::PlayerState::paused);

    // Counted from here on, after the first track. The title stays the same through the next
    // update, so the signal is the sign that an update took place.
    int trackChanges = 0;
    QObject::connect(&monitor, &ostrel::MusicMonitorModel::currentTrackChanged, [&] { ++trackChanges; });
    players.spotify->announce();
    ASSERT_TRUE(testsupport::waitUntil([&] { return trackChanges > 0; }));
    EXPECT_EQ(titleOf(monitor), QString("from music")) << "Spotify's notice leads to a Music update";

    players.music->quit();
    ASSERT_TRUE(testsupport::waitUntil([&] { return titleOf(monitor) == QString("from spotify"); }));
    players.spotify->quit();
    // When the last player goes, the properties and the artwork have to be cleared along with the
    // track.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !monitor.currentTrack(); }));
    EXPECT_FALSE(monitor.playerProperties());
    EXPECT_FALSE(monitor.currentArtwork());
}

TEST(MusicMonitorModel, MusicIsThePlayingPlayerThenAPausedOneThenAnyAndFollowsPlayersComingAndGoing)
{
    PlayerBus players;
    if (!players.start()) GTEST_SKIP() << "no dbus-daemon";
    struct Player { const char* name; const char* status; const char* title; };
    // The suffixed names are those of further instances. The vlc one is a candidate for Music,
    // while the spotify one must still be recognised as Spotify and passed over.
    const Player kinds[] = {
        {"org.mpris.MediaPlayer2.audacious", "Stopped", "stopped one"},
        {"org.mpris.MediaPlayer2.vlc.instance4242", "Paused", "paused one"},
        {"org.mpris.MediaPlayer2.rhythmbox", "Playing", "playing one"},
        {"org.mpris.MediaPlayer2.spotify.instance77", "Playing", "a second Spotify"},
    };
    // Declared after players and so destroyed before it, while the thread that these destructors
    // wait for is still running.
    std::vector<std::unique_ptr<FakeMprisPlayer>> others;
    for (const Player& kind : kinds) {
        others.push_back(std::make_unique<FakeMprisPlayer>(players.bus.address(), kind.name, &players.thread));
        others.back()->edit([&](FakeMprisPlayerObject* p) {
            p->playbackStatus = kind.status;
            p->metadata = titled(kind.title);
        });
    }
    FakeMprisPlayer& stopped = *others[0];
    FakeMprisPlayer& paused = *others[1];
    FakeMprisPlayer& playing = *others[2];
    players.spotify->edit([](FakeMprisPlayerObject* p) { p->metadata = titled("from spotify"); });
    ASSERT_TRUE(players.spotify->start());
    ASSERT_TRUE(others[3]->start());

    ostrel::MusicMonitorModel monitor(nullptr, 5ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return titleOf(monitor) == QString("from spotify"); })) << "no player but Spotify's";
    // Two Spotify names are on the bus and playing, yet no name is chosen for Music.
    EXPECT_EQ(AppleScriptHelper::musicBusName(), QString());

    struct Step { const char* name; std::function<void()> change; const char* title; };
    // The steps build on one another: each starts from the players that the one before left on the
    // bus, so their order cannot be changed.
    const Step steps[] = {
        {"a stopped player comes: Music goes before a playing Spotify", [&] { ASSERT_TRUE(stopped.start()); }, "stopped one"},
        {"a paused one goes before a stopped one", [&] { ASSERT_TRUE(paused.start()); }, "paused one"},
        {"a playing one goes before both", [&] { ASSERT_TRUE(playing.start()); }, "playing one"},
        {"the playing one goes", [&] { playing.quit(); }, "paused one"},
        {"the paused one stops: the first by name", [&] {
             // Titles name the players and not their states, so this one stays "paused one"
             // throughout. With both players stopped the name decides, and audacious sorts before
             // vlc.
             paused.edit([](FakeMprisPlayerObject* p) { p->playbackStatus = "Stopped"; });
             paused.announce();
         }, "stopped one"},
        {"the stopped one plays", [&] {
             paused.edit([](FakeMprisPlayerObject* p) { p->playbackStatus = "Playing"; });
             paused.announce();
         }, "paused one"},
        {"both go: Spotify again", [&] {
             paused.quit();
             stopped.quit();
         }, "from spotify"},
    };
    for (const Step& step : steps) {
        step.change();
        // An EXPECT, so the later steps still run after a failure; the message names the step and
        // the title found.
        EXPECT_TRUE(testsupport::waitUntil([&] { return titleOf(monitor) == QString(step.title); }))
            << step.name << ": " << titleOf(monitor).value_or("none").toStdString();
    }
}

TEST(MusicMonitorModel, LoadsArtworkOnceAndFadesInOnlyTheFirst)
{
    PlayerBus players;
    if (!players.start()) GTEST_SKIP() << "no dbus-daemon";
    QTemporaryDir dir;
    const QString red = writeArtwork(dir, "red.png", Qt::red);
    const QString blue = writeArtwork(dir, "blue.png", Qt::blue);
    players.music->edit([&](FakeMprisPlayerObject* p) { p->metadata = titled("one", red); });
    ASSERT_TRUE(players.music->start());

    ostrel::MusicMonitorModel monitor(nullptr, 5ms);
    int fades = 0, artworkChanges = 0, trackChanges = 0;
    // The handlers are connected before the event loop turns again, so the first artwork and its
    // fade are counted.
    QObject::connect(&monitor, &ostrel::MusicMonitorModel::currentArtworkWillFadeIn, [&](std::chrono::milliseconds d) {
        EXPECT_EQ(d, 240ms);
        ++fades;
    });
    QObject::connect(&monitor, &ostrel::MusicMonitorModel::currentArtworkChanged, [&] { ++artworkChanges; });
    QObject::connect(&monitor, &ostrel::MusicMonitorModel::currentTrackChanged, [&] { ++trackChanges; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return monitor.currentArtwork().has_value(); }));
    EXPECT_EQ(monitor.currentArtwork()->pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(artworkChanges, 1);

    players.music->announce();
    // The second track change shows that the repeated announcement was handled. The spin after it
    // leaves time for a wrong second assignment of the artwork to show up.
    ASSERT_TRUE(testsupport::waitUntil([&] { return trackChanges >= 2; }));
    testsupport::spin(50);
    EXPECT_EQ(artworkChanges, 1) << "the same artwork again is not assigned";

    players.music->edit([&](FakeMprisPlayerObject* p) { p->metadata = titled("two", blue); });
    players.music->announce();
    // The red image may stay until the blue one has loaded, so the wait checks the colour and not
    // merely that there is an artwork.
    ASSERT_TRUE(testsupport::waitUntil([&] { return monitor.currentArtwork() && monitor.currentArtwork()->pixelColor(0, 0) == QColor(Qt::blue); }));
    EXPECT_EQ(fades, 1) << "a new artwork after one replaces it without fading";
    EXPECT_EQ(artworkChanges, 2);
}

TEST(MusicMonitorModel, SpotifyTrackWithoutArtworkUrlClearsTheArtwork)
{
    PlayerBus players;
    if (!players.start()) GTEST_SKIP() << "no dbus-daemon";
    players.spotify->edit([](FakeMprisPlayerObject* p) { p->metadata = titled("bare"); });
    ASSERT_TRUE(players.spotify->start());
    ostrel::MusicMonitorModel monitor(nullptr, 5ms);
    ASSERT_TRUE(testsupport::waitUntil([&] { return titleOf(monitor) == QString("bare"); }));
    // Put in by hand, because this track gives the model no artwork of its own. Without it there
    // would be nothing to clear and the check would pass regardless.
    monitor.setCurrentArtwork(QImage(2, 2, QImage::Format_RGB32));
    players.spotify->announce();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !monitor.currentArtwork(); }));
}

TEST(MusicMonitorModel, ArtworkThatArrivesAfterTheTrackChangedIsDropped)
{
    PlayerBus players;
    if (!players.start()) GTEST_SKIP() << "no dbus-daemon";
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpSocket* request = nullptr;
    // Accepts the request but leaves it unanswered, which keeps the download open for as long as
    // the test needs.
    QObject::connect(&server, &QTcpServer::newConnection, [&] { request = server.nextPendingConnection(); });
    const QString url = QString("http://127.0.0.1:%1/cover.png").arg(server.serverPort());
    players.music->edit([&](FakeMprisPlayerObject* p) { p->metadata = titled("slow", url); });
    ASSERT_TRUE(players.music->start());

    ostrel::MusicMonitorModel monitor(nullptr, 5ms);
    // Waits until the request has arrived and the track is set, so the load is surely under way
    // when the track is changed below.
    ASSERT_TRUE(testsupport::waitUntil([&] { return request && request->bytesAvailable() > 0 && monitor.currentTrack(); }));
    ostrel::GenericMusicTrackDescription other;
    other.name = "another";
    monitor.setCurrentTrack(other);
    const QByteArray body = png(Qt::green);
    // The answer is complete, with the right length and a valid image, so the changed track is the
    // one reason left for dropping it.
    request->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    request->flush();
    // Dropping the image gives no signal to wait for, so the answer gets a fixed time to arrive
    // before the artwork is checked.
    testsupport::spin(200);
    EXPECT_FALSE(monitor.currentArtwork()) << "applied only to the track it was loaded for";
}

TEST(MusicMonitorModel, ArtworkWithAnEndlessBodyIsCutOffAndLeftAbsent)
{
    PlayerBus players;
    if (!players.start()) GTEST_SKIP() << "no dbus-daemon";
    testsupport::MisbehavingHttpServer server(testsupport::MisbehavingHttpServer::Kind::endless);
    players.music->edit([&](FakeMprisPlayerObject* p) { p->metadata = titled("endless", server.url().toString()); });
    ASSERT_TRUE(players.music->start());
    testsupport::LogCapture log;
    ostrel::MusicMonitorModel monitor(nullptr, 5ms);
    // The limit is 32 × 1024 × 1024 bytes. More than that has to be transferred before the error
    // appears, hence the longer wait of ten seconds.
    ASSERT_TRUE(testsupport::waitUntil([&] { return log.contains("Unable to load artwork: 'the answer is larger than 33554432 bytes'"); }, 10000));
    EXPECT_TRUE(testsupport::waitUntil([&] { return server.closedByClient; }));
    // Staying below the server's own maximum shows that the client ended the transfer and not the
    // server.
    EXPECT_LT(server.sent, testsupport::MisbehavingHttpServer::maximumBytes);
    // The failed artwork does not take the track with it.
    EXPECT_EQ(titleOf(monitor), QString("endless"));
    EXPECT_FALSE(monitor.currentArtwork());
}

TEST(MusicMonitorModel, NothingReachesAMonitorThatIsGone)
{
    PlayerBus players;
    if (!players.start()) GTEST_SKIP() << "no dbus-daemon";
    players.music->edit([](FakeMprisPlayerObject* p) { p->metadata = titled("x"); });
    auto monitor = std::make_unique<ostrel::MusicMonitorModel>(nullptr, 5ms);
    // Updates once while no player runs, then destroys the model before the player appears. The
    // name and the announcement that follow are what a leftover subscription would react to.
    monitor->performUpdate();
    monitor.reset();
    ASSERT_TRUE(players.music->start());
    players.music->announce();
    // Lets the event loop deliver those signals; without it the test would end before any of them
    // could arrive.
    testsupport::spin(50);
    SUCCEED();
}

#include "MusicPlayerTests.moc"
