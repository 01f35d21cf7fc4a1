<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>sidebar_library</source><translation>Biblioteca</translation></message>
    <message><source>sidebar_collections</source><translation>Colecciones</translation></message>
    <message><source>sidebar</source><translation>Barra lateral</translation></message>
    <message><source>results</source><translation>Resultados</translation></message>
    <message><source>results_first_limit</source><translation>Los primeros %1 resultados</translation></message>
    <message><source>inspector</source><translation>Inspector</translation></message>
    <message><source>no_selection</source><translation>Sin selección</translation></message>
    <message><source>toolbar</source><translation>Barra de herramientas</translation></message>
    <message><source>display_mode_grid</source><translation>Mostrar como cuadrícula</translation></message>
    <message><source>display_mode_table</source><translation>Mostrar como tabla</translation></message>
    <message><source>grid_smaller</source><translation>Elementos más pequeños</translation></message>
    <message><source>grid_larger</source><translation>Elementos más grandes</translation></message>
    <message><source>grid_size</source><translation>Tamaño de los elementos</translation></message>
    <message><source>toggle_inspector</source><translation>Mostrar u ocultar el inspector</translation></message>
    <message><source>table_glyph</source><translation>Glifo</translation></message>
    <message><source>table_name</source><translation>Nombre</translation></message>
    <message><source>table_code_points</source><translation>Puntos de código</translation></message>
    <message><source>table_decimals</source><translation>Decimales</translation></message>
    <message><source>copy</source><translation>Copiar</translation></message>
    <message><source>add_to_favorites</source><translation>Añadir a favoritos</translation></message>
    <message><source>remove_from_favorites</source><translation>Quitar de favoritos</translation></message>
    <message><source>remove_from_frequently_used</source><translation>Quitar de usados con frecuencia</translation></message>
    <message><source>menu_file</source><translation>Archivo</translation></message>
    <message><source>new_window</source><translation>Nueva ventana</translation></message>
    <message><source>close_window</source><translation>Cerrar ventana</translation></message>
    <message><source>settings</source><translation>Preferencias</translation></message>
    <message><source>quit</source><translation>Salir</translation></message>
    <message><source>menu_edit</source><translation>Editar</translation></message>
    <message><source>undo</source><translation>Deshacer</translation></message>
    <message><source>redo</source><translation>Rehacer</translation></message>
    <message><source>cut</source><translation>Cortar</translation></message>
    <message><source>paste</source><translation>Pegar</translation></message>
    <message><source>select_all</source><translation>Seleccionar todo</translation></message>
    <message><source>menu_view</source><translation>Ver</translation></message>
    <message><source>toggle_sidebar</source><translation>Mostrar u ocultar la barra lateral</translation></message>
    <message><source>find</source><translation>Buscar</translation></message>
    <message><source>search_all</source><translation>Buscar en todo</translation></message>
    <message><source>menu_help</source><translation>Ayuda</translation></message>
    <message><source>contact</source><translation>Contacto</translation></message>
    <message><source>mac_app_store</source><translation>Tienda de software</translation></message>
    <message><source>more_apps_by_quennel</source><translation>Más aplicaciones del creador</translation></message>
    <message><source>terms</source><translation>Aviso legal</translation></message>
    <message><source>clear_search</source><translation>Borrar búsqueda</translation></message>
</context>
</TS>
