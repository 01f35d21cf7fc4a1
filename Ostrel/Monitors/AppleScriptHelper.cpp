/*
 * Answers a fixed set of AppleScript texts by asking media players over D-Bus through their MPRIS
 * interface; the scripts themselves are not executed. run() looks the text up in the table from
 * answers(), and the entry found there checks for a player or fetches its properties and wraps the
 * result in a Descriptor. List answers follow the order of the return line in their script, so a
 * script and its list function must be changed together. The bus connection is shared by all of
 * this, guarded by a mutex, and is the session bus unless another one was set.
 */
#include "Ostrel/Monitors/AppleScriptHelper.h"

#include "Platform/Log.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMutex>
#include <QUrl>
#include <cmath>
#include <functional>

namespace ostrel {

namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "AppleScriptHelper");
    return log;
}

const QString playerPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
// The longest wait for a player's full set of properties; the calling thread is blocked meanwhile.
constexpr int callTimeoutMs = 1000;

const QString playerNamePrefix = QStringLiteral("org.mpris.MediaPlayer2.");
// How long the choice of the Music player waits for one player's state.
constexpr int statusTimeoutMs = 250;

// Guards g_connection. The lock is held just for copying or replacing the connection, not during
// bus calls.
QMutex g_mutex;
std::optional<QDBusConnection> g_connection;

// The four property scripts: when the application runs, read the values in order
// and return them as one list; otherwise a bare return.
QString propertyScript(const char* application, const QList<const char*>& body)
{
    // run() compares whole texts, so the indentation and line breaks made here are part of what
    // identifies a script.
    QStringList out;
    out << QStringLiteral("if application \"%1\" is running then").arg(QLatin1String(application));
    out << QStringLiteral("    tell application \"%1\"").arg(QLatin1String(application));
    for (const char* line : body) out << QStringLiteral("        ") + QString::fromUtf8(line);
    out << QStringLiteral("    end tell") << QStringLiteral("end if") << QStringLiteral("return");
    return out.join(u'\n');
}

// The state as one of four texts; player-properties scripts start with it after the position.
const QList<const char*> stateLines = {
    "set playerState to player state",
    "if playerState is playing then",
    "    set playerStateText to \"playing\"",
    "else if playerState is paused then",
    "    set playerStateText to \"paused\"",
    "else if playerState is stopped then",
    "    set playerStateText to \"stopped\"",
    "else",
    "    set playerStateText to \"unknown\"",
    "end if",
};

// Turns D-Bus wrapper types into plain Qt values. An argument with a signature other than the two
// handled here comes back as it is, still unread.
QVariant unwrap(QVariant value)
{
    // This layer comes off first, since its content may be an argument or an object path for the
    // checks below.
    if (value.typeId() == qMetaTypeId<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    if (value.typeId() == qMetaTypeId<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a{sv}")) {
            QVariantMap map;
            argument >> map;
            // Containers nested in the map may still be raw arguments, so each value goes through
            // the same steps; this is how the Metadata map and the artist lists inside it become
            // readable.
            for (auto it = map.begin(); it != map.end(); ++it) it.value() = unwrap(it.value());
            return map;
        }
        if (argument.currentSignature() == QLatin1String("as")) {
            QStringList list;
            argument >> list;
            return list;
        }
    }
    if (value.typeId() == qMetaTypeId<QDBusObjectPath>()) return value.value<QDBusObjectPath>().path();
    return value;
}

bool isRunning(const QString& busName)
{
    // musicBusName() gives an empty name when it finds no player, and that counts as not running.
    if (busName.isEmpty()) return false;
    const QDBusConnection bus = AppleScriptHelper::connection();
    if (!bus.isConnected() || !bus.interface()) return false;
    // Asks the bus, not the player, so a player that hangs still counts as running.
    return bus.interface()->isServiceRegistered(busName).value();
}

