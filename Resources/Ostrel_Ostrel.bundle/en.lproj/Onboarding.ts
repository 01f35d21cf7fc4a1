<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>show_this_window_when_the_app_launches</source><translation>Show this window when the app launches</translation></message>
    <message><source>welcome_to</source><translation>Welcome to</translation></message>
    <message><source>tutorial_step</source><translation>Step %1 of %2</translation></message>
    <message><source>tutorial_steps</source><translation>Steps</translation></message>
</context>
</TS>
