<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>preview_mode</source><translation>Preview Mode</translation></message>
    <message><source>copy_name</source><translation>Copy Name</translation></message>
    <message><source>symbol</source><translation>Symbol</translation></message>
    <message><source>symbol_name</source><translation>Symbol Name</translation></message>
    <message><source>unicode</source><translation>Unicode</translation></message>
    <message><source>decimal</source><translation>Decimal</translation></message>
    <message><source>html_hex</source><translation>HTML Hex</translation></message>
    <message><source>html_decimal</source><translation>HTML Decimal</translation></message>
    <message><source>html_named</source><translation>HTML Name</translation></message>
    <message><source>this_entity_is_invisible</source><translation>This character is invisible.</translation></message>
    <message><source>this_entity_cant_be_displayed</source><translation>This character can’t be displayed.</translation></message>
    <message><source>ascender</source><translation>Ascender</translation></message>
    <message><source>cap_height</source><translation>Cap Height</translation></message>
    <message><source>x_height</source><translation>x-Height</translation></message>
    <message><source>baseline</source><translation>Baseline</translation></message>
    <message><source>descender</source><translation>Descender</translation></message>
    <message><source>copy_symbol</source><translation>Copy Symbol</translation></message>
    <message><source>copy_unicode</source><translation>Copy Code Point</translation></message>
    <message><source>copy_unicodes</source><translation>Copy Code Points</translation></message>
    <message><source>copy_decimal</source><translation>Copy Decimal</translation></message>
    <message><source>copy_decimals</source><translation>Copy Decimals</translation></message>
    <message><source>copy_html_hex</source><translation>Copy HTML Hex</translation></message>
    <message><source>copy_html_decimal</source><translation>Copy HTML Decimal</translation></message>
    <message><source>copy_html_decimals</source><translation>Copy HTML Decimals</translation></message>
    <message><source>copy_html_name</source><translation>Copy HTML Name</translation></message>
    <message><source>copy_swift_code</source><translation>Copy Swift Code</translation></message>
    <message><source>copy_utf8</source><translation>Copy UTF-8</translation></message>
    <message><source>copy_utf16</source><translation>Copy UTF-16</translation></message>
    <message><source>copy_utf32</source><translation>Copy UTF-32</translation></message>
    <message><source>copy_symbol_name</source><translation>Copy Symbol Name</translation></message>
    <message><source>copy_swiftui</source><translation>Copy SwiftUI Code</translation></message>
    <message><source>copy_uiimage</source><translation>Copy UIKit Code</translation></message>
    <message><source>copy_nsimage</source><translation>Copy AppKit Code</translation></message>
    <message><source>could_not_create_3d_model</source><translation>Could not create a 3D model of this character.</translation></message>
    <message><source>selected_font_does_not_contain_glyph</source><translation>The selected typeface does not contain this character.</translation></message>
    <message><source>font_family</source><translation>Font Family</translation></message>
    <message><source>typeface</source><translation>Typeface</translation></message>
    <message><source>color</source><translation>Colour</translation></message>
    <message><source>depth</source><translation>Depth</translation></message>
    <message><source>depth_value</source><translation>Depth: %1</translation></message>
    <message><source>cancel</source><translation>Cancel</translation></message>
    <message><source>export</source><translation>Export</translation></message>
    <message><source>export_failed</source><translation>Export Failed</translation></message>
    <message><source>export_failed_message</source><translation>The 3D model could not be saved to “%1”: %2</translation></message>
    <message><source>export_saved_to</source><translation>Saved to “%1”.</translation></message>
    <message><source>show_in_folder</source><translation>Show in Folder</translation></message>
    <message><source>export_no_model</source><translation>There is no 3D model to export.</translation></message>
    <message><source>export_3d_unavailable</source><translation>The 3D model could not be made: the 3D component of Glyphary is missing.</translation></message>
    <message><source>close</source><translation>Close</translation></message>
    <message><source>preview_mode_flat</source><translation>Flat</translation></message>
    <message><source>preview_mode_3d</source><translation>3D</translation></message>
    <message><source>show_3d_editor</source><translation>3D Editor</translation></message>
</context>
</TS>
