<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>show_this_window_when_the_app_launches</source><translation>Mostrar esta ventana al abrir la app</translation></message>
    <message><source>welcome_to</source><translation>Te damos la bienvenida a</translation></message>
    <message><source>tutorial_step</source><translation>Paso %1 de %2</translation></message>
    <message><source>tutorial_steps</source><translation>Pasos</translation></message>
</context>
</TS>
