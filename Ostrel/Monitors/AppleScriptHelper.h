#pragma once
// The player scripts and their runner. There is no script language for
// applications on Linux: the runner knows the twelve texts of its Library and
// answers each from the media player's MPRIS interface on the session bus
// (Spotify under org.mpris.MediaPlayer2.spotify; "Music" is whichever other
// MPRIS player is there, see musicBusName). Any other text gives nothing and an
// error line.
#include <QDBusConnection>
#include <QString>
#include <QVariant>
#include <optional>

namespace ostrel {

class AppleScriptHelper {
public:
    AppleScriptHelper() = delete;

    // A script's answer: one value, or a list whose items are read from 1.
    struct Descriptor {
        QVariant value; // a QVariantList for a list; an item that is no QVariant of its own is invalid

        int numberOfItems() const;
        std::optional<Descriptor> atIndex(int index) const;
        std::optional<QString> stringValue() const;
        bool booleanValue() const;
        double doubleValue() const;
        qint32 int32Value() const;
    };

    // printItems changes nothing.
    static std::optional<Descriptor> run(const QString& script, bool printItems = false);

    // The bus the players are asked on (the session bus unless a test puts another in).
    static QDBusConnection connection();
    static void setConnection(const QDBusConnection& connection);
    // The bus name of the player that answers for "Music", asked at each call: of the MPRIS
    // players on the bus other than Spotify the first (by name) that plays, else the first
    // that is paused, else the first; empty when there is none.
    static QString musicBusName();
    static QString spotifyBusName();
    // Whether name is an MPRIS player's bus name (org.mpris.MediaPlayer2.<player>), and Spotify's.
    static bool isPlayerBusName(const QString& name);
    static bool isSpotifyBusName(const QString& name);

    struct Library {
        static const QString& musicGetArtworkOfCurrentTrack();
        static const QString& appleMusicGetPlayerState();
        static const QString& appleMusicGetPlayerPosition();
        static const QString& appleMusicGetPlayerIsMuted();
        static const QString& appleMusicGetPlayerIsShuffling();
        static const QString& appleMusicGetPlayerIsAirPlayEnabled();
        static const QString& appleMusicGetPlayerProperties();
        static const QString& appleMusicGetCurrentTrackProperties();
        static const QString& appleMusicIsAppRunning();
        static const QString& spotifyGetPlayerProperties();
        static const QString& spotifyGetCurrentTrackProperties();
        static const QString& spotifyIsAppRunning();
    };
};

} // namespace ostrel
