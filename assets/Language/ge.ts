<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Alle sechs Profile zurücksetzen? Ihre Tastenbelegungen und benutzerdefinierten Farben gehen verloren.</translation>
    </message>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation>Z9 ORE Tastatur</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Z9 ORE Tastatur öffnen</translation>
    </message>
    <message>
        <source> Start with the Desktop Session</source>
        <translation> Mit der Desktop-Sitzung starten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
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
        <translation> Z9 ORE mit der Desktop-Sitzung starten</translation>
    </message>
    <message>
        <source>Not saved: the start with the desktop session. The entry %1 cannot be written or removed (write-protected, or the disk is full).</source>
        <translation>Nicht gespeichert: der Start mit der Desktop-Sitzung. Der Eintrag %1 kann nicht geschrieben oder entfernt werden (schreibgeschützt, oder der Datenträger ist voll).</translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation>Bitte schließen Sie ein Corvane-Gerät an, um zu beginnen</translation>
    </message>
    <message>
        <source>The keyboard was found, but another program holds it. Close that program, then unplug the keyboard and plug it in again.</source>
        <translation>Die Tastatur wurde gefunden, aber ein anderes Programm belegt sie. Schließen Sie dieses Programm, ziehen Sie dann die Tastatur ab und stecken Sie sie wieder ein.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Its access rule is installed (%1): unplug the keyboard and plug it in again. If it is still refused, reload the rules with
%2
and plug it in once more.</source>
        <translation>Die Tastatur wurde gefunden, aber dieser Benutzer darf sie nicht öffnen. Ihre Zugriffsregel ist installiert (%1): Ziehen Sie die Tastatur ab und stecken Sie sie wieder ein. Wird der Zugriff weiter verweigert, laden Sie die Regeln neu mit
%2
und stecken Sie sie noch einmal ein.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Allow access once with
%1
then unplug the keyboard and plug it in again.</source>
        <translation>Die Tastatur wurde gefunden, aber dieser Benutzer darf sie nicht öffnen. Erlauben Sie den Zugriff einmalig mit
