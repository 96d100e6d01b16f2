<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>NIMBProRGBClass</name>
    <message>
        <source>Z9 ORE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
