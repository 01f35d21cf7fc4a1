<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>settings_general</source><translation>Generali</translation></message>
    <message><source>appearance</source><translation>Aspetto</translation></message>
    <message><source>reduce_visual_noise</source><translation>Riduci il rumore visivo</translation></message>
    <message><source>sidebar_item_counts</source><translation>Mostra il numero di elementi nella barra laterale</translation></message>
    <message><source>unicode_version_help</source><translation>Informazioni su questa versione di Unicode</translation></message>
    <message><source>filter_collections</source><translation>Filtra le raccolte</translation></message>
    <message><source>show_all_collections</source><translation>Mostra tutte</translation></message>
    <message><source>hide_all_collections</source><translation>Nascondi tutte</translation></message>
    <message><source>inspector_forms_title</source><translation>Forme di testo nell’ispettore</translation></message>
    <message><source>symbol</source><translation>Simbolo</translation></message>
    <message><source>unicode</source><translation>Unicode</translation></message>
    <message><source>decimal</source><translation>Decimale</translation></message>
    <message><source>html_hex</source><translation>HTML esadecimale</translation></message>
    <message><source>html_decimal</source><translation>HTML decimale</translation></message>
    <message><source>html_named</source><translation>HTML con nome</translation></message>
    <message><source>example</source><translation>Esempio</translation></message>
    <message><source>export_favorites</source><translation>Esporta i preferiti</translation></message>
    <message><source>import_favorites</source><translation>Importa preferiti</translation></message>
    <message><source>favorites_file_type</source><translation>File dei preferiti</translation></message>
    <message><source>favorites_count</source><translation>Preferiti: %1</translation></message>
    <message><source>ok</source><translation>OK</translation></message>
    <message><source>favorites_export_failed</source><translation>Non è stato possibile esportare i preferiti.</translation></message>
    <message><source>favorites_export_failed_explanation</source><translation>Non è stato possibile scrivere «%1». Un file precedente con questo nome resta invariato.</translation></message>
    <message><source>favorites_import_failed</source><translation>Non è stato possibile importare i preferiti.</translation></message>
    <message><source>favorites_file_unreadable</source><translation>Non è stato possibile leggere il file.</translation></message>
    <message><source>favorites_file_too_large</source><translation>Il file supera %1 MB.</translation></message>
    <message><source>favorites_file_not_utf8</source><translation>Il file non è testo UTF-8.</translation></message>
    <message><source>favorites_file_not_array</source><translation>Il file non contiene un array JSON.</translation></message>
    <message><source>favorites_file_not_strings</source><translation>L’array JSON contiene elementi che non sono testi.</translation></message>
    <message><source>favorites_export_failed_reason</source><translation>Impossibile scrivere “%1”: %2. Un file precedente con quel nome è invariato.</translation></message>
    <message><source>favorites_exported</source><translation>Preferiti esportati: %1, in “%2”.</translation></message>
    <message><source>favorites_export_left_out</source><translation>Voci omesse che non sono punti di codice: %1.</translation></message>
    <message><source>favorites_imported</source><translation>Preferiti aggiunti: %1, da “%2”.</translation></message>
    <message><source>favorites_import_nothing_new</source><translation>“%1” non contiene preferiti che non siano già qui.</translation></message>
    <message><source>favorites_file_not_regular</source><translation>Non è un file normale (una cartella, una pipe o un dispositivo).</translation></message>
    <message><source>favorites_file_too_many</source><translation>I preferiti sarebbero più di %1.</translation></message>
    <message><source>favorites_file_entry_too_long</source><translation>La voce “%1” nomina più di %2 punti di codice.</translation></message>
    <message><source>unknown_favorites_count</source><translation>Non in questo catalogo: %1</translation></message>
    <message><source>remove_unknown_favorites</source><translation>Rimuovili</translation></message>
    <message><source>favorites_file_not_code_points</source><translation>«%1» non è un elenco di punti di codice come U+1F600.</translation></message>
</context>
<context>
    <name>Localizable</name>
    <message><source>collections_settings_footnote</source><translation>La barra laterale mostra le raccolte attivate qui, ordinate per titolo. I numeri indicano i caratteri di ogni raccolta.</translation></message>
    <message><source>inspector_settings_footnote</source><translation>L’ispettore mostra un pulsante di copia per ogni forma attivata qui. Le modifiche valgono subito in ogni finestra.</translation></message>
    <message><source>favorites_settings_footnote</source><translation>I preferiti vengono salvati come elenco JSON di punti di codice. L’importazione aggiunge i preferiti di un file dopo i tuoi; nessuno viene rimosso.</translation></message>
</context>
</TS>