%1
und ziehen Sie die Tastatur dann ab und stecken Sie sie wieder ein.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Install the program's udev rule %1 in /etc/udev/rules.d, then unplug the keyboard and plug it in again.</source>
        <translation>Die Tastatur wurde gefunden, aber dieser Benutzer darf sie nicht öffnen. Installieren Sie die udev-Regel %1 des Programms in /etc/udev/rules.d, ziehen Sie dann die Tastatur ab und stecken Sie sie wieder ein.</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>Gute Nachricht: Sie haben bereits die neueste Firmware.</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>Aktuelle Firmware-Version : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>Neueste Firmware-Version : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>Während des Updates das Gerät nicht abziehen, den Computer nicht ausschalten und die Software nicht beenden.</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>SPÄTER</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>Das Firmware-Update war erfolgreich.</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>Das Firmware-Update ist fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>A newer firmware version is available. Please update your keyboard.</source>
        <translation>Eine neuere Firmware-Version ist verfügbar. Bitte aktualisieren Sie Ihre Tastatur.</translation>
    </message>
    <message>
        <source>The firmware update program is missing:</source>
        <translation>Das Firmware-Aktualisierungsprogramm fehlt:</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>PROFIL WÄHLEN</translation>
    </message>
    <message>
        <source>PROFILE NAME</source>
        <translation>PROFILNAME</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? Its lighting, colours and key assignments are deleted with it.</source>
        <translation>Das Profil „%1“ löschen? Seine Beleuchtung, Farben und Tastenbelegungen werden mit gelöscht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the six built-in profiles and cannot be deleted.</source>
        <translation>„%1“ ist eines der sechs eingebauten Profile und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>Nicht exportiert: %1 kann nicht geschrieben werden (schreibgeschützt, oder der Datenträger ist voll).</translation>
    </message>
    <message>
        <source>Not saved: the profile links. The file system/profile_connect.ini in the program's data folder cannot be written (write-protected, or the disk is full). The profiles stay as they were.</source>
        <translation>Nicht gespeichert: die Profilverknüpfungen. Die Datei system/profile_connect.ini im Datenordner des Programms kann nicht geschrieben werden (schreibgeschützt, oder der Datenträger ist voll). Die Profile bleiben unverändert.</translation>
    </message>
    <message>
        <source>Not deleted: the profile &quot;%1&quot;. Some of its files or folders cannot be removed (write-protected). The profiles stay as they were.</source>
        <translation>Nicht gelöscht: das Profil „%1“. Einige seiner Dateien oder Ordner können nicht entfernt werden (schreibgeschützt). Die Profile bleiben unverändert.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted only in part: some of its files or folders could not be removed. What is left of it stays in the PROFILE folder of the program's data folder, linked to no profile.</source>
        <translation>Das Profil „%1“ wurde nur teilweise gelöscht: einige seiner Dateien oder Ordner konnten nicht entfernt werden. Der Rest bleibt im Ordner PROFILE des Datenordners des Programms, mit keinem Profil verknüpft.</translation>
    </message>
    <message>
        <source>Not saved: the profile &quot;%1&quot;. Its files could not be written in the PROFILE folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>Nicht gespeichert: das Profil „%1“. Seine Dateien konnten im Ordner PROFILE des Datenordners nicht geschrieben werden (schreibgeschützt, oder der Datenträger ist voll).</translation>
    </message>
    <message>
        <source>Not imported: %1. A profile of that name exists, the file cannot be read, or the profile's files cannot be written in the program's data folder.</source>
        <translation>Nicht importiert: %1. Ein Profil dieses Namens existiert, die Datei kann nicht gelesen werden, oder die Dateien des Profils können im Datenordner des Programms nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>Nichts wurde kopiert.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Nichts wurde gelöscht.</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>Nichts wurde umbenannt.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nichts wurde importiert.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. Its folder cannot be renamed in the PROFILE folder of the program's data folder (write-protected).</source>
        <translation>Nicht umbenannt: das Profil „%1“. Sein Ordner kann im Ordner PROFILE des Datenordners nicht umbenannt werden (schreibgeschützt).</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The new name is too long for the file system.</source>
        <translation>Nicht umbenannt: das Profil „%1“. Der neue Name ist für das Dateisystem zu lang.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The file system refused it (%2).</source>
        <translation>Nicht umbenannt: das Profil „%1“. Das Dateisystem hat es abgelehnt (%2).</translation>
    </message>
</context>
<context>
    <name>home_gameing_view</name>
    <message>
        <source>SELECT GAME </source>
        <translation>SPIEL WÄHLEN </translation>
    </message>
    <message>
        <source>GAME FUNCTION</source>
        <translation>SPIELFUNKTION</translation>
    </message>
</context>
<context>
    <name>home_media_view</name>
    <message>
        <source>Media Key Function</source>
        <translation>Medientastenfunktion</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Mute Mic</source>
        <translation>Mikrofon stumm</translation>
    </message>
