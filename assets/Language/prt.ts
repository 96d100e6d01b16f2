<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>Abrir o teclado Z9 ORE</translation>
    </message>
    <message>
        <source> Load on Windows Startup</source>
        <translation> Carregar ao iniciar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>Ligue um dispositivo Corvane para começar</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>Boas notícias, já tem o firmware mais recente.</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>Versão atual do firmware : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>Última versão do firmware : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>Durante a atualização, não desligue o dispositivo, não desligue o computador nem feche o software.</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>ATUALIZAR</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>MAIS TARDE</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>A atualização do firmware foi concluída.</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>A atualização do firmware falhou. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>SELECIONAR PERFIL</translation>
    </message>
    <message>
        <source>PROFILE NEME</source>
        <translation>NOME DO PERFIL</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
</context>
</TS>