// The player's properties; nothing when it does not answer.
std::optional<QVariantMap> playerProperties(const QString& busName)
{
    // GetAll brings position, state and metadata in one reply, so the values of one answer are not
    // gathered by separate calls.
    QDBusMessage call = QDBusMessage::createMethodCall(busName, playerPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    call << playerInterface;
    const QDBusMessage reply = AppleScriptHelper::connection().call(call, QDBus::Block, callTimeoutMs);
    // Error replies and timeouts both end here, as does a reply that carries no arguments.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        // Both texts go into a single arg() call, so a "%2" inside the error message is not taken
        // for a placeholder.
        logger().error(platform::fmt("%@", QStringLiteral("{NSAppleScriptErrorMessage = \"%1\"; NSAppleScriptErrorAppName = \"%2\";}")
                                               .arg(reply.errorMessage(), busName)));
        return std::nullopt;
    }
    const QVariant map = unwrap(reply.arguments().first());
    // An answer of another shape counts as a player without properties, not as a failure, so the
    // readers go on with absent values.
    if (map.typeId() != QMetaType::QVariantMap) return QVariantMap();
    return map.toMap();
}

// Without a Metadata entry the result is an empty map, and lookups in it give absent values.
QVariantMap metadata(const QVariantMap& properties)
{
    return unwrap(properties.value(QStringLiteral("Metadata"))).toMap();
}

// The comparison is exact and case-sensitive. A missing status gives "unknown", the same word as
// the last branch of stateLines.
QString stateText(const QVariantMap& properties)
{
    const QString status = properties.value(QStringLiteral("PlaybackStatus")).toString();
    if (status == QLatin1String("Playing")) return QStringLiteral("playing");
    if (status == QLatin1String("Paused")) return QStringLiteral("paused");
    if (status == QLatin1String("Stopped")) return QStringLiteral("stopped");
    return QStringLiteral("unknown");
}

// A list is joined, so the artists "A" and "B" become "A, B". A missing key or another type gives
// an invalid QVariant, which marks an absent value throughout these helpers.
QVariant text(const QVariantMap& values, const char* key)
{
    const QVariant value = values.value(QString::fromLatin1(key));
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    if (value.typeId() == QMetaType::QString) return value;
    return {};
}

// The ok flag tells a missing length from a length of 0; a negative length is treated as missing.
std::optional<qint64> lengthMicroseconds(const QVariantMap& values)
{
    bool ok = false;
    const qint64 length = values.value(QStringLiteral("mpris:length")).toLongLong(&ok);
    return ok && length >= 0 ? std::optional<qint64>(length) : std::nullopt;
}

// MPRIS counts in microseconds, so 1500000 becomes 1.5. Without a position the result is invalid
// rather than 0, which would mean the start of the track.
QVariant positionSeconds(const QVariantMap& properties)
{
    bool ok = false;
    const qint64 position = properties.value(QStringLiteral("Position")).toLongLong(&ok);
    return ok ? QVariant(double(position) / 1e6) : QVariant();
}

// MPRIS has no mute property, so a volume of exactly 0 stands for it; a player that gives no
// volume counts as not muted.
bool isMuted(const QVariantMap& properties)
{
    bool ok = false;
    const double volume = properties.value(QStringLiteral("Volume")).toDouble(&ok);
    return ok && volume == 0.0;
}

// A property the player does not give reads as false.
bool flag(const QVariantMap& properties, const char* key)
{
    return properties.value(QString::fromLatin1(key)).toBool();
}

