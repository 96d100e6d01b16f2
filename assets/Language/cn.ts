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
        <source>Reset all six profiles? Their key assignments and custom colours will be lost.</source>
        <translation>重置全部六个配置文件？其按键分配和自定义颜色将会丢失。</translation>
    </message>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation>Z9 ORE 键盘</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>打开 Z9 ORE 键盘</translation>
    </message>
    <message>
        <source> Start with the Desktop Session</source>
        <translation> 随桌面会话启动</translation>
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
    <message>
        <source> Start Z9 ORE with the desktop session</source>
        <translation> 随桌面会话启动 Z9 ORE</translation>
    </message>
    <message>
        <source>Not saved: the start with the desktop session. The entry %1 cannot be written or removed (write-protected, or the disk is full).</source>
        <translation>未保存：随桌面会话启动。无法写入或删除条目 %1（受写保护，或磁盘已满）。</translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation>请插入 Corvane 设备以开始使用</translation>
    </message>
    <message>
        <source>The keyboard was found, but another program holds it. Close that program, then unplug the keyboard and plug it in again.</source>
        <translation>已找到键盘，但其他程序正在占用它。请关闭该程序，然后拔下键盘并重新插入。</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Its access rule is installed (%1): unplug the keyboard and plug it in again. If it is still refused, reload the rules with
%2
and plug it in once more.</source>
        <translation>已找到键盘，但当前用户无权打开它。其访问规则已安装（%1）：请拔下键盘并重新插入。若仍被拒绝，请用以下命令重新加载规则
%2
然后再插入一次。</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Allow access once with
%1
then unplug the keyboard and plug it in again.</source>
        <translation>已找到键盘，但当前用户无权打开它。请执行一次以下命令授予访问权限
%1
然后拔下键盘并重新插入。</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Install the program's udev rule %1 in /etc/udev/rules.d, then unplug the keyboard and plug it in again.</source>
        <translation>已找到键盘，但当前用户无权打开它。请将程序的 udev 规则 %1 安装到 /etc/udev/rules.d，然后拔下键盘并重新插入。</translation>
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
    <message>
        <source>A newer firmware version is available. Please update your keyboard.</source>
        <translation>有新版本的固件可用，请更新您的键盘。</translation>
    </message>
    <message>
        <source>The firmware update program is missing:</source>
        <translation>找不到固件更新程序：</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>选择配置文件</translation>
    </message>
    <message>
        <source>PROFILE NAME</source>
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
    <message>
        <source>Delete the profile &quot;%1&quot;? Its lighting, colours and key assignments are deleted with it.</source>
        <translation>要删除配置文件“%1”吗？其灯光、颜色和按键分配将一并删除。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the six built-in profiles and cannot be deleted.</source>
        <translation>“%1”是六个内置配置文件之一，无法删除。</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>未导出：无法写入 %1（受写保护，或磁盘已满）。</translation>
    </message>
    <message>
        <source>Not saved: the profile links. The file system/profile_connect.ini in the program's data folder cannot be written (write-protected, or the disk is full). The profiles stay as they were.</source>
        <translation>未保存：配置文件链接。程序数据文件夹中的 system/profile_connect.ini 无法写入（受写保护，或磁盘已满）。配置文件保持不变。</translation>
    </message>
    <message>
        <source>Not deleted: the profile &quot;%1&quot;. Some of its files or folders cannot be removed (write-protected). The profiles stay as they were.</source>
        <translation>未删除：配置文件“%1”。其部分文件或文件夹无法移除（受写保护）。配置文件保持不变。</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted only in part: some of its files or folders could not be removed. What is left of it stays in the PROFILE folder of the program's data folder, linked to no profile.</source>
        <translation>配置文件“%1”仅被部分删除：其部分文件或文件夹无法移除。剩余部分保留在程序数据文件夹的 PROFILE 文件夹中，未链接到任何配置文件。</translation>
    </message>
    <message>
        <source>Not saved: the profile &quot;%1&quot;. Its files could not be written in the PROFILE folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>未保存：配置文件“%1”。无法在程序数据文件夹的 PROFILE 文件夹中写入其文件（受写保护，或磁盘已满）。</translation>
    </message>
    <message>
        <source>Not imported: %1. A profile of that name exists, the file cannot be read, or the profile's files cannot be written in the program's data folder.</source>
        <translation>未导入：%1。已存在同名配置文件、文件无法读取，或无法在程序数据文件夹中写入配置文件的文件。</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>未复制任何内容。</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>未删除任何内容。</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>未重命名任何内容。</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>未导出任何内容。</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>未添加任何内容。</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>未导入任何内容。</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. Its folder cannot be renamed in the PROFILE folder of the program's data folder (write-protected).</source>
        <translation>未重命名：配置文件“%1”。无法在程序数据文件夹的 PROFILE 文件夹中重命名其文件夹（受写保护）。</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The new name is too long for the file system.</source>
        <translation>未重命名：配置文件“%1”。新名称对文件系统而言过长。</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The file system refused it (%2).</source>
        <translation>未重命名：配置文件“%1”。文件系统拒绝了此操作（%2）。</translation>
    </message>
