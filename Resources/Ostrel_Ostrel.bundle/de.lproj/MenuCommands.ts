<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>about</source><translation>Über</translation></message>
    <message><source>request_feature</source><translation>Funktion vorschlagen</translation></message>
    <message><source>report_problem</source><translation>Problem melden</translation></message>
    <message><source>write_review</source><translation>Bewertung schreiben</translation></message>
    <message><source>mail_not_opened</source><translation>Kein E-Mail-Programm hat die Nachricht geöffnet</translation></message>
    <message><source>mail_not_opened_info</source><translation>Senden Sie sie aus Ihrem E-Mail-Programm oder Web-Mail: Kopieren Sie dazu Adresse und Text unten.</translation></message>
</context>
</TS>