// "3:07", "1:02:03"
QString trackTime(qint64 microseconds)
{
    // Whole seconds, rounded down: 187900000 becomes 187, shown as "3:07", while 3723 seconds take
    // the form with hours, "1:02:03".
    const qint64 seconds = microseconds / 1000000;
    if (seconds >= 3600) return QString::asprintf("%lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return QString::asprintf("%lld:%02lld", seconds / 60, seconds % 60);
}

using Answer = std::function<std::optional<AppleScriptHelper::Descriptor>()>;

std::optional<AppleScriptHelper::Descriptor> value(const QVariant& v) { return AppleScriptHelper::Descriptor{v}; }

// A single value of the running Music player.
Answer musicValue(std::function<QVariant(const QVariantMap&)> read)
{
    // The reader is captured by copy because the closure outlives this call in the static table.
    // The player is chosen at each run, so two runs may ask different players.
    return [read] () -> std::optional<AppleScriptHelper::Descriptor> {
        const auto properties = playerProperties(AppleScriptHelper::musicBusName());
        if (!properties) return std::nullopt;
        const QVariant answer = read(*properties);
        // A value the player does not give is an error here, whereas in a list it just leaves its
        // place empty.
        if (!answer.isValid()) {
            logger().error(platform::fmt("%@", QStringLiteral("{NSAppleScriptErrorMessage = \"Can't get the value.\";}")));
            return std::nullopt;
        }
        return value(answer);
    };
}

// A list of the player's values, or a bare return (no items) when it does not run.
Answer playerList(std::function<QString()> busName, std::function<QVariantList(const QVariantMap&)> read)
{
    return [busName, read] () -> std::optional<AppleScriptHelper::Descriptor> {
        // The name is looked up once, so the check and the fetch concern the same player even if
        // another one starts playing in between.
        const QString name = busName();
        if (!isRunning(name)) return value(QVariantList());
        const auto properties = playerProperties(name);
        // No result at all is kept for a running player that fails to answer, so the caller can
        // tell it from one that is not running.
        if (!properties) return std::nullopt;
        return value(read(*properties));
    };
}

// Gives eleven items, as many as the return line of appleMusicGetCurrentTrackProperties() names.
// Absent values stay in the list as invalid QVariants, so the later ones keep their places.
QVariantList musicTrack(const QVariantMap& properties)
{
    const QVariantMap m = metadata(properties);
    const auto length = lengthMicroseconds(m);
    bool ok = false;
    // The date text begins with the year, so four characters are enough. A missing date gives an
    // empty text, which fails the conversion and leaves the year absent.
    const int year = m.value(QStringLiteral("xesam:contentCreated")).toString().left(4).toInt(&ok);
    // Has to be settled before the next line reuses ok for the rating.
    const QVariant yearValue = ok ? QVariant(year) : QVariant();
    const double rating = m.value(QStringLiteral("xesam:userRating")).toDouble(&ok);
    // MPRIS rates from 0 to 1 and the script from 0 to 100, so 0.8 becomes 80. The check for a
    // finite number comes first because lround() has no defined result for infinity or NaN.
    const QVariant ratingValue = ok && std::isfinite(rating) ? QVariant(int(std::lround(rating * 100.0))) : QVariant();
    // Without the contains() check a missing tempo would read as 0.
    const QVariant bpm = m.contains(QStringLiteral("xesam:audioBPM")) ? QVariant(m.value(QStringLiteral("xesam:audioBPM")).toInt()) : QVariant();
    return {text(m, "mpris:trackid"), text(m, "xesam:title"), text(m, "xesam:artist"), text(m, "xesam:albumArtist"),
            text(m, "xesam:album"), length ? QVariant(trackTime(*length)) : QVariant(),
            length ? QVariant(double(*length) / 1e6) : QVariant(), yearValue, ratingValue,
            QVariant(), // MPRIS does not tell whether a track is loved
            bpm};
}

// Gives nine items in the order of the return line of spotifyGetCurrentTrackProperties(), with
// absent values kept as invalid entries.
QVariantList spotifyTrack(const QVariantMap& properties)
{
    const QVariantMap m = metadata(properties);
    const auto length = lengthMicroseconds(m);
    const QVariant count = m.contains(QStringLiteral("xesam:useCount")) ? QVariant(m.value(QStringLiteral("xesam:useCount")).toInt()) : QVariant();
    // The duration is in whole milliseconds here, unlike the seconds in musicTrack(): 187900000
    // microseconds become 187900.
    return {text(m, "mpris:trackid"), text(m, "xesam:title"), text(m, "xesam:artist"), text(m, "xesam:albumArtist"),
            text(m, "xesam:album"), text(m, "mpris:artUrl"),
            length ? QVariant(qint64(*length / 1000)) : QVariant(), count, text(m, "xesam:url")};
}

// Five items in the order of the return line of appleMusicGetPlayerProperties(); only the position
// can be absent.
QVariantList musicPlayer(const QVariantMap& properties)
{
    return {positionSeconds(properties), stateText(properties), isMuted(properties), flag(properties, "Shuffle"),
            false}; // there is no AirPlay here
}

QVariantList spotifyPlayer(const QVariantMap& properties)
{
    bool ok = false;
    const double volume = properties.value(QStringLiteral("Volume")).toDouble(&ok);
    // A share of 0.45 becomes 45 percent; a missing volume stays absent, so it is not mistaken for
    // silence.
    const QVariant soundVolume = ok && std::isfinite(volume) ? QVariant(int(std::lround(volume * 100.0))) : QVariant();
    const QString loop = properties.value(QStringLiteral("LoopStatus")).toString();
    // "Track" and "Playlist" both count as repeating; a missing status counts as not repeating.
    return {positionSeconds(properties), stateText(properties), soundVolume, flag(properties, "Shuffle"),
            !loop.isEmpty() && loop != QLatin1String("None")};
}

const QList<std::pair<QString, Answer>>& answers()
{
    using L = AppleScriptHelper::Library;
    // Built once, on first use. The entries hold functions, and musicBusName and spotifyBusName
    // are passed uncalled, so building the table contacts no player.
    static const QList<std::pair<QString, Answer>> table{
        {L::appleMusicIsAppRunning(), [] { return value(isRunning(AppleScriptHelper::musicBusName())); }},
        {L::spotifyIsAppRunning(), [] { return value(isRunning(AppleScriptHelper::spotifyBusName())); }},
        {L::appleMusicGetPlayerState(), musicValue([](const QVariantMap& p) { return QVariant(stateText(p)); })},
        {L::appleMusicGetPlayerPosition(), musicValue(positionSeconds)},
        {L::appleMusicGetPlayerIsMuted(), musicValue([](const QVariantMap& p) { return QVariant(isMuted(p)); })},
        {L::appleMusicGetPlayerIsShuffling(), musicValue([](const QVariantMap& p) { return QVariant(flag(p, "Shuffle")); })},
        {L::appleMusicGetPlayerIsAirPlayEnabled(), musicValue([](const QVariantMap&) { return QVariant(false); })},
        // The player hands out where its artwork is, not the bytes: the answer is the
        // artwork's URL, which the caller loads.
        {L::musicGetArtworkOfCurrentTrack(), musicValue([](const QVariantMap& p) {
             // A missing or malformed address becomes an invalid value, which musicValue() logs
             // and turns into no result.
             const QUrl url(metadata(p).value(QStringLiteral("mpris:artUrl")).toString());
             return url.isValid() && !url.isEmpty() ? QVariant(url) : QVariant();
         })},
        {L::appleMusicGetPlayerProperties(), playerList(AppleScriptHelper::musicBusName, musicPlayer)},
        {L::spotifyGetPlayerProperties(), playerList(AppleScriptHelper::spotifyBusName, spotifyPlayer)},
        {L::appleMusicGetCurrentTrackProperties(), playerList(AppleScriptHelper::musicBusName, musicTrack)},
        {L::spotifyGetCurrentTrackProperties(), playerList(AppleScriptHelper::spotifyBusName, spotifyTrack)},
    };
    return table;
}
} // namespace

