<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>sidebar_library</source><translation>Bibliothek</translation></message>
    <message><source>sidebar_collections</source><translation>Sammlungen</translation></message>
    <message><source>sidebar</source><translation>Seitenleiste</translation></message>
    <message><source>results</source><translation>Ergebnisse</translation></message>
    <message><source>results_first_limit</source><translation>Die ersten %1 Ergebnisse</translation></message>
    <message><source>inspector</source><translation>Informationen</translation></message>
    <message><source>no_selection</source><translation>Keine Auswahl</translation></message>
    <message><source>toolbar</source><translation>Symbolleiste</translation></message>
    <message><source>display_mode_grid</source><translation>Als Raster anzeigen</translation></message>
    <message><source>display_mode_table</source><translation>Als Tabelle anzeigen</translation></message>
    <message><source>grid_smaller</source><translation>Kleinere Elemente</translation></message>
    <message><source>grid_larger</source><translation>Größere Elemente</translation></message>
    <message><source>grid_size</source><translation>Elementgröße</translation></message>
    <message><source>toggle_inspector</source><translation>Informationen ein- oder ausblenden</translation></message>
    <message><source>table_glyph</source><translation>Zeichen</translation></message>
    <message><source>table_name</source><translation>Name</translation></message>
    <message><source>table_code_points</source><translation>Codepunkte</translation></message>
    <message><source>table_decimals</source><translation>Dezimalwerte</translation></message>
    <message><source>copy</source><translation>Kopieren</translation></message>
    <message><source>add_to_favorites</source><translation>Zu Favoriten hinzufügen</translation></message>
    <message><source>remove_from_favorites</source><translation>Aus Favoriten entfernen</translation></message>
    <message><source>remove_from_frequently_used</source><translation>Aus „Häufig verwendet“ entfernen</translation></message>
    <message><source>menu_file</source><translation>Datei</translation></message>
    <message><source>new_window</source><translation>Neues Fenster</translation></message>
    <message><source>close_window</source><translation>Fenster schließen</translation></message>
    <message><source>settings</source><translation>Einstellungen</translation></message>
    <message><source>quit</source><translation>Beenden</translation></message>
    <message><source>menu_edit</source><translation>Bearbeiten</translation></message>
    <message><source>undo</source><translation>Rückgängig</translation></message>
    <message><source>redo</source><translation>Wiederholen</translation></message>
    <message><source>cut</source><translation>Ausschneiden</translation></message>
    <message><source>paste</source><translation>Einfügen</translation></message>
    <message><source>select_all</source><translation>Alles auswählen</translation></message>
    <message><source>menu_view</source><translation>Ansicht</translation></message>
    <message><source>toggle_sidebar</source><translation>Seitenleiste ein- oder ausblenden</translation></message>
    <message><source>find</source><translation>Suchen</translation></message>
    <message><source>search_all</source><translation>Alles durchsuchen</translation></message>
    <message><source>menu_help</source><translation>Hilfe</translation></message>
    <message><source>contact</source><translation>Kontakt</translation></message>
    <message><source>mac_app_store</source><translation>Software-Store</translation></message>
    <message><source>more_apps_by_quennel</source><translation>Weitere Apps des Herstellers</translation></message>
    <message><source>terms</source><translation>Rechtliches</translation></message>
    <message><source>clear_search</source><translation>Suche löschen</translation></message>
</context>
</TS>
