<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>search</source><translation>Recherche</translation></message>
    <message><source>frequently_used</source><translation>Fréquemment utilisés</translation></message>
    <message><source>favorites</source><translation>Favoris</translation></message>
    <message><source>all_unicodes</source><translation>Tous les caractères Unicode</translation></message>
    <message><source>no_results</source><translation>Aucun résultat</translation></message>
    <message><source>no_frequently_used</source><translation>Rien d’utilisé pour l’instant</translation></message>
    <message><source>no_favorites</source><translation>Aucun favori</translation></message>
    <message><source>no_items</source><translation>Aucun élément</translation></message>
    <message><source>search_in</source><translation>Rechercher dans</translation></message>
    <message><source>search_in_all_unicodes</source><translation>Rechercher dans tous les caractères Unicode</translation></message>
</context>
</TS>
