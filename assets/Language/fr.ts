<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Clavier Z9 ORE</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Ouvrir le clavier Z9 ORE</translation>
    </message>
    <message>
        <source> Load on Windows Startup</source>
        <translation> Lancer au démarrage</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Veuillez brancher un appareil Corvane pour commencer</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>Bonne nouvelle, vous avez déjà le dernier micrologiciel.</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>Version actuelle du firmware : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>Dernière version du firmware : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>Pendant la mise à jour, ne débranchez pas l'appareil, n'éteignez pas l'ordinateur et ne quittez pas le logiciel.</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>METTRE À JOUR</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>PLUS TARD</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>La mise à jour du micrologiciel a réussi.</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>La mise à jour du micrologiciel a échoué. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>CHOISIR UN PROFIL</translation>
    </message>
    <message>
        <source>PROFILE NEME</source>
        <translation>NOM DU PROFIL</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
</TS>
