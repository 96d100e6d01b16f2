<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>Z9 ORE キーボード</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Z9 ORE キーボードを開く</translation>
    </message>
    <message>
        <source> Load on Windows Startup</source>
        <translation> 起動時に読み込む</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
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
        <translation>Corvane デバイスを接続してください</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>お使いのファームウェアは最新です。</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>現在のファームウェア : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>最新のファームウェア : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>更新中はデバイスを外したり、PC の電源を切ったり、ソフトウェアを終了したりしないでください。</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>ファームウェアの更新が完了しました。</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>ファームウェアの更新に失敗しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>プロファイル選択</translation>
    </message>
    <message>
        <source>PROFILE NEME</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
</TS>