</context>
<context>
    <name>home_os_hotkey_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>FUNKTION WÄHLEN</translation>
    </message>
    <message>
        <source>KEY FUNCTION</source>
        <translation>TASTENFUNKTION</translation>
    </message>
    <message>
        <source>Windows Shortcuts</source>
        <translation>Windows-Tastenkürzel</translation>
    </message>
    <message>
        <source>Common Shortcuts</source>
        <translation>Allgemeine Tastenkürzel</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Medienplayer</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Switch Applications</source>
        <translation>Anwendung wechseln</translation>
    </message>
    <message>
        <source>Lock Screan</source>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>Open Task Manager</source>
        <translation>Task-Manager öffnen</translation>
    </message>
    <message>
        <source>Open Run Dialog</source>
        <translation>Ausführen-Dialog öffnen</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>Taskleiste zeigen</translation>
    </message>
    <message>
        <source>Open System Info</source>
        <translation>Systeminfo öffnen</translation>
    </message>
    <message>
        <source>Align Window Left</source>
        <translation>Fenster links andocken</translation>
    </message>
    <message>
        <source>Align Window Right</source>
        <translation>Fenster rechts andocken</translation>
    </message>
    <message>
        <source>Move Window to Left</source>
        <translation>Fenster nach links verschieben</translation>
    </message>
    <message>
        <source>Move Window to Right</source>
        <translation>Fenster nach rechts verschieben</translation>
    </message>
    <message>
        <source>System Shut Down</source>
        <translation>System herunterfahren</translation>
    </message>
    <message>
        <source>System Sleep</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Copy(Ctrl + C)</source>
        <translation>Kopieren (Strg + C)</translation>
    </message>
    <message>
        <source>Cut(Ctrl + X)</source>
        <translation>Ausschneiden (Strg + X)</translation>
    </message>
    <message>
        <source>Paste(Ctrl + V)</source>
        <translation>Einfügen (Strg + V)</translation>
    </message>
    <message>
        <source>Undo(Ctrl + Z)</source>
        <translation>Rückgängig (Strg + Z)</translation>
    </message>
    <message>
        <source>Redo(Ctrl + Y)</source>
        <translation>Wiederholen (Strg + Y)</translation>
    </message>
    <message>
        <source>Close Window/Tab</source>
        <translation>Fenster/Tab schließen</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <source>Alt + PrtSc</source>
        <translation>Alt + Druck</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>Desktop anzeigen</translation>
    </message>
    <message>
        <source>Alt + Space + X</source>
        <translation>Alt + Leertaste + X</translation>
    </message>
    <message>
        <source>Alt + Space + N</source>
        <translation>Alt + Leertaste + N</translation>
    </message>
    <message>
        <source>Ctrl + Tab</source>
        <translation>Strg + Tab</translation>
    </message>
    <message>
        <source>Ctrl + Shift + Tab</source>
        <translation>Strg + Umschalt + Tab</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Ctrl + 0</source>
        <translation>Strg + 0</translation>
    </message>
    <message>
        <source>Browser Search</source>
        <translation>Browser: Suche</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Browser: Startseite</translation>
    </message>
    <message>
        <source>Browser Stop</source>
        <translation>Browser: Stopp</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Browser: Aktualisieren</translation>
    </message>
</context>
<context>
    <name>macro_file_view</name>
    <message>
        <source>SELECT MACRO</source>
        <translation>MAKRO WÄHLEN</translation>
    </message>
    <message>
        <source>MACRO NAME</source>
        <translation>MAKRONAME</translation>
    </message>
    <message>
        <source>NEW MACRO</source>
        <translation>NEUES MAKRO</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIEREN</translation>
    </message>
    <message>
        <source>NEW TEXT</source>
        <translation>NEUER TEXT</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORT</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORT</translation>
    </message>
    <message>
        <source>DELAY TIME AUTO-DETECTING</source>
        <translation>VERZÖGERUNG AUTOMATISCH ERKENNEN</translation>
    </message>
    <message>
        <source>DEFAULT DELAY TIME</source>
        <translation>STANDARDVERZÖGERUNG</translation>
    </message>
    <message>
        <source>NO DELAY TIME</source>
        <translation>KEINE VERZÖGERUNG</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;?</source>
        <translation>Das Makro „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;? Keys use it in: %2. They will show it as missing until they are assigned again.</source>
        <translation>Das Makro „%1“ löschen? Tasten verwenden es in: %2. Dort wird es als fehlend angezeigt, bis die Tasten neu belegt werden.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. The macro is now kept under both names, so every key still plays it.</source>
        <translation>Das Makro „%1“ konnte nicht überall in „%2“ umbenannt werden: Die Tastenbelegungen des Profils „%3“ konnten nicht gespeichert und nicht alles wiederhergestellt werden. Das Makro bleibt jetzt unter beiden Namen erhalten, daher spielen es alle Tasten weiterhin ab.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. Keys in %4 name the macro &quot;%5&quot;, which is missing. Please assign them again.</source>
        <translation>Das Makro „%1“ konnte nicht überall in „%2“ umbenannt werden: Die Tastenbelegungen des Profils „%3“ konnten nicht gespeichert und nicht alles wiederhergestellt werden. Tasten in %4 verwenden das Makro „%5“, das fehlt. Bitte belegen Sie sie neu.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not renamed: the key assignments of the profile &quot;%2&quot; could not be saved. Nothing was changed.</source>
        <translation>Das Makro „%1“ wurde nicht umbenannt: Die Tastenbelegungen des Profils „%2“ konnten nicht gespeichert werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Keys in %1 still name the missing macro &quot;%2&quot;. Please choose another name.</source>
        <translation>Tasten in %1 verwenden noch das fehlende Makro „%2“. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Not saved: the new macro. Its file cannot be written in the macrofile folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>Nicht gespeichert: das neue Makro. Seine Datei kann im Ordner macrofile des Datenordners nicht geschrieben werden (schreibgeschützt, oder der Datenträger ist voll).</translation>
    </message>
    <message>
        <source>Not deleted: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be removed (the folder is write-protected).</source>
        <translation>Nicht gelöscht: das Makro „%1“. Seine Datei im Ordner macrofile kann nicht entfernt werden (der Ordner ist schreibgeschützt).</translation>
    </message>
    <message>
        <source>Not copied: the macro &quot;%1&quot;. Its copy cannot be written in the macrofile folder (write-protected, or the disk is full).</source>
        <translation>Nicht kopiert: das Makro „%1“. Seine Kopie kann im Ordner macrofile nicht geschrieben werden (schreibgeschützt, oder der Datenträger ist voll).</translation>
    </message>
    <message>
        <source>Not renamed: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be renamed (the folder is write-protected).</source>
        <translation>Nicht umbenannt: das Makro „%1“. Seine Datei im Ordner macrofile kann nicht umbenannt werden (der Ordner ist schreibgeschützt).</translation>
    </message>
    <message>
        <source>Not imported: %1. A macro of that name exists, the name or the file cannot be used, or the macro's file cannot be written in the program's data folder.</source>
        <translation>Nicht importiert: %1. Ein Makro dieses Namens existiert, der Name oder die Datei ist nicht verwendbar, oder die Datei des Makros kann im Datenordner des Programms nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>Nicht exportiert: %1 kann nicht geschrieben werden (schreibgeschützt, oder der Datenträger ist voll).</translation>
    </message>
