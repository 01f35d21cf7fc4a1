<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>MonitorLocalizable</name>
    <message><source>byte_count_bytes</source><translation>byte</translation></message>
    <message><source>byte_count_byte</source><translation>byte</translation></message>
    <message><source>byte_count_kb</source><translation>KB</translation></message>
    <message><source>byte_count_mb</source><translation>MB</translation></message>
    <message><source>byte_count_gb</source><translation>GB</translation></message>
    <message><source>byte_count_tb</source><translation>TB</translation></message>
    <message><source>byte_count_pb</source><translation>PB</translation></message>
    <message><source>byte_count_eb</source><translation>EB</translation></message>
    <message><source>byte_count_zero</source><translation>Zero</translation></message>
    <message><source>duration_hours_abbreviated</source><translation>%1 h</translation></message>
    <message><source>duration_minutes_abbreviated</source><translation>%1 min</translation></message>
</context>
</TS>
