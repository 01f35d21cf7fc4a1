<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>extra_small</source><translation>Molto piccolo</translation></message>
    <message><source>small</source><translation>Piccolo</translation></message>
    <message><source>regular</source><translation>Normale</translation></message>
    <message><source>large</source><translation>Grande</translation></message>
    <message><source>extra_large</source><translation>Molto grande</translation></message>
    <message><source>help</source><translation>Aiuto</translation></message>
    <message><source>badge_item_count_one</source><translation>%1 elemento</translation></message>
    <message><source>badge_item_count_other</source><translation>%1 elementi</translation></message>
    <message><source>column_width_handle</source><translation>Larghezza colonna</translation></message>
    <message><source>cancel_action</source><translation>Annulla</translation></message>
    <message><source>rename_action</source><translation>Rinomina</translation></message>
    <message><source>grid_item_move</source><translation>Elemento della griglia</translation></message>
    <message><source>grid_item_resize_top</source><translation>Bordo superiore</translation></message>
    <message><source>grid_item_resize_bottom</source><translation>Bordo inferiore</translation></message>
    <message><source>grid_item_resize_leading</source><translation>Bordo iniziale</translation></message>
    <message><source>grid_item_resize_trailing</source><translation>Bordo finale</translation></message>
</context>
</TS>
