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
        <source>Reset all six profiles? Their key assignments and custom colours will be lost.</source>
        <translation>6つのプロファイルをすべてリセットしますか？キー割り当てとカスタムカラーは失われます。</translation>
    </message>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation>Z9 ORE キーボード</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Z9 ORE キーボードを開く</translation>
    </message>
    <message>
        <source> Start with the Desktop Session</source>
        <translation> デスクトップ セッションと同時に起動</translation>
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
    <message>
        <source> Start Z9 ORE with the desktop session</source>
        <translation> デスクトップ セッションと同時に Z9 ORE を起動</translation>
    </message>
    <message>
        <source>Not saved: the start with the desktop session. The entry %1 cannot be written or removed (write-protected, or the disk is full).</source>
        <translation>保存されていません：デスクトップセッションと同時に起動。項目 %1 を書き込みまたは削除できません（書き込み禁止、またはディスクがいっぱいです）。</translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation>Corvane デバイスを接続してください</translation>
    </message>
    <message>
        <source>The keyboard was found, but another program holds it. Close that program, then unplug the keyboard and plug it in again.</source>
        <translation>キーボードは見つかりましたが、別のプログラムが使用中です。そのプログラムを閉じてから、キーボードを抜いて挿し直してください。</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Its access rule is installed (%1): unplug the keyboard and plug it in again. If it is still refused, reload the rules with
%2
and plug it in once more.</source>
        <translation>キーボードは見つかりましたが、このユーザーは開くことができません。アクセスルールはインストール済みです (%1)。キーボードを抜いて挿し直してください。それでも拒否される場合は、次のコマンドでルールを再読み込みし
%2
もう一度挿し直してください。</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Allow access once with
%1
then unplug the keyboard and plug it in again.</source>
        <translation>キーボードは見つかりましたが、このユーザーは開くことができません。次のコマンドで一度アクセスを許可し
%1
キーボードを抜いて挿し直してください。</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Install the program's udev rule %1 in /etc/udev/rules.d, then unplug the keyboard and plug it in again.</source>
        <translation>キーボードは見つかりましたが、このユーザーは開くことができません。プログラムの udev ルール %1 を /etc/udev/rules.d にインストールしてから、キーボードを抜いて挿し直してください。</translation>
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
    <message>
        <source>A newer firmware version is available. Please update your keyboard.</source>
        <translation>新しいファームウェアがあります。キーボードを更新してください。</translation>
    </message>
    <message>
        <source>The firmware update program is missing:</source>
        <translation>ファームウェア更新プログラムが見つかりません:</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>プロファイル選択</translation>
    </message>
    <message>
        <source>PROFILE NAME</source>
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
    <message>
        <source>Delete the profile &quot;%1&quot;? Its lighting, colours and key assignments are deleted with it.</source>
        <translation>プロファイル「%1」を削除しますか？ライティング、カラー、キー割り当ても一緒に削除されます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the six built-in profiles and cannot be deleted.</source>
        <translation>「%1」は6つの内蔵プロファイルの1つのため、削除できません。</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>エクスポートされていません：%1 に書き込めません（書き込み禁止、またはディスクがいっぱいです）。</translation>
    </message>
    <message>
        <source>Not saved: the profile links. The file system/profile_connect.ini in the program's data folder cannot be written (write-protected, or the disk is full). The profiles stay as they were.</source>
        <translation>保存されていません：プロファイルのリンク。プログラムのデータフォルダーにある system/profile_connect.ini に書き込めません（書き込み禁止、またはディスクがいっぱいです）。プロファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Not deleted: the profile &quot;%1&quot;. Some of its files or folders cannot be removed (write-protected). The profiles stay as they were.</source>
        <translation>削除されていません：プロファイル「%1」。一部のファイルまたはフォルダーを削除できません（書き込み禁止）。プロファイルは変更されていません。</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted only in part: some of its files or folders could not be removed. What is left of it stays in the PROFILE folder of the program's data folder, linked to no profile.</source>
        <translation>プロファイル「%1」は一部しか削除されませんでした：一部のファイルまたはフォルダーを削除できませんでした。残りはプログラムのデータフォルダーの PROFILE フォルダーに、どのプロファイルにもリンクされずに残ります。</translation>
    </message>
    <message>
        <source>Not saved: the profile &quot;%1&quot;. Its files could not be written in the PROFILE folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>保存されていません：プロファイル「%1」。プログラムのデータフォルダーの PROFILE フォルダーにファイルを書き込めませんでした（書き込み禁止、またはディスクがいっぱいです）。</translation>
    </message>
    <message>
        <source>Not imported: %1. A profile of that name exists, the file cannot be read, or the profile's files cannot be written in the program's data folder.</source>
        <translation>インポートされていません：%1。同じ名前のプロファイルがあるか、ファイルを読み込めないか、プログラムのデータフォルダーにプロファイルのファイルを書き込めません。</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>何もコピーされていません。</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>何も削除されていません。</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>名前は変更されていません。</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>何もエクスポートされていません。</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>何も追加されていません。</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>何もインポートされていません。</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. Its folder cannot be renamed in the PROFILE folder of the program's data folder (write-protected).</source>
        <translation>名前が変更されていません：プロファイル「%1」。プログラムのデータフォルダーの PROFILE フォルダーで、そのフォルダーの名前を変更できません（書き込み禁止）。</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The new name is too long for the file system.</source>
        <translation>名前が変更されていません：プロファイル「%1」。新しい名前はファイルシステムには長すぎます。</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The file system refused it (%2).</source>
        <translation>名前が変更されていません：プロファイル「%1」。ファイルシステムが拒否しました（%2）。</translation>
    </message>
