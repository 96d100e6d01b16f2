<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Start with the Desktop Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Start Z9 ORE with the desktop session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the start with the desktop session. The entry %1 cannot be written or removed (write-protected, or the disk is full).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard was found, but another program holds it. Close that program, then unplug the keyboard and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Its access rule is installed (%1): unplug the keyboard and plug it in again. If it is still refused, reload the rules with
%2
and plug it in once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Allow access once with
%1
then unplug the keyboard and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Install the program's udev rule %1 in /etc/udev/rules.d, then unplug the keyboard and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LATER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer firmware version is available. Please update your keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update program is missing:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROFILE NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? Its lighting, colours and key assignments are deleted with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the six built-in profiles and cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the profile links. The file system/profile_connect.ini in the program's data folder cannot be written (write-protected, or the disk is full). The profiles stay as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not deleted: the profile &quot;%1&quot;. Some of its files or folders cannot be removed (write-protected). The profiles stay as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted only in part: some of its files or folders could not be removed. What is left of it stays in the PROFILE folder of the program's data folder, linked to no profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the profile &quot;%1&quot;. Its files could not be written in the PROFILE folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported: %1. A profile of that name exists, the file cannot be read, or the profile's files cannot be written in the program's data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. Its folder cannot be renamed in the PROFILE folder of the program's data folder (write-protected).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The new name is too long for the file system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The file system refused it (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>home_gameing_view</name>
    <message>
        <source>SELECT GAME </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME FUNCTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>home_media_view</name>
    <message>
        <source>Media Key Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Mic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>home_os_hotkey_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY FUNCTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Screan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Task Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Run Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open System Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Window Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Window Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Window to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Window to Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Shut Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(Ctrl + C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut(Ctrl + X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste(Ctrl + V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo(Ctrl + Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo(Ctrl + Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window/Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt + PrtSc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt + Space + X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt + Space + N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + Shift + Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>macro_file_view</name>
    <message>
        <source>SELECT MACRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MACRO NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW MACRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELAY TIME AUTO-DETECTING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFAULT DELAY TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO DELAY TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;? Keys use it in: %2. They will show it as missing until they are assigned again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. The macro is now kept under both names, so every key still plays it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. Keys in %4 name the macro &quot;%5&quot;, which is missing. Please assign them again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not renamed: the key assignments of the profile &quot;%2&quot; could not be saved. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys in %1 still name the missing macro &quot;%2&quot;. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the new macro. Its file cannot be written in the macrofile folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not deleted: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be removed (the folder is write-protected).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not copied: the macro &quot;%1&quot;. Its copy cannot be written in the macrofile folder (write-protected, or the disk is full).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not renamed: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be renamed (the folder is write-protected).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported: %1. A macro of that name exists, the name or the file cannot be used, or the macro's file cannot be written in the program's data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>macro_record_view</name>
    <message>
        <source>RECORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AFTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>macro_text_view</name>
    <message>
        <source>Start key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard cannot type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too long: %1 keystrokes, at most %2 (a capital or shifted symbol takes two)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_static_view</name>
    <message>
        <source>ZONES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_pulse_view</name>
    <message>
        <source>ZONES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_wave_view</name>
    <message>
        <source>DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_gyrate_view</name>
    <message>
        <source>DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOCKWISE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COUNTERCLOCKWISE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_spectrum_view</name>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_reactive_view</name>
    <message>
        <source>ZONES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_arrow_view</name>
    <message>
        <source>ZONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_ripple_view</name>
    <message>
        <source>ZONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_rain_view</name>
    <message>
        <source>ZONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_marquee_view</name>
    <message>
        <source>ZONES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_music_view</name>
    <message>
        <source>MODE 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODE 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROW 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROW 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROW 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROW 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROW 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROW 6</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_cpu_view</name>
    <message>
        <source>TEMPERATURE 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMPERATURE 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMPERATURE 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMPERATURE 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMPERATURE 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMPERATURE 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main_control_view</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main_menu</name>
    <message>
        <source>KEYBOARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROFILE 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROFILE 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROFILE 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROFILE 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROFILE 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROFILE 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOMIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIGHTING</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main_setting_view</name>
    <message>
        <source>LANGUAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFFICIAL WEBSITE / SOCIAL MEDIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOFTWARE VERSION : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRMWARE VERSION : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J9 APP Password Setting : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter four characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current language and layout will be changed after program restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select correct keyboard layout language before using software as incorrect selection may lead to unexpected results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J9 APP devices allowed : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J9 APP devices allowed for this connection only : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORGET ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices you refused are asked again after a restart. A device nobody answered within a minute is asked again when it next connects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J9 APP devices turned away, %1 devices already waiting for an answer : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language and keyboard layout could not be saved: system/language.ini or system/keyboard_layout.ini in the program's data folder cannot be written. Both stay as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be saved: system/password.ini in the program's data folder cannot be written. The password stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>companion_peer_question</name>
    <message>
        <source>The device at %1 wants to connect to the J9 APP server. Once allowed, it can change the lighting and make the keyboard type on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow this device?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>home_view</name>
    <message>
        <source>The keyboard did not take the key assignment. Please check the connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard did not take the key assignments of %1. They are sent to it again by themselves once it takes output again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was applied: the profile changed before the keyboard could take it. Please check the keys and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key assignment was not made: its macro was deleted before the keyboard could take it. Please choose another macro and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard did not take the profile switch. Please check the connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard did not take the Reset. The profiles keep their key assignments and colours. Please check the connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY ASSIGNMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaming Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is missing. Please choose another macro for this key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset every key of the profile &quot;%1&quot; to Default? All its key assignments will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile changed while the question was open. No key was reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent to the keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard gets back the key assignments the files hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the key assignments of %1. The file macro/macro_file.ini in the profile's folder cannot be written (it is write-protected, or the disk is full).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the key assignments.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>home_signle_view</name>
    <message>
        <source>CURRENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>home_macro_view</name>
    <message>
        <source>ASSIGN MACRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPEAT OPTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &amp; Hold </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until Next Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no macro yet. Make one on the %1 page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>home_launch_application_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_effect_view</name>
    <message>
        <source>EFFECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiral Rainbow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randrop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snake Marquee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOPS CONTROL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEL STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLOR CODE :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not deleted: pattern %1. The pattern files from pattern%1.ini on in the profile's lightfile/pattern folder cannot all be written (write-protected, or the disk is full). The patterns stay as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the change to pattern %1. Its file pattern%1.ini in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full). The pattern stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not added: a new pattern. Its file in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>name_refusal</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is kept for the program's own use. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notice_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>profile_folders</name>
    <message>
        <source>No profile folder is linked to this profile (the program's data folder is missing or cannot be written).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>file_dialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>light_control_view</name>
    <message>
        <source>Not saved: the lighting of %1 (lightfile/light_apply.ini).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing failed (write-protected, or the disk is full). The page and the keyboard show what was saved before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the lighting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the custom colours.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>macro_control_view</name>
    <message>
        <source>Not saved: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be written (write-protected, or the disk is full). The page shows the macro as it was saved before.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
