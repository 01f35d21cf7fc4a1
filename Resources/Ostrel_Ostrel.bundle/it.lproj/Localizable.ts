<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>appearance_system</source><translation>Sistema</translation></message>
    <message><source>appearance_light</source><translation>Chiaro</translation></message>
    <message><source>appearance_dark</source><translation>Scuro</translation></message>
    <message><source>version</source><translation>Versione</translation></message>
</context>
<context>
    <name>ColorLocalizable</name>
    <message><source>color_red</source><translation>Rosso</translation></message>
</context>
<context>
    <name>UpdaterLocalizable</name>
    <message><source>check_for_updates</source><translation>Verifica aggiornamenti</translation></message>
</context>
</TS>
