<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>switch</source><translation>Interruttore</translation></message>
    <message><source>increment</source><translation>Aumenta</translation></message>
    <message><source>decrement</source><translation>Diminuisci</translation></message>
    <message><source>more_options</source><translation>Altre opzioni</translation></message>
    <message><source>progress</source><translation>Avanzamento</translation></message>
    <message><source>in_progress</source><translation>In corso</translation></message>
    <message><source>slider_knob</source><translation>Cursore</translation></message>
    <message><source>image_sequence</source><translation>Animazione</translation></message>
    <message><source>ellipse</source><translation>Ellisse</translation></message>
    <message><source>rectangle</source><translation>Rettangolo</translation></message>
    <message><source>rounded_rectangle</source><translation>Rettangolo arrotondato</translation></message>
    <message><source>heavily_rounded_rectangle</source><translation>Rettangolo molto arrotondato</translation></message>
    <message><source>squircle</source><translation>Squircle</translation></message>
    <message><source>rhombus</source><translation>Rombo</translation></message>
    <message><source>hexagon</source><translation>Esagono</translation></message>
    <message><source>octagon</source><translation>Ottagono</translation></message>
    <message><source>capsule</source><translation>Capsula</translation></message>
</context>
</TS>
