<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>purchased</source><translation>Gekauft</translation></message>
    <message><source>share_copy</source><translation>Kopieren</translation></message>
    <message><source>share_email</source><translation>E-Mail …</translation></message>
    <message><source>share_save_as</source><translation>Sichern unter …</translation></message>
    <message><source>share_action</source><translation>Teilen</translation></message>
    <message><source>color_well</source><translation>Farbe</translation></message>
    <message><source>drop_zone</source><translation>Ablagebereich</translation></message>
    <message><source>share_saved</source><translation>Gesichert</translation></message>
    <message><source>drag_image_hint</source><translation>Ziehen, um das Bild zu exportieren</translation></message>
    <message><source>drop_zone_targeted</source><translation>Ein gezogenes Objekt ist über dem Ablagebereich</translation></message>
</context>
</TS>
