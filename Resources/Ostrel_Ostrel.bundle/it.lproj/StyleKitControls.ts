<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>purchased</source><translation>Acquistato</translation></message>
    <message><source>share_copy</source><translation>Copia</translation></message>
    <message><source>share_email</source><translation>E-mail…</translation></message>
    <message><source>share_save_as</source><translation>Salva con nome…</translation></message>
    <message><source>share_action</source><translation>Condividi</translation></message>
    <message><source>color_well</source><translation>Colore</translation></message>
    <message><source>drop_zone</source><translation>Area di rilascio</translation></message>
    <message><source>share_saved</source><translation>Salvato</translation></message>
    <message><source>drag_image_hint</source><translation>Trascina per esportare l’immagine</translation></message>
    <message><source>drop_zone_targeted</source><translation>Un elemento trascinato è sopra l’area di rilascio</translation></message>
</context>
</TS>