</context>
<context>
    <name>home_gameing_view</name>
    <message>
        <source>SELECT GAME </source>
        <translation>选择游戏 </translation>
    </message>
    <message>
        <source>GAME FUNCTION</source>
        <translation>游戏功能</translation>
    </message>
</context>
<context>
    <name>home_media_view</name>
    <message>
        <source>Media Key Function</source>
        <translation>多媒体键功能</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量增大</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量减小</translation>
    </message>
    <message>
        <source>Mute Mic</source>
        <translation>麦克风静音</translation>
    </message>
</context>
<context>
    <name>home_os_hotkey_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>选择功能</translation>
    </message>
    <message>
        <source>KEY FUNCTION</source>
        <translation>按键功能</translation>
    </message>
    <message>
        <source>Windows Shortcuts</source>
        <translation>Windows 快捷键</translation>
    </message>
    <message>
        <source>Common Shortcuts</source>
        <translation>常用快捷键</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>媒体播放器</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Switch Applications</source>
        <translation>切换应用程序</translation>
    </message>
    <message>
        <source>Lock Screan</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Open Task Manager</source>
        <translation>打开任务管理器</translation>
    </message>
    <message>
        <source>Open Run Dialog</source>
        <translation>打开运行对话框</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>最大化窗口</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>显示任务栏</translation>
    </message>
    <message>
        <source>Open System Info</source>
        <translation>打开系统信息</translation>
    </message>
    <message>
        <source>Align Window Left</source>
        <translation>窗口靠左对齐</translation>
    </message>
    <message>
        <source>Align Window Right</source>
        <translation>窗口靠右对齐</translation>
    </message>
    <message>
        <source>Move Window to Left</source>
        <translation>窗口移到左侧屏幕</translation>
    </message>
    <message>
        <source>Move Window to Right</source>
        <translation>窗口移到右侧屏幕</translation>
    </message>
    <message>
        <source>System Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>System Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Copy(Ctrl + C)</source>
        <translation>复制 (Ctrl + C)</translation>
    </message>
    <message>
        <source>Cut(Ctrl + X)</source>
        <translation>剪切 (Ctrl + X)</translation>
    </message>
    <message>
        <source>Paste(Ctrl + V)</source>
        <translation>粘贴 (Ctrl + V)</translation>
    </message>
    <message>
        <source>Undo(Ctrl + Z)</source>
        <translation>撤销 (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Redo(Ctrl + Y)</source>
        <translation>重做 (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Close Window/Tab</source>
        <translation>关闭窗口/标签页</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>关闭应用程序</translation>
    </message>
    <message>
        <source>Alt + PrtSc</source>
        <translation>Alt + PrtSc</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>显示桌面</translation>
    </message>
    <message>
        <source>Alt + Space + X</source>
        <translation>Alt + 空格 + X</translation>
    </message>
    <message>
        <source>Alt + Space + N</source>
        <translation>Alt + 空格 + N</translation>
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
        <translation>缩小</translation>
    </message>
    <message>
        <source>Ctrl + 0</source>
        <translation>Ctrl + 0</translation>
    </message>
    <message>
        <source>Browser Search</source>
        <translation>浏览器搜索</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>浏览器主页</translation>
    </message>
    <message>
        <source>Browser Stop</source>
        <translation>浏览器停止</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>浏览器刷新</translation>
    </message>
</context>
<context>
    <name>macro_file_view</name>
    <message>
        <source>SELECT MACRO</source>
        <translation>选择宏</translation>
    </message>
    <message>
        <source>MACRO NAME</source>
        <translation>宏名称</translation>
    </message>
    <message>
        <source>NEW MACRO</source>
        <translation>新建宏</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>NEW TEXT</source>
        <translation>新建文本</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>DELAY TIME AUTO-DETECTING</source>
        <translation>自动检测延迟时间</translation>
    </message>
    <message>
        <source>DEFAULT DELAY TIME</source>
        <translation>默认延迟时间</translation>
    </message>
    <message>
        <source>NO DELAY TIME</source>
        <translation>无延迟时间</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;?</source>
        <translation>要删除宏“%1”吗？</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;? Keys use it in: %2. They will show it as missing until they are assigned again.</source>
        <translation>要删除宏“%1”吗？以下配置文件中的按键正在使用它：%2。在重新分配这些按键之前，它们会显示此宏已丢失。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. The macro is now kept under both names, so every key still plays it.</source>
        <translation>无法在所有位置将宏“%1”重命名为“%2”：配置文件“%3”的按键分配无法保存，也无法全部还原。该宏现在以两个名称保留，因此所有按键仍会播放它。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. Keys in %4 name the macro &quot;%5&quot;, which is missing. Please assign them again.</source>
        <translation>无法在所有位置将宏“%1”重命名为“%2”：配置文件“%3”的按键分配无法保存，也无法全部还原。%4 中的按键使用的宏“%5”已丢失。请重新分配这些按键。</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not renamed: the key assignments of the profile &quot;%2&quot; could not be saved. Nothing was changed.</source>
        <translation>宏“%1”未重命名：配置文件“%2”的按键分配无法保存。未做任何更改。</translation>
    </message>
    <message>
        <source>Keys in %1 still name the missing macro &quot;%2&quot;. Please choose another name.</source>
        <translation>%1 中的按键仍在使用已丢失的宏“%2”。请选择其他名称。</translation>
    </message>
    <message>
        <source>Not saved: the new macro. Its file cannot be written in the macrofile folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>未保存：新宏。无法在程序数据文件夹的 macrofile 文件夹中写入其文件（受写保护，或磁盘已满）。</translation>
    </message>
    <message>
        <source>Not deleted: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be removed (the folder is write-protected).</source>
        <translation>未删除：宏“%1”。无法删除 macrofile 文件夹中的宏文件（该文件夹受写保护）。</translation>
    </message>
    <message>
        <source>Not copied: the macro &quot;%1&quot;. Its copy cannot be written in the macrofile folder (write-protected, or the disk is full).</source>
        <translation>未复制：宏“%1”。无法在 macrofile 文件夹中写入副本（受写保护，或磁盘已满）。</translation>
    </message>
    <message>
        <source>Not renamed: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be renamed (the folder is write-protected).</source>
        <translation>未重命名：宏“%1”。无法重命名 macrofile 文件夹中的宏文件（该文件夹受写保护）。</translation>
    </message>
    <message>
        <source>Not imported: %1. A macro of that name exists, the name or the file cannot be used, or the macro's file cannot be written in the program's data folder.</source>
        <translation>未导入：%1。已存在同名宏、名称或文件无法使用，或无法在程序数据文件夹中写入宏文件。</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>未导出：无法写入 %1（受写保护，或磁盘已满）。</translation>
    </message>
</context>
<context>
    <name>macro_record_view</name>
    <message>
        <source>RECORD</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>AFTER</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>   Key</source>
        <translation>   按键</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>松开 / 按下</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>延迟时间</translation>
    </message>
</context>
<context>
    <name>macro_text_view</name>
    <message>
        <source>Start key</source>
        <translation>起始键</translation>
    </message>
    <message>
        <source>End key</source>
        <translation>结束键</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>The keyboard cannot type: %1</source>
        <translation>键盘无法输入：%1</translation>
    </message>
    <message>
        <source>Too long: %1 keystrokes, at most %2 (a capital or shifted symbol takes two)</source>
        <translation>太长：%1 次按键，最多 %2 次（大写字母或需按 Shift 的符号算两次）</translation>
    </message>
</context>
<context>
    <name>light_static_view</name>
    <message>
        <source>ZONES</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>自定义</translation>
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
        <translation>区域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>自定义</translation>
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
        <translation>顺时针</translation>
    </message>
    <message>
        <source>COUNTERCLOCKWISE</source>
        <translation>逆时针</translation>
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
        <translation>区域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>随机</translation>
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
        <translation>区域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>自定义</translation>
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
        <translation>区域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>自定义</translation>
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
        <translation>区域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>随机</translation>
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
        <translation>区域</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>随机</translation>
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
        <translation>客户服务</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>main_menu</name>
    <message>
        <source>KEYBOARD</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>PROFILE 1</source>
        <translation>配置文件 1</translation>
    </message>
    <message>
        <source>PROFILE 2</source>
        <translation>配置文件 2</translation>
    </message>
    <message>
        <source>PROFILE 3</source>
        <translation>配置文件 3</translation>
    </message>
    <message>
        <source>PROFILE 4</source>
        <translation>配置文件 4</translation>
    </message>
    <message>
        <source>PROFILE 5</source>
        <translation>配置文件 5</translation>
    </message>
    <message>
        <source>PROFILE 6</source>
        <translation>配置文件 6</translation>
    </message>
    <message>
        <source>CUSTOMIZE</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LIGHTING</source>
        <translation>灯光</translation>
    </message>
</context>
<context>
    <name>main_setting_view</name>
    <message>
        <source>LANGUAGE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>OFFICIAL WEBSITE / SOCIAL MEDIA</source>
        <translation>官方网站 / 社交媒体</translation>
    </message>
    <message>
        <source>SOFTWARE VERSION : </source>
        <translation>软件版本 : </translation>
    </message>
    <message>
        <source>FIRMWARE VERSION : </source>
        <translation>固件版本 : </translation>
    </message>
    <message>
        <source>J9 APP Password Setting : </source>
        <translation>J9 APP 密码设置 : </translation>
    </message>
    <message>
        <source>Enter four characters</source>
        <translation>请输入四个字符</translation>
    </message>
    <message>
        <source>Current language and layout will be changed after program restart.</source>
        <translation>语言和键盘布局将在程序重新启动后更改。</translation>
    </message>
    <message>
        <source>Please select correct keyboard layout language before using software as incorrect selection may lead to unexpected results.</source>
        <translation>请在使用软件前选择正确的键盘布局语言，错误的选择可能导致意外的结果。</translation>
    </message>
    <message>
        <source>J9 APP devices allowed : %1</source>
        <translation>已允许的 J9 APP 设备 : %1</translation>
    </message>
    <message>
        <source>J9 APP devices allowed for this connection only : %1</source>
        <translation>仅限本次连接允许的 J9 APP 设备 : %1</translation>
    </message>
    <message>
        <source>FORGET ALL</source>
        <translation>全部忘记</translation>
    </message>
    <message>
        <source>Devices you refused are asked again after a restart. A device nobody answered within a minute is asked again when it next connects.</source>
        <translation>已拒绝的设备将在重新启动后再次询问。一分钟内无人回答的设备会在下次连接时再次询问。</translation>
    </message>
    <message>
        <source>J9 APP devices turned away, %1 devices already waiting for an answer : %2</source>
        <translation>被拒之门外的 J9 APP 设备（已有 %1 台设备在等待回答） : %2</translation>
    </message>
    <message>
        <source>The language and keyboard layout could not be saved: system/language.ini or system/keyboard_layout.ini in the program's data folder cannot be written. Both stay as they were.</source>
        <translation>无法保存语言和键盘布局：程序数据文件夹中的 system/language.ini 或 system/keyboard_layout.ini 无法写入。两者均保持不变。</translation>
    </message>
    <message>
        <source>The password could not be saved: system/password.ini in the program's data folder cannot be written. The password stays as it was.</source>
        <translation>无法保存密码：程序数据文件夹中的 system/password.ini 无法写入。密码保持不变。</translation>
    </message>
</context>
<context>
    <name>companion_peer_question</name>
    <message>
        <source>The device at %1 wants to connect to the J9 APP server. Once allowed, it can change the lighting and make the keyboard type on this computer.</source>
        <translation>地址为 %1 的设备请求连接 J9 APP 服务。允许后，它可以更改灯光，并让键盘在这台电脑上输入按键。</translation>
    </message>
    <message>
        <source>Allow this device?</source>
        <translation>允许此设备吗？</translation>
    </message>
</context>
<context>
    <name>home_view</name>
    <message>
        <source>The keyboard did not take the key assignment. Please check the connection and try again.</source>
        <translation>键盘未接受按键分配。请检查连接后重试。</translation>
    </message>
    <message>
        <source>The keyboard did not take the key assignments of %1. They are sent to it again by themselves once it takes output again.</source>
        <translation>键盘未接受 %1 的按键分配。键盘重新接收输出后，程序会自动再次发送。</translation>
    </message>
    <message>
        <source>Nothing was applied: the profile changed before the keyboard could take it. Please check the keys and try again.</source>
        <translation>未应用任何更改：键盘接受之前配置文件已更改。请检查按键后重试。</translation>
    </message>
    <message>
        <source>The key assignment was not made: its macro was deleted before the keyboard could take it. Please choose another macro and try again.</source>
        <translation>未进行按键分配：键盘接受之前其宏已被删除。请选择其他宏后重试。</translation>
    </message>
    <message>
        <source>The keyboard did not take the profile switch. Please check the connection and try again.</source>
        <translation>键盘未接受配置文件切换。请检查连接后重试。</translation>
    </message>
    <message>
        <source>The keyboard did not take the Reset. The profiles keep their key assignments and colours. Please check the connection and try again.</source>
        <translation>键盘未接受重置。各配置文件保留其按键分配和颜色。请检查连接后重试。</translation>
    </message>
    <message>
        <source>KEY ASSIGNMENT</source>
        <translation>按键设定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>单键</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>多媒体</translation>
    </message>
    <message>
        <source>Key Function</source>
        <translation>按键功能</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>启动程序</translation>
    </message>
    <message>
        <source>Gaming Profile</source>
        <translation>游戏设定</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>KEY RESET</source>
        <translation>按键重置</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is missing. Please choose another macro for this key.</source>
        <translation>找不到宏“%1”。请为此按键选择其他宏。</translation>
    </message>
    <message>
        <source>Reset every key of the profile &quot;%1&quot; to Default? All its key assignments will be lost.</source>
        <translation>将配置文件“%1”的所有按键重置为默认？其全部按键分配将会丢失。</translation>
    </message>
    <message>
        <source>The profile changed while the question was open. No key was reset.</source>
        <translation>询问期间配置文件已切换。没有重置任何按键。</translation>
    </message>
    <message>
        <source>Nothing was sent to the keyboard.</source>
        <translation>未向键盘发送任何内容。</translation>
    </message>
    <message>
        <source>The keyboard gets back the key assignments the files hold.</source>
        <translation>键盘将恢复文件中保存的按键分配。</translation>
    </message>
    <message>
        <source>Not saved: the key assignments of %1. The file macro/macro_file.ini in the profile's folder cannot be written (it is write-protected, or the disk is full).</source>
        <translation>未保存：%1 的按键分配。配置文件文件夹中的 macro/macro_file.ini 无法写入（文件受写保护，或磁盘已满）。</translation>
    </message>
    <message>
        <source>Not saved: the key assignments.</source>
        <translation>未保存：按键分配。</translation>
    </message>
</context>
<context>
    <name>home_signle_view</name>
    <message>
        <source>CURRENT</source>
        <translation>当前</translation>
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
        <translation>指定宏</translation>
    </message>
    <message>
        <source>REPEAT OPTION</source>
        <translation>重复选项</translation>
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
        <translation>%1（已丢失）</translation>
    </message>
    <message>
        <source>There is no macro yet. Make one on the %1 page.</source>
        <translation>还没有宏。请在“%1”页面中创建一个。</translation>
    </message>
</context>
<context>
    <name>home_launch_application_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>选择功能</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>SELECT FILE</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>light_effect_view</name>
    <message>
        <source>EFFECT</source>
        <translation>灯效</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>LED RESET</source>
        <translation>LED 重置</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>常亮</translation>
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
        <translation>光谱循环</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>流动</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>涟漪</translation>
    </message>
    <message>
        <source>Randrop</source>
        <translation>雨滴</translation>
    </message>
    <message>
        <source>Snake Marquee</source>
        <translation>贪吃蛇</translation>
    </message>
    <message>
        <source>Sound Control</source>
        <translation>声控</translation>
    </message>
    <message>
        <source>System Temperature</source>
        <translation>系统温度</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>图样</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>STOPS CONTROL</source>
        <translation>色阶控制</translation>
    </message>
    <message>
        <source>ADD STOP</source>
        <translation>新增色阶</translation>
    </message>
    <message>
        <source>DEL STOP</source>
        <translation>删除色阶</translation>
    </message>
    <message>
        <source>COLOR CODE :</source>
        <translation>色码 :</translation>
    </message>
    <message>
        <source>Not deleted: pattern %1. The pattern files from pattern%1.ini on in the profile's lightfile/pattern folder cannot all be written (write-protected, or the disk is full). The patterns stay as they were.</source>
        <translation>未删除：图案 %1。配置文件 lightfile/pattern 文件夹中从 pattern%1.ini 起的图案文件无法全部写入（受写保护，或磁盘已满）。图案保持不变。</translation>
    </message>
    <message>
        <source>Not saved: the change to pattern %1. Its file pattern%1.ini in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full). The pattern stays as it was.</source>
        <translation>未保存：对图案 %1 的更改。配置文件 lightfile/pattern 文件夹中的 pattern%1.ini 无法写入（受写保护，或磁盘已满）。图案保持不变。</translation>
    </message>
    <message>
        <source>Not added: a new pattern. Its file in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full).</source>
        <translation>未添加：新图案。无法在配置文件的 lightfile/pattern 文件夹中写入其文件（受写保护，或磁盘已满）。</translation>
    </message>
