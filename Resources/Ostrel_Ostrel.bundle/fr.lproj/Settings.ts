<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>settings_general</source><translation>Général</translation></message>
    <message><source>appearance</source><translation>Apparence</translation></message>
    <message><source>reduce_visual_noise</source><translation>Réduire le bruit visuel</translation></message>
    <message><source>sidebar_item_counts</source><translation>Afficher le nombre d’éléments dans la barre latérale</translation></message>
    <message><source>unicode_version_help</source><translation>À propos de cette version d’Unicode</translation></message>
    <message><source>filter_collections</source><translation>Filtrer les collections</translation></message>
    <message><source>show_all_collections</source><translation>Tout afficher</translation></message>
    <message><source>hide_all_collections</source><translation>Tout masquer</translation></message>
    <message><source>inspector_forms_title</source><translation>Formes de texte dans l’inspecteur</translation></message>
    <message><source>symbol</source><translation>Symbole</translation></message>
    <message><source>unicode</source><translation>Unicode</translation></message>
    <message><source>decimal</source><translation>Décimal</translation></message>
    <message><source>html_hex</source><translation>HTML hex</translation></message>
    <message><source>html_decimal</source><translation>HTML décimal</translation></message>
    <message><source>html_named</source><translation>HTML nommé</translation></message>
    <message><source>example</source><translation>Exemple</translation></message>
    <message><source>export_favorites</source><translation>Exporter les favoris</translation></message>
    <message><source>import_favorites</source><translation>Importer des favoris</translation></message>
    <message><source>favorites_file_type</source><translation>Fichier de favoris</translation></message>
    <message><source>favorites_count</source><translation>Favoris : %1</translation></message>
    <message><source>ok</source><translation>OK</translation></message>
    <message><source>favorites_export_failed</source><translation>Les favoris n’ont pas pu être exportés.</translation></message>
    <message><source>favorites_export_failed_explanation</source><translation>« %1 » n’a pas pu être écrit. Un fichier antérieur de ce nom reste intact.</translation></message>
    <message><source>favorites_import_failed</source><translation>Les favoris n’ont pas pu être importés.</translation></message>
    <message><source>favorites_file_unreadable</source><translation>Le fichier n’a pas pu être lu.</translation></message>
    <message><source>favorites_file_too_large</source><translation>Le fichier dépasse %1 Mo.</translation></message>
    <message><source>favorites_file_not_utf8</source><translation>Le fichier n’est pas un texte UTF-8.</translation></message>
    <message><source>favorites_file_not_array</source><translation>Le fichier ne contient pas de tableau JSON.</translation></message>
    <message><source>favorites_file_not_strings</source><translation>Le tableau JSON contient des éléments qui ne sont pas des textes.</translation></message>
    <message><source>favorites_export_failed_reason</source><translation>« %1 » n’a pas pu être écrit : %2. Un fichier antérieur de ce nom est inchangé.</translation></message>
    <message><source>favorites_exported</source><translation>Favoris exportés : %1, vers « %2 ».</translation></message>
    <message><source>favorites_export_left_out</source><translation>Entrées omises qui ne sont pas des points de code : %1.</translation></message>
    <message><source>favorites_imported</source><translation>Favoris ajoutés : %1, depuis « %2 ».</translation></message>
    <message><source>favorites_import_nothing_new</source><translation>« %1 » ne contient aucun favori qui ne soit déjà ici.</translation></message>
    <message><source>favorites_file_not_regular</source><translation>Ce n’est pas un fichier ordinaire (un dossier, un tube ou un périphérique).</translation></message>
    <message><source>favorites_file_too_many</source><translation>Il y aurait plus de %1 favoris.</translation></message>
    <message><source>favorites_file_entry_too_long</source><translation>L’entrée « %1 » nomme plus de %2 points de code.</translation></message>
    <message><source>unknown_favorites_count</source><translation>Absents de ce catalogue : %1</translation></message>
    <message><source>remove_unknown_favorites</source><translation>Les supprimer</translation></message>
    <message><source>favorites_file_not_code_points</source><translation>« %1 » n’est pas une liste de points de code comme U+1F600.</translation></message>
</context>
<context>
    <name>Localizable</name>
    <message><source>collections_settings_footnote</source><translation>La barre latérale affiche les collections activées ici, triées par titre. Les nombres indiquent les caractères de chaque collection.</translation></message>
    <message><source>inspector_settings_footnote</source><translation>L’inspecteur affiche un bouton de copie pour chaque forme activée ici. Les changements s’appliquent aussitôt à toutes les fenêtres.</translation></message>
    <message><source>favorites_settings_footnote</source><translation>Les favoris sont enregistrés comme une liste JSON de points de code. L’import ajoute les favoris d’un fichier après les vôtres ; aucun n’est supprimé.</translation></message>
</context>
</TS>
