<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Localizable</name>
    <message><source>terms_of_use</source><translation>Conditions d’utilisation</translation></message>
    <message><source>privacy_policy</source><translation>Politique de confidentialité</translation></message>
    <message><source>acknowledgements</source><translation>Remerciements</translation></message>
    <message><source>privacy</source><translation>Confidentialité</translation></message>
    <message><source>send_anonymous_usage_data</source><translation>Envoyer des données d’utilisation anonymes</translation></message>
    <message><source>analytics_settings_footnote</source><translation>Des signaux d’utilisation anonymes (par exemple le lancement de l’app ou son passage au premier plan) aident à améliorer Glyphary. Ils contiennent un identifiant aléatoire, mais jamais votre nom, vos recherches ni ce que vous copiez.</translation></message>
    <message><source>ok</source><translation>OK</translation></message>
    <message><source>quit_app</source><translation>Quitter Glyphary</translation></message>
    <message><source>terms_decline_alert_title</source><translation>Glyphary a besoin que vous acceptiez ses conditions d’utilisation</translation></message>
    <message><source>terms_explanation</source><translation>Veuillez lire les conditions d’utilisation. Vous pourrez utiliser Glyphary dès que vous les aurez acceptées.</translation></message>
    <message><source>analytics_decline_alert_question</source><translation>Voulez-vous vraiment désactiver les données d’utilisation anonymes ?</translation></message>
    <message><source>analytics_alert_explanation</source><translation>Les données sont anonymes et nous montrent quelles fonctions comptent. Rien de ce que vous cherchez ou copiez n’est jamais envoyé.</translation></message>
    <message><source>analytics_alert_decline_title</source><translation>Désactiver</translation></message>
    <message><source>analytics_alert_accept_title</source><translation>Continuer l’envoi</translation></message>
    <message><source>welcome_to</source><translation>Bienvenue dans</translation></message>
    <message><source>back</source><translation>Retour</translation></message>
    <message><source>lets_get_started</source><translation>C’est parti</translation></message>
    <message><source>accept</source><translation>Accepter</translation></message>
    <message><source>decline</source><translation>Refuser</translation></message>
    <message><source>done</source><translation>OK</translation></message>
    <message><source>version</source><translation>Version</translation></message>
    <message><source>all_rights_reserved</source><translation>Tous droits réservés.</translation></message>
    <message><source>terms_footnote</source><translation>Vous pouvez relire les conditions à tout moment depuis le menu Aide ou la fenêtre À propos.</translation></message>
    <message><source>privacy_explanation</source><translation>Glyphary peut-il envoyer des signaux d’utilisation anonymes, comme « app lancée » ? Ils nous aident à améliorer l’app.</translation></message>
    <message><source>privacy_footnote</source><translation>Les signaux portent un identifiant aléatoire, jamais votre nom, vos recherches ni ce que vous copiez. Vous pouvez changer cela à tout moment dans les réglages.</translation></message>
    <message><source>write_review</source><translation>Rédiger un avis</translation></message>
</context>
</TS>
