<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>appearance_system</source><translation>System</translation></message>
    <message><source>appearance_light</source><translation>Hell</translation></message>
    <message><source>appearance_dark</source><translation>Dunkel</translation></message>
</context>
</TS>