// A single value has 0 items, just like an empty list, so the count alone does not tell the two
// apart.
int AppleScriptHelper::Descriptor::numberOfItems() const
{
    return value.typeId() == QMetaType::QVariantList ? int(value.toList().size()) : 0;
}

// Counts from 1 as AppleScript does: index 1 reads items[0], and 0 or an index past the end gives
// nothing. A place left invalid gives nothing either, although numberOfItems() counts it.
std::optional<AppleScriptHelper::Descriptor> AppleScriptHelper::Descriptor::atIndex(int index) const
{
    if (value.typeId() != QMetaType::QVariantList) return std::nullopt;
    const QVariantList items = value.toList();
    if (index < 1 || index > items.size() || !items[index - 1].isValid()) return std::nullopt;
    return Descriptor{items[index - 1]};
}

std::optional<QString> AppleScriptHelper::Descriptor::stringValue() const
{
    if (value.typeId() == QMetaType::QString) return value.toString();
    if (value.typeId() == QMetaType::QUrl) return value.toUrl().toString();
    // These are sorted out before the general conversion, which would turn a boolean into "true"
    // or "false" and an invalid value into an empty text.
    if (value.typeId() == QMetaType::Bool || value.typeId() == QMetaType::QVariantList || !value.isValid()) return std::nullopt;
    return value.toString();
}

bool AppleScriptHelper::Descriptor::booleanValue() const { return value.toBool(); }
double AppleScriptHelper::Descriptor::doubleValue() const { return value.toDouble(); }

qint32 AppleScriptHelper::Descriptor::int32Value() const
{
    const double number = value.toDouble();
    // The range is tested as a double, which holds all 32-bit integers exactly; 2147483648 thus
    // gives 0 instead of wrapping to a negative number.
    if (!std::isfinite(number) || number > 2147483647.0 || number < -2147483648.0) return 0;
    return qint32(value.toLongLong());
}

