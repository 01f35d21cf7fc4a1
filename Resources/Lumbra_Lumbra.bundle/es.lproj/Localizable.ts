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
    <message><source>terms_explanation</source><translation>Lee las condiciones de uso. Podrás usar Glyphary en cuanto las hayas aceptado.</translation></message>
    <message><source>analytics_decline_alert_question</source><translation>¿Seguro que quieres desactivar los datos de uso anónimos?</translation></message>
    <message><source>analytics_alert_explanation</source><translation>Los datos son anónimos y nos ayudan a ver qué funciones importan. Nunca se envía nada de lo que buscas o copias.</translation></message>
    <message><source>analytics_alert_decline_title</source><translation>Desactivar</translation></message>
    <message><source>analytics_alert_accept_title</source><translation>Seguir enviando</translation></message>
    <message><source>welcome_to</source><translation>Te damos la bienvenida a</translation></message>
    <message><source>back</source><translation>Atrás</translation></message>
    <message><source>lets_get_started</source><translation>Empecemos</translation></message>
    <message><source>accept</source><translation>Aceptar</translation></message>
    <message><source>decline</source><translation>Rechazar</translation></message>
    <message><source>done</source><translation>Listo</translation></message>
    <message><source>version</source><translation>Versión</translation></message>
    <message><source>all_rights_reserved</source><translation>Todos los derechos reservados.</translation></message>
    <message><source>terms_footnote</source><translation>Puedes volver a leer las condiciones en cualquier momento desde el menú Ayuda o la ventana Acerca de.</translation></message>
    <message><source>privacy_explanation</source><translation>¿Puede Glyphary enviar señales de uso anónimas, como «app iniciada»? Nos ayudan a mejorar la app.</translation></message>
    <message><source>privacy_footnote</source><translation>Las señales llevan un identificador aleatorio, nunca tu nombre, tus búsquedas ni lo que copias. Puedes cambiarlo en cualquier momento en los ajustes.</translation></message>
    <message><source>write_review</source><translation>Escribir una reseña</translation></message>
</context>
</TS>
