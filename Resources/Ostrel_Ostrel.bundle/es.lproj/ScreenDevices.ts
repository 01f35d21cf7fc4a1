<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>top_leading</source><translation>Arriba a la izquierda</translation></message>
    <message><source>top_center</source><translation>Arriba en el centro</translation></message>
    <message><source>top_trailing</source><translation>Arriba a la derecha</translation></message>
    <message><source>center_leading</source><translation>En el centro a la izquierda</translation></message>
    <message><source>center_trailing</source><translation>En el centro a la derecha</translation></message>
    <message><source>bottom_leading</source><translation>Abajo a la izquierda</translation></message>
    <message><source>bottom_center</source><translation>Abajo en el centro</translation></message>
    <message><source>bottom_trailing</source><translation>Abajo a la derecha</translation></message>
    <message><source>no_spacing</source><translation>Sin espaciado</translation></message>
    <message><source>tiny</source><translation>Mínimo</translation></message>
    <message><source>very_small</source><translation>Muy pequeño</translation></message>
    <message><source>normal</source><translation>Normal</translation></message>
    <message><source>medium</source><translation>Mediano</translation></message>
    <message><source>very_large</source><translation>Muy grande</translation></message>
    <message><source>display</source><translation>Pantalla</translation></message>
    <message><source>displays</source><translation>Pantallas</translation></message>
    <message><source>no_display_selected</source><translation>No hay ninguna pantalla seleccionada</translation></message>
    <message><source>no_display_selected_description</source><translation>La app está activada pero no muestra su contenido en ninguna pantalla. Elige al menos una pantalla en los ajustes.</translation></message>
    <message><source>position</source><translation>Posición</translation></message>
    <message><source>spacing</source><translation>Espaciado</translation></message>
    <message><source>show_content_on_display</source><translation>Mostrar el contenido en %1</translation></message>
    <message><source>display_arrangement</source><translation>Disposición de las pantallas</translation></message>
</context>
</TS>
