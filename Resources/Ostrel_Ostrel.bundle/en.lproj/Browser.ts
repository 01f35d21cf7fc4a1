<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>sidebar_library</source><translation>Library</translation></message>
    <message><source>sidebar_collections</source><translation>Collections</translation></message>
    <message><source>sidebar</source><translation>Sidebar</translation></message>
    <message><source>results</source><translation>Results</translation></message>
    <message><source>results_first_limit</source><translation>First %1 results</translation></message>
    <message><source>inspector</source><translation>Inspector</translation></message>
    <message><source>no_selection</source><translation>No Selection</translation></message>
    <message><source>toolbar</source><translation>Toolbar</translation></message>
    <message><source>display_mode_grid</source><translation>Show as Grid</translation></message>
    <message><source>display_mode_table</source><translation>Show as Table</translation></message>
    <message><source>grid_smaller</source><translation>Smaller Items</translation></message>
    <message><source>grid_larger</source><translation>Larger Items</translation></message>
    <message><source>grid_size</source><translation>Item Size</translation></message>
    <message><source>toggle_inspector</source><translation>Show or Hide Inspector</translation></message>
    <message><source>table_glyph</source><translation>Glyph</translation></message>
    <message><source>table_name</source><translation>Name</translation></message>
    <message><source>table_code_points</source><translation>Code Points</translation></message>
    <message><source>table_decimals</source><translation>Decimals</translation></message>
    <message><source>copy</source><translation>Copy</translation></message>
    <message><source>add_to_favorites</source><translation>Add to Favorites</translation></message>
    <message><source>remove_from_favorites</source><translation>Remove from Favorites</translation></message>
    <message><source>remove_from_frequently_used</source><translation>Remove from Frequently Used</translation></message>
    <message><source>menu_file</source><translation>File</translation></message>
    <message><source>new_window</source><translation>New Window</translation></message>
    <message><source>close_window</source><translation>Close Window</translation></message>
    <message><source>settings</source><translation>Settings</translation></message>
    <message><source>quit</source><translation>Quit</translation></message>
    <message><source>menu_edit</source><translation>Edit</translation></message>
    <message><source>undo</source><translation>Undo</translation></message>
    <message><source>redo</source><translation>Redo</translation></message>
    <message><source>cut</source><translation>Cut</translation></message>
    <message><source>paste</source><translation>Paste</translation></message>
    <message><source>select_all</source><translation>Select All</translation></message>
    <message><source>menu_view</source><translation>View</translation></message>
    <message><source>toggle_sidebar</source><translation>Show or Hide Sidebar</translation></message>
    <message><source>find</source><translation>Find</translation></message>
    <message><source>search_all</source><translation>Search All</translation></message>
    <message><source>menu_help</source><translation>Help</translation></message>
    <message><source>contact</source><translation>Contact</translation></message>
    <message><source>mac_app_store</source><translation>Software Store</translation></message>
    <message><source>more_apps_by_quennel</source><translation>More Apps by the Maker</translation></message>
    <message><source>terms</source><translation>Legal</translation></message>
    <message><source>clear_search</source><translation>Clear Search</translation></message>
</context>
</TS>
