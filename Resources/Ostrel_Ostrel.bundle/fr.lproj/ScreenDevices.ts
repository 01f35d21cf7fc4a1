<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>top_leading</source><translation>En haut à gauche</translation></message>
    <message><source>top_center</source><translation>En haut au centre</translation></message>
    <message><source>top_trailing</source><translation>En haut à droite</translation></message>
    <message><source>center_leading</source><translation>Au centre à gauche</translation></message>
    <message><source>center_trailing</source><translation>Au centre à droite</translation></message>
    <message><source>bottom_leading</source><translation>En bas à gauche</translation></message>
    <message><source>bottom_center</source><translation>En bas au centre</translation></message>
    <message><source>bottom_trailing</source><translation>En bas à droite</translation></message>
    <message><source>no_spacing</source><translation>Aucun espacement</translation></message>
    <message><source>tiny</source><translation>Minuscule</translation></message>
    <message><source>very_small</source><translation>Très petit</translation></message>
    <message><source>normal</source><translation>Normal</translation></message>
    <message><source>medium</source><translation>Moyen</translation></message>
    <message><source>very_large</source><translation>Très grand</translation></message>
    <message><source>display</source><translation>Écran</translation></message>
    <message><source>displays</source><translation>Écrans</translation></message>
    <message><source>no_display_selected</source><translation>Aucun écran sélectionné</translation></message>
    <message><source>no_display_selected_description</source><translation>L’app est activée mais n’affiche son contenu sur aucun écran. Choisissez au moins un écran dans les réglages.</translation></message>
    <message><source>position</source><translation>Position</translation></message>
    <message><source>spacing</source><translation>Espacement</translation></message>
    <message><source>show_content_on_display</source><translation>Afficher le contenu sur %1</translation></message>
    <message><source>display_arrangement</source><translation>Disposition des écrans</translation></message>
</context>
</TS>
