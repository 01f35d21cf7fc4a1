<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Localizable</name>
    <message><source>terms_of_use</source><translation>Condiciones de uso</translation></message>
    <message><source>privacy_policy</source><translation>Política de privacidad</translation></message>
    <message><source>acknowledgements</source><translation>Agradecimientos</translation></message>
    <message><source>privacy</source><translation>Privacidad</translation></message>
    <message><source>send_anonymous_usage_data</source><translation>Enviar datos de uso anónimos</translation></message>
    <message><source>analytics_settings_footnote</source><translation>Las señales de uso anónimas (como que la app se abra o pase a primer plano) ayudan a mejorar Glyphary. Incluyen un identificador aleatorio, nunca tu nombre, tus búsquedas ni lo que copias.</translation></message>
    <message><source>ok</source><translation>Aceptar</translation></message>
    <message><source>quit_app</source><translation>Salir de Glyphary</translation></message>
    <message><source>terms_decline_alert_title</source><translation>Glyphary necesita que aceptes sus condiciones de uso</translation></message>
    <message><source>terms_explanation</source><translation>Solo puedes usar Glyphary después de aceptar sus condiciones de uso. Vuelve atrás para leerlas de nuevo o sal de la app.</translation></message>
    <message><source>analytics_decline_alert_question</source><translation>¿Seguro que quieres desactivar los datos de uso anónimos?</translation></message>
    <message><source>analytics_alert_explanation</source><translation>Los datos son anónimos y nos ayudan a ver qué funciones importan. Nunca se envía nada de lo que buscas o copias.</translation></message>
    <message><source>analytics_alert_decline_title</source><translation>Desactivar</translation></message>
    <message><source>analytics_alert_accept_title</source><translation>Seguir enviando</translation></message>
</context>
</TS>
