<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>preview_mode</source><translation>Modalità anteprima</translation></message>
    <message><source>copy_name</source><translation>Copia nome</translation></message>
    <message><source>symbol</source><translation>Simbolo</translation></message>
    <message><source>symbol_name</source><translation>Nome simbolo</translation></message>
    <message><source>unicode</source><translation>Unicode</translation></message>
    <message><source>decimal</source><translation>Decimale</translation></message>
    <message><source>html_hex</source><translation>HTML esadecimale</translation></message>
    <message><source>html_decimal</source><translation>HTML decimale</translation></message>
    <message><source>html_named</source><translation>Nome HTML</translation></message>
    <message><source>this_entity_is_invisible</source><translation>Questo carattere è invisibile.</translation></message>
    <message><source>this_entity_cant_be_displayed</source><translation>Questo carattere non può essere mostrato.</translation></message>
    <message><source>ascender</source><translation>Ascendente</translation></message>
    <message><source>cap_height</source><translation>Altezza maiuscole</translation></message>
    <message><source>x_height</source><translation>Altezza della x</translation></message>
    <message><source>baseline</source><translation>Linea di base</translation></message>
    <message><source>descender</source><translation>Discendente</translation></message>
    <message><source>copy_symbol</source><translation>Copia simbolo</translation></message>
    <message><source>copy_unicode</source><translation>Copia punto di codice</translation></message>
    <message><source>copy_unicodes</source><translation>Copia punti di codice</translation></message>
    <message><source>copy_decimal</source><translation>Copia valore decimale</translation></message>
    <message><source>copy_decimals</source><translation>Copia valori decimali</translation></message>
    <message><source>copy_html_hex</source><translation>Copia HTML esadecimale</translation></message>
    <message><source>copy_html_decimal</source><translation>Copia HTML decimale</translation></message>
    <message><source>copy_html_decimals</source><translation>Copia HTML decimali</translation></message>
    <message><source>copy_html_name</source><translation>Copia nome HTML</translation></message>
    <message><source>copy_swift_code</source><translation>Copia codice Swift</translation></message>
    <message><source>copy_utf8</source><translation>Copia UTF-8</translation></message>
    <message><source>copy_utf16</source><translation>Copia UTF-16</translation></message>
    <message><source>copy_utf32</source><translation>Copia UTF-32</translation></message>
    <message><source>copy_symbol_name</source><translation>Copia nome simbolo</translation></message>
    <message><source>copy_swiftui</source><translation>Copia codice SwiftUI</translation></message>
    <message><source>copy_uiimage</source><translation>Copia codice UIKit</translation></message>
    <message><source>copy_nsimage</source><translation>Copia codice AppKit</translation></message>
    <message><source>could_not_create_3d_model</source><translation>Impossibile creare un modello 3D di questo carattere.</translation></message>
    <message><source>selected_font_does_not_contain_glyph</source><translation>Il carattere tipografico scelto non contiene questo carattere.</translation></message>
    <message><source>font_family</source><translation>Famiglia di caratteri</translation></message>
    <message><source>typeface</source><translation>Stile</translation></message>
    <message><source>color</source><translation>Colore</translation></message>
    <message><source>depth</source><translation>Profondità</translation></message>
    <message><source>depth_value</source><translation>Profondità: %1</translation></message>
    <message><source>cancel</source><translation>Annulla</translation></message>
    <message><source>export</source><translation>Esporta</translation></message>
    <message><source>export_failed</source><translation>Esportazione non riuscita</translation></message>
    <message><source>export_failed_message</source><translation>Impossibile salvare il modello 3D in “%1”: %2</translation></message>
    <message><source>export_saved_to</source><translation>Salvato in “%1”.</translation></message>
    <message><source>show_in_folder</source><translation>Mostra nella cartella</translation></message>
    <message><source>export_no_model</source><translation>Non c’è alcun modello 3D da esportare.</translation></message>
    <message><source>export_3d_unavailable</source><translation>Non è stato possibile creare il modello 3D: manca il componente 3D di Glyphary.</translation></message>
    <message><source>close</source><translation>Chiudi</translation></message>
    <message><source>preview_mode_flat</source><translation>Piatto</translation></message>
    <message><source>preview_mode_3d</source><translation>3D</translation></message>
    <message><source>show_3d_editor</source><translation>Editor 3D</translation></message>
</context>
</TS>
