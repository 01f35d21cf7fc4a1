<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>sidebar_library</source><translation>Libreria</translation></message>
    <message><source>sidebar_collections</source><translation>Raccolte</translation></message>
    <message><source>sidebar</source><translation>Barra laterale</translation></message>
    <message><source>results</source><translation>Risultati</translation></message>
    <message><source>results_first_limit</source><translation>I primi %1 risultati</translation></message>
    <message><source>inspector</source><translation>Ispettore</translation></message>
    <message><source>no_selection</source><translation>Nessuna selezione</translation></message>
    <message><source>toolbar</source><translation>Barra degli strumenti</translation></message>
    <message><source>display_mode_grid</source><translation>Mostra come griglia</translation></message>
    <message><source>display_mode_table</source><translation>Mostra come tabella</translation></message>
    <message><source>grid_smaller</source><translation>Elementi più piccoli</translation></message>
    <message><source>grid_larger</source><translation>Elementi più grandi</translation></message>
    <message><source>grid_size</source><translation>Dimensione elementi</translation></message>
    <message><source>toggle_inspector</source><translation>Mostra o nascondi l’ispettore</translation></message>
    <message><source>table_glyph</source><translation>Glifo</translation></message>
    <message><source>table_name</source><translation>Nome</translation></message>
    <message><source>table_code_points</source><translation>Punti di codice</translation></message>
    <message><source>table_decimals</source><translation>Decimali</translation></message>
    <message><source>copy</source><translation>Copia</translation></message>
    <message><source>add_to_favorites</source><translation>Aggiungi ai preferiti</translation></message>
    <message><source>remove_from_favorites</source><translation>Rimuovi dai preferiti</translation></message>
    <message><source>remove_from_frequently_used</source><translation>Rimuovi dagli usati di frequente</translation></message>
    <message><source>menu_file</source><translation>File</translation></message>
    <message><source>new_window</source><translation>Nuova finestra</translation></message>
    <message><source>close_window</source><translation>Chiudi finestra</translation></message>
    <message><source>settings</source><translation>Impostazioni</translation></message>
    <message><source>quit</source><translation>Esci</translation></message>
    <message><source>menu_edit</source><translation>Modifica</translation></message>
    <message><source>undo</source><translation>Annulla</translation></message>
    <message><source>redo</source><translation>Ripeti</translation></message>
    <message><source>cut</source><translation>Taglia</translation></message>
    <message><source>paste</source><translation>Incolla</translation></message>
    <message><source>select_all</source><translation>Seleziona tutto</translation></message>
    <message><source>menu_view</source><translation>Visualizza</translation></message>
    <message><source>toggle_sidebar</source><translation>Mostra o nascondi la barra laterale</translation></message>
    <message><source>find</source><translation>Trova</translation></message>
    <message><source>search_all</source><translation>Cerca ovunque</translation></message>
    <message><source>menu_help</source><translation>Aiuto</translation></message>
    <message><source>contact</source><translation>Contatto</translation></message>
    <message><source>mac_app_store</source><translation>Negozio di software</translation></message>
    <message><source>more_apps_by_quennel</source><translation>Altre app dello sviluppatore</translation></message>
    <message><source>terms</source><translation>Note legali</translation></message>
    <message><source>clear_search</source><translation>Cancella ricerca</translation></message>
</context>
</TS>
