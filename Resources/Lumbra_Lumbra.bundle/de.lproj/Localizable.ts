<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Localizable</name>
    <message><source>terms_of_use</source><translation>Nutzungsbedingungen</translation></message>
    <message><source>privacy_policy</source><translation>Datenschutzerklärung</translation></message>
    <message><source>acknowledgements</source><translation>Danksagungen</translation></message>
    <message><source>privacy</source><translation>Datenschutz</translation></message>
    <message><source>send_anonymous_usage_data</source><translation>Anonyme Nutzungsdaten senden</translation></message>
    <message><source>analytics_settings_footnote</source><translation>Anonyme Nutzungssignale (etwa, dass die App gestartet oder aktiv wird) helfen, Glyphary zu verbessern. Sie enthalten eine zufällige Kennung, aber niemals Ihren Namen, Ihre Suchanfragen oder das, was Sie kopieren.</translation></message>
    <message><source>ok</source><translation>OK</translation></message>
    <message><source>quit_app</source><translation>Glyphary beenden</translation></message>
    <message><source>terms_decline_alert_title</source><translation>Glyphary braucht Ihre Zustimmung zu den Nutzungsbedingungen</translation></message>
    <message><source>terms_explanation</source><translation>Bitte lesen Sie die Nutzungsbedingungen. Sie können Glyphary nutzen, sobald Sie sie akzeptiert haben.</translation></message>
    <message><source>analytics_decline_alert_question</source><translation>Möchten Sie die anonymen Nutzungsdaten wirklich ausschalten?</translation></message>
    <message><source>analytics_alert_explanation</source><translation>Die Daten sind anonym und zeigen uns, welche Funktionen wichtig sind. Was Sie suchen oder kopieren, wird nie gesendet.</translation></message>
    <message><source>analytics_alert_decline_title</source><translation>Ausschalten</translation></message>
    <message><source>analytics_alert_accept_title</source><translation>Weiterhin senden</translation></message>
    <message><source>welcome_to</source><translation>Willkommen bei</translation></message>
    <message><source>back</source><translation>Zurück</translation></message>
    <message><source>lets_get_started</source><translation>Los geht’s</translation></message>
    <message><source>accept</source><translation>Akzeptieren</translation></message>
    <message><source>decline</source><translation>Ablehnen</translation></message>
    <message><source>done</source><translation>Fertig</translation></message>
    <message><source>version</source><translation>Version</translation></message>
    <message><source>all_rights_reserved</source><translation>Alle Rechte vorbehalten.</translation></message>
    <message><source>terms_footnote</source><translation>Sie können die Bedingungen jederzeit im Hilfe-Menü oder im Fenster „Über“ erneut lesen.</translation></message>
    <message><source>privacy_explanation</source><translation>Darf Glyphary anonyme Nutzungssignale wie „App gestartet“ senden? Sie helfen uns, die App zu verbessern.</translation></message>
    <message><source>privacy_footnote</source><translation>Die Signale tragen eine zufällige Kennung, nie Ihren Namen, Ihre Suchen oder das, was Sie kopieren. Sie können dies jederzeit in den Einstellungen ändern.</translation></message>
    <message><source>write_review</source><translation>Bewertung schreiben</translation></message>
</context>
</TS>
