<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>preview_mode</source><translation>Vorschaumodus</translation></message>
    <message><source>copy_name</source><translation>Namen kopieren</translation></message>
    <message><source>symbol</source><translation>Symbol</translation></message>
    <message><source>symbol_name</source><translation>Symbolname</translation></message>
    <message><source>unicode</source><translation>Unicode</translation></message>
    <message><source>decimal</source><translation>Dezimal</translation></message>
    <message><source>html_hex</source><translation>HTML hex</translation></message>
    <message><source>html_decimal</source><translation>HTML dezimal</translation></message>
    <message><source>html_named</source><translation>HTML-Name</translation></message>
    <message><source>this_entity_is_invisible</source><translation>Dieses Zeichen ist unsichtbar.</translation></message>
    <message><source>this_entity_cant_be_displayed</source><translation>Dieses Zeichen kann nicht angezeigt werden.</translation></message>
    <message><source>ascender</source><translation>Oberlänge</translation></message>
    <message><source>cap_height</source><translation>Versalhöhe</translation></message>
    <message><source>x_height</source><translation>x-Höhe</translation></message>
    <message><source>baseline</source><translation>Grundlinie</translation></message>
    <message><source>descender</source><translation>Unterlänge</translation></message>
    <message><source>copy_symbol</source><translation>Symbol kopieren</translation></message>
    <message><source>copy_unicode</source><translation>Codepunkt kopieren</translation></message>
    <message><source>copy_unicodes</source><translation>Codepunkte kopieren</translation></message>
    <message><source>copy_decimal</source><translation>Dezimalwert kopieren</translation></message>
    <message><source>copy_decimals</source><translation>Dezimalwerte kopieren</translation></message>
    <message><source>copy_html_hex</source><translation>HTML hex kopieren</translation></message>
    <message><source>copy_html_decimal</source><translation>HTML dezimal kopieren</translation></message>
    <message><source>copy_html_decimals</source><translation>HTML-Dezimalwerte kopieren</translation></message>
    <message><source>copy_html_name</source><translation>HTML-Namen kopieren</translation></message>
    <message><source>copy_swift_code</source><translation>Swift-Code kopieren</translation></message>
    <message><source>copy_utf8</source><translation>UTF-8 kopieren</translation></message>
    <message><source>copy_utf16</source><translation>UTF-16 kopieren</translation></message>
    <message><source>copy_utf32</source><translation>UTF-32 kopieren</translation></message>
    <message><source>copy_symbol_name</source><translation>Symbolnamen kopieren</translation></message>
    <message><source>copy_swiftui</source><translation>SwiftUI-Code kopieren</translation></message>
    <message><source>copy_uiimage</source><translation>UIKit-Code kopieren</translation></message>
    <message><source>copy_nsimage</source><translation>AppKit-Code kopieren</translation></message>
    <message><source>could_not_create_3d_model</source><translation>Für dieses Zeichen konnte kein 3D-Modell erstellt werden.</translation></message>
    <message><source>selected_font_does_not_contain_glyph</source><translation>Die gewählte Schrift enthält dieses Zeichen nicht.</translation></message>
    <message><source>font_family</source><translation>Schriftfamilie</translation></message>
    <message><source>typeface</source><translation>Schnitt</translation></message>
    <message><source>color</source><translation>Farbe</translation></message>
    <message><source>depth</source><translation>Tiefe</translation></message>
    <message><source>depth_value</source><translation>Tiefe: %1</translation></message>
    <message><source>cancel</source><translation>Abbrechen</translation></message>
    <message><source>export</source><translation>Exportieren</translation></message>
    <message><source>export_failed</source><translation>Export fehlgeschlagen</translation></message>
    <message><source>export_failed_message</source><translation>Das 3D-Modell konnte nicht unter „%1“ gesichert werden: %2</translation></message>
    <message><source>export_saved_to</source><translation>Gesichert unter „%1“.</translation></message>
    <message><source>show_in_folder</source><translation>Im Ordner zeigen</translation></message>
    <message><source>export_no_model</source><translation>Es gibt kein 3D-Modell zum Exportieren.</translation></message>
    <message><source>export_3d_unavailable</source><translation>Das 3D-Modell konnte nicht erstellt werden: Die 3D-Komponente von Glyphary fehlt.</translation></message>
    <message><source>close</source><translation>Schließen</translation></message>
    <message><source>preview_mode_flat</source><translation>Flach</translation></message>
    <message><source>preview_mode_3d</source><translation>3D</translation></message>
    <message><source>show_3d_editor</source><translation>3D-Editor</translation></message>
</context>
</TS>
