<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>top_leading</source><translation>Oben links</translation></message>
    <message><source>top_center</source><translation>Oben Mitte</translation></message>
    <message><source>top_trailing</source><translation>Oben rechts</translation></message>
    <message><source>center_leading</source><translation>Mitte links</translation></message>
    <message><source>center_trailing</source><translation>Mitte rechts</translation></message>
    <message><source>bottom_leading</source><translation>Unten links</translation></message>
    <message><source>bottom_center</source><translation>Unten Mitte</translation></message>
    <message><source>bottom_trailing</source><translation>Unten rechts</translation></message>
    <message><source>no_spacing</source><translation>Kein Abstand</translation></message>
    <message><source>tiny</source><translation>Winzig</translation></message>
    <message><source>very_small</source><translation>Sehr klein</translation></message>
    <message><source>normal</source><translation>Normal</translation></message>
    <message><source>medium</source><translation>Mittel</translation></message>
    <message><source>very_large</source><translation>Sehr groß</translation></message>
    <message><source>display</source><translation>Bildschirm</translation></message>
    <message><source>displays</source><translation>Bildschirme</translation></message>
    <message><source>no_display_selected</source><translation>Kein Bildschirm ausgewählt</translation></message>
    <message><source>no_display_selected_description</source><translation>Die App ist eingeschaltet, zeigt ihren Inhalt aber auf keinem Bildschirm. Wähle in den Einstellungen mindestens einen Bildschirm.</translation></message>
    <message><source>position</source><translation>Position</translation></message>
    <message><source>spacing</source><translation>Abstand</translation></message>
    <message><source>show_content_on_display</source><translation>Inhalt auf %1 zeigen</translation></message>
    <message><source>display_arrangement</source><translation>Bildschirmanordnung</translation></message>
</context>
</TS>
