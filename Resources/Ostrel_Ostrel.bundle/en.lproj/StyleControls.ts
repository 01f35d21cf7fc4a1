<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>switch</source><translation>Switch</translation></message>
    <message><source>increment</source><translation>Increment</translation></message>
    <message><source>decrement</source><translation>Decrement</translation></message>
    <message><source>more_options</source><translation>More Options</translation></message>
    <message><source>progress</source><translation>Progress</translation></message>
    <message><source>in_progress</source><translation>In Progress</translation></message>
    <message><source>slider_knob</source><translation>Slider Knob</translation></message>
    <message><source>image_sequence</source><translation>Animation</translation></message>
    <message><source>ellipse</source><translation>Ellipse</translation></message>
    <message><source>rectangle</source><translation>Rectangle</translation></message>
    <message><source>rounded_rectangle</source><translation>Rounded Rectangle</translation></message>
    <message><source>heavily_rounded_rectangle</source><translation>Heavily Rounded Rectangle</translation></message>
    <message><source>squircle</source><translation>Squircle</translation></message>
    <message><source>rhombus</source><translation>Rhombus</translation></message>
    <message><source>hexagon</source><translation>Hexagon</translation></message>
    <message><source>octagon</source><translation>Octagon</translation></message>
    <message><source>capsule</source><translation>Capsule</translation></message>
</context>
</TS>
