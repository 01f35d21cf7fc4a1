<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>switch</source><translation>Interruptor</translation></message>
    <message><source>increment</source><translation>Aumentar</translation></message>
    <message><source>decrement</source><translation>Disminuir</translation></message>
    <message><source>more_options</source><translation>Más opciones</translation></message>
    <message><source>progress</source><translation>Progreso</translation></message>
    <message><source>in_progress</source><translation>En curso</translation></message>
    <message><source>slider_knob</source><translation>Control deslizante</translation></message>
    <message><source>image_sequence</source><translation>Animación</translation></message>
    <message><source>ellipse</source><translation>Elipse</translation></message>
    <message><source>rectangle</source><translation>Rectángulo</translation></message>
    <message><source>rounded_rectangle</source><translation>Rectángulo redondeado</translation></message>
    <message><source>heavily_rounded_rectangle</source><translation>Rectángulo muy redondeado</translation></message>
    <message><source>squircle</source><translation>Squircle</translation></message>
    <message><source>rhombus</source><translation>Rombo</translation></message>
    <message><source>hexagon</source><translation>Hexágono</translation></message>
    <message><source>octagon</source><translation>Octógono</translation></message>
    <message><source>capsule</source><translation>Cápsula</translation></message>
</context>
</TS>
