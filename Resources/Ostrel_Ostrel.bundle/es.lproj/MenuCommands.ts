<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>about</source><translation>Acerca de</translation></message>
    <message><source>request_feature</source><translation>Sugerir una función</translation></message>
    <message><source>report_problem</source><translation>Informar de un problema</translation></message>
    <message><source>write_review</source><translation>Escribir una reseña</translation></message>
    <message><source>mail_not_opened</source><translation>Ningún programa de correo ha abierto el mensaje</translation></message>
    <message><source>mail_not_opened_info</source><translation>Envíelo desde su programa de correo o correo web: copie la dirección y el texto de abajo.</translation></message>
</context>
</TS>
