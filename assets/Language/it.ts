<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Tastiera Z9 ORE</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Apri la tastiera Z9 ORE</translation>
    </message>
    <message>
        <source> Load on Windows Startup</source>
        <translation> Avvia all'accensione</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>Collega un dispositivo Corvane per iniziare</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>Buone notizie, hai già il firmware più recente.</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>Versione firmware attuale : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>Versione firmware più recente : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>Durante l'aggiornamento non scollegare il dispositivo, non spegnere il computer e non chiudere il software.</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>AGGIORNA ORA</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>PIÙ TARDI</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>Aggiornamento del firmware riuscito.</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>Aggiornamento del firmware non riuscito. Riprova.</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>SELEZIONA PROFILO</translation>
    </message>
    <message>
        <source>PROFILE NEME</source>
        <translation>NOME PROFILO</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
</context>
</TS>
