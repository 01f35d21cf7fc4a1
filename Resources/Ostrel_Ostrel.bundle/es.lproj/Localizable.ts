<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonLocalizable</name>
    <message><source>appearance_system</source><translation>Sistema</translation></message>
    <message><source>appearance_light</source><translation>Claro</translation></message>
    <message><source>appearance_dark</source><translation>Oscuro</translation></message>
    <message><source>review_question</source><translation>¿Te gusta esta app?</translation></message>
    <message><source>review_hint</source><translation>Una breve reseña ayuda a otros a encontrarla y a mejorarla.</translation></message>
    <message><source>action_review</source><translation>Escribir una reseña</translation></message>
    <message><source>action_cancel</source><translation>Cancelar</translation></message>
    <message><source>enhanced</source><translation>Mejorada</translation></message>
    <message><source>premium</source><translation>Premium</translation></message>
    <message><source>version</source><translation>Versión</translation></message>
</context>
<context>
    <name>ColorLocalizable</name>
    <message><source>color_red</source><translation>Rojo</translation></message>
</context>
<context>
    <name>UpdaterLocalizable</name>
    <message><source>check_for_updates</source><translation>Buscar actualizaciones</translation></message>
</context>
</TS>