</context>
<context>
    <name>macro_record_view</name>
    <message>
        <source>RECORD</source>
        <translation>AUFNEHMEN</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>BEARBEITEN</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>EINFÜGEN</translation>
    </message>
    <message>
        <source>AFTER</source>
        <translation>DANACH</translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation>DAVOR</translation>
    </message>
    <message>
        <source>   Key</source>
        <translation>   Taste</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>Los / Gedrückt</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Verzögerung</translation>
    </message>
</context>
<context>
    <name>macro_text_view</name>
    <message>
        <source>Start key</source>
        <translation>Starttaste</translation>
    </message>
    <message>
        <source>End key</source>
        <translation>Endtaste</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>LEEREN</translation>
    </message>
    <message>
        <source>The keyboard cannot type: %1</source>
        <translation>Die Tastatur kann nicht tippen: %1</translation>
    </message>
    <message>
        <source>Too long: %1 keystrokes, at most %2 (a capital or shifted symbol takes two)</source>
        <translation>Zu lang: %1 Tastenanschläge, höchstens %2 (ein Großbuchstabe oder Umschaltzeichen zählt doppelt)</translation>
    </message>
</context>
<context>
    <name>light_static_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONEN</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>VOLL</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>ANGEPASST</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>HELLIGKEIT</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>TIEF</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>HELL</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
<context>
    <name>light_pulse_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONEN</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>VOLL</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ZUFÄLLIG</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>ANGEPASST</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LANGS.</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>SCHNELL</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
<context>
    <name>light_wave_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>RICHTUNG</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>RECHTS</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>LINKS</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>RUNTER</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LANGS.</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>SCHNELL</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>HELLIGKEIT</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>TIEF</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>HELL</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
<context>
    <name>light_gyrate_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>RICHTUNG</translation>
    </message>
    <message>
        <source>CLOCKWISE</source>
        <translation>IM UHRZEIGERSINN</translation>
    </message>
    <message>
        <source>COUNTERCLOCKWISE</source>
        <translation>GEGEN DEN UHRZEIGERSINN</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LANGS.</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>SCHNELL</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>HELLIGKEIT</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>TIEF</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>HELL</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
<context>
    <name>light_spectrum_view</name>
    <message>
        <source>SPEED</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LANGS.</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>SCHNELL</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>HELLIGKEIT</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>TIEF</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>HELL</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
<context>
    <name>light_reactive_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONEN</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>VOLL</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>ANGEPASST</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ZUFÄLLIG</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LANGS.</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>SCHNELL</translation>
    </message>
