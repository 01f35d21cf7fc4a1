<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>about</source><translation>About</translation></message>
    <message><source>request_feature</source><translation>Request a Feature</translation></message>
    <message><source>report_problem</source><translation>Report a Problem</translation></message>
    <message><source>write_review</source><translation>Write a Review</translation></message>
    <message><source>mail_not_opened</source><translation>No Mail Program Opened the Message</translation></message>
    <message><source>mail_not_opened_info</source><translation>Send it from your mail program or web mail: copy the address and the text below.</translation></message>
</context>
</TS>
