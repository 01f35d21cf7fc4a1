<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>switch</source><translation>Interrupteur</translation></message>
    <message><source>increment</source><translation>Augmenter</translation></message>
    <message><source>decrement</source><translation>Diminuer</translation></message>
    <message><source>more_options</source><translation>Plus d’options</translation></message>
    <message><source>progress</source><translation>Progression</translation></message>
    <message><source>in_progress</source><translation>En cours</translation></message>
    <message><source>slider_knob</source><translation>Curseur</translation></message>
    <message><source>image_sequence</source><translation>Animation</translation></message>
    <message><source>ellipse</source><translation>Ellipse</translation></message>
    <message><source>rectangle</source><translation>Rectangle</translation></message>
    <message><source>rounded_rectangle</source><translation>Rectangle arrondi</translation></message>
    <message><source>heavily_rounded_rectangle</source><translation>Rectangle très arrondi</translation></message>
    <message><source>squircle</source><translation>Squircle</translation></message>
    <message><source>rhombus</source><translation>Losange</translation></message>
    <message><source>hexagon</source><translation>Hexagone</translation></message>
    <message><source>octagon</source><translation>Octogone</translation></message>
    <message><source>capsule</source><translation>Capsule</translation></message>
</context>
</TS>
