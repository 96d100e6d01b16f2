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
        <source>Reset all six profiles? Their key assignments and custom colours will be lost.</source>
        <translation>重設全部六個設定檔？其按鍵指派和自訂顏色將會遺失。</translation>
    </message>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation>Z9 ORE 鍵盤</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>開啟 Z9 ORE 鍵盤</translation>
    </message>
    <message>
        <source> Start with the Desktop Session</source>
        <translation> 隨桌面工作階段啟動</translation>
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
    <message>
        <source> Start Z9 ORE with the desktop session</source>
        <translation> 隨桌面工作階段啟動 Z9 ORE</translation>
    </message>
    <message>
        <source>Not saved: the start with the desktop session. The entry %1 cannot be written or removed (write-protected, or the disk is full).</source>
        <translation>未儲存：隨桌面工作階段啟動。無法寫入或刪除項目 %1（受寫入保護，或磁碟已滿）。</translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation>請插入 Corvane 裝置以開始使用</translation>
    </message>
    <message>
        <source>The keyboard was found, but another program holds it. Close that program, then unplug the keyboard and plug it in again.</source>
        <translation>已找到鍵盤，但其他程式正在佔用它。請關閉該程式，然後拔下鍵盤並重新插入。</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Its access rule is installed (%1): unplug the keyboard and plug it in again. If it is still refused, reload the rules with
%2
and plug it in once more.</source>
        <translation>已找到鍵盤，但目前使用者無權開啟它。其存取規則已安裝（%1）：請拔下鍵盤並重新插入。若仍被拒絕，請以下列指令重新載入規則
%2
然後再插入一次。</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Allow access once with
%1
then unplug the keyboard and plug it in again.</source>
        <translation>已找到鍵盤，但目前使用者無權開啟它。請執行一次以下指令授予存取權限
%1
然後拔下鍵盤並重新插入。</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Install the program's udev rule %1 in /etc/udev/rules.d, then unplug the keyboard and plug it in again.</source>
        <translation>已找到鍵盤，但目前使用者無權開啟它。請將程式的 udev 規則 %1 安裝到 /etc/udev/rules.d，然後拔下鍵盤並重新插入。</translation>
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
    <message>
        <source>A newer firmware version is available. Please update your keyboard.</source>
        <translation>有新版本的韌體可用，請更新您的鍵盤。</translation>
    </message>
    <message>
        <source>The firmware update program is missing:</source>
        <translation>找不到韌體更新程式：</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>選擇設定檔</translation>
    </message>
    <message>
        <source>PROFILE NAME</source>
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
    <message>
        <source>Delete the profile &quot;%1&quot;? Its lighting, colours and key assignments are deleted with it.</source>
        <translation>要刪除設定檔「%1」嗎？其燈光、顏色與按鍵指派將一併刪除。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the six built-in profiles and cannot be deleted.</source>
        <translation>「%1」是六個內建設定檔之一，無法刪除。</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>未匯出：無法寫入 %1（受寫入保護，或磁碟已滿）。</translation>
    </message>
    <message>
        <source>Not saved: the profile links. The file system/profile_connect.ini in the program's data folder cannot be written (write-protected, or the disk is full). The profiles stay as they were.</source>
        <translation>未儲存：設定檔連結。程式資料夾中的 system/profile_connect.ini 無法寫入（受寫入保護，或磁碟已滿）。設定檔維持不變。</translation>
    </message>
    <message>
        <source>Not deleted: the profile &quot;%1&quot;. Some of its files or folders cannot be removed (write-protected). The profiles stay as they were.</source>
        <translation>未刪除：設定檔「%1」。其部分檔案或資料夾無法移除（受寫入保護）。設定檔維持不變。</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted only in part: some of its files or folders could not be removed. What is left of it stays in the PROFILE folder of the program's data folder, linked to no profile.</source>
        <translation>設定檔「%1」僅被部分刪除：其部分檔案或資料夾無法移除。剩餘部分保留在程式資料夾的 PROFILE 資料夾中，未連結至任何設定檔。</translation>
    </message>
    <message>
        <source>Not saved: the profile &quot;%1&quot;. Its files could not be written in the PROFILE folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>未儲存：設定檔「%1」。無法在程式資料夾的 PROFILE 資料夾中寫入其檔案（受寫入保護，或磁碟已滿）。</translation>
    </message>
    <message>
        <source>Not imported: %1. A profile of that name exists, the file cannot be read, or the profile's files cannot be written in the program's data folder.</source>
        <translation>未匯入：%1。已有同名設定檔、檔案無法讀取，或無法在程式資料夾中寫入設定檔的檔案。</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>未複製任何內容。</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>未刪除任何內容。</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>未重新命名任何內容。</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>未匯出任何內容。</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>未新增任何內容。</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>未匯入任何內容。</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. Its folder cannot be renamed in the PROFILE folder of the program's data folder (write-protected).</source>
        <translation>未重新命名：設定檔「%1」。無法在程式資料夾的 PROFILE 資料夾中重新命名其資料夾（受寫入保護）。</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The new name is too long for the file system.</source>
        <translation>未重新命名：設定檔「%1」。新名稱對檔案系統而言過長。</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The file system refused it (%2).</source>
        <translation>未重新命名：設定檔「%1」。檔案系統拒絕了此操作（%2）。</translation>
    </message>
