<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>alert_do_not_ask_again</source><translation>Nicht mehr fragen</translation></message>
    <message><source>scene_view_unavailable</source><translation>3D-Ansicht nicht verfügbar: Die 3D-Komponente fehlt oder OpenGL konnte nicht starten.</translation></message>
</context>
</TS>
