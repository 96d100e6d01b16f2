<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>Z9 ORE 键盘</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>打开 Z9 ORE 键盘</translation>
    </message>
    <message>
        <source> Load on Windows Startup</source>
        <translation> 开机时自动启动</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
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
        <translation>请插入 Corvane 设备以开始使用</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>好消息，您的固件已是最新版本。</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>当前固件版本：</translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>最新固件版本：</translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>固件更新期间，请勿拔出设备、关闭电脑或退出软件。</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>固件更新成功。</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>固件更新失败，请重试。</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>选择配置文件</translation>
    </message>
    <message>
        <source>PROFILE NEME</source>
        <translation>配置文件名称</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
</context>
</TS>