</context>
<context>
    <name>home_gameing_view</name>
    <message>
        <source>SELECT GAME </source>
        <translation>選擇遊戲 </translation>
    </message>
    <message>
        <source>GAME FUNCTION</source>
        <translation>遊戲功能</translation>
    </message>
</context>
<context>
    <name>home_media_view</name>
    <message>
        <source>Media Key Function</source>
        <translation>多媒體鍵功能</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量增大</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量減小</translation>
    </message>
    <message>
        <source>Mute Mic</source>
        <translation>麥克風靜音</translation>
    </message>
</context>
<context>
    <name>home_os_hotkey_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>選擇功能</translation>
    </message>
    <message>
        <source>KEY FUNCTION</source>
        <translation>按鍵功能</translation>
    </message>
    <message>
        <source>Windows Shortcuts</source>
        <translation>Windows 快速鍵</translation>
    </message>
    <message>
        <source>Common Shortcuts</source>
        <translation>常用快速鍵</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>媒體播放器</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>小算盤</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Switch Applications</source>
        <translation>切換應用程式</translation>
    </message>
    <message>
        <source>Lock Screan</source>
        <translation>鎖定螢幕</translation>
    </message>
    <message>
        <source>Open Task Manager</source>
        <translation>開啟工作管理員</translation>
    </message>
    <message>
        <source>Open Run Dialog</source>
        <translation>開啟執行對話方塊</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>最小化視窗</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>最大化視窗</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>顯示工作列</translation>
    </message>
    <message>
        <source>Open System Info</source>
        <translation>開啟系統資訊</translation>
    </message>
    <message>
        <source>Align Window Left</source>
        <translation>視窗靠左對齊</translation>
    </message>
    <message>
        <source>Align Window Right</source>
        <translation>視窗靠右對齊</translation>
    </message>
    <message>
        <source>Move Window to Left</source>
        <translation>視窗移到左側螢幕</translation>
    </message>
    <message>
        <source>Move Window to Right</source>
        <translation>視窗移到右側螢幕</translation>
    </message>
    <message>
        <source>System Shut Down</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>System Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Copy(Ctrl + C)</source>
        <translation>複製 (Ctrl + C)</translation>
    </message>
    <message>
        <source>Cut(Ctrl + X)</source>
        <translation>剪下 (Ctrl + X)</translation>
    </message>
    <message>
        <source>Paste(Ctrl + V)</source>
        <translation>貼上 (Ctrl + V)</translation>
    </message>
    <message>
        <source>Undo(Ctrl + Z)</source>
        <translation>復原 (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Redo(Ctrl + Y)</source>
        <translation>重做 (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Close Window/Tab</source>
        <translation>關閉視窗/分頁</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>關閉應用程式</translation>
    </message>
    <message>
        <source>Alt + PrtSc</source>
        <translation>Alt + PrtSc</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>顯示桌面</translation>
    </message>
    <message>
        <source>Alt + Space + X</source>
        <translation>Alt + 空白鍵 + X</translation>
    </message>
    <message>
        <source>Alt + Space + N</source>
        <translation>Alt + 空白鍵 + N</translation>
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
        <translation>放大</translation>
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
        <translation>瀏覽器搜尋</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>瀏覽器首頁</translation>
    </message>
    <message>
        <source>Browser Stop</source>
        <translation>瀏覽器停止</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>瀏覽器重新整理</translation>
    </message>
</context>
<context>
    <name>macro_file_view</name>
    <message>
        <source>SELECT MACRO</source>
        <translation>選擇巨集</translation>
    </message>
    <message>
        <source>MACRO NAME</source>
        <translation>巨集名稱</translation>
    </message>
    <message>
        <source>NEW MACRO</source>
        <translation>新增巨集</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>NEW TEXT</source>
        <translation>新增文字</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>DELAY TIME AUTO-DETECTING</source>
        <translation>自動偵測延遲時間</translation>
    </message>
    <message>
        <source>DEFAULT DELAY TIME</source>
        <translation>預設延遲時間</translation>
    </message>
    <message>
        <source>NO DELAY TIME</source>
        <translation>無延遲時間</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;?</source>
        <translation>要刪除巨集「%1」嗎？</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;? Keys use it in: %2. They will show it as missing until they are assigned again.</source>
        <translation>要刪除巨集「%1」嗎？以下設定檔中的按鍵正在使用它：%2。在重新指派這些按鍵之前，它們會顯示此巨集已遺失。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. The macro is now kept under both names, so every key still plays it.</source>
        <translation>無法在所有位置將巨集「%1」重新命名為「%2」：設定檔「%3」的按鍵指派無法儲存，也無法全部還原。此巨集現在以兩個名稱保留，因此所有按鍵仍會播放它。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. Keys in %4 name the macro &quot;%5&quot;, which is missing. Please assign them again.</source>
        <translation>無法在所有位置將巨集「%1」重新命名為「%2」：設定檔「%3」的按鍵指派無法儲存，也無法全部還原。%4 中的按鍵使用的巨集「%5」已遺失。請重新指派這些按鍵。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not renamed: the key assignments of the profile &quot;%2&quot; could not be saved. Nothing was changed.</source>
        <translation>巨集「%1」未重新命名：設定檔「%2」的按鍵指派無法儲存。未做任何變更。</translation>
    </message>
    <message>
        <source>Keys in %1 still name the missing macro &quot;%2&quot;. Please choose another name.</source>
        <translation>%1 中的按鍵仍在使用已遺失的巨集「%2」。請選擇其他名稱。</translation>
    </message>
    <message>
        <source>Not saved: the new macro. Its file cannot be written in the macrofile folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>未儲存：新巨集。無法在程式資料夾的 macrofile 資料夾中寫入其檔案（受寫入保護，或磁碟已滿）。</translation>
    </message>
    <message>
        <source>Not deleted: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be removed (the folder is write-protected).</source>
        <translation>未刪除：巨集「%1」。無法刪除 macrofile 資料夾中的巨集檔案（該資料夾受寫入保護）。</translation>
    </message>
    <message>
        <source>Not copied: the macro &quot;%1&quot;. Its copy cannot be written in the macrofile folder (write-protected, or the disk is full).</source>
        <translation>未複製：巨集「%1」。無法在 macrofile 資料夾中寫入副本（受寫入保護，或磁碟已滿）。</translation>
    </message>
    <message>
        <source>Not renamed: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be renamed (the folder is write-protected).</source>
        <translation>未重新命名：巨集「%1」。無法重新命名 macrofile 資料夾中的巨集檔案（該資料夾受寫入保護）。</translation>
    </message>
    <message>
        <source>Not imported: %1. A macro of that name exists, the name or the file cannot be used, or the macro's file cannot be written in the program's data folder.</source>
        <translation>未匯入：%1。已有同名巨集、名稱或檔案無法使用，或無法在程式資料夾中寫入巨集檔案。</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>未匯出：無法寫入 %1（受寫入保護，或磁碟已滿）。</translation>
    </message>
</context>
<context>
    <name>macro_record_view</name>
    <message>
        <source>RECORD</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>AFTER</source>
        <translation>之後</translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>   Key</source>
        <translation>   按鍵</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>放開 / 按下</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>延遲時間</translation>
    </message>
</context>
<context>
    <name>macro_text_view</name>
    <message>
        <source>Start key</source>
        <translation>起始鍵</translation>
    </message>
    <message>
        <source>End key</source>
        <translation>結束鍵</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>The keyboard cannot type: %1</source>
        <translation>鍵盤無法輸入：%1</translation>
    </message>
    <message>
        <source>Too long: %1 keystrokes, at most %2 (a capital or shifted symbol takes two)</source>
        <translation>太長：%1 次按鍵，最多 %2 次（大寫字母或需按 Shift 的符號算兩次）</translation>
    </message>
</context>
<context>
    <name>light_static_view</name>
    <message>
        <source>ZONES</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>低</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>高</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>light_pulse_view</name>
    <message>
        <source>ZONES</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>隨機</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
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
        <translation>向右</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>向左</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>低</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>高</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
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
        <translation>順時針</translation>
    </message>
    <message>
        <source>COUNTERCLOCKWISE</source>
        <translation>逆時針</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>低</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>高</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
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
        <translation>慢</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>低</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>高</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>light_reactive_view</name>
    <message>
        <source>ZONES</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>隨機</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
</context>
<context>
    <name>light_arrow_view</name>
    <message>
        <source>ZONE</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>低</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>light_ripple_view</name>
    <message>
        <source>ZONE</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>低</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>light_rain_view</name>
    <message>
        <source>ZONE</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>隨機</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>低</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>light_marquee_view</name>
    <message>
        <source>ZONES</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>隨機</translation>
    </message>
    <message>
        <source>DIRECTION</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>低</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>高</translation>
    </message>
    <message>
        <source>ZQ Link</source>
        <translation>ZQ Link</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>light_music_view</name>
    <message>
        <source>MODE 1</source>
        <translation>模式 1</translation>
    </message>
    <message>
        <source>MODE 2</source>
        <translation>模式 2</translation>
    </message>
    <message>
        <source>MODE 3</source>
        <translation>模式 3</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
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
        <translation>溫度 1</translation>
    </message>
    <message>
        <source>TEMPERATURE 2</source>
        <translation>溫度 2</translation>
    </message>
    <message>
        <source>TEMPERATURE 3</source>
        <translation>溫度 3</translation>
    </message>
    <message>
        <source>TEMPERATURE 4</source>
        <translation>溫度 4</translation>
    </message>
    <message>
        <source>TEMPERATURE 5</source>
        <translation>溫度 5</translation>
    </message>
    <message>
        <source>TEMPERATURE 6</source>
        <translation>溫度 6</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>main_control_view</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation>客戶服務</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>產品資訊</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>PROFILE 1</source>
        <translation>設定檔 1</translation>
    </message>
    <message>
        <source>PROFILE 2</source>
        <translation>設定檔 2</translation>
    </message>
    <message>
        <source>PROFILE 3</source>
        <translation>設定檔 3</translation>
    </message>
    <message>
        <source>PROFILE 4</source>
        <translation>設定檔 4</translation>
    </message>
    <message>
        <source>PROFILE 5</source>
        <translation>設定檔 5</translation>
    </message>
    <message>
        <source>PROFILE 6</source>
        <translation>設定檔 6</translation>
    </message>
    <message>
        <source>CUSTOMIZE</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>LIGHTING</source>
        <translation>燈光</translation>
    </message>
</context>
<context>
    <name>main_setting_view</name>
    <message>
        <source>LANGUAGE</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>OFFICIAL WEBSITE / SOCIAL MEDIA</source>
        <translation>官方網站 / 社群媒體</translation>
    </message>
    <message>
        <source>SOFTWARE VERSION : </source>
        <translation>軟體版本 : </translation>
    </message>
    <message>
        <source>FIRMWARE VERSION : </source>
        <translation>韌體版本 : </translation>
    </message>
    <message>
        <source>J9 APP Password Setting : </source>
        <translation>J9 APP 密碼設定 : </translation>
    </message>
    <message>
        <source>Enter four characters</source>
        <translation>請輸入四個字元</translation>
    </message>
    <message>
        <source>Current language and layout will be changed after program restart.</source>
        <translation>語言與鍵盤配置將在程式重新啟動後變更。</translation>
    </message>
    <message>
        <source>Please select correct keyboard layout language before using software as incorrect selection may lead to unexpected results.</source>
        <translation>請在使用軟體前選擇正確的鍵盤配置語言，錯誤的選擇可能導致非預期的結果。</translation>
    </message>
    <message>
        <source>J9 APP devices allowed : %1</source>
        <translation>已允許的 J9 APP 裝置 : %1</translation>
    </message>
    <message>
        <source>J9 APP devices allowed for this connection only : %1</source>
        <translation>僅限本次連線允許的 J9 APP 裝置 : %1</translation>
    </message>
    <message>
        <source>FORGET ALL</source>
        <translation>全部忘記</translation>
    </message>
    <message>
        <source>Devices you refused are asked again after a restart. A device nobody answered within a minute is asked again when it next connects.</source>
        <translation>已拒絕的裝置會在重新啟動後再次詢問。一分鐘內無人回答的裝置會在下次連線時再次詢問。</translation>
    </message>
    <message>
        <source>J9 APP devices turned away, %1 devices already waiting for an answer : %2</source>
        <translation>被拒於門外的 J9 APP 裝置（已有 %1 台裝置在等待回答） : %2</translation>
    </message>
    <message>
        <source>The language and keyboard layout could not be saved: system/language.ini or system/keyboard_layout.ini in the program's data folder cannot be written. Both stay as they were.</source>
        <translation>無法儲存語言和鍵盤配置：程式資料夾中的 system/language.ini 或 system/keyboard_layout.ini 無法寫入。兩者均維持不變。</translation>
    </message>
    <message>
        <source>The password could not be saved: system/password.ini in the program's data folder cannot be written. The password stays as it was.</source>
        <translation>無法儲存密碼：程式資料夾中的 system/password.ini 無法寫入。密碼維持不變。</translation>
    </message>
</context>
<context>
    <name>companion_peer_question</name>
    <message>
        <source>The device at %1 wants to connect to the J9 APP server. Once allowed, it can change the lighting and make the keyboard type on this computer.</source>
        <translation>位址為 %1 的裝置要求連線 J9 APP 服務。允許後，它可以變更燈光，並讓鍵盤在這台電腦上輸入按鍵。</translation>
    </message>
    <message>
        <source>Allow this device?</source>
        <translation>允許此裝置嗎？</translation>
    </message>
</context>
<context>
    <name>home_view</name>
    <message>
        <source>The keyboard did not take the key assignment. Please check the connection and try again.</source>
        <translation>鍵盤未接受按鍵指派。請檢查連線後再試一次。</translation>
    </message>
    <message>
        <source>The keyboard did not take the key assignments of %1. They are sent to it again by themselves once it takes output again.</source>
        <translation>鍵盤未接受 %1 的按鍵指派。鍵盤重新接收輸出後，程式會自動再次傳送。</translation>
    </message>
    <message>
        <source>Nothing was applied: the profile changed before the keyboard could take it. Please check the keys and try again.</source>
        <translation>未套用任何變更：鍵盤接受之前設定檔已變更。請檢查按鍵後重試。</translation>
    </message>
    <message>
        <source>The key assignment was not made: its macro was deleted before the keyboard could take it. Please choose another macro and try again.</source>
        <translation>未進行按鍵指派：鍵盤接受之前其巨集已被刪除。請選擇其他巨集後再試一次。</translation>
    </message>
    <message>
        <source>The keyboard did not take the profile switch. Please check the connection and try again.</source>
        <translation>鍵盤未接受設定檔切換。請檢查連線後再試一次。</translation>
    </message>
    <message>
        <source>The keyboard did not take the Reset. The profiles keep their key assignments and colours. Please check the connection and try again.</source>
        <translation>鍵盤未接受重設。各設定檔保留其按鍵指派與顏色。請檢查連線後再試一次。</translation>
    </message>
    <message>
        <source>KEY ASSIGNMENT</source>
        <translation>按鍵設定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>單鍵</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>多媒體</translation>
    </message>
    <message>
        <source>Key Function</source>
        <translation>按鍵功能</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>啟動程式</translation>
    </message>
    <message>
        <source>Gaming Profile</source>
        <translation>遊戲設定</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>KEY RESET</source>
        <translation>按鍵重設</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is missing. Please choose another macro for this key.</source>
        <translation>找不到巨集「%1」。請為此按鍵選擇其他巨集。</translation>
    </message>
    <message>
        <source>Reset every key of the profile &quot;%1&quot; to Default? All its key assignments will be lost.</source>
        <translation>將設定檔「%1」的所有按鍵重設為預設？其全部按鍵指派將會遺失。</translation>
    </message>
    <message>
        <source>The profile changed while the question was open. No key was reset.</source>
        <translation>詢問期間設定檔已切換。沒有重設任何按鍵。</translation>
    </message>
    <message>
        <source>Nothing was sent to the keyboard.</source>
        <translation>未向鍵盤傳送任何內容。</translation>
    </message>
    <message>
        <source>The keyboard gets back the key assignments the files hold.</source>
        <translation>鍵盤將恢復檔案中儲存的按鍵設定。</translation>
    </message>
    <message>
        <source>Not saved: the key assignments of %1. The file macro/macro_file.ini in the profile's folder cannot be written (it is write-protected, or the disk is full).</source>
        <translation>未儲存：%1 的按鍵設定。設定檔資料夾中的 macro/macro_file.ini 無法寫入（檔案受寫入保護，或磁碟已滿）。</translation>
    </message>
    <message>
        <source>Not saved: the key assignments.</source>
        <translation>未儲存：按鍵設定。</translation>
    </message>
</context>
<context>
    <name>home_signle_view</name>
    <message>
        <source>CURRENT</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>指定</translation>
    </message>
</context>
<context>
    <name>home_macro_view</name>
    <message>
        <source>ASSIGN MACRO</source>
        <translation>指定巨集</translation>
    </message>
    <message>
        <source>REPEAT OPTION</source>
        <translation>重複選項</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Multiple Times</source>
        <translation>多次</translation>
    </message>
    <message>
        <source>Press &amp; Hold </source>
        <translation>按住 </translation>
    </message>
    <message>
        <source>Until Next Press</source>
        <translation>直到再次按下</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1（已遺失）</translation>
    </message>
    <message>
        <source>There is no macro yet. Make one on the %1 page.</source>
        <translation>尚未有任何巨集。請在「%1」頁面中建立一個。</translation>
    </message>
</context>
<context>
    <name>home_launch_application_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>選擇功能</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>網頁</translation>
    </message>
    <message>
        <source>SELECT FILE</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>light_effect_view</name>
    <message>
        <source>EFFECT</source>
        <translation>燈效</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>LED RESET</source>
        <translation>LED 重設</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>恆亮</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Spiral Rainbow</source>
        <translation>螺旋彩虹</translation>
    </message>
    <message>
        <source>Spectrum Cycling</source>
        <translation>光譜循環</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>流動</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>漣漪</translation>
    </message>
    <message>
        <source>Randrop</source>
        <translation>雨滴</translation>
    </message>
    <message>
        <source>Snake Marquee</source>
        <translation>貪食蛇</translation>
    </message>
    <message>
        <source>Sound Control</source>
        <translation>聲控</translation>
    </message>
    <message>
        <source>System Temperature</source>
        <translation>系統溫度</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>圖樣</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>STOPS CONTROL</source>
        <translation>色階控制</translation>
    </message>
    <message>
        <source>ADD STOP</source>
        <translation>新增色階</translation>
    </message>
    <message>
        <source>DEL STOP</source>
        <translation>刪除色階</translation>
    </message>
    <message>
        <source>COLOR CODE :</source>
        <translation>色碼 :</translation>
    </message>
    <message>
        <source>Not deleted: pattern %1. The pattern files from pattern%1.ini on in the profile's lightfile/pattern folder cannot all be written (write-protected, or the disk is full). The patterns stay as they were.</source>
        <translation>未刪除：圖案 %1。設定檔 lightfile/pattern 資料夾中從 pattern%1.ini 起的圖案檔案無法全部寫入（受寫入保護，或磁碟已滿）。圖案維持不變。</translation>
    </message>
    <message>
        <source>Not saved: the change to pattern %1. Its file pattern%1.ini in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full). The pattern stays as it was.</source>
        <translation>未儲存：對圖案 %1 的變更。設定檔 lightfile/pattern 資料夾中的 pattern%1.ini 無法寫入（受寫入保護，或磁碟已滿）。圖案維持不變。</translation>
    </message>
    <message>
        <source>Not added: a new pattern. Its file in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full).</source>
        <translation>未新增：新圖案。無法在設定檔的 lightfile/pattern 資料夾中寫入其檔案（受寫入保護，或磁碟已滿）。</translation>
    </message>
