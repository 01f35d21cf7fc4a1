<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>extra_small</source><translation>Très petit</translation></message>
    <message><source>small</source><translation>Petit</translation></message>
    <message><source>regular</source><translation>Normal</translation></message>
    <message><source>large</source><translation>Grand</translation></message>
    <message><source>extra_large</source><translation>Très grand</translation></message>
    <message><source>help</source><translation>Aide</translation></message>
    <message><source>badge_item_count_one</source><translation>%1 élément</translation></message>
    <message><source>badge_item_count_other</source><translation>%1 éléments</translation></message>
    <message><source>column_width_handle</source><translation>Largeur de la colonne</translation></message>
    <message><source>cancel_action</source><translation>Annuler</translation></message>
    <message><source>rename_action</source><translation>Renommer</translation></message>
    <message><source>grid_item_move</source><translation>Élément de grille</translation></message>
    <message><source>grid_item_resize_top</source><translation>Bord supérieur</translation></message>
    <message><source>grid_item_resize_bottom</source><translation>Bord inférieur</translation></message>
    <message><source>grid_item_resize_leading</source><translation>Bord de début</translation></message>
    <message><source>grid_item_resize_trailing</source><translation>Bord de fin</translation></message>
</context>
</TS>
