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
</context>
</TS>
