<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>alert_do_not_ask_again</source><translation>No volver a preguntar</translation></message>
    <message><source>scene_view_unavailable</source><translation>Vista 3D no disponible: falta el componente 3D o no se pudo iniciar OpenGL.</translation></message>
</context>
</TS>
