#pragma once
// What the media players Music and Spotify are playing: player state, current
// track and artwork. The MPRIS property changes of every player and players
// appearing or going schedule an update 0.5 s later, which asks the players
// through the scripts of AppleScriptHelper; Music (whichever MPRIS player
// other than Spotify AppleScriptHelper chooses) has precedence. Artwork is
// loaded asynchronously (through the network module, loaded on the first
// artwork) and applied only while the track it was loaded for is still the
// current one. Subscriptions and scheduled updates end with the monitor.
#include "Ostrel/Monitors/GenericMusicPlayerProperties.h"
#include "Ostrel/Monitors/GenericMusicTrackDescription.h"

#include <QDBusMessage>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <optional>

namespace ostrel {

class MusicMonitorModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<ostrel::GenericMusicPlayerProperties> playerProperties READ playerProperties WRITE setPlayerProperties NOTIFY playerPropertiesChanged)
    Q_PROPERTY(std::optional<ostrel::GenericMusicTrackDescription> currentTrack READ currentTrack WRITE setCurrentTrack NOTIFY currentTrackChanged)
    Q_PROPERTY(std::optional<QImage> currentArtwork READ currentArtwork WRITE setCurrentArtwork NOTIFY currentArtworkChanged)
public:
    static constexpr std::chrono::milliseconds artworkFadeInDuration{240};

    // updateDelay: how long after a player's notice the update runs.
    explicit MusicMonitorModel(QObject* parent = nullptr, std::chrono::milliseconds updateDelay = std::chrono::milliseconds(500));

    std::optional<GenericMusicPlayerProperties> playerProperties() const { return m_playerProperties; }
    void setPlayerProperties(const std::optional<GenericMusicPlayerProperties>& properties);
    std::optional<GenericMusicTrackDescription> currentTrack() const { return m_currentTrack; }
    void setCurrentTrack(const std::optional<GenericMusicTrackDescription>& track);
    std::optional<QImage> currentArtwork() const { return m_currentArtwork; }
    void setCurrentArtwork(const std::optional<QImage>& artwork);

    // Schedules an update updateDelay from now; every call its own.
    void performUpdate();

public slots:
    void appleMusicPlayerHasChanged();
    void spotifyPlayerHasChanged();

signals:
    void playerPropertiesChanged();
    void currentTrackChanged();
    void currentArtworkChanged();
    // Emitted before the first artwork after none is assigned: a view fades it in over the duration.
    void currentArtworkWillFadeIn(std::chrono::milliseconds duration);

private slots:
    void busNameOwnerDidChange(const QString& name, const QString& oldOwner, const QString& newOwner);
    void playerDidSignal(const QDBusMessage& message);

private:
    void update();
    void getCurrentAppleMusicTrack();
    void getCurrentSpotifyTrack();
    void getCurrentAppleMusicPlayerProperties();
    void getCurrentSpotifyPlayerProperties();
    bool playerIsRunning(const QString& script, const char* logFormat);
    // Loads the artwork and applies it if the track is still current; an empty URL clears it.
    void loadArtwork(const QUrl& url, const GenericMusicTrackDescription& track);
    void cancelArtworkLoad();
    void applyArtwork(const std::optional<QImage>& image);

    std::chrono::milliseconds m_updateDelay;
    std::optional<GenericMusicPlayerProperties> m_playerProperties;
    std::optional<GenericMusicTrackDescription> m_currentTrack;
    std::optional<QImage> m_currentArtwork;
    // The context of the artwork load in flight: deleting it cancels the load.
    QPointer<QObject> m_artworkLoad;
};

} // namespace ostrel
