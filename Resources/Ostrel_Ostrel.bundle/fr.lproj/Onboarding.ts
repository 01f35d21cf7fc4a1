<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>show_this_window_when_the_app_launches</source><translation>Afficher cette fenêtre au lancement de l’app</translation></message>
    <message><source>welcome_to</source><translation>Bienvenue dans</translation></message>
    <message><source>tutorial_step</source><translation>Étape %1 sur %2</translation></message>
    <message><source>tutorial_steps</source><translation>Étapes</translation></message>
</context>
</TS>
