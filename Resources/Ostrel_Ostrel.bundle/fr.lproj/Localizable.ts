<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonLocalizable</name>
    <message><source>appearance_system</source><translation>Système</translation></message>
    <message><source>appearance_light</source><translation>Clair</translation></message>
    <message><source>appearance_dark</source><translation>Sombre</translation></message>
    <message><source>review_question</source><translation>Vous aimez cette app ?</translation></message>
    <message><source>review_hint</source><translation>Un court avis aide d’autres personnes à la trouver et à l’améliorer.</translation></message>
    <message><source>action_review</source><translation>Écrire un avis</translation></message>
    <message><source>action_cancel</source><translation>Annuler</translation></message>
    <message><source>enhanced</source><translation>Améliorée</translation></message>
    <message><source>premium</source><translation>Premium</translation></message>
    <message><source>version</source><translation>Version</translation></message>
</context>
<context>
    <name>ColorLocalizable</name>
    <message><source>color_red</source><translation>Rouge</translation></message>
</context>
<context>
    <name>UpdaterLocalizable</name>
    <message><source>check_for_updates</source><translation>Rechercher des mises à jour</translation></message>
</context>
</TS>
