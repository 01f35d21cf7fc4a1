<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>show_this_window_when_the_app_launches</source><translation>Mostra questa finestra all’avvio dell’app</translation></message>
    <message><source>welcome_to</source><translation>Benvenuto in</translation></message>
    <message><source>tutorial_step</source><translation>Passaggio %1 di %2</translation></message>
    <message><source>tutorial_steps</source><translation>Passaggi</translation></message>
</context>
</TS>
