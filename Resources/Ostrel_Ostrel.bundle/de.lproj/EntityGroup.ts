<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>search</source><translation>Suche</translation></message>
    <message><source>frequently_used</source><translation>Häufig verwendet</translation></message>
    <message><source>favorites</source><translation>Favoriten</translation></message>
    <message><source>all_unicodes</source><translation>Alle Unicode-Zeichen</translation></message>
    <message><source>no_results</source><translation>Keine Ergebnisse</translation></message>
    <message><source>no_frequently_used</source><translation>Noch nichts verwendet</translation></message>
    <message><source>no_favorites</source><translation>Keine Favoriten</translation></message>
    <message><source>no_items</source><translation>Keine Einträge</translation></message>
    <message><source>search_in</source><translation>Suchen in</translation></message>
    <message><source>search_in_all_unicodes</source><translation>In allen Unicode-Zeichen suchen</translation></message>
</context>
</TS>
