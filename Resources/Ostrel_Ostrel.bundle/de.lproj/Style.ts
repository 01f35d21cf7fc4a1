<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonLocalizable</name>
    <message><source>alert_do_not_ask_again</source><translation>Nicht mehr fragen</translation></message>
</context>
</TS>
