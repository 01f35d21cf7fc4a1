<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>search</source><translation>Cerca</translation></message>
    <message><source>frequently_used</source><translation>Usati di frequente</translation></message>
    <message><source>favorites</source><translation>Preferiti</translation></message>
    <message><source>all_unicodes</source><translation>Tutti i caratteri Unicode</translation></message>
    <message><source>no_results</source><translation>Nessun risultato</translation></message>
    <message><source>no_frequently_used</source><translation>Non hai ancora usato nulla</translation></message>
    <message><source>no_favorites</source><translation>Nessun preferito</translation></message>
    <message><source>no_items</source><translation>Nessun elemento</translation></message>
    <message><source>search_in</source><translation>Cerca in</translation></message>
    <message><source>search_in_all_unicodes</source><translation>Cerca in tutti i caratteri Unicode</translation></message>
</context>
</TS>