</context>
<context>
    <name>home_gameing_view</name>
    <message>
        <source>SELECT GAME </source>
        <translation>ゲームを選択 </translation>
    </message>
    <message>
        <source>GAME FUNCTION</source>
        <translation>ゲーム機能</translation>
    </message>
</context>
<context>
    <name>home_media_view</name>
    <message>
        <source>Media Key Function</source>
        <translation>メディアキー機能</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Mute Mic</source>
        <translation>マイクをミュート</translation>
    </message>
</context>
<context>
    <name>home_os_hotkey_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>機能を選択</translation>
    </message>
    <message>
        <source>KEY FUNCTION</source>
        <translation>キー機能</translation>
    </message>
    <message>
        <source>Windows Shortcuts</source>
        <translation>Windows ショートカット</translation>
    </message>
    <message>
        <source>Common Shortcuts</source>
        <translation>一般的なショートカット</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>メディアプレーヤー</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Switch Applications</source>
        <translation>アプリケーションの切り替え</translation>
    </message>
    <message>
        <source>Lock Screan</source>
        <translation>画面のロック</translation>
    </message>
    <message>
        <source>Open Task Manager</source>
        <translation>タスクマネージャーを開く</translation>
    </message>
    <message>
        <source>Open Run Dialog</source>
        <translation>ファイル名を指定して実行</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>ウィンドウを最小化</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>ウィンドウを最大化</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>タスクバーを表示</translation>
    </message>
    <message>
        <source>Open System Info</source>
        <translation>システム情報を開く</translation>
    </message>
    <message>
        <source>Align Window Left</source>
        <translation>ウィンドウを左に配置</translation>
    </message>
    <message>
        <source>Align Window Right</source>
        <translation>ウィンドウを右に配置</translation>
    </message>
    <message>
        <source>Move Window to Left</source>
        <translation>ウィンドウを左の画面へ移動</translation>
    </message>
    <message>
        <source>Move Window to Right</source>
        <translation>ウィンドウを右の画面へ移動</translation>
    </message>
    <message>
        <source>System Shut Down</source>
        <translation>システムのシャットダウン</translation>
    </message>
    <message>
        <source>System Sleep</source>
        <translation>スリープ</translation>
    </message>
    <message>
        <source>Copy(Ctrl + C)</source>
        <translation>コピー (Ctrl + C)</translation>
    </message>
    <message>
        <source>Cut(Ctrl + X)</source>
        <translation>切り取り (Ctrl + X)</translation>
    </message>
    <message>
        <source>Paste(Ctrl + V)</source>
        <translation>貼り付け (Ctrl + V)</translation>
    </message>
    <message>
        <source>Undo(Ctrl + Z)</source>
        <translation>元に戻す (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Redo(Ctrl + Y)</source>
        <translation>やり直し (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Close Window/Tab</source>
        <translation>ウィンドウ/タブを閉じる</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>アプリケーションを閉じる</translation>
    </message>
    <message>
        <source>Alt + PrtSc</source>
        <translation>Alt + PrtSc</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>デスクトップを表示</translation>
    </message>
    <message>
        <source>Alt + Space + X</source>
        <translation>Alt + Space + X</translation>
    </message>
    <message>
        <source>Alt + Space + N</source>
        <translation>Alt + Space + N</translation>
    </message>
    <message>
        <source>Ctrl + Tab</source>
        <translation>Ctrl + Tab</translation>
    </message>
    <message>
        <source>Ctrl + Shift + Tab</source>
        <translation>Ctrl + Shift + Tab</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Ctrl + 0</source>
        <translation>Ctrl + 0</translation>
    </message>
    <message>
        <source>Browser Search</source>
        <translation>ブラウザー: 検索</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>ブラウザー: ホーム</translation>
    </message>
    <message>
        <source>Browser Stop</source>
        <translation>ブラウザー: 中止</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>ブラウザー: 更新</translation>
    </message>
</context>
<context>
    <name>macro_file_view</name>
    <message>
        <source>SELECT MACRO</source>
        <translation>マクロ選択</translation>
    </message>
    <message>
        <source>MACRO NAME</source>
        <translation>マクロ名</translation>
    </message>
    <message>
        <source>NEW MACRO</source>
        <translation>新規マクロ</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>NEW TEXT</source>
        <translation>新規テキスト</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>DELAY TIME AUTO-DETECTING</source>
        <translation>遅延時間を自動検出</translation>
    </message>
    <message>
        <source>DEFAULT DELAY TIME</source>
        <translation>既定の遅延時間</translation>
    </message>
    <message>
        <source>NO DELAY TIME</source>
        <translation>遅延なし</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;?</source>
        <translation>マクロ「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;? Keys use it in: %2. They will show it as missing until they are assigned again.</source>
        <translation>マクロ「%1」を削除しますか？次のプロファイルのキーがこのマクロを使用しています: %2。キーを割り当て直すまで、見つからないマクロとして表示されます。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. The macro is now kept under both names, so every key still plays it.</source>
        <translation>マクロ「%1」をすべての場所で「%2」に名前変更できませんでした: プロファイル「%3」のキー割り当てを保存できず、すべてを元に戻すこともできませんでした。マクロは両方の名前で保持されているため、すべてのキーで引き続き再生されます。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. Keys in %4 name the macro &quot;%5&quot;, which is missing. Please assign them again.</source>
        <translation>マクロ「%1」をすべての場所で「%2」に名前変更できませんでした: プロファイル「%3」のキー割り当てを保存できず、すべてを元に戻すこともできませんでした。%4 のキーは見つからないマクロ「%5」を使用しています。キーを割り当て直してください。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not renamed: the key assignments of the profile &quot;%2&quot; could not be saved. Nothing was changed.</source>
        <translation>マクロ「%1」の名前は変更されませんでした: プロファイル「%2」のキー割り当てを保存できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>Keys in %1 still name the missing macro &quot;%2&quot;. Please choose another name.</source>
        <translation>%1 のキーは、見つからないマクロ「%2」をまだ使用しています。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>Not saved: the new macro. Its file cannot be written in the macrofile folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>保存されていません：新しいマクロ。プログラムのデータフォルダーの macrofile フォルダーにファイルを書き込めません（書き込み禁止、またはディスクがいっぱいです）。</translation>
    </message>
    <message>
        <source>Not deleted: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be removed (the folder is write-protected).</source>
        <translation>削除されていません：マクロ「%1」。macrofile フォルダーのファイルを削除できません（フォルダーが書き込み禁止です）。</translation>
    </message>
    <message>
        <source>Not copied: the macro &quot;%1&quot;. Its copy cannot be written in the macrofile folder (write-protected, or the disk is full).</source>
        <translation>コピーされていません：マクロ「%1」。macrofile フォルダーにコピーを書き込めません（書き込み禁止、またはディスクがいっぱいです）。</translation>
    </message>
    <message>
        <source>Not renamed: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be renamed (the folder is write-protected).</source>
        <translation>名前が変更されていません：マクロ「%1」。macrofile フォルダーのファイルの名前を変更できません（フォルダーが書き込み禁止です）。</translation>
    </message>
    <message>
        <source>Not imported: %1. A macro of that name exists, the name or the file cannot be used, or the macro's file cannot be written in the program's data folder.</source>
        <translation>インポートされていません：%1。同じ名前のマクロがあるか、名前またはファイルが使えないか、プログラムのデータフォルダーにマクロのファイルを書き込めません。</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>エクスポートされていません：%1 に書き込めません（書き込み禁止、またはディスクがいっぱいです）。</translation>
    </message>
</context>
<context>
    <name>macro_record_view</name>
    <message>
        <source>RECORD</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>AFTER</source>
        <translation>後</translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation>前</translation>
    </message>
    <message>
        <source>   Key</source>
        <translation>   キー</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>アップ / ダウン</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>遅延時間</translation>
    </message>
</context>
<context>
    <name>macro_text_view</name>
    <message>
        <source>Start key</source>
        <translation>開始キー</translation>
    </message>
    <message>
        <source>End key</source>
        <translation>終了キー</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>The keyboard cannot type: %1</source>
        <translation>キーボードで入力できない文字：%1</translation>
    </message>
    <message>
        <source>Too long: %1 keystrokes, at most %2 (a capital or shifted symbol takes two)</source>
        <translation>長すぎます：%1 打鍵、最大 %2（大文字や Shift を使う記号は 2 打鍵）</translation>
    </message>
</context>
<context>
    <name>light_static_view</name>
    <message>
        <source>ZONES</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>明</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>light_pulse_view</name>
    <message>
        <source>ZONES</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>light_wave_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>右</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>左</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>明</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>light_gyrate_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>CLOCKWISE</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>COUNTERCLOCKWISE</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>明</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>light_spectrum_view</name>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>明</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>light_reactive_view</name>
    <message>
        <source>ZONES</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
</context>
<context>
    <name>light_arrow_view</name>
    <message>
        <source>ZONE</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>明</translation>
    </message>
</context>
<context>
    <name>light_ripple_view</name>
    <message>
        <source>ZONE</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>明</translation>
    </message>
</context>
<context>
    <name>light_rain_view</name>
    <message>
        <source>ZONE</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>明</translation>
    </message>
</context>
<context>
    <name>light_marquee_view</name>
    <message>
        <source>ZONES</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>DIRECTION</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>明</translation>
    </message>
    <message>
        <source>ZQ Link</source>
        <translation>ZQ Link</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>light_music_view</name>
    <message>
        <source>MODE 1</source>
        <translation>モード 1</translation>
    </message>
    <message>
        <source>MODE 2</source>
        <translation>モード 2</translation>
    </message>
    <message>
        <source>MODE 3</source>
        <translation>モード 3</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>ROW 1</source>
        <translation>行 1</translation>
    </message>
    <message>
        <source>ROW 2</source>
        <translation>行 2</translation>
    </message>
    <message>
        <source>ROW 3</source>
        <translation>行 3</translation>
    </message>
    <message>
        <source>ROW 4</source>
        <translation>行 4</translation>
    </message>
    <message>
        <source>ROW 5</source>
        <translation>行 5</translation>
    </message>
    <message>
        <source>ROW 6</source>
        <translation>行 6</translation>
    </message>
</context>
<context>
    <name>light_cpu_view</name>
    <message>
        <source>TEMPERATURE 1</source>
        <translation>温度 1</translation>
    </message>
    <message>
        <source>TEMPERATURE 2</source>
        <translation>温度 2</translation>
    </message>
    <message>
        <source>TEMPERATURE 3</source>
        <translation>温度 3</translation>
    </message>
    <message>
        <source>TEMPERATURE 4</source>
        <translation>温度 4</translation>
    </message>
    <message>
        <source>TEMPERATURE 5</source>
        <translation>温度 5</translation>
    </message>
    <message>
        <source>TEMPERATURE 6</source>
        <translation>温度 6</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>main_control_view</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation>カスタマーサービス</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>main_menu</name>
    <message>
        <source>KEYBOARD</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>PROFILE 1</source>
        <translation>プロファイル 1</translation>
    </message>
    <message>
        <source>PROFILE 2</source>
        <translation>プロファイル 2</translation>
    </message>
    <message>
        <source>PROFILE 3</source>
        <translation>プロファイル 3</translation>
    </message>
    <message>
        <source>PROFILE 4</source>
        <translation>プロファイル 4</translation>
    </message>
    <message>
        <source>PROFILE 5</source>
        <translation>プロファイル 5</translation>
    </message>
    <message>
        <source>PROFILE 6</source>
        <translation>プロファイル 6</translation>
    </message>
    <message>
        <source>CUSTOMIZE</source>
        <translation>カスタマイズ</translation>
    </message>
    <message>
        <source>LIGHTING</source>
        <translation>ライティング</translation>
    </message>
</context>
<context>
    <name>main_setting_view</name>
    <message>
        <source>LANGUAGE</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>OFFICIAL WEBSITE / SOCIAL MEDIA</source>
        <translation>公式サイト / ソーシャルメディア</translation>
    </message>
    <message>
        <source>SOFTWARE VERSION : </source>
        <translation>ソフトウェアバージョン : </translation>
    </message>
    <message>
        <source>FIRMWARE VERSION : </source>
        <translation>ファームウェアバージョン : </translation>
    </message>
    <message>
        <source>J9 APP Password Setting : </source>
        <translation>J9 アプリのパスワード設定 : </translation>
    </message>
    <message>
        <source>Enter four characters</source>
        <translation>4文字を入力してください</translation>
    </message>
    <message>
        <source>Current language and layout will be changed after program restart.</source>
        <translation>言語とキーボードレイアウトはプログラムの再起動後に変更されます。</translation>
    </message>
    <message>
        <source>Please select correct keyboard layout language before using software as incorrect selection may lead to unexpected results.</source>
        <translation>誤った選択は予期しない結果を招くおそれがあるため、ソフトウェアを使用する前に正しいキーボードレイアウトの言語を選択してください。</translation>
    </message>
    <message>
        <source>J9 APP devices allowed : %1</source>
        <translation>許可された J9 APP デバイス : %1</translation>
    </message>
    <message>
        <source>J9 APP devices allowed for this connection only : %1</source>
        <translation>この接続に限り許可された J9 APP デバイス : %1</translation>
    </message>
    <message>
        <source>FORGET ALL</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Devices you refused are asked again after a restart. A device nobody answered within a minute is asked again when it next connects.</source>
        <translation>拒否したデバイスは、再起動後に再度確認されます。1 分以内に誰も確認に答えなかったデバイスは、次に接続したときに再度確認されます。</translation>
    </message>
    <message>
        <source>J9 APP devices turned away, %1 devices already waiting for an answer : %2</source>
        <translation>%1 台のデバイスが応答待ちのため断った J9 APP デバイス : %2</translation>
    </message>
    <message>
        <source>The language and keyboard layout could not be saved: system/language.ini or system/keyboard_layout.ini in the program's data folder cannot be written. Both stay as they were.</source>
        <translation>言語とキーボードレイアウトを保存できませんでした：プログラムのデータフォルダーにある system/language.ini または system/keyboard_layout.ini に書き込めません。どちらも変更されていません。</translation>
    </message>
    <message>
        <source>The password could not be saved: system/password.ini in the program's data folder cannot be written. The password stays as it was.</source>
        <translation>パスワードを保存できませんでした：プログラムのデータフォルダーにある system/password.ini に書き込めません。パスワードは変更されていません。</translation>
    </message>
</context>
<context>
    <name>companion_peer_question</name>
    <message>
        <source>The device at %1 wants to connect to the J9 APP server. Once allowed, it can change the lighting and make the keyboard type on this computer.</source>
        <translation>%1 のデバイスが J9 APP サーバーへの接続を求めています。許可すると、このデバイスはライティングを変更し、このコンピューターでキーボードに入力させることができます。</translation>
    </message>
    <message>
        <source>Allow this device?</source>
        <translation>このデバイスを許可しますか？</translation>
    </message>
</context>
<context>
    <name>home_view</name>
    <message>
        <source>The keyboard did not take the key assignment. Please check the connection and try again.</source>
        <translation>キーボードがキー割り当てを受け付けませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The keyboard did not take the key assignments of %1. They are sent to it again by themselves once it takes output again.</source>
        <translation>キーボードが %1 のキー割り当てを受け付けませんでした。キーボードが再び受け付けるようになると、自動的にもう一度送信されます。</translation>
    </message>
    <message>
        <source>Nothing was applied: the profile changed before the keyboard could take it. Please check the keys and try again.</source>
        <translation>何も適用されませんでした：キーボードが受け取る前にプロファイルが変更されました。キーを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The key assignment was not made: its macro was deleted before the keyboard could take it. Please choose another macro and try again.</source>
        <translation>キー割り当ては行われませんでした：キーボードが受け取る前にそのマクロが削除されました。別のマクロを選んで、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The keyboard did not take the profile switch. Please check the connection and try again.</source>
        <translation>キーボードがプロファイルの切り替えを受け付けませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The keyboard did not take the Reset. The profiles keep their key assignments and colours. Please check the connection and try again.</source>
        <translation>キーボードがリセットを受け付けませんでした。各プロファイルのキー割り当てと色はそのままです。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>KEY ASSIGNMENT</source>
        <translation>キー割り当て</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>シングルキー</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Key Function</source>
        <translation>キー機能</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>アプリケーション起動</translation>
    </message>
    <message>
        <source>Gaming Profile</source>
        <translation>ゲームプロファイル</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>KEY RESET</source>
        <translation>キーリセット</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is missing. Please choose another macro for this key.</source>
        <translation>マクロ「%1」が見つかりません。このキーには別のマクロを選んでください。</translation>
    </message>
    <message>
        <source>Reset every key of the profile &quot;%1&quot; to Default? All its key assignments will be lost.</source>
        <translation>プロファイル「%1」のすべてのキーをデフォルトに戻しますか？このプロファイルのキー割り当てはすべて失われます。</translation>
    </message>
    <message>
        <source>The profile changed while the question was open. No key was reset.</source>
        <translation>確認中にプロファイルが切り替わりました。キーはリセットされていません。</translation>
    </message>
    <message>
        <source>Nothing was sent to the keyboard.</source>
        <translation>キーボードには何も送信されていません。</translation>
    </message>
    <message>
        <source>The keyboard gets back the key assignments the files hold.</source>
        <translation>キーボードはファイルに保存されているキー割り当てに戻されます。</translation>
    </message>
    <message>
        <source>Not saved: the key assignments of %1. The file macro/macro_file.ini in the profile's folder cannot be written (it is write-protected, or the disk is full).</source>
        <translation>保存されていません：%1 のキー割り当て。プロファイルのフォルダーにある macro/macro_file.ini に書き込めません（書き込み禁止になっているか、ディスクがいっぱいです）。</translation>
    </message>
    <message>
        <source>Not saved: the key assignments.</source>
        <translation>保存されていません：キー割り当て。</translation>
    </message>
</context>
<context>
    <name>home_signle_view</name>
    <message>
        <source>CURRENT</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>割り当て</translation>
    </message>
</context>
<context>
    <name>home_macro_view</name>
    <message>
        <source>ASSIGN MACRO</source>
        <translation>マクロ割り当て</translation>
    </message>
    <message>
        <source>REPEAT OPTION</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1回</translation>
    </message>
    <message>
        <source>Multiple Times</source>
        <translation>複数回</translation>
    </message>
    <message>
        <source>Press &amp; Hold </source>
        <translation>押し続ける </translation>
    </message>
    <message>
        <source>Until Next Press</source>
        <translation>次に押すまで</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (見つからず)</translation>
    </message>
    <message>
        <source>There is no macro yet. Make one on the %1 page.</source>
        <translation>マクロはまだありません。「%1」ページで作成してください。</translation>
    </message>
</context>
<context>
    <name>home_launch_application_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>機能の選択</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>ウェブ</translation>
    </message>
    <message>
        <source>SELECT FILE</source>
        <translation>ファイル選択</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>light_effect_view</name>
    <message>
        <source>EFFECT</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>LED RESET</source>
        <translation>LEDリセット</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>スタティック</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>パルス</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>ウェーブ</translation>
    </message>
    <message>
        <source>Spiral Rainbow</source>
        <translation>スパイラルレインボー</translation>
    </message>
    <message>
        <source>Spectrum Cycling</source>
        <translation>スペクトラムサイクル</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>リアクティブ</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>フロー</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>リップル</translation>
    </message>
    <message>
        <source>Randrop</source>
        <translation>レインドロップ</translation>
    </message>
    <message>
        <source>Snake Marquee</source>
        <translation>スネークマーキー</translation>
    </message>
    <message>
        <source>Sound Control</source>
        <translation>サウンドコントロール</translation>
    </message>
    <message>
        <source>System Temperature</source>
        <translation>システム温度</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>STOPS CONTROL</source>
        <translation>カラーストップ</translation>
    </message>
    <message>
        <source>ADD STOP</source>
        <translation>ストップ追加</translation>
    </message>
    <message>
        <source>DEL STOP</source>
        <translation>ストップ削除</translation>
    </message>
    <message>
        <source>COLOR CODE :</source>
        <translation>カラーコード :</translation>
    </message>
    <message>
        <source>Not deleted: pattern %1. The pattern files from pattern%1.ini on in the profile's lightfile/pattern folder cannot all be written (write-protected, or the disk is full). The patterns stay as they were.</source>
        <translation>削除されていません：パターン %1。プロファイルの lightfile/pattern フォルダーにある pattern%1.ini 以降のパターンファイルの一部に書き込めません（書き込み禁止、またはディスクがいっぱいです）。パターンは変更されていません。</translation>
    </message>
    <message>
        <source>Not saved: the change to pattern %1. Its file pattern%1.ini in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full). The pattern stays as it was.</source>
        <translation>保存されていません：パターン %1 の変更。プロファイルの lightfile/pattern フォルダーにある pattern%1.ini に書き込めません（書き込み禁止、またはディスクがいっぱいです）。パターンは変更されていません。</translation>
    </message>
    <message>
        <source>Not added: a new pattern. Its file in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full).</source>
        <translation>追加されていません：新しいパターン。プロファイルの lightfile/pattern フォルダーにファイルを書き込めません（書き込み禁止、またはディスクがいっぱいです）。</translation>
    </message>
