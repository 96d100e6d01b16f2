<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Z9 ORE Tastatur</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Z9 ORE Tastatur öffnen</translation>
    </message>
    <message>
        <source> Load on Windows Startup</source>
        <translation> Beim Systemstart laden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source> IP</source>
        <translation> IP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation>Bitte schließen Sie ein Corvane-Gerät an, um zu beginnen</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>Gute Nachricht: Sie haben bereits die neueste Firmware.</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>Aktuelle Firmware-Version : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>Neueste Firmware-Version : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>Während des Updates das Gerät nicht abziehen, den Computer nicht ausschalten und die Software nicht beenden.</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>SPÄTER</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>Das Firmware-Update war erfolgreich.</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>Das Firmware-Update ist fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>PROFIL WÄHLEN</translation>
    </message>
    <message>
        <source>PROFILE NEME</source>
        <translation>PROFILNAME</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
</TS>
