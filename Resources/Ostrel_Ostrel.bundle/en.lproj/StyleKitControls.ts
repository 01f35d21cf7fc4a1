<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>purchased</source><translation>Purchased</translation></message>
    <message><source>share_copy</source><translation>Copy</translation></message>
    <message><source>share_email</source><translation>Email…</translation></message>
    <message><source>share_save_as</source><translation>Save As…</translation></message>
    <message><source>share_action</source><translation>Share</translation></message>
    <message><source>color_well</source><translation>Colour</translation></message>
    <message><source>drop_zone</source><translation>Drop area</translation></message>
    <message><source>share_saved</source><translation>Saved</translation></message>
    <message><source>drag_image_hint</source><translation>Drag to export the image</translation></message>
    <message><source>drop_zone_targeted</source><translation>A dragged item is over the drop area</translation></message>
</context>
</TS>
