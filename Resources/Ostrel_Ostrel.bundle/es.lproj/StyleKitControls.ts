<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>purchased</source><translation>Comprado</translation></message>
    <message><source>share_copy</source><translation>Copiar</translation></message>
    <message><source>share_email</source><translation>Correo…</translation></message>
    <message><source>share_save_as</source><translation>Guardar como…</translation></message>
    <message><source>share_action</source><translation>Compartir</translation></message>
    <message><source>color_well</source><translation>Color</translation></message>
    <message><source>drop_zone</source><translation>Zona de soltar</translation></message>
    <message><source>share_saved</source><translation>Guardado</translation></message>
    <message><source>drag_image_hint</source><translation>Arrastra para exportar la imagen</translation></message>
    <message><source>drop_zone_targeted</source><translation>Hay un elemento arrastrado sobre la zona de soltar</translation></message>
</context>
</TS>
