<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>preview_mode</source><translation>Modo de vista previa</translation></message>
    <message><source>copy_name</source><translation>Copiar nombre</translation></message>
    <message><source>symbol</source><translation>Símbolo</translation></message>
    <message><source>symbol_name</source><translation>Nombre del símbolo</translation></message>
    <message><source>unicode</source><translation>Unicode</translation></message>
    <message><source>decimal</source><translation>Decimal</translation></message>
    <message><source>html_hex</source><translation>HTML hex</translation></message>
    <message><source>html_decimal</source><translation>HTML decimal</translation></message>
    <message><source>html_named</source><translation>Nombre HTML</translation></message>
    <message><source>this_entity_is_invisible</source><translation>Este carácter es invisible.</translation></message>
    <message><source>this_entity_cant_be_displayed</source><translation>Este carácter no se puede mostrar.</translation></message>
    <message><source>ascender</source><translation>Ascendente</translation></message>
    <message><source>cap_height</source><translation>Altura de mayúsculas</translation></message>
    <message><source>x_height</source><translation>Altura de la x</translation></message>
    <message><source>baseline</source><translation>Línea de base</translation></message>
    <message><source>descender</source><translation>Descendente</translation></message>
    <message><source>copy_symbol</source><translation>Copiar símbolo</translation></message>
    <message><source>copy_unicode</source><translation>Copiar punto de código</translation></message>
    <message><source>copy_unicodes</source><translation>Copiar puntos de código</translation></message>
    <message><source>copy_decimal</source><translation>Copiar valor decimal</translation></message>
    <message><source>copy_decimals</source><translation>Copiar valores decimales</translation></message>
    <message><source>copy_html_hex</source><translation>Copiar HTML hex</translation></message>
    <message><source>copy_html_decimal</source><translation>Copiar HTML decimal</translation></message>
    <message><source>copy_html_decimals</source><translation>Copiar HTML decimales</translation></message>
    <message><source>copy_html_name</source><translation>Copiar nombre HTML</translation></message>
    <message><source>copy_swift_code</source><translation>Copiar código Swift</translation></message>
    <message><source>copy_utf8</source><translation>Copiar UTF-8</translation></message>
    <message><source>copy_utf16</source><translation>Copiar UTF-16</translation></message>
    <message><source>copy_utf32</source><translation>Copiar UTF-32</translation></message>
    <message><source>copy_symbol_name</source><translation>Copiar nombre del símbolo</translation></message>
    <message><source>copy_swiftui</source><translation>Copiar código SwiftUI</translation></message>
    <message><source>copy_uiimage</source><translation>Copiar código UIKit</translation></message>
    <message><source>copy_nsimage</source><translation>Copiar código AppKit</translation></message>
    <message><source>could_not_create_3d_model</source><translation>No se pudo crear un modelo 3D de este carácter.</translation></message>
    <message><source>selected_font_does_not_contain_glyph</source><translation>La tipografía elegida no contiene este carácter.</translation></message>
    <message><source>font_family</source><translation>Familia tipográfica</translation></message>
    <message><source>typeface</source><translation>Estilo</translation></message>
    <message><source>color</source><translation>Color</translation></message>
    <message><source>depth</source><translation>Profundidad</translation></message>
    <message><source>depth_value</source><translation>Profundidad: %1</translation></message>
    <message><source>cancel</source><translation>Cancelar</translation></message>
    <message><source>export</source><translation>Exportar</translation></message>
    <message><source>export_failed</source><translation>Error al exportar</translation></message>
    <message><source>export_failed_message</source><translation>No se pudo guardar el modelo 3D en «%1»: %2</translation></message>
    <message><source>export_saved_to</source><translation>Guardado en «%1».</translation></message>
    <message><source>show_in_folder</source><translation>Mostrar en la carpeta</translation></message>
    <message><source>export_no_model</source><translation>No hay ningún modelo 3D para exportar.</translation></message>
    <message><source>export_3d_unavailable</source><translation>No se pudo crear el modelo 3D: falta el componente 3D de Glyphary.</translation></message>
    <message><source>close</source><translation>Cerrar</translation></message>
    <message><source>preview_mode_flat</source><translation>Plano</translation></message>
    <message><source>preview_mode_3d</source><translation>3D</translation></message>
    <message><source>show_3d_editor</source><translation>Editor 3D</translation></message>
</context>
</TS>
