<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>alert_do_not_ask_again</source><translation>Do not ask again</translation></message>
    <message><source>scene_view_unavailable</source><translation>3D view unavailable: the 3D component is missing or OpenGL could not start.</translation></message>
</context>
</TS>