</context>
<context>
    <name>name_refusal</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>名称不能为空、“.”或“..”。</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: %1</source>
        <translation>名称不能包含以下任何字符：%1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is kept for the program's own use. Please choose another name.</source>
        <translation>名称“%1”保留给程序使用。请选择其他名称。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Please choose another name.</source>
        <translation>“%1”已存在。请选择其他名称。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>“%1”无法重命名。</translation>
    </message>
</context>
<context>
    <name>notice_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>“%1”</translation>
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
        <translation>此配置文件未链接任何配置文件文件夹（程序数据文件夹不存在或无法写入）。</translation>
    </message>
</context>
<context>
    <name>file_dialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
</context>
<context>
    <name>light_control_view</name>
    <message>
        <source>Not saved: the lighting of %1 (lightfile/light_apply.ini).</source>
        <translation>未保存：%1 的灯光（lightfile/light_apply.ini）。</translation>
    </message>
    <message>
        <source>Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini).</source>
        <translation>未保存：%1 的自定义颜色（lightfile/CUSTOMIZED.ini）。</translation>
    </message>
    <message>
        <source>Writing failed (write-protected, or the disk is full). The page and the keyboard show what was saved before.</source>
        <translation>写入失败（受写保护，或磁盘已满）。页面和键盘显示之前保存的内容。</translation>
    </message>
    <message>
        <source>Not saved: the lighting.</source>
        <translation>未保存：灯光。</translation>
    </message>
    <message>
        <source>Not saved: the custom colours.</source>
        <translation>未保存：自定义颜色。</translation>
    </message>
</context>
<context>
    <name>macro_control_view</name>
    <message>
        <source>Not saved: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be written (write-protected, or the disk is full). The page shows the macro as it was saved before.</source>
        <translation>未保存：宏“%1”。macrofile 文件夹中的宏文件无法写入（受写保护，或磁盘已满）。页面显示之前保存的宏。</translation>
    </message>
</context>
</TS>
