<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>appearance_system</source><translation>Système</translation></message>
    <message><source>appearance_light</source><translation>Clair</translation></message>
    <message><source>appearance_dark</source><translation>Sombre</translation></message>
    <message><source>version</source><translation>Version</translation></message>
</context>
<context>
    <name>ColorLocalizable</name>
    <message><source>color_red</source><translation>Rouge</translation></message>
</context>
<context>
    <name>UpdaterLocalizable</name>
    <message><source>check_for_updates</source><translation>Rechercher des mises à jour</translation></message>
</context>
</TS>
