<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>settings_general</source><translation>General</translation></message>
    <message><source>appearance</source><translation>Apariencia</translation></message>
    <message><source>reduce_visual_noise</source><translation>Reducir el ruido visual</translation></message>
    <message><source>sidebar_item_counts</source><translation>Mostrar el número de elementos en la barra lateral</translation></message>
    <message><source>unicode_version_help</source><translation>Acerca de esta versión de Unicode</translation></message>
    <message><source>filter_collections</source><translation>Filtrar colecciones</translation></message>
    <message><source>show_all_collections</source><translation>Mostrar todas</translation></message>
    <message><source>hide_all_collections</source><translation>Ocultar todas</translation></message>
    <message><source>inspector_forms_title</source><translation>Formas de texto en el inspector</translation></message>
    <message><source>symbol</source><translation>Símbolo</translation></message>
    <message><source>unicode</source><translation>Unicode</translation></message>
    <message><source>decimal</source><translation>Decimal</translation></message>
    <message><source>html_hex</source><translation>HTML hex</translation></message>
    <message><source>html_decimal</source><translation>HTML decimal</translation></message>
    <message><source>html_named</source><translation>HTML con nombre</translation></message>
    <message><source>example</source><translation>Ejemplo</translation></message>
    <message><source>export_favorites</source><translation>Exportar favoritos</translation></message>
    <message><source>import_favorites</source><translation>Importar favoritos</translation></message>
    <message><source>favorites_file_type</source><translation>Archivo de favoritos</translation></message>
    <message><source>favorites_count</source><translation>Favoritos: %1</translation></message>
    <message><source>ok</source><translation>Aceptar</translation></message>
    <message><source>favorites_export_failed</source><translation>No se pudieron exportar los favoritos.</translation></message>
    <message><source>favorites_export_failed_explanation</source><translation>No se pudo escribir «%1». Un archivo anterior con ese nombre no ha cambiado.</translation></message>
    <message><source>favorites_import_failed</source><translation>No se pudieron importar los favoritos.</translation></message>
    <message><source>favorites_file_unreadable</source><translation>No se pudo leer el archivo.</translation></message>
    <message><source>favorites_file_too_large</source><translation>El archivo supera los %1 MB.</translation></message>
    <message><source>favorites_file_not_utf8</source><translation>El archivo no es texto UTF-8.</translation></message>
    <message><source>favorites_file_not_array</source><translation>El archivo no contiene un array JSON.</translation></message>
    <message><source>favorites_file_not_strings</source><translation>El array JSON contiene elementos que no son textos.</translation></message>
    <message><source>favorites_export_failed_reason</source><translation>No se pudo escribir «%1»: %2. Un archivo anterior con ese nombre no ha cambiado.</translation></message>
    <message><source>favorites_exported</source><translation>Favoritos exportados: %1, a «%2».</translation></message>
    <message><source>favorites_export_left_out</source><translation>Entradas omitidas que no son puntos de código: %1.</translation></message>
    <message><source>favorites_imported</source><translation>Favoritos añadidos: %1, de «%2».</translation></message>
    <message><source>favorites_import_nothing_new</source><translation>«%1» no contiene favoritos que no estén ya aquí.</translation></message>
    <message><source>favorites_file_not_regular</source><translation>No es un archivo normal (una carpeta, una tubería o un dispositivo).</translation></message>
    <message><source>favorites_file_too_many</source><translation>Habría más de %1 favoritos.</translation></message>
    <message><source>favorites_file_entry_too_long</source><translation>La entrada «%1» nombra más de %2 puntos de código.</translation></message>
    <message><source>unknown_favorites_count</source><translation>No están en este catálogo: %1</translation></message>
    <message><source>remove_unknown_favorites</source><translation>Quitarlos</translation></message>
    <message><source>favorites_file_not_code_points</source><translation>«%1» no es una lista de puntos de código como U+1F600.</translation></message>
</context>
<context>
    <name>Localizable</name>
    <message><source>collections_settings_footnote</source><translation>La barra lateral muestra las colecciones activadas aquí, ordenadas por título. Los números indican los caracteres de cada colección.</translation></message>
    <message><source>inspector_settings_footnote</source><translation>El inspector muestra un botón de copia por cada forma activada aquí. Los cambios se aplican al instante en todas las ventanas.</translation></message>
    <message><source>favorites_settings_footnote</source><translation>Los favoritos se guardan como una lista JSON de puntos de código. Al importar, los favoritos de un archivo se añaden tras los suyos; no se elimina ninguno.</translation></message>
</context>
</TS>
