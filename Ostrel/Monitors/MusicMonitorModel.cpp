/*
 * Turns D-Bus signals from media players into delayed polls and publishes the answers as player
 * state, track and artwork. Both signal slots end in performUpdate, whose timer runs update; that
 * asks Music first, then Spotify, and clears everything when neither runs. The track is stored
 * before its artwork is requested, because loadArtwork and its callback compare their track with
 * m_currentTrack. One artwork load is tracked at a time through m_artworkLoad, and a new request
 * cancels the previous one.
 */
#include "Ostrel/Monitors/MusicMonitorModel.h"

#include "Platform/Log.h"
#include "Platform/NetworkModule.h"

#include <QDBusConnectionInterface>
#include <QTimer>

namespace ostrel {

namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "MusicMonitorModel");
    return log;
}

// MPRIS gives every player this same object path, which lets one subscription cover them all.
const QString playerPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString propertiesChanged = QStringLiteral("PropertiesChanged");
// An artwork larger than 32 MiB, or one whose server stalls for 15 s or takes more than a minute, is none.
constexpr platform::NetworkModule::Limits artworkLimits{32 * 1024 * 1024, std::chrono::seconds(15), std::chrono::seconds(60)};
} // namespace

MusicMonitorModel::MusicMonitorModel(QObject* parent, std::chrono::milliseconds updateDelay)
    : QObject(parent), m_updateDelay(updateDelay)
{
    // Players appearing and going, and every player's property changes; Spotify's are told apart by its name's owner.
    QDBusConnection bus = AppleScriptHelper::connection();
    bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
                QStringLiteral("NameOwnerChanged"), this, SLOT(busNameOwnerDidChange(QString,QString,QString)));
    // The empty service name matches any sender, so players that start later are covered without
    // subscribing again.
    bus.connect(QString(), playerPath, propertiesInterface, propertiesChanged, this, SLOT(playerDidSignal(QDBusMessage)));
    performUpdate();
}

// Notifies on every call, even when the value equals the stored one; the other two setters do the
// same.
void MusicMonitorModel::setPlayerProperties(const std::optional<GenericMusicPlayerProperties>& properties)
{
    m_playerProperties = properties;
    emit playerPropertiesChanged();
}

void MusicMonitorModel::setCurrentTrack(const std::optional<GenericMusicTrackDescription>& track)
{
    m_currentTrack = track;
    emit currentTrackChanged();
}

void MusicMonitorModel::setCurrentArtwork(const std::optional<QImage>& artwork)
{
    m_currentArtwork = artwork;
    emit currentArtworkChanged();
}

void MusicMonitorModel::busNameOwnerDidChange(const QString& name, const QString&, const QString&)
{
    if (!AppleScriptHelper::isPlayerBusName(name)) return;
    if (AppleScriptHelper::isSpotifyBusName(name)) spotifyPlayerHasChanged();
    else appleMusicPlayerHasChanged();
}

void MusicMonitorModel::playerDidSignal(const QDBusMessage& message)
{
    const QDBusConnection bus = AppleScriptHelper::connection();
    // A signal carries its sender's unique name, such as :1.42, not the well-known one, so
    // Spotify's name is resolved to its present owner before comparing. Without a bus interface or
    // an owner the string is empty, and the signal counts as Music's.
    const QString spotifyOwner = bus.interface() ? bus.interface()->serviceOwner(AppleScriptHelper::spotifyBusName()).value() : QString();
    if (!spotifyOwner.isEmpty() && message.service() == spotifyOwner) spotifyPlayerHasChanged();
    else appleMusicPlayerHasChanged();
}

void MusicMonitorModel::appleMusicPlayerHasChanged()
{
    logger().debug(QStringLiteral("appleMusicPlayerHasChanged"));
    performUpdate();
}

void MusicMonitorModel::spotifyPlayerHasChanged()
{
    logger().debug(QStringLiteral("spotifyPlayerHasChanged"));
    performUpdate();
}

void MusicMonitorModel::performUpdate()
{
    logger().debug(QStringLiteral("performUpdate"));
    // Calls are not merged: with the default delay, signals at 0, 100 and 200 ms run updates at
    // 500, 600 and 700 ms. Passing this as the context drops a pending timer when the monitor is
    // destroyed.
    QTimer::singleShot(m_updateDelay, this, &MusicMonitorModel::update);
}

bool MusicMonitorModel::playerIsRunning(const QString& script, const char* logFormat)
{
    const auto result = AppleScriptHelper::run(script);
    // A script that fails counts as a player that is not running, so update moves on.
    if (!result) return false;
    const bool running = result->booleanValue();
    logger().debug(platform::fmt(logFormat, running));
    return running;
}

void MusicMonitorModel::update()
{
    if (playerIsRunning(AppleScriptHelper::Library::appleMusicIsAppRunning(), "appleMusicAppIsRunning '%s'")) {
        getCurrentAppleMusicTrack();
        getCurrentAppleMusicPlayerProperties();
        // Running is what counts, not playing: a paused Music still keeps Spotify from being
        // asked.
        return;
    }
    if (playerIsRunning(AppleScriptHelper::Library::spotifyIsAppRunning(), "spotifyAppIsRunning '%s'")) {
        getCurrentSpotifyTrack();
        getCurrentSpotifyPlayerProperties();
        return;
    }
    setPlayerProperties(std::nullopt);
    cancelArtworkLoad();
    setCurrentArtwork(std::nullopt);
    setCurrentTrack(std::nullopt);
}

