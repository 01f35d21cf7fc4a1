<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MonitorLocalizable</name>
    <message><source>byte_count_bytes</source><translation>octets</translation></message>
    <message><source>byte_count_byte</source><translation>octet</translation></message>
    <message><source>byte_count_kb</source><translation>Ko</translation></message>
    <message><source>byte_count_mb</source><translation>Mo</translation></message>
    <message><source>byte_count_gb</source><translation>Go</translation></message>
    <message><source>byte_count_tb</source><translation>To</translation></message>
    <message><source>byte_count_pb</source><translation>Po</translation></message>
    <message><source>byte_count_eb</source><translation>Eo</translation></message>
    <message><source>byte_count_zero</source><translation>Zéro</translation></message>
    <message><source>duration_hours_abbreviated</source><translation>%1 h</translation></message>
    <message><source>duration_minutes_abbreviated</source><translation>%1 min</translation></message>
</context>
</TS>
