<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>extra_small</source><translation>Muy pequeño</translation></message>
    <message><source>small</source><translation>Pequeño</translation></message>
    <message><source>regular</source><translation>Normal</translation></message>
    <message><source>large</source><translation>Grande</translation></message>
    <message><source>extra_large</source><translation>Muy grande</translation></message>
    <message><source>help</source><translation>Ayuda</translation></message>
    <message><source>badge_item_count_one</source><translation>%1 elemento</translation></message>
    <message><source>badge_item_count_other</source><translation>%1 elementos</translation></message>
    <message><source>column_width_handle</source><translation>Ancho de columna</translation></message>
</context>
</TS>
