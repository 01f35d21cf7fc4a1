<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>switch</source><translation>Schalter</translation></message>
    <message><source>increment</source><translation>Erhöhen</translation></message>
    <message><source>decrement</source><translation>Verringern</translation></message>
    <message><source>more_options</source><translation>Weitere Optionen</translation></message>
    <message><source>progress</source><translation>Fortschritt</translation></message>
    <message><source>in_progress</source><translation>In Arbeit</translation></message>
    <message><source>slider_knob</source><translation>Schieberegler</translation></message>
    <message><source>image_sequence</source><translation>Animation</translation></message>
    <message><source>ellipse</source><translation>Ellipse</translation></message>
    <message><source>rectangle</source><translation>Rechteck</translation></message>
    <message><source>rounded_rectangle</source><translation>Abgerundetes Rechteck</translation></message>
    <message><source>heavily_rounded_rectangle</source><translation>Stark abgerundetes Rechteck</translation></message>
    <message><source>squircle</source><translation>Squircle</translation></message>
    <message><source>rhombus</source><translation>Raute</translation></message>
    <message><source>hexagon</source><translation>Sechseck</translation></message>
    <message><source>octagon</source><translation>Achteck</translation></message>
    <message><source>capsule</source><translation>Kapsel</translation></message>
</context>
</TS>
