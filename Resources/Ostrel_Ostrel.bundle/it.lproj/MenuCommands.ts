<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>about</source><translation>Informazioni su</translation></message>
    <message><source>request_feature</source><translation>Suggerisci una funzione</translation></message>
    <message><source>report_problem</source><translation>Segnala un problema</translation></message>
    <message><source>write_review</source><translation>Scrivi una recensione</translation></message>
</context>
</TS>
