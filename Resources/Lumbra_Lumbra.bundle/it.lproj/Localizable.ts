<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Localizable</name>
    <message><source>terms_of_use</source><translation>Condizioni d’uso</translation></message>
    <message><source>privacy_policy</source><translation>Informativa sulla privacy</translation></message>
    <message><source>acknowledgements</source><translation>Ringraziamenti</translation></message>
    <message><source>privacy</source><translation>Privacy</translation></message>
    <message><source>send_anonymous_usage_data</source><translation>Invia dati di utilizzo anonimi</translation></message>
    <message><source>analytics_settings_footnote</source><translation>I segnali di utilizzo anonimi (per esempio l’avvio dell’app o il suo passaggio in primo piano) aiutano a migliorare Glyphary. Contengono un identificativo casuale, mai il tuo nome, le tue ricerche o ciò che copi.</translation></message>
    <message><source>ok</source><translation>OK</translation></message>
    <message><source>quit_app</source><translation>Esci da Glyphary</translation></message>
    <message><source>terms_decline_alert_title</source><translation>Glyphary ha bisogno del tuo consenso alle condizioni d’uso</translation></message>
    <message><source>terms_explanation</source><translation>Leggi le condizioni d’uso. Potrai usare Glyphary non appena le avrai accettate.</translation></message>
    <message><source>analytics_decline_alert_question</source><translation>Vuoi davvero disattivare i dati di utilizzo anonimi?</translation></message>
    <message><source>analytics_alert_explanation</source><translation>I dati sono anonimi e ci aiutano a capire quali funzioni contano. Nulla di ciò che cerchi o copi viene mai inviato.</translation></message>
    <message><source>analytics_alert_decline_title</source><translation>Disattiva</translation></message>
    <message><source>analytics_alert_accept_title</source><translation>Continua a inviare</translation></message>
    <message><source>welcome_to</source><translation>Benvenuto in</translation></message>
    <message><source>back</source><translation>Indietro</translation></message>
    <message><source>lets_get_started</source><translation>Iniziamo</translation></message>
    <message><source>accept</source><translation>Accetta</translation></message>
    <message><source>decline</source><translation>Rifiuta</translation></message>
    <message><source>done</source><translation>Fine</translation></message>
    <message><source>version</source><translation>Versione</translation></message>
    <message><source>all_rights_reserved</source><translation>Tutti i diritti riservati.</translation></message>
    <message><source>terms_footnote</source><translation>Puoi rileggere le condizioni in qualsiasi momento dal menu Aiuto o dalla finestra Informazioni.</translation></message>
    <message><source>privacy_explanation</source><translation>Glyphary può inviare segnali d’uso anonimi, come «app avviata»? Ci aiutano a migliorare l’app.</translation></message>
    <message><source>privacy_footnote</source><translation>I segnali portano un identificatore casuale, mai il tuo nome, le tue ricerche o ciò che copi. Puoi cambiare idea in qualsiasi momento nelle impostazioni.</translation></message>
    <message><source>write_review</source><translation>Scrivi una recensione</translation></message>
</context>
</TS>
