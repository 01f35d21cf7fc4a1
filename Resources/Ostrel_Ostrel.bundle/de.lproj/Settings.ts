<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>settings_general</source><translation>Allgemein</translation></message>
    <message><source>appearance</source><translation>Erscheinungsbild</translation></message>
    <message><source>reduce_visual_noise</source><translation>Visuelle Unruhe verringern</translation></message>
    <message><source>sidebar_item_counts</source><translation>Anzahl der Einträge in der Seitenleiste zeigen</translation></message>
    <message><source>unicode_version_help</source><translation>Über diese Unicode-Version</translation></message>
    <message><source>filter_collections</source><translation>Sammlungen filtern</translation></message>
    <message><source>show_all_collections</source><translation>Alle zeigen</translation></message>
    <message><source>hide_all_collections</source><translation>Alle ausblenden</translation></message>
    <message><source>inspector_forms_title</source><translation>Textformen im Inspektor</translation></message>
    <message><source>symbol</source><translation>Symbol</translation></message>
    <message><source>unicode</source><translation>Unicode</translation></message>
    <message><source>decimal</source><translation>Dezimal</translation></message>
    <message><source>html_hex</source><translation>HTML hex</translation></message>
    <message><source>html_decimal</source><translation>HTML dezimal</translation></message>
    <message><source>html_named</source><translation>HTML benannt</translation></message>
    <message><source>example</source><translation>Beispiel</translation></message>
    <message><source>export_favorites</source><translation>Favoriten exportieren</translation></message>
    <message><source>import_favorites</source><translation>Favoriten importieren</translation></message>
    <message><source>favorites_file_type</source><translation>Favoritendatei</translation></message>
    <message><source>favorites_count</source><translation>Favoriten: %1</translation></message>
    <message><source>ok</source><translation>OK</translation></message>
    <message><source>favorites_export_failed</source><translation>Die Favoriten konnten nicht exportiert werden.</translation></message>
    <message><source>favorites_export_failed_explanation</source><translation>„%1“ konnte nicht geschrieben werden. Eine frühere Datei dieses Namens bleibt unverändert.</translation></message>
    <message><source>favorites_import_failed</source><translation>Die Favoriten konnten nicht importiert werden.</translation></message>
    <message><source>favorites_file_unreadable</source><translation>Die Datei konnte nicht gelesen werden.</translation></message>
    <message><source>favorites_file_too_large</source><translation>Die Datei ist größer als %1 MB.</translation></message>
    <message><source>favorites_file_not_utf8</source><translation>Die Datei ist kein UTF-8-Text.</translation></message>
    <message><source>favorites_file_not_array</source><translation>Die Datei enthält kein JSON-Array.</translation></message>
    <message><source>favorites_file_not_strings</source><translation>Das JSON-Array enthält Einträge, die keine Texte sind.</translation></message>
    <message><source>favorites_export_failed_reason</source><translation>„%1“ konnte nicht geschrieben werden: %2. Eine frühere Datei dieses Namens ist unverändert.</translation></message>
    <message><source>favorites_exported</source><translation>Favoriten exportiert: %1, nach „%2“.</translation></message>
    <message><source>favorites_export_left_out</source><translation>Ausgelassene Einträge, die keine Codepunkte sind: %1.</translation></message>
    <message><source>favorites_imported</source><translation>Favoriten hinzugefügt: %1, aus „%2“.</translation></message>
    <message><source>favorites_import_nothing_new</source><translation>„%1“ enthält keine Favoriten, die nicht schon hier sind.</translation></message>
    <message><source>favorites_file_not_regular</source><translation>Das ist keine gewöhnliche Datei (ein Ordner, eine Pipe oder ein Gerät).</translation></message>
    <message><source>favorites_file_too_many</source><translation>Es wären mehr als %1 Favoriten.</translation></message>
    <message><source>favorites_file_entry_too_long</source><translation>Der Eintrag „%1“ nennt mehr als %2 Codepunkte.</translation></message>
    <message><source>unknown_favorites_count</source><translation>Nicht in diesem Katalog: %1</translation></message>
    <message><source>remove_unknown_favorites</source><translation>Entfernen</translation></message>
    <message><source>favorites_file_not_code_points</source><translation>„%1“ ist keine Liste von Codepunkten wie U+1F600.</translation></message>
</context>
<context>
    <name>Localizable</name>
    <message><source>collections_settings_footnote</source><translation>Die Seitenleiste zeigt die hier eingeschalteten Sammlungen, nach Titel sortiert. Die Zahlen geben die Zeichen jeder Sammlung an.</translation></message>
    <message><source>inspector_settings_footnote</source><translation>Der Inspektor zeigt für jede hier eingeschaltete Form eine Kopiertaste. Änderungen gelten sofort in allen Fenstern.</translation></message>
    <message><source>favorites_settings_footnote</source><translation>Favoriten werden als JSON-Liste von Codepunkten gespeichert. Beim Import kommen die Favoriten einer Datei hinter Ihre eigenen; keine werden entfernt.</translation></message>
</context>
</TS>
