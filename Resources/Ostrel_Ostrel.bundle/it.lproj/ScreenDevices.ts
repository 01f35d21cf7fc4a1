<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>top_leading</source><translation>In alto a sinistra</translation></message>
    <message><source>top_center</source><translation>In alto al centro</translation></message>
    <message><source>top_trailing</source><translation>In alto a destra</translation></message>
    <message><source>center_leading</source><translation>Al centro a sinistra</translation></message>
    <message><source>center_trailing</source><translation>Al centro a destra</translation></message>
    <message><source>bottom_leading</source><translation>In basso a sinistra</translation></message>
    <message><source>bottom_center</source><translation>In basso al centro</translation></message>
    <message><source>bottom_trailing</source><translation>In basso a destra</translation></message>
    <message><source>no_spacing</source><translation>Nessuna spaziatura</translation></message>
    <message><source>tiny</source><translation>Minima</translation></message>
    <message><source>very_small</source><translation>Molto piccola</translation></message>
    <message><source>normal</source><translation>Normale</translation></message>
    <message><source>medium</source><translation>Media</translation></message>
    <message><source>very_large</source><translation>Molto grande</translation></message>
    <message><source>display</source><translation>Schermo</translation></message>
    <message><source>displays</source><translation>Schermi</translation></message>
    <message><source>no_display_selected</source><translation>Nessuno schermo selezionato</translation></message>
    <message><source>no_display_selected_description</source><translation>L’app è attiva ma non mostra il suo contenuto su nessuno schermo. Scegli almeno uno schermo nelle impostazioni.</translation></message>
    <message><source>position</source><translation>Posizione</translation></message>
    <message><source>spacing</source><translation>Spaziatura</translation></message>
    <message><source>show_content_on_display</source><translation>Mostra il contenuto su %1</translation></message>
    <message><source>display_arrangement</source><translation>Disposizione degli schermi</translation></message>
</context>
</TS>
