<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>settings_general</source><translation>General</translation></message>
    <message><source>appearance</source><translation>Appearance</translation></message>
    <message><source>reduce_visual_noise</source><translation>Reduce visual noise</translation></message>
    <message><source>sidebar_item_counts</source><translation>Show item counts in the sidebar</translation></message>
    <message><source>unicode_version_help</source><translation>About this Unicode version</translation></message>
    <message><source>filter_collections</source><translation>Filter collections</translation></message>
    <message><source>show_all_collections</source><translation>Show All</translation></message>
    <message><source>hide_all_collections</source><translation>Hide All</translation></message>
    <message><source>inspector_forms_title</source><translation>Text forms in the inspector</translation></message>
    <message><source>symbol</source><translation>Symbol</translation></message>
    <message><source>unicode</source><translation>Unicode</translation></message>
    <message><source>decimal</source><translation>Decimal</translation></message>
    <message><source>html_hex</source><translation>HTML Hex</translation></message>
    <message><source>html_decimal</source><translation>HTML Decimal</translation></message>
    <message><source>html_named</source><translation>HTML Named</translation></message>
    <message><source>example</source><translation>Example</translation></message>
    <message><source>export_favorites</source><translation>Export Favorites</translation></message>
    <message><source>import_favorites</source><translation>Import Favorites</translation></message>
    <message><source>favorites_file_type</source><translation>Favorites file</translation></message>
    <message><source>favorites_count</source><translation>Favorites: %1</translation></message>
    <message><source>ok</source><translation>OK</translation></message>
    <message><source>favorites_export_failed</source><translation>The favorites could not be exported.</translation></message>
    <message><source>favorites_export_failed_explanation</source><translation>“%1” could not be written. An earlier file of that name is unchanged.</translation></message>
    <message><source>favorites_import_failed</source><translation>The favorites could not be imported.</translation></message>
    <message><source>favorites_file_unreadable</source><translation>The file could not be read.</translation></message>
    <message><source>favorites_file_too_large</source><translation>The file is larger than %1 MB.</translation></message>
    <message><source>favorites_file_not_utf8</source><translation>The file is not UTF-8 text.</translation></message>
    <message><source>favorites_file_not_array</source><translation>The file does not hold a JSON array.</translation></message>
    <message><source>favorites_file_not_strings</source><translation>The JSON array holds entries that are not texts.</translation></message>
    <message><source>favorites_export_failed_reason</source><translation>“%1” could not be written: %2. An earlier file of that name is unchanged.</translation></message>
    <message><source>favorites_exported</source><translation>Favorites exported: %1, to “%2”.</translation></message>
    <message><source>favorites_export_left_out</source><translation>Entries left out that are not code points: %1.</translation></message>
    <message><source>favorites_imported</source><translation>Favorites added: %1, from “%2”.</translation></message>
    <message><source>favorites_import_nothing_new</source><translation>“%1” holds no favorites that are not here already.</translation></message>
    <message><source>favorites_file_not_regular</source><translation>It is not a regular file (a folder, a pipe or a device).</translation></message>
    <message><source>favorites_file_too_many</source><translation>There would be more than %1 favorites.</translation></message>
    <message><source>favorites_file_entry_too_long</source><translation>The entry “%1” names more than %2 code points.</translation></message>
    <message><source>unknown_favorites_count</source><translation>Not in this catalogue: %1</translation></message>
    <message><source>remove_unknown_favorites</source><translation>Remove Them</translation></message>
    <message><source>favorites_file_not_code_points</source><translation>“%1” is not a list of code points such as U+1F600.</translation></message>
</context>
<context>
    <name>Localizable</name>
    <message><source>collections_settings_footnote</source><translation>The sidebar lists the collections you turn on here, sorted by title. The numbers count the characters of each collection.</translation></message>
    <message><source>inspector_settings_footnote</source><translation>The inspector shows one copy button for each form turned on here. Changes apply to every window at once.</translation></message>
    <message><source>favorites_settings_footnote</source><translation>Favorites are saved as a JSON list of code points. Importing adds the favorites of a file behind your own; none are removed.</translation></message>
</context>
</TS>
