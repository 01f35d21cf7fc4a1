<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>appearance_system</source><translation>System</translation></message>
    <message><source>appearance_light</source><translation>Hell</translation></message>
    <message><source>appearance_dark</source><translation>Dunkel</translation></message>
    <message><source>review_question</source><translation>Gefällt Ihnen diese App?</translation></message>
    <message><source>review_hint</source><translation>Eine kurze Bewertung hilft anderen, sie zu finden, und sie weiter zu verbessern.</translation></message>
    <message><source>action_review</source><translation>Bewertung schreiben</translation></message>
    <message><source>action_cancel</source><translation>Abbrechen</translation></message>
    <message><source>enhanced</source><translation>Erweitert</translation></message>
    <message><source>premium</source><translation>Premium</translation></message>
    <message><source>version</source><translation>Version</translation></message>
</context>
<context>
    <name>ColorLocalizable</name>
    <message><source>color_red</source><translation>Rot</translation></message>
</context>
<context>
    <name>UpdaterLocalizable</name>
    <message><source>check_for_updates</source><translation>Nach Updates suchen</translation></message>
</context>
</TS>
