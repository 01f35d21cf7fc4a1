<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonLocalizable</name>
    <message><source>about</source><translation>Informazioni su</translation></message>
    <message><source>request_feature</source><translation>Suggerisci una funzione</translation></message>
    <message><source>report_problem</source><translation>Segnala un problema</translation></message>
    <message><source>write_review</source><translation>Scrivi una recensione</translation></message>
    <message><source>mail_not_opened</source><translation>Nessun programma di posta ha aperto il messaggio</translation></message>
    <message><source>mail_not_opened_info</source><translation>Invialo dal tuo programma di posta o dalla webmail: copia l’indirizzo e il testo qui sotto.</translation></message>
</context>
</TS>
