<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>appearance_system</source><translation>System</translation></message>
    <message><source>appearance_light</source><translation>Light</translation></message>
    <message><source>appearance_dark</source><translation>Dark</translation></message>
    <message><source>review_question</source><translation>Do you enjoy this app?</translation></message>
    <message><source>review_hint</source><translation>A short review helps others find it and keeps it improving.</translation></message>
    <message><source>action_review</source><translation>Write a Review</translation></message>
    <message><source>action_cancel</source><translation>Cancel</translation></message>
    <message><source>enhanced</source><translation>Enhanced</translation></message>
    <message><source>premium</source><translation>Premium</translation></message>
    <message><source>version</source><translation>Version</translation></message>
</context>
<context>
    <name>ColorLocalizable</name>
    <message><source>color_red</source><translation>Red</translation></message>
</context>
<context>
    <name>UpdaterLocalizable</name>
    <message><source>check_for_updates</source><translation>Check for Updates</translation></message>
</context>
</TS>
