<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonLocalizable</name>
    <message><source>search</source><translation>Search</translation></message>
    <message><source>frequently_used</source><translation>Frequently Used</translation></message>
    <message><source>favorites</source><translation>Favorites</translation></message>
    <message><source>all_unicodes</source><translation>All Unicodes</translation></message>
    <message><source>no_results</source><translation>No Results</translation></message>
    <message><source>no_frequently_used</source><translation>Nothing Used Yet</translation></message>
    <message><source>no_favorites</source><translation>No Favorites</translation></message>
    <message><source>no_items</source><translation>No Items</translation></message>
    <message><source>search_in</source><translation>Search in</translation></message>
    <message><source>search_in_all_unicodes</source><translation>Search in All Unicodes</translation></message>
</context>
</TS>
