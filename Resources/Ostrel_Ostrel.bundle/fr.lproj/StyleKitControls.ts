<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>purchased</source><translation>Acheté</translation></message>
    <message><source>share_copy</source><translation>Copier</translation></message>
    <message><source>share_email</source><translation>E-mail…</translation></message>
    <message><source>share_save_as</source><translation>Enregistrer sous…</translation></message>
    <message><source>share_action</source><translation>Partager</translation></message>
    <message><source>color_well</source><translation>Couleur</translation></message>
    <message><source>drop_zone</source><translation>Zone de dépôt</translation></message>
    <message><source>share_saved</source><translation>Enregistré</translation></message>
    <message><source>drag_image_hint</source><translation>Faites glisser pour exporter l’image</translation></message>
    <message><source>drop_zone_targeted</source><translation>Un élément glissé survole la zone de dépôt</translation></message>
</context>
</TS>