</context>
<context>
    <name>light_arrow_view</name>
    <message>
        <source>ZONE</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>VOLL</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>ANGEPASST</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LANGS.</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>SCHNELL</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>HELLIGKEIT</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>TIEF</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>HELL</translation>
    </message>
</context>
<context>
    <name>light_ripple_view</name>
    <message>
        <source>ZONE</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>VOLL</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>ANGEPASST</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LANGS.</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>SCHNELL</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>HELLIGKEIT</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>TIEF</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>HELL</translation>
    </message>
</context>
<context>
    <name>light_rain_view</name>
    <message>
        <source>ZONE</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>VOLL</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ZUFÄLLIG</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LANGS.</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>SCHNELL</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>HELLIGKEIT</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>TIEF</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>HELL</translation>
    </message>
</context>
<context>
    <name>light_marquee_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONEN</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>VOLL</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ZUFÄLLIG</translation>
    </message>
    <message>
        <source>DIRECTION</source>
        <translation>RICHTUNG</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>RUNTER</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>GESCHWINDIGKEIT</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LANGS.</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>SCHNELL</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>HELLIGKEIT</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>TIEF</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>HELL</translation>
    </message>
    <message>
        <source>ZQ Link</source>
        <translation>ZQ Link</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
<context>
    <name>light_music_view</name>
    <message>
        <source>MODE 1</source>
        <translation>MODUS 1</translation>
    </message>
    <message>
        <source>MODE 2</source>
        <translation>MODUS 2</translation>
    </message>
    <message>
        <source>MODE 3</source>
        <translation>MODUS 3</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>ROW 1</source>
        <translation>REIHE 1</translation>
    </message>
    <message>
        <source>ROW 2</source>
        <translation>REIHE 2</translation>
    </message>
    <message>
        <source>ROW 3</source>
        <translation>REIHE 3</translation>
    </message>
    <message>
        <source>ROW 4</source>
        <translation>REIHE 4</translation>
    </message>
    <message>
        <source>ROW 5</source>
        <translation>REIHE 5</translation>
    </message>
    <message>
        <source>ROW 6</source>
        <translation>REIHE 6</translation>
    </message>
</context>
<context>
    <name>light_cpu_view</name>
    <message>
        <source>TEMPERATURE 1</source>
        <translation>TEMPERATUR 1</translation>
    </message>
    <message>
        <source>TEMPERATURE 2</source>
        <translation>TEMPERATUR 2</translation>
    </message>
    <message>
        <source>TEMPERATURE 3</source>
        <translation>TEMPERATUR 3</translation>
    </message>
    <message>
        <source>TEMPERATURE 4</source>
        <translation>TEMPERATUR 4</translation>
    </message>
    <message>
        <source>TEMPERATURE 5</source>
        <translation>TEMPERATUR 5</translation>
    </message>
    <message>
        <source>TEMPERATURE 6</source>
        <translation>TEMPERATUR 6</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
<context>
    <name>main_control_view</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>main_menu</name>
    <message>
        <source>KEYBOARD</source>
        <translation>TASTATUR</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MAKROS</translation>
    </message>
    <message>
        <source>PROFILE 1</source>
        <translation>PROFIL 1</translation>
    </message>
    <message>
        <source>PROFILE 2</source>
        <translation>PROFIL 2</translation>
    </message>
    <message>
        <source>PROFILE 3</source>
        <translation>PROFIL 3</translation>
    </message>
    <message>
        <source>PROFILE 4</source>
        <translation>PROFIL 4</translation>
    </message>
    <message>
        <source>PROFILE 5</source>
        <translation>PROFIL 5</translation>
    </message>
    <message>
        <source>PROFILE 6</source>
        <translation>PROFIL 6</translation>
    </message>
    <message>
        <source>CUSTOMIZE</source>
        <translation>ANPASSEN</translation>
    </message>
    <message>
        <source>LIGHTING</source>
        <translation>BELEUCHTUNG</translation>
    </message>
