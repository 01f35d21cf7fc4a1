<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>about</source><translation>About</translation></message>
    <message><source>request_feature</source><translation>Request a Feature</translation></message>
    <message><source>report_problem</source><translation>Report a Problem</translation></message>
    <message><source>write_review</source><translation>Write a Review</translation></message>
</context>
</TS>