// The text must match a Library text character for character; anything else is logged and gives no
// result. The second argument has no effect. The answer is worked out on the calling thread, which
// waits for the bus calls.
std::optional<AppleScriptHelper::Descriptor> AppleScriptHelper::run(const QString& script, bool)
{
    for (const auto& [text, answer] : answers())
        if (text == script) return answer();
    logger().error(platform::fmt("%@", QStringLiteral("{NSAppleScriptErrorMessage = \"No player answers this script here.\"; NSAppleScriptErrorNumber = -2740;}")));
    return std::nullopt;
}

QDBusConnection AppleScriptHelper::connection()
{
    QMutexLocker lock(&g_mutex);
    // The caller gets a copy, which refers to the same underlying connection and stays usable
    // after setConnection() has put another in its place.
    return g_connection ? *g_connection : QDBusConnection::sessionBus();
}

void AppleScriptHelper::setConnection(const QDBusConnection& connection)
{
    QMutexLocker lock(&g_mutex);
    // Takes effect with the next connection() call; work that already holds a copy finishes on the
    // earlier connection.
    g_connection = connection;
}

bool AppleScriptHelper::isPlayerBusName(const QString& name)
{
    // The length check rejects the bare prefix, which names no player.
    return name.startsWith(playerNamePrefix) && name.size() > playerNamePrefix.size();
}

bool AppleScriptHelper::isSpotifyBusName(const QString& name)
{
    // A player run more than once adds ".instance<pid>" to its name.
    const QString spotify = spotifyBusName();
    // The dot after the name matters: "spotify.instance42" at the end matches, "spotifyx" does
    // not. As equality is tested first, a name that gets to at() is longer than the prefix, so the
    // index is valid.
    return name == spotify || (name.startsWith(spotify) && name.at(spotify.size()) == u'.');
}

