<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>sidebar_library</source><translation>Bibliothèque</translation></message>
    <message><source>sidebar_collections</source><translation>Collections</translation></message>
    <message><source>sidebar</source><translation>Barre latérale</translation></message>
    <message><source>results</source><translation>Résultats</translation></message>
    <message><source>results_first_limit</source><translation>Les %1 premiers résultats</translation></message>
    <message><source>inspector</source><translation>Inspecteur</translation></message>
    <message><source>no_selection</source><translation>Aucune sélection</translation></message>
    <message><source>toolbar</source><translation>Barre d’outils</translation></message>
    <message><source>display_mode_grid</source><translation>Afficher en grille</translation></message>
    <message><source>display_mode_table</source><translation>Afficher en tableau</translation></message>
    <message><source>grid_smaller</source><translation>Éléments plus petits</translation></message>
    <message><source>grid_larger</source><translation>Éléments plus grands</translation></message>
    <message><source>grid_size</source><translation>Taille des éléments</translation></message>
    <message><source>toggle_inspector</source><translation>Afficher ou masquer l’inspecteur</translation></message>
    <message><source>table_glyph</source><translation>Glyphe</translation></message>
    <message><source>table_name</source><translation>Nom</translation></message>
    <message><source>table_code_points</source><translation>Points de code</translation></message>
    <message><source>table_decimals</source><translation>Décimales</translation></message>
    <message><source>copy</source><translation>Copier</translation></message>
    <message><source>add_to_favorites</source><translation>Ajouter aux favoris</translation></message>
    <message><source>remove_from_favorites</source><translation>Retirer des favoris</translation></message>
    <message><source>remove_from_frequently_used</source><translation>Retirer des éléments fréquents</translation></message>
    <message><source>menu_file</source><translation>Fichier</translation></message>
    <message><source>new_window</source><translation>Nouvelle fenêtre</translation></message>
    <message><source>close_window</source><translation>Fermer la fenêtre</translation></message>
    <message><source>settings</source><translation>Paramètres</translation></message>
    <message><source>quit</source><translation>Quitter</translation></message>
    <message><source>menu_edit</source><translation>Édition</translation></message>
    <message><source>undo</source><translation>Annuler</translation></message>
    <message><source>redo</source><translation>Rétablir</translation></message>
    <message><source>cut</source><translation>Couper</translation></message>
    <message><source>paste</source><translation>Coller</translation></message>
    <message><source>select_all</source><translation>Tout sélectionner</translation></message>
    <message><source>menu_view</source><translation>Affichage</translation></message>
    <message><source>toggle_sidebar</source><translation>Afficher ou masquer la barre latérale</translation></message>
    <message><source>find</source><translation>Rechercher</translation></message>
    <message><source>search_all</source><translation>Tout rechercher</translation></message>
    <message><source>menu_help</source><translation>Aide</translation></message>
    <message><source>contact</source><translation>Contact</translation></message>
    <message><source>mac_app_store</source><translation>Boutique de logiciels</translation></message>
    <message><source>more_apps_by_quennel</source><translation>Autres applications du créateur</translation></message>
    <message><source>terms</source><translation>Mentions légales</translation></message>
    <message><source>clear_search</source><translation>Effacer la recherche</translation></message>
</context>
</TS>
