<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>about</source><translation>À propos de</translation></message>
    <message><source>request_feature</source><translation>Suggérer une fonction</translation></message>
    <message><source>report_problem</source><translation>Signaler un problème</translation></message>
    <message><source>write_review</source><translation>Rédiger un avis</translation></message>
    <message><source>mail_not_opened</source><translation>Aucun logiciel de courriel n’a ouvert le message</translation></message>
    <message><source>mail_not_opened_info</source><translation>Envoyez-le depuis votre logiciel de courriel ou votre webmail : copiez l’adresse et le texte ci-dessous.</translation></message>
</context>
</TS>