void MusicMonitorModel::getCurrentAppleMusicTrack()
{
    logger().debug(QStringLiteral("getCurrentAppleMusicTrack"));
    const auto result = AppleScriptHelper::run(AppleScriptHelper::Library::appleMusicGetCurrentTrackProperties());
    if (!result) {
        // A load in flight is not cancelled here; while no track is set, its callback finds no
        // match and drops the image.
        setCurrentTrack(std::nullopt);
        setCurrentArtwork(std::nullopt);
        return;
    }
    const auto track = GenericMusicTrackDescription::fromAppleMusicDescriptor(*result);
    setCurrentTrack(track);
    const auto artwork = AppleScriptHelper::run(AppleScriptHelper::Library::musicGetArtworkOfCurrentTrack());
    if (!artwork) {
        cancelArtworkLoad();
        setCurrentArtwork(std::nullopt);
        return;
    }
    loadArtwork(artwork->value.toUrl(), track);
}

void MusicMonitorModel::getCurrentSpotifyTrack()
{
    logger().debug(QStringLiteral("getCurrentSpotifyTrack"));
    const auto result = AppleScriptHelper::run(AppleScriptHelper::Library::spotifyGetCurrentTrackProperties());
    if (!result) {
        setCurrentTrack(std::nullopt);
        setCurrentArtwork(std::nullopt);
        return;
    }
    const auto track = GenericMusicTrackDescription::fromSpotifyDescriptor(*result);
    setCurrentTrack(track);
    // The artwork waits one more delay, so with the default its request starts about a second
    // after the signal. The track is copied into the lambda because the local is gone by then.
    QTimer::singleShot(m_updateDelay, this, [this, track] {
        loadArtwork(track.spotifyArtworkURLString ? QUrl(*track.spotifyArtworkURLString) : QUrl(), track);
    });
}

void MusicMonitorModel::getCurrentAppleMusicPlayerProperties()
{
    logger().debug(QStringLiteral("getCurrentAppleMusicPlayerProperties"));
    const auto result = AppleScriptHelper::run(AppleScriptHelper::Library::appleMusicGetPlayerProperties());
    setPlayerProperties(result ? std::optional(GenericMusicPlayerProperties::fromAppleMusicDescriptor(*result)) : std::nullopt);
}

void MusicMonitorModel::getCurrentSpotifyPlayerProperties()
{
    logger().debug(QStringLiteral("getCurrentSpotifyPlayerProperties"));
    const auto result = AppleScriptHelper::run(AppleScriptHelper::Library::spotifyGetPlayerProperties());
    setPlayerProperties(result ? std::optional(GenericMusicPlayerProperties::fromSpotifyDescriptor(*result)) : std::nullopt);
}

// QPointer turns null once its object is destroyed, so cancelling twice or after a finished load
// deletes nothing.
void MusicMonitorModel::cancelArtworkLoad() { delete m_artworkLoad; }

void MusicMonitorModel::loadArtwork(const QUrl& url, const GenericMusicTrackDescription& track)
{
    cancelArtworkLoad();
    // A URL without a scheme, such as cover.png, is relative and names nothing to fetch.
    if (!url.isValid() || url.isRelative()) {
        if (m_currentTrack == track) setCurrentArtwork(std::nullopt);
        return;
    }
    auto loaded = [this, track](const platform::NetworkModule::Outcome& outcome) {
        if (m_currentTrack != track) return; // a newer track took its place while it loaded
        std::optional<QImage> image;
        if (outcome.succeeded) {
            const QImage decoded = QImage::fromData(outcome.body);
            if (!decoded.isNull()) image = decoded;
        } else {
            logger().debug(platform::fmt("Unable to load artwork: '%s'", outcome.errorString));
        }
        // A track with a Spotify artwork URL but no usable image clears the artwork directly,
        // bypassing applyArtwork and its fade signal.
        if (track.spotifyArtworkURLString && !image) setCurrentArtwork(std::nullopt);
        else applyArtwork(image);
    };
    platform::NetworkModule* network = platform::networkModule();
    if (!network) {
        loaded({false, {}, QStringLiteral("networking is not available")});
        return;
    }
    auto* load = new QObject(this);
    m_artworkLoad = load;
    network->get(url, artworkLimits, load, [load, loaded](const platform::NetworkModule::Outcome& outcome) {
        // Deleted later, not at once, because this callback runs with load as its context.
        load->deleteLater();
        loaded(outcome);
    });
}

// An image equal to the shown one is not set again, so an update that reloads the same cover sends
// no signal.
void MusicMonitorModel::applyArtwork(const std::optional<QImage>& image)
{
    if (!m_currentArtwork) {
        emit currentArtworkWillFadeIn(artworkFadeInDuration);
        setCurrentArtwork(image);
    } else if (image != m_currentArtwork) {
        setCurrentArtwork(image);
    }
}

} // namespace ostrel
