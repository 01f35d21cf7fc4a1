<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Localizable</name>
    <message><source>terms_of_use</source><translation>Terms of Use</translation></message>
    <message><source>privacy_policy</source><translation>Privacy Policy</translation></message>
    <message><source>acknowledgements</source><translation>Acknowledgements</translation></message>
    <message><source>privacy</source><translation>Privacy</translation></message>
    <message><source>send_anonymous_usage_data</source><translation>Send anonymous usage data</translation></message>
    <message><source>analytics_settings_footnote</source><translation>Anonymous usage signals (such as the app being launched or becoming active) help improve Glyphary. They carry a random identifier, never your name, your searches or what you copy.</translation></message>
    <message><source>ok</source><translation>OK</translation></message>
    <message><source>quit_app</source><translation>Quit Glyphary</translation></message>
    <message><source>terms_decline_alert_title</source><translation>Glyphary needs your consent to its terms of use</translation></message>
    <message><source>terms_explanation</source><translation>Please read the terms of use. You can use Glyphary once you have accepted them.</translation></message>
    <message><source>analytics_decline_alert_question</source><translation>Do you really want to turn off anonymous usage data?</translation></message>
    <message><source>analytics_alert_explanation</source><translation>The data is anonymous and helps us see which features matter. Nothing you search for or copy is ever sent.</translation></message>
    <message><source>analytics_alert_decline_title</source><translation>Turn Off</translation></message>
    <message><source>analytics_alert_accept_title</source><translation>Keep Sending</translation></message>
    <message><source>welcome_to</source><translation>Welcome to</translation></message>
    <message><source>back</source><translation>Back</translation></message>
    <message><source>lets_get_started</source><translation>Let’s Get Started</translation></message>
    <message><source>accept</source><translation>Accept</translation></message>
    <message><source>decline</source><translation>Decline</translation></message>
    <message><source>done</source><translation>Done</translation></message>
    <message><source>version</source><translation>Version</translation></message>
    <message><source>all_rights_reserved</source><translation>All rights reserved.</translation></message>
    <message><source>terms_footnote</source><translation>You can read the terms again at any time from the Help menu or the About window.</translation></message>
    <message><source>privacy_explanation</source><translation>May Glyphary send anonymous usage signals, such as “app launched”? They help us improve the app.</translation></message>
    <message><source>privacy_footnote</source><translation>The signals carry a random identifier, never your name, your searches or what you copy. You can change this at any time in the settings.</translation></message>
    <message><source>write_review</source><translation>Write a Review</translation></message>
</context>
</TS>
