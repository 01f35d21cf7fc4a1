<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>appearance_system</source><translation>Sistema</translation></message>
    <message><source>appearance_light</source><translation>Chiaro</translation></message>
    <message><source>appearance_dark</source><translation>Scuro</translation></message>
    <message><source>review_question</source><translation>Ti piace questa app?</translation></message>
    <message><source>review_hint</source><translation>Una breve recensione aiuta altri a trovarla e a migliorarla.</translation></message>
    <message><source>action_review</source><translation>Scrivi una recensione</translation></message>
    <message><source>action_cancel</source><translation>Annulla</translation></message>
    <message><source>enhanced</source><translation>Migliorata</translation></message>
    <message><source>premium</source><translation>Premium</translation></message>
    <message><source>version</source><translation>Versione</translation></message>
</context>
<context>
    <name>ColorLocalizable</name>
    <message><source>color_red</source><translation>Rosso</translation></message>
</context>
<context>
    <name>UpdaterLocalizable</name>
    <message><source>check_for_updates</source><translation>Verifica aggiornamenti</translation></message>
</context>
</TS>
