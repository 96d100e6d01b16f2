<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>Z9 ORE 鍵盤</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>開啟 Z9 ORE 鍵盤</translation>
    </message>
    <message>
        <source> Load on Windows Startup</source>
        <translation> 開機時自動啟動</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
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
        <translation>請插入 Corvane 裝置以開始使用</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>好消息，您的韌體已是最新版本。</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>目前韌體版本：</translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>最新韌體版本：</translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>韌體更新期間，請勿拔除裝置、關閉電腦或結束軟體。</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>韌體更新成功。</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>韌體更新失敗，請再試一次。</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>選擇設定檔</translation>
    </message>
    <message>
        <source>PROFILE NEME</source>
        <translation>設定檔名稱</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
</context>
</TS>
