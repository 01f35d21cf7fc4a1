<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>alert_do_not_ask_again</source><translation>Non chiedere più</translation></message>
    <message><source>scene_view_unavailable</source><translation>Vista 3D non disponibile: il componente 3D manca oppure OpenGL non è riuscito ad avviarsi.</translation></message>
</context>
</TS>