// Chooses among the running players other than Spotify, anew at each call, so the result can
// change from one call to the next. It is empty when the bus cannot be reached or no such player
// is registered.
QString AppleScriptHelper::musicBusName()
{
    const QDBusConnection bus = connection();
    if (!bus.isConnected() || !bus.interface()) return {};
    QStringList players;
    for (const QString& name : bus.interface()->registeredServiceNames().value())
        if (isPlayerBusName(name) && !isSpotifyBusName(name)) players << name;
    // The bus promises no useful order of names; sorting makes the choice among equals repeatable.
    players.sort();
    // Playing first, then paused, then any; among equals the first by name.
    const auto rank = [&bus](const QString& name) {
        QDBusMessage call = QDBusMessage::createMethodCall(name, playerPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << playerInterface << QStringLiteral("PlaybackStatus");
        const QDBusMessage reply = bus.call(call, QDBus::Block, statusTimeoutMs);
        // A player that fails to answer in time gets an empty status and so rank 2: it comes last
        // but can still be chosen.
        const QString status = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                                   ? unwrap(reply.arguments().first()).toString() : QString();
        return status == QLatin1String("Playing") ? 0 : status == QLatin1String("Paused") ? 1 : 2;
    };
    QString chosen;
    // One above the worst rank, so the first player is taken whatever its state.
    int best = 3;
    for (const QString& name : players) {
        const int r = rank(name);
        // The strict comparison keeps the earlier name on a tie.
        if (r < best) {
            best = r;
            chosen = name;
        }
        // Nothing ranks before a playing player, so stopping here spares further blocking calls of
        // up to statusTimeoutMs each.
        if (best == 0) break;
    }
    return chosen;
}

QString AppleScriptHelper::spotifyBusName()
{
    return QStringLiteral("org.mpris.MediaPlayer2.spotify");
}

// The Library texts are function-local statics, so the returned reference stays valid. The table
// in answers() takes its keys from these same functions, which keeps both sides equal when a text
// is edited.
const QString& AppleScriptHelper::Library::musicGetArtworkOfCurrentTrack()
{
    static const QString s = QStringLiteral("tell application \"Music\" to tell artwork 1 of current track\n"
                                            "    set srcBytes to raw data\n"
                                            "end tell");
    return s;
}

const QString& AppleScriptHelper::Library::appleMusicGetPlayerState()
{
    static const QString s = QStringLiteral("tell application \"Music\" to get player state");
    return s;
}

const QString& AppleScriptHelper::Library::appleMusicGetPlayerPosition()
{
    static const QString s = QStringLiteral("tell application \"Music\" to get player position");
    return s;
}

const QString& AppleScriptHelper::Library::appleMusicGetPlayerIsMuted()
{
    static const QString s = QStringLiteral("tell application \"Music\" to get mute");
    return s;
}

const QString& AppleScriptHelper::Library::appleMusicGetPlayerIsShuffling()
{
    static const QString s = QStringLiteral("tell application \"Music\" to get shuffle enabled");
    return s;
}

const QString& AppleScriptHelper::Library::appleMusicGetPlayerIsAirPlayEnabled()
{
    static const QString s = QStringLiteral("tell application \"Music\" to get AirPlay enabled");
    return s;
}

// The application id is just part of the text to match; the answer tells whether musicBusName()
// finds a player, whichever program that is.
const QString& AppleScriptHelper::Library::appleMusicIsAppRunning()
{
    static const QString s = QStringLiteral("return running of application id \"com.apple.Music\"");
    return s;
}

// Answered by asking the bus for the fixed name from spotifyBusName().
const QString& AppleScriptHelper::Library::spotifyIsAppRunning()
{
    static const QString s = QStringLiteral("return running of application id \"com.spotify.client\"");
    return s;
}

const QString& AppleScriptHelper::Library::appleMusicGetPlayerProperties()
{
    // The builder runs once, at the first call. Its return line sets the order that musicPlayer()
    // has to follow.
    static const QString s = [] {
        QList<const char*> body{"set playerPosition to player position"};
        // stateLines is a namespace-scope object, so the first call must come after its
        // initialisation.
        body << stateLines;
        body << "set isMuted to mute" << "set isShuffling to shuffle enabled" << "set isAirPlayEnabled to AirPlay enabled"
             << "return {playerPosition, playerStateText, isMuted, isShuffling, isAirPlayEnabled}";
        return propertyScript("Music", body);
    }();
    return s;
}

const QString& AppleScriptHelper::Library::spotifyGetPlayerProperties()
{
    // Shares the state lines with the Music script but ends in volume, shuffle and repeat, the
    // order spotifyPlayer() follows.
    static const QString s = [] {
        QList<const char*> body{"set playerPosition to player position"};
        body << stateLines;
        body << "set soundVolume to sound volume" << "set isShuffling to shuffling enabled" << "set isRepeating to repeating enabled"
             << "return {playerPosition, playerStateText, soundVolume, isShuffling, isRepeating}";
        return propertyScript("Spotify", body);
    }();
    return s;
}

const QString& AppleScriptHelper::Library::appleMusicGetCurrentTrackProperties()
{
    // A property added to the return line needs a value at the same place in musicTrack(), since
    // callers read the items by index.
    static const QString s = propertyScript("Music", {
        "set trackPersistentID to persistent ID of current track",
        "set trackName to name of current track",
        "set trackArtist to artist of current track",
        "set trackAlbumArtist to album artist of current track",
        "set trackAlbum to album of current track",
        "set trackTime to time of current track",
        "set trackDuration to duration of current track",
        "set trackYear to year of current track",
        "set trackRating to rating of current track",
        "set trackLoved to loved of current track",
        "set trackBPM to bpm of current track",
        "return {trackPersistentID, trackName, trackArtist, trackAlbumArtist, trackAlbum, trackTime, trackDuration, trackYear, trackRating, trackLoved, trackBPM}",
    });
    return s;
}

const QString& AppleScriptHelper::Library::spotifyGetCurrentTrackProperties()
{
    // The places belong to spotifyTrack(); the artwork address takes the sixth, where the Music
    // list has the track time.
    static const QString s = propertyScript("Spotify", {
        "set trackID to id of current track",
        "set trackName to name of current track",
        "set trackArtist to artist of current track",
        "set trackAlbumArtist to album artist of current track",
        "set trackAlbum to album of current track",
        "set trackArtworkURL to artwork url of current track",
        "set trackDuration to duration of current track",
        "set trackPlayedCount to played count of current track",
        "set trackSpotifyURL to spotify url of current track",
        "return {trackID, trackName, trackArtist, trackAlbumArtist, trackAlbum, trackArtworkURL, trackDuration, trackPlayedCount, trackSpotifyURL}",
    });
    return s;
}

} // namespace ostrel
