<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>top_leading</source><translation>Top Left</translation></message>
    <message><source>top_center</source><translation>Top Center</translation></message>
    <message><source>top_trailing</source><translation>Top Right</translation></message>
    <message><source>center_leading</source><translation>Center Left</translation></message>
    <message><source>center_trailing</source><translation>Center Right</translation></message>
    <message><source>bottom_leading</source><translation>Bottom Left</translation></message>
    <message><source>bottom_center</source><translation>Bottom Center</translation></message>
    <message><source>bottom_trailing</source><translation>Bottom Right</translation></message>
    <message><source>no_spacing</source><translation>No Spacing</translation></message>
    <message><source>tiny</source><translation>Tiny</translation></message>
    <message><source>very_small</source><translation>Very Small</translation></message>
    <message><source>normal</source><translation>Normal</translation></message>
    <message><source>medium</source><translation>Medium</translation></message>
    <message><source>very_large</source><translation>Very Large</translation></message>
    <message><source>display</source><translation>Display</translation></message>
    <message><source>displays</source><translation>Displays</translation></message>
    <message><source>no_display_selected</source><translation>No Display Selected</translation></message>
    <message><source>no_display_selected_description</source><translation>The app is switched on but shows its content on no display. Choose at least one display in the settings.</translation></message>
    <message><source>position</source><translation>Position</translation></message>
    <message><source>spacing</source><translation>Spacing</translation></message>
    <message><source>show_content_on_display</source><translation>Show content on %1</translation></message>
    <message><source>display_arrangement</source><translation>Display Arrangement</translation></message>
</context>
</TS>
