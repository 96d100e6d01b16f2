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
<context>
    <name>NIMBProRGB</name>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation>Teclado Z9 ORE</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Abrir el teclado Z9 ORE</translation>
    </message>
    <message>
        <source> Load on Windows Startup</source>
        <translation> Cargar al iniciar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>Conecte un dispositivo Corvane para empezar</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>Buenas noticias, ya tiene el firmware más reciente.</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>Versión actual del firmware : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>Última versión del firmware : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>Durante la actualización, no desconecte el dispositivo, no apague el ordenador ni cierre el programa.</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>MÁS TARDE</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>La actualización del firmware se completó.</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>La actualización del firmware falló. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>SELECCIONAR PERFIL</translation>
    </message>
    <message>
        <source>PROFILE NEME</source>
        <translation>NOMBRE DEL PERFIL</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
</TS>
