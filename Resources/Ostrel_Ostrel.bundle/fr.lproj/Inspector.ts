<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>preview_mode</source><translation>Mode d’aperçu</translation></message>
    <message><source>copy_name</source><translation>Copier le nom</translation></message>
    <message><source>symbol</source><translation>Symbole</translation></message>
    <message><source>symbol_name</source><translation>Nom du symbole</translation></message>
    <message><source>unicode</source><translation>Unicode</translation></message>
    <message><source>decimal</source><translation>Décimal</translation></message>
    <message><source>html_hex</source><translation>HTML hex</translation></message>
    <message><source>html_decimal</source><translation>HTML décimal</translation></message>
    <message><source>html_named</source><translation>Nom HTML</translation></message>
    <message><source>this_entity_is_invisible</source><translation>Ce caractère est invisible.</translation></message>
    <message><source>this_entity_cant_be_displayed</source><translation>Ce caractère ne peut pas être affiché.</translation></message>
    <message><source>ascender</source><translation>Hampe</translation></message>
    <message><source>cap_height</source><translation>Hauteur des capitales</translation></message>
    <message><source>x_height</source><translation>Hauteur d’x</translation></message>
    <message><source>baseline</source><translation>Ligne de base</translation></message>
    <message><source>descender</source><translation>Jambage</translation></message>
    <message><source>copy_symbol</source><translation>Copier le symbole</translation></message>
    <message><source>copy_unicode</source><translation>Copier le point de code</translation></message>
    <message><source>copy_unicodes</source><translation>Copier les points de code</translation></message>
    <message><source>copy_decimal</source><translation>Copier la valeur décimale</translation></message>
    <message><source>copy_decimals</source><translation>Copier les valeurs décimales</translation></message>
    <message><source>copy_html_hex</source><translation>Copier le HTML hex</translation></message>
    <message><source>copy_html_decimal</source><translation>Copier le HTML décimal</translation></message>
    <message><source>copy_html_decimals</source><translation>Copier les HTML décimaux</translation></message>
    <message><source>copy_html_name</source><translation>Copier le nom HTML</translation></message>
    <message><source>copy_swift_code</source><translation>Copier le code Swift</translation></message>
    <message><source>copy_utf8</source><translation>Copier l’UTF-8</translation></message>
    <message><source>copy_utf16</source><translation>Copier l’UTF-16</translation></message>
    <message><source>copy_utf32</source><translation>Copier l’UTF-32</translation></message>
    <message><source>copy_symbol_name</source><translation>Copier le nom du symbole</translation></message>
    <message><source>copy_swiftui</source><translation>Copier le code SwiftUI</translation></message>
    <message><source>copy_uiimage</source><translation>Copier le code UIKit</translation></message>
    <message><source>copy_nsimage</source><translation>Copier le code AppKit</translation></message>
    <message><source>could_not_create_3d_model</source><translation>Impossible de créer un modèle 3D de ce caractère.</translation></message>
    <message><source>selected_font_does_not_contain_glyph</source><translation>La police choisie ne contient pas ce caractère.</translation></message>
    <message><source>font_family</source><translation>Famille de polices</translation></message>
    <message><source>typeface</source><translation>Style</translation></message>
    <message><source>color</source><translation>Couleur</translation></message>
    <message><source>depth</source><translation>Profondeur</translation></message>
    <message><source>depth_value</source><translation>Profondeur : %1</translation></message>
    <message><source>cancel</source><translation>Annuler</translation></message>
    <message><source>export</source><translation>Exporter</translation></message>
    <message><source>export_failed</source><translation>Échec de l’exportation</translation></message>
    <message><source>export_failed_message</source><translation>Le modèle 3D n’a pas pu être enregistré dans « %1 » : %2</translation></message>
    <message><source>export_saved_to</source><translation>Enregistré dans « %1 ».</translation></message>
    <message><source>show_in_folder</source><translation>Afficher dans le dossier</translation></message>
    <message><source>export_no_model</source><translation>Il n’y a aucun modèle 3D à exporter.</translation></message>
    <message><source>export_3d_unavailable</source><translation>Le modèle 3D n’a pas pu être créé : le composant 3D de Glyphary est absent.</translation></message>
    <message><source>close</source><translation>Fermer</translation></message>
    <message><source>preview_mode_flat</source><translation>À plat</translation></message>
    <message><source>preview_mode_3d</source><translation>3D</translation></message>
    <message><source>show_3d_editor</source><translation>Éditeur 3D</translation></message>
</context>
</TS>
