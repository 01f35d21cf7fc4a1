<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>extra_small</source><translation>Extra Small</translation></message>
    <message><source>small</source><translation>Small</translation></message>
    <message><source>regular</source><translation>Regular</translation></message>
    <message><source>large</source><translation>Large</translation></message>
    <message><source>extra_large</source><translation>Extra Large</translation></message>
    <message><source>help</source><translation>Help</translation></message>
    <message><source>badge_item_count_one</source><translation>%1 item</translation></message>
    <message><source>badge_item_count_other</source><translation>%1 items</translation></message>
    <message><source>column_width_handle</source><translation>Column Width</translation></message>
    <message><source>cancel_action</source><translation>Cancel</translation></message>
    <message><source>rename_action</source><translation>Rename</translation></message>
    <message><source>grid_item_move</source><translation>Grid Item</translation></message>
    <message><source>grid_item_resize_top</source><translation>Top Edge</translation></message>
    <message><source>grid_item_resize_bottom</source><translation>Bottom Edge</translation></message>
    <message><source>grid_item_resize_leading</source><translation>Leading Edge</translation></message>
    <message><source>grid_item_resize_trailing</source><translation>Trailing Edge</translation></message>
</context>
</TS>
