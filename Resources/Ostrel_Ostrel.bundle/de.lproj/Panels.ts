<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>extra_small</source><translation>Sehr klein</translation></message>
    <message><source>small</source><translation>Klein</translation></message>
    <message><source>regular</source><translation>Normal</translation></message>
    <message><source>large</source><translation>Groß</translation></message>
    <message><source>extra_large</source><translation>Sehr groß</translation></message>
    <message><source>help</source><translation>Hilfe</translation></message>
    <message><source>badge_item_count_one</source><translation>%1 Eintrag</translation></message>
    <message><source>badge_item_count_other</source><translation>%1 Einträge</translation></message>
    <message><source>column_width_handle</source><translation>Spaltenbreite</translation></message>
</context>
</TS>
