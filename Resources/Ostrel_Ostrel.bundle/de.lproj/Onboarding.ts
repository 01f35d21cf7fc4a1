<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>show_this_window_when_the_app_launches</source><translation>Dieses Fenster beim Start der App zeigen</translation></message>
    <message><source>welcome_to</source><translation>Willkommen bei</translation></message>
    <message><source>tutorial_step</source><translation>Schritt %1 von %2</translation></message>
    <message><source>tutorial_steps</source><translation>Schritte</translation></message>
</context>
</TS>
