<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>NIMBProRGBClass</name>
    <message>
        <source>Z9 ORE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NIMBProRGB</name>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Load on Windows Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LATER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROFILE NEME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