</context>
<context>
    <name>main_setting_view</name>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>OFFICIAL WEBSITE / SOCIAL MEDIA</source>
        <translation>OFFIZIELLE WEBSITE / SOZIALE MEDIEN</translation>
    </message>
    <message>
        <source>SOFTWARE VERSION : </source>
        <translation>SOFTWAREVERSION : </translation>
    </message>
    <message>
        <source>FIRMWARE VERSION : </source>
        <translation>FIRMWAREVERSION : </translation>
    </message>
    <message>
        <source>J9 APP Password Setting : </source>
        <translation>J9-App-Passwort : </translation>
    </message>
    <message>
        <source>Enter four characters</source>
        <translation>Vier Zeichen eingeben</translation>
    </message>
    <message>
        <source>Current language and layout will be changed after program restart.</source>
        <translation>Sprache und Tastaturlayout werden nach dem Neustart des Programms geändert.</translation>
    </message>
    <message>
        <source>Please select correct keyboard layout language before using software as incorrect selection may lead to unexpected results.</source>
        <translation>Bitte wählen Sie vor der Nutzung die Sprache Ihres Tastaturlayouts richtig aus, da eine falsche Auswahl zu unerwarteten Ergebnissen führen kann.</translation>
    </message>
    <message>
        <source>J9 APP devices allowed : %1</source>
        <translation>Zugelassene J9-APP-Geräte : %1</translation>
    </message>
    <message>
        <source>J9 APP devices allowed for this connection only : %1</source>
        <translation>Nur für diese Verbindung zugelassene J9-APP-Geräte : %1</translation>
    </message>
    <message>
        <source>FORGET ALL</source>
        <translation>ALLE VERGESSEN</translation>
    </message>
    <message>
        <source>Devices you refused are asked again after a restart. A device nobody answered within a minute is asked again when it next connects.</source>
        <translation>Abgelehnte Geräte werden nach einem Neustart erneut abgefragt. Ein Gerät, das binnen einer Minute keine Antwort bekam, wird bei seiner nächsten Verbindung erneut abgefragt.</translation>
    </message>
    <message>
        <source>J9 APP devices turned away, %1 devices already waiting for an answer : %2</source>
        <translation>Abgewiesene J9-APP-Geräte, %1 Geräte warteten bereits auf eine Antwort : %2</translation>
    </message>
    <message>
        <source>The language and keyboard layout could not be saved: system/language.ini or system/keyboard_layout.ini in the program's data folder cannot be written. Both stay as they were.</source>
        <translation>Sprache und Tastaturlayout konnten nicht gespeichert werden: system/language.ini oder system/keyboard_layout.ini im Datenordner des Programms kann nicht geschrieben werden. Beide bleiben unverändert.</translation>
    </message>
    <message>
        <source>The password could not be saved: system/password.ini in the program's data folder cannot be written. The password stays as it was.</source>
        <translation>Das Passwort konnte nicht gespeichert werden: system/password.ini im Datenordner des Programms kann nicht geschrieben werden. Das Passwort bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>companion_peer_question</name>
    <message>
        <source>The device at %1 wants to connect to the J9 APP server. Once allowed, it can change the lighting and make the keyboard type on this computer.</source>
        <translation>Das Gerät unter %1 möchte sich mit dem Server der J9 APP verbinden. Wenn Sie es zulassen, kann es die Beleuchtung ändern und die Tastatur auf diesem Computer tippen lassen.</translation>
    </message>
    <message>
        <source>Allow this device?</source>
        <translation>Dieses Gerät zulassen?</translation>
    </message>