</context>
<context>
    <name>name_refusal</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>名前を空、「.」、「..」にすることはできません。</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: %1</source>
        <translation>名前には次の文字を使用できません: %1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is kept for the program's own use. Please choose another name.</source>
        <translation>名前「%1」はプログラム用に予約されています。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Please choose another name.</source>
        <translation>「%1」は既に存在します。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>「%1」の名前は変更できません。</translation>
    </message>
</context>
<context>
    <name>notice_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>profile_folders</name>
    <message>
        <source>No profile folder is linked to this profile (the program's data folder is missing or cannot be written).</source>
        <translation>このプロファイルにはプロファイルのフォルダーがリンクされていません（プログラムのデータフォルダーが存在しないか、書き込めません）。</translation>
    </message>
</context>
<context>
    <name>file_dialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか？</translation>
    </message>
</context>
<context>
    <name>light_control_view</name>
    <message>
        <source>Not saved: the lighting of %1 (lightfile/light_apply.ini).</source>
        <translation>保存されていません：%1 のライティング（lightfile/light_apply.ini）。</translation>
    </message>
    <message>
        <source>Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini).</source>
        <translation>保存されていません：%1 のカスタムカラー（lightfile/CUSTOMIZED.ini）。</translation>
    </message>
    <message>
        <source>Writing failed (write-protected, or the disk is full). The page and the keyboard show what was saved before.</source>
        <translation>書き込めませんでした（書き込み禁止、またはディスクがいっぱいです）。ページとキーボードは以前に保存された内容を表示します。</translation>
    </message>
    <message>
        <source>Not saved: the lighting.</source>
        <translation>保存されていません：ライティング。</translation>
    </message>
    <message>
        <source>Not saved: the custom colours.</source>
        <translation>保存されていません：カスタムカラー。</translation>
    </message>
</context>
<context>
    <name>macro_control_view</name>
    <message>
        <source>Not saved: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be written (write-protected, or the disk is full). The page shows the macro as it was saved before.</source>
        <translation>保存されていません：マクロ「%1」。macrofile フォルダーのファイルに書き込めません（書き込み禁止、またはディスクがいっぱいです）。ページには以前に保存されたマクロが表示されます。</translation>
    </message>
</context>
</TS>
