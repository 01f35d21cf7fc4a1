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
    <message><source>cancel_action</source><translation>Abbrechen</translation></message>
    <message><source>rename_action</source><translation>Umbenennen</translation></message>
    <message><source>grid_item_move</source><translation>Rasterelement</translation></message>
    <message><source>grid_item_resize_top</source><translation>Oberer Rand</translation></message>
    <message><source>grid_item_resize_bottom</source><translation>Unterer Rand</translation></message>
    <message><source>grid_item_resize_leading</source><translation>Vorderer Rand</translation></message>
    <message><source>grid_item_resize_trailing</source><translation>Hinterer Rand</translation></message>
</context>
</TS>