</context>
<context>
    <name>home_view</name>
    <message>
        <source>The keyboard did not take the key assignment. Please check the connection and try again.</source>
        <translation>Die Tastatur hat die Tastenbelegung nicht übernommen. Bitte prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The keyboard did not take the key assignments of %1. They are sent to it again by themselves once it takes output again.</source>
        <translation>Die Tastatur hat die Tastenbelegungen von %1 nicht übernommen. Sie werden ihr automatisch erneut gesendet, sobald sie wieder Daten annimmt.</translation>
    </message>
    <message>
        <source>Nothing was applied: the profile changed before the keyboard could take it. Please check the keys and try again.</source>
        <translation>Es wurde nichts übernommen: Das Profil hat sich geändert, bevor die Tastatur es übernehmen konnte. Bitte prüfen Sie die Tasten und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The key assignment was not made: its macro was deleted before the keyboard could take it. Please choose another macro and try again.</source>
        <translation>Die Tastenbelegung wurde nicht vorgenommen: Ihr Makro wurde gelöscht, bevor die Tastatur sie übernehmen konnte. Bitte wählen Sie ein anderes Makro und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The keyboard did not take the profile switch. Please check the connection and try again.</source>
        <translation>Die Tastatur hat den Profilwechsel nicht übernommen. Bitte prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The keyboard did not take the Reset. The profiles keep their key assignments and colours. Please check the connection and try again.</source>
        <translation>Die Tastatur hat das Zurücksetzen nicht übernommen. Die Profile behalten ihre Tastenbelegungen und Farben. Bitte prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>KEY ASSIGNMENT</source>
        <translation>TASTENBELEGUNG</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Einzeltaste</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Key Function</source>
        <translation>Tastenfunktion</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Anwendung starten</translation>
    </message>
    <message>
        <source>Gaming Profile</source>
        <translation>Spielprofil</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ÜBERNEHMEN</translation>
    </message>
    <message>
        <source>KEY RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is missing. Please choose another macro for this key.</source>
        <translation>Das Makro „%1“ fehlt. Bitte wählen Sie ein anderes Makro für diese Taste.</translation>
    </message>
    <message>
        <source>Reset every key of the profile &quot;%1&quot; to Default? All its key assignments will be lost.</source>
        <translation>Alle Tasten des Profils „%1“ auf Standard zurücksetzen? Alle seine Tastenbelegungen gehen verloren.</translation>
    </message>
    <message>
        <source>The profile changed while the question was open. No key was reset.</source>
        <translation>Das Profil wurde gewechselt, während die Frage offen war. Keine Taste wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>Nothing was sent to the keyboard.</source>
        <translation>Es wurde nichts an die Tastatur gesendet.</translation>
    </message>
    <message>
        <source>The keyboard gets back the key assignments the files hold.</source>
        <translation>Die Tastatur erhält die Tastenbelegungen zurück, die in den Dateien stehen.</translation>
    </message>
    <message>
        <source>Not saved: the key assignments of %1. The file macro/macro_file.ini in the profile's folder cannot be written (it is write-protected, or the disk is full).</source>
        <translation>Nicht gespeichert: die Tastenbelegungen von %1. Die Datei macro/macro_file.ini im Ordner des Profils kann nicht geschrieben werden (sie ist schreibgeschützt, oder der Datenträger ist voll).</translation>
    </message>
    <message>
        <source>Not saved: the key assignments.</source>
        <translation>Nicht gespeichert: die Tastenbelegungen.</translation>
    </message>
</context>
<context>
    <name>home_signle_view</name>
    <message>
        <source>CURRENT</source>
        <translation>AKTUELL</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>ZUWEISEN</translation>
    </message>
</context>
<context>
    <name>home_macro_view</name>
    <message>
        <source>ASSIGN MACRO</source>
        <translation>MAKRO ZUWEISEN</translation>
    </message>
    <message>
        <source>REPEAT OPTION</source>
        <translation>WIEDERHOLUNG</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Multiple Times</source>
        <translation>Mehrmals</translation>
    </message>
    <message>
        <source>Press &amp; Hold </source>
        <translation>Gedrückt halten </translation>
    </message>
    <message>
        <source>Until Next Press</source>
        <translation>Bis zum nächsten Druck</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>There is no macro yet. Make one on the %1 page.</source>
        <translation>Es gibt noch kein Makro. Bitte erstellen Sie eines auf der Seite %1.</translation>
    </message>
