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
    <message><source>cancel_action</source><translation>Cancelar</translation></message>
    <message><source>rename_action</source><translation>Renombrar</translation></message>
    <message><source>grid_item_move</source><translation>Elemento de cuadrícula</translation></message>
    <message><source>grid_item_resize_top</source><translation>Borde superior</translation></message>
    <message><source>grid_item_resize_bottom</source><translation>Borde inferior</translation></message>
    <message><source>grid_item_resize_leading</source><translation>Borde inicial</translation></message>
    <message><source>grid_item_resize_trailing</source><translation>Borde final</translation></message>
</context>
</TS>
