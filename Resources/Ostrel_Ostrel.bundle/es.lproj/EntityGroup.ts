<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>search</source><translation>Buscar</translation></message>
    <message><source>frequently_used</source><translation>Usados con frecuencia</translation></message>
    <message><source>favorites</source><translation>Favoritos</translation></message>
    <message><source>all_unicodes</source><translation>Todos los caracteres Unicode</translation></message>
    <message><source>no_results</source><translation>Sin resultados</translation></message>
    <message><source>no_frequently_used</source><translation>Aún no has usado nada</translation></message>
    <message><source>no_favorites</source><translation>Sin favoritos</translation></message>
    <message><source>no_items</source><translation>Sin elementos</translation></message>
    <message><source>search_in</source><translation>Buscar en</translation></message>
    <message><source>search_in_all_unicodes</source><translation>Buscar en todos los caracteres Unicode</translation></message>
</context>
</TS>
