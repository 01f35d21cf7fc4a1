<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Localizable</name>
    <message><source>widget_remove</source><translation>Supprimer le widget</translation></message>
</context>
</TS>