</context>
<context>
    <name>home_launch_application_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>FUNKTION WÄHLEN</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>SELECT FILE</source>
        <translation>DATEI WÄHLEN</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>light_effect_view</name>
    <message>
        <source>EFFECT</source>
        <translation>EFFEKT</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ÜBERNEHMEN</translation>
    </message>
    <message>
        <source>LED RESET</source>
        <translation>LED-RESET</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulsieren</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Spiral Rainbow</source>
        <translation>Spiralregenbogen</translation>
    </message>
    <message>
        <source>Spectrum Cycling</source>
        <translation>Farbspektrum</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reaktiv</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Fluss</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Wellenring</translation>
    </message>
    <message>
        <source>Randrop</source>
        <translation>Regentropfen</translation>
    </message>
    <message>
        <source>Snake Marquee</source>
        <translation>Schlangenlauf</translation>
    </message>
    <message>
        <source>Sound Control</source>
        <translation>Sound-Steuerung</translation>
    </message>
    <message>
        <source>System Temperature</source>
        <translation>Systemtemperatur</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>MUSTER</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>STOPS CONTROL</source>
        <translation>FARBPUNKTE</translation>
    </message>
    <message>
        <source>ADD STOP</source>
        <translation>PUNKT NEU</translation>
    </message>
    <message>
        <source>DEL STOP</source>
        <translation>PUNKT ENTF.</translation>
    </message>
    <message>
        <source>COLOR CODE :</source>
        <translation>FARBCODE :</translation>
    </message>
    <message>
        <source>Not deleted: pattern %1. The pattern files from pattern%1.ini on in the profile's lightfile/pattern folder cannot all be written (write-protected, or the disk is full). The patterns stay as they were.</source>
        <translation>Nicht gelöscht: Muster %1. Die Musterdateien ab pattern%1.ini im Ordner lightfile/pattern des Profils können nicht alle geschrieben werden (schreibgeschützt, oder der Datenträger ist voll). Die Muster bleiben unverändert.</translation>
    </message>
    <message>
        <source>Not saved: the change to pattern %1. Its file pattern%1.ini in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full). The pattern stays as it was.</source>
        <translation>Nicht gespeichert: die Änderung an Muster %1. Seine Datei pattern%1.ini im Ordner lightfile/pattern des Profils kann nicht geschrieben werden (schreibgeschützt, oder der Datenträger ist voll). Das Muster bleibt unverändert.</translation>
    </message>
    <message>
        <source>Not added: a new pattern. Its file in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full).</source>
        <translation>Nicht hinzugefügt: ein neues Muster. Seine Datei im Ordner lightfile/pattern des Profils kann nicht geschrieben werden (schreibgeschützt, oder der Datenträger ist voll).</translation>
    </message>
</context>
<context>
    <name>name_refusal</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Ein Name darf nicht leer, „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: %1</source>
        <translation>Ein Name darf keines dieser Zeichen enthalten: %1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is kept for the program's own use. Please choose another name.</source>
        <translation>Der Name „%1“ ist für das Programm reserviert. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Please choose another name.</source>
        <translation>„%1“ ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>„%1“ kann nicht umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>notice_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>profile_folders</name>
    <message>
        <source>No profile folder is linked to this profile (the program's data folder is missing or cannot be written).</source>
        <translation>Mit diesem Profil ist kein Profilordner verknüpft (der Datenordner des Programms fehlt oder kann nicht geschrieben werden).</translation>
    </message>
</context>
<context>
    <name>file_dialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>light_control_view</name>
    <message>
        <source>Not saved: the lighting of %1 (lightfile/light_apply.ini).</source>
        <translation>Nicht gespeichert: die Beleuchtung von %1 (lightfile/light_apply.ini).</translation>
    </message>
    <message>
        <source>Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini).</source>
        <translation>Nicht gespeichert: die benutzerdefinierten Farben von %1 (lightfile/CUSTOMIZED.ini).</translation>
    </message>
    <message>
        <source>Writing failed (write-protected, or the disk is full). The page and the keyboard show what was saved before.</source>
        <translation>Schreiben fehlgeschlagen (schreibgeschützt, oder der Datenträger ist voll). Seite und Tastatur zeigen, was zuvor gespeichert war.</translation>
    </message>
    <message>
        <source>Not saved: the lighting.</source>
        <translation>Nicht gespeichert: die Beleuchtung.</translation>
    </message>
    <message>
        <source>Not saved: the custom colours.</source>
        <translation>Nicht gespeichert: die benutzerdefinierten Farben.</translation>
    </message>
</context>
<context>
    <name>macro_control_view</name>
    <message>
        <source>Not saved: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be written (write-protected, or the disk is full). The page shows the macro as it was saved before.</source>
        <translation>Nicht gespeichert: das Makro „%1“. Seine Datei im Ordner macrofile kann nicht geschrieben werden (schreibgeschützt, oder der Datenträger ist voll). Die Seite zeigt das Makro, wie es zuvor gespeichert war.</translation>
    </message>
</context>
</TS>
