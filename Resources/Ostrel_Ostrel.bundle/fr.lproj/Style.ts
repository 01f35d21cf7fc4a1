<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>alert_do_not_ask_again</source><translation>Ne plus demander</translation></message>
    <message><source>scene_view_unavailable</source><translation>Vue 3D indisponible : le composant 3D est absent ou OpenGL n’a pas pu démarrer.</translation></message>
</context>
</TS>
