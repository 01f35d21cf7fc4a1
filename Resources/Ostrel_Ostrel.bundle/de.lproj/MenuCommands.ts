<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>about</source><translation>Über</translation></message>
    <message><source>request_feature</source><translation>Funktion vorschlagen</translation></message>
    <message><source>report_problem</source><translation>Problem melden</translation></message>
    <message><source>write_review</source><translation>Bewertung schreiben</translation></message>
</context>
</TS>