</context>
<context>
    <name>name_refusal</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>名稱不可為空白、「.」或「..」。</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: %1</source>
        <translation>名稱不可包含下列任何字元：%1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is kept for the program's own use. Please choose another name.</source>
        <translation>名稱「%1」保留給程式使用。請選擇其他名稱。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Please choose another name.</source>
        <translation>「%1」已存在。請選擇其他名稱。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>「%1」無法重新命名。</translation>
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
        <translation>此設定檔未連結任何設定檔資料夾（程式資料夾不存在或無法寫入）。</translation>
    </message>
</context>
<context>
    <name>file_dialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要取代它嗎？</translation>
    </message>
</context>
<context>
    <name>light_control_view</name>
    <message>
        <source>Not saved: the lighting of %1 (lightfile/light_apply.ini).</source>
        <translation>未儲存：%1 的燈光（lightfile/light_apply.ini）。</translation>
    </message>
    <message>
        <source>Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini).</source>
        <translation>未儲存：%1 的自訂顏色（lightfile/CUSTOMIZED.ini）。</translation>
    </message>
    <message>
        <source>Writing failed (write-protected, or the disk is full). The page and the keyboard show what was saved before.</source>
        <translation>寫入失敗（受寫入保護，或磁碟已滿）。頁面與鍵盤顯示先前儲存的內容。</translation>
    </message>
    <message>
        <source>Not saved: the lighting.</source>
        <translation>未儲存：燈光。</translation>
    </message>
    <message>
        <source>Not saved: the custom colours.</source>
        <translation>未儲存：自訂顏色。</translation>
    </message>
</context>
<context>
    <name>macro_control_view</name>
    <message>
        <source>Not saved: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be written (write-protected, or the disk is full). The page shows the macro as it was saved before.</source>
        <translation>未儲存：巨集「%1」。macrofile 資料夾中的巨集檔案無法寫入（受寫入保護，或磁碟已滿）。頁面顯示先前儲存的巨集。</translation>
    </message>
</context>
</TS>
