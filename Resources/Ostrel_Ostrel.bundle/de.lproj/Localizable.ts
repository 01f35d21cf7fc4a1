<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>appearance_system</source><translation>System</translation></message>
    <message><source>appearance_light</source><translation>Hell</translation></message>
    <message><source>appearance_dark</source><translation>Dunkel</translation></message>
    <message><source>version</source><translation>Version</translation></message>
</context>
<context>
    <name>ColorLocalizable</name>
    <message><source>color_red</source><translation>Rot</translation></message>
</context>
<context>
    <name>UpdaterLocalizable</name>
    <message><source>check_for_updates</source><translation>Nach Updates suchen</translation></message>
</context>
</TS>
