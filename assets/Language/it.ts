<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Ripristinare tutti e sei i profili? Le assegnazioni dei tasti e i colori personalizzati andranno persi.</translation>
    </message>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation>Tastiera Z9 ORE</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Apri la tastiera Z9 ORE</translation>
    </message>
    <message>
        <source> Start with the Desktop Session</source>
        <translation> Avvia con la sessione desktop</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation> Avvia Z9 ORE con la sessione desktop</translation>
    </message>
    <message>
        <source>Not saved: the start with the desktop session. The entry %1 cannot be written or removed (write-protected, or the disk is full).</source>
        <translation>Non salvato: l'avvio con la sessione desktop. La voce %1 non può essere scritta né rimossa (protetta da scrittura, oppure disco pieno).</translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation>Collega un dispositivo Corvane per iniziare</translation>
    </message>
    <message>
        <source>The keyboard was found, but another program holds it. Close that program, then unplug the keyboard and plug it in again.</source>
        <translation>La tastiera è stata trovata, ma un altro programma la sta usando. Chiudi quel programma, poi scollega la tastiera e ricollegala.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Its access rule is installed (%1): unplug the keyboard and plug it in again. If it is still refused, reload the rules with
%2
and plug it in once more.</source>
        <translation>La tastiera è stata trovata, ma questo utente non può aprirla. La sua regola di accesso è installata (%1): scollega la tastiera e ricollegala. Se l'accesso è ancora negato, ricarica le regole con
%2
e ricollegala ancora una volta.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Allow access once with
%1
then unplug the keyboard and plug it in again.</source>
        <translation>La tastiera è stata trovata, ma questo utente non può aprirla. Consenti l'accesso una volta con
%1
poi scollega la tastiera e ricollegala.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Install the program's udev rule %1 in /etc/udev/rules.d, then unplug the keyboard and plug it in again.</source>
        <translation>La tastiera è stata trovata, ma questo utente non può aprirla. Installa la regola udev %1 del programma in /etc/udev/rules.d, poi scollega la tastiera e ricollegala.</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>Buone notizie, hai già il firmware più recente.</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>Versione firmware attuale : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>Versione firmware più recente : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>Durante l'aggiornamento non scollegare il dispositivo, non spegnere il computer e non chiudere il software.</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>AGGIORNA ORA</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>PIÙ TARDI</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>Aggiornamento del firmware riuscito.</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>Aggiornamento del firmware non riuscito. Riprova.</translation>
    </message>
    <message>
        <source>A newer firmware version is available. Please update your keyboard.</source>
        <translation>È disponibile una versione più recente del firmware. Aggiorna la tastiera.</translation>
    </message>
    <message>
        <source>The firmware update program is missing:</source>
        <translation>Il programma di aggiornamento del firmware non è presente:</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>SELEZIONA PROFILO</translation>
    </message>
    <message>
        <source>PROFILE NAME</source>
        <translation>NOME PROFILO</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? Its lighting, colours and key assignments are deleted with it.</source>
        <translation>Eliminare il profilo &quot;%1&quot;? Illuminazione, colori e assegnazioni dei tasti verranno eliminati con esso.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the six built-in profiles and cannot be deleted.</source>
        <translation>&quot;%1&quot; è uno dei sei profili integrati e non può essere eliminato.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>Non esportato: %1 non può essere scritto (protetto da scrittura, oppure disco pieno).</translation>
    </message>
    <message>
        <source>Not saved: the profile links. The file system/profile_connect.ini in the program&apos;s data folder cannot be written (write-protected, or the disk is full). The profiles stay as they were.</source>
        <translation>Non salvati: i collegamenti dei profili. Il file system/profile_connect.ini nella cartella dati del programma non può essere scritto (protetto da scrittura, oppure disco pieno). I profili restano invariati.</translation>
    </message>
    <message>
        <source>Not deleted: the profile &quot;%1&quot;. Some of its files or folders cannot be removed (write-protected). The profiles stay as they were.</source>
        <translation>Non eliminato: il profilo &quot;%1&quot;. Alcuni suoi file o cartelle non possono essere rimossi (protetti da scrittura). I profili restano invariati.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted only in part: some of its files or folders could not be removed. What is left of it stays in the PROFILE folder of the program&apos;s data folder, linked to no profile.</source>
        <translation>Il profilo &quot;%1&quot; è stato eliminato solo in parte: alcuni suoi file o cartelle non hanno potuto essere rimossi. Ciò che resta rimane nella cartella PROFILE della cartella dati del programma, non collegato ad alcun profilo.</translation>
    </message>
    <message>
        <source>Not saved: the profile &quot;%1&quot;. Its files could not be written in the PROFILE folder of the program&apos;s data folder (write-protected, or the disk is full).</source>
        <translation>Non salvato: il profilo «%1». Non è stato possibile scrivere i suoi file nella cartella PROFILE della cartella dati del programma (protetta da scrittura, oppure disco pieno).</translation>
    </message>
    <message>
        <source>Not imported: %1. A profile of that name exists, the file cannot be read, or the profile&apos;s files cannot be written in the program&apos;s data folder.</source>
        <translation>Non importato: %1. Esiste già un profilo con quel nome, il file non può essere letto, oppure i file del profilo non possono essere scritti nella cartella dati del programma.</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>Non è stato copiato nulla.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Non è stato eliminato nulla.</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>Non è stato rinominato nulla.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Non è stato esportato nulla.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. Its folder cannot be renamed in the PROFILE folder of the program's data folder (write-protected).</source>
        <translation>Non rinominato: il profilo «%1». La sua cartella non può essere rinominata nella cartella PROFILE della cartella dati del programma (protetta da scrittura).</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The new name is too long for the file system.</source>
        <translation>Non rinominato: il profilo «%1». Il nuovo nome è troppo lungo per il file system.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The file system refused it (%2).</source>
        <translation>Non rinominato: il profilo «%1». Il file system lo ha rifiutato (%2).</translation>
    </message>
</context>
<context>
    <name>home_gameing_view</name>
    <message>
        <source>SELECT GAME </source>
        <translation>SELEZIONA GIOCO </translation>
    </message>
    <message>
        <source>GAME FUNCTION</source>
        <translation>FUNZIONE DI GIOCO</translation>
    </message>
</context>
<context>
    <name>home_media_view</name>
    <message>
        <source>Media Key Function</source>
        <translation>Funzione tasti multimediali</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Traccia precedente</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Traccia successiva</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume su</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume giù</translation>
    </message>
    <message>
        <source>Mute Mic</source>
        <translation>Silenzia microfono</translation>
    </message>
</context>
<context>
    <name>home_os_hotkey_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>SELEZIONA FUNZIONE</translation>
    </message>
    <message>
        <source>KEY FUNCTION</source>
        <translation>FUNZIONE TASTO</translation>
    </message>
    <message>
        <source>Windows Shortcuts</source>
        <translation>Scorciatoie di Windows</translation>
    </message>
    <message>
        <source>Common Shortcuts</source>
        <translation>Scorciatoie comuni</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Lettore multimediale</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Switch Applications</source>
        <translation>Cambia applicazione</translation>
    </message>
    <message>
        <source>Lock Screan</source>
        <translation>Blocca schermo</translation>
    </message>
    <message>
        <source>Open Task Manager</source>
        <translation>Apri Gestione attività</translation>
    </message>
    <message>
        <source>Open Run Dialog</source>
        <translation>Apri la finestra Esegui</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>Ingrandisci finestra</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>Mostra barra delle applicazioni</translation>
    </message>
    <message>
        <source>Open System Info</source>
        <translation>Apri informazioni di sistema</translation>
    </message>
    <message>
        <source>Align Window Left</source>
        <translation>Allinea finestra a sinistra</translation>
    </message>
    <message>
        <source>Align Window Right</source>
        <translation>Allinea finestra a destra</translation>
    </message>
    <message>
        <source>Move Window to Left</source>
        <translation>Sposta finestra a sinistra</translation>
    </message>
    <message>
        <source>Move Window to Right</source>
        <translation>Sposta finestra a destra</translation>
    </message>
    <message>
        <source>System Shut Down</source>
        <translation>Arresta il sistema</translation>
    </message>
    <message>
        <source>System Sleep</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>Copy(Ctrl + C)</source>
        <translation>Copia (Ctrl + C)</translation>
    </message>
    <message>
        <source>Cut(Ctrl + X)</source>
        <translation>Taglia (Ctrl + X)</translation>
    </message>
    <message>
        <source>Paste(Ctrl + V)</source>
        <translation>Incolla (Ctrl + V)</translation>
    </message>
    <message>
        <source>Undo(Ctrl + Z)</source>
        <translation>Annulla (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Redo(Ctrl + Y)</source>
        <translation>Ripeti (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Close Window/Tab</source>
        <translation>Chiudi finestra/scheda</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>Chiudi applicazione</translation>
    </message>
    <message>
        <source>Alt + PrtSc</source>
        <translation>Alt + Stamp</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>Mostra desktop</translation>
    </message>
    <message>
        <source>Alt + Space + X</source>
        <translation>Alt + Spazio + X</translation>
    </message>
    <message>
        <source>Alt + Space + N</source>
        <translation>Alt + Spazio + N</translation>
    </message>
    <message>
        <source>Ctrl + Tab</source>
        <translation>Ctrl + Tab</translation>
    </message>
    <message>
        <source>Ctrl + Shift + Tab</source>
        <translation>Ctrl + Maiusc + Tab</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumenta zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci zoom</translation>
    </message>
    <message>
        <source>Ctrl + 0</source>
        <translation>Ctrl + 0</translation>
    </message>
    <message>
        <source>Browser Search</source>
        <translation>Browser: cerca</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Browser: pagina iniziale</translation>
    </message>
    <message>
        <source>Browser Stop</source>
        <translation>Browser: interrompi</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Browser: aggiorna</translation>
    </message>
</context>
<context>
    <name>macro_file_view</name>
    <message>
        <source>SELECT MACRO</source>
        <translation>SCEGLI MACRO</translation>
    </message>
    <message>
        <source>MACRO NAME</source>
        <translation>NOME MACRO</translation>
    </message>
    <message>
        <source>NEW MACRO</source>
        <translation>NUOVA MACRO</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIA</translation>
    </message>
    <message>
        <source>NEW TEXT</source>
        <translation>NUOVO TESTO</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTA</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>ESPORTA</translation>
    </message>
    <message>
        <source>DELAY TIME AUTO-DETECTING</source>
        <translation>RITARDO RILEVATO AUTOMATICAMENTE</translation>
    </message>
    <message>
        <source>DEFAULT DELAY TIME</source>
        <translation>RITARDO PREDEFINITO</translation>
    </message>
    <message>
        <source>NO DELAY TIME</source>
        <translation>NESSUN RITARDO</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;?</source>
        <translation>Eliminare la macro &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;? Keys use it in: %2. They will show it as missing until they are assigned again.</source>
        <translation>Eliminare la macro &quot;%1&quot;? Alcuni tasti la usano in: %2. Verrà mostrata come mancante finché i tasti non saranno riassegnati.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. The macro is now kept under both names, so every key still plays it.</source>
        <translation>Impossibile rinominare la macro &quot;%1&quot; in &quot;%2&quot; ovunque: non è stato possibile salvare le assegnazioni dei tasti del profilo &quot;%3&quot; né ripristinare tutto. La macro viene ora mantenuta con entrambi i nomi, quindi tutti i tasti la riproducono ancora.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. Keys in %4 name the macro &quot;%5&quot;, which is missing. Please assign them again.</source>
        <translation>Impossibile rinominare la macro &quot;%1&quot; in &quot;%2&quot; ovunque: non è stato possibile salvare le assegnazioni dei tasti del profilo &quot;%3&quot; né ripristinare tutto. Alcuni tasti in %4 usano la macro &quot;%5&quot;, che manca. Assegnali di nuovo.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not renamed: the key assignments of the profile &quot;%2&quot; could not be saved. Nothing was changed.</source>
        <translation>La macro &quot;%1&quot; non è stata rinominata: non è stato possibile salvare le assegnazioni dei tasti del profilo &quot;%2&quot;. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Keys in %1 still name the missing macro &quot;%2&quot;. Please choose another name.</source>
        <translation>Alcuni tasti in %1 usano ancora la macro mancante &quot;%2&quot;. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>Not saved: the new macro. Its file cannot be written in the macrofile folder of the program&apos;s data folder (write-protected, or the disk is full).</source>
        <translation>Non salvata: la nuova macro. Il suo file non può essere scritto nella cartella macrofile della cartella dati del programma (protetta da scrittura, oppure disco pieno).</translation>
    </message>
    <message>
        <source>Not deleted: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be removed (the folder is write-protected).</source>
        <translation>Non eliminata: la macro «%1». Il suo file non può essere rimosso dalla cartella macrofile (la cartella è protetta da scrittura).</translation>
    </message>
    <message>
        <source>Not copied: the macro &quot;%1&quot;. Its copy cannot be written in the macrofile folder (write-protected, or the disk is full).</source>
        <translation>Non copiata: la macro «%1». La sua copia non può essere scritta nella cartella macrofile (protetta da scrittura, oppure disco pieno).</translation>
    </message>
    <message>
        <source>Not renamed: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be renamed (the folder is write-protected).</source>
        <translation>Non rinominata: la macro «%1». Il suo file nella cartella macrofile non può essere rinominato (la cartella è protetta da scrittura).</translation>
    </message>
    <message>
        <source>Not imported: %1. A macro of that name exists, the name or the file cannot be used, or the macro&apos;s file cannot be written in the program&apos;s data folder.</source>
        <translation>Non importato: %1. Esiste già una macro con quel nome, il nome o il file non sono utilizzabili, oppure il file della macro non può essere scritto nella cartella dati del programma.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>Non esportato: %1 non può essere scritto (protetto da scrittura, oppure disco pieno).</translation>
    </message>
</context>
<context>
    <name>macro_record_view</name>
    <message>
        <source>RECORD</source>
        <translation>REGISTRA</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>FERMA</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>MODIFICA</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSERISCI</translation>
    </message>
    <message>
        <source>AFTER</source>
        <translation>DOPO</translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation>PRIMA</translation>
    </message>
    <message>
        <source>   Key</source>
        <translation>   Tasto</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>Su / Giù</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Ritardo</translation>
    </message>
</context>
<context>
    <name>macro_text_view</name>
    <message>
        <source>Start key</source>
        <translation>Tasto inizio</translation>
    </message>
    <message>
        <source>End key</source>
        <translation>Tasto fine</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>CANCELLA</translation>
    </message>
    <message>
        <source>The keyboard cannot type: %1</source>
        <translation>La tastiera non può digitare: %1</translation>
    </message>
    <message>
        <source>Too long: %1 keystrokes, at most %2 (a capital or shifted symbol takes two)</source>
        <translation>Troppo lungo: %1 battute, al massimo %2 (una maiuscola o un simbolo con Maiusc conta due)</translation>
    </message>
</context>
<context>
    <name>light_static_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>PIENO</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONALIZZATO</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÀ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSA</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>light_pulse_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>PIENO</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>CASUALE</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONALIZZATO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTA</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>VELOCE</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>light_wave_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>DIREZIONE</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DESTRA</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>SINISTRA</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>GIÙ</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>SU</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTA</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>VELOCE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÀ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSA</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>light_gyrate_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>DIREZIONE</translation>
    </message>
    <message>
        <source>CLOCKWISE</source>
        <translation>ORARIO</translation>
    </message>
    <message>
        <source>COUNTERCLOCKWISE</source>
        <translation>ANTIORARIO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTA</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>VELOCE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÀ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSA</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>light_spectrum_view</name>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTA</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>VELOCE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÀ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSA</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>light_reactive_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>PIENO</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONALIZZATO</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>CASUALE</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTA</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>VELOCE</translation>
    </message>
</context>
<context>
    <name>light_arrow_view</name>
    <message>
        <source>ZONE</source>
        <translation>ZONA</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>PIENO</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONALIZZATO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTA</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>VELOCE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÀ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSA</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTA</translation>
    </message>
</context>
<context>
    <name>light_ripple_view</name>
    <message>
        <source>ZONE</source>
        <translation>ZONA</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>PIENO</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONALIZZATO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTA</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>VELOCE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÀ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSA</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTA</translation>
    </message>
</context>
<context>
    <name>light_rain_view</name>
    <message>
        <source>ZONE</source>
        <translation>ZONA</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>PIENO</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>CASUALE</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTA</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>VELOCE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÀ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSA</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTA</translation>
    </message>
</context>
<context>
    <name>light_marquee_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>PIENO</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>CASUALE</translation>
    </message>
    <message>
        <source>DIRECTION</source>
        <translation>DIREZIONE</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>SU</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>GIÙ</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTA</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>VELOCE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÀ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSA</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>ZQ Link</source>
        <translation>ZQ Link</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>light_music_view</name>
    <message>
        <source>MODE 1</source>
        <translation>MODALITÀ 1</translation>
    </message>
    <message>
        <source>MODE 2</source>
        <translation>MODALITÀ 2</translation>
    </message>
    <message>
        <source>MODE 3</source>
        <translation>MODALITÀ 3</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>ROW 1</source>
        <translation>RIGA 1</translation>
    </message>
    <message>
        <source>ROW 2</source>
        <translation>RIGA 2</translation>
    </message>
    <message>
        <source>ROW 3</source>
        <translation>RIGA 3</translation>
    </message>
    <message>
        <source>ROW 4</source>
        <translation>RIGA 4</translation>
    </message>
    <message>
        <source>ROW 5</source>
        <translation>RIGA 5</translation>
    </message>
    <message>
        <source>ROW 6</source>
        <translation>RIGA 6</translation>
    </message>
</context>
<context>
    <name>light_cpu_view</name>
    <message>
        <source>TEMPERATURE 1</source>
        <translation>TEMPERATURA 1</translation>
    </message>
    <message>
        <source>TEMPERATURE 2</source>
        <translation>TEMPERATURA 2</translation>
    </message>
    <message>
        <source>TEMPERATURE 3</source>
        <translation>TEMPERATURA 3</translation>
    </message>
    <message>
        <source>TEMPERATURE 4</source>
        <translation>TEMPERATURA 4</translation>
    </message>
    <message>
        <source>TEMPERATURE 5</source>
        <translation>TEMPERATURA 5</translation>
    </message>
    <message>
        <source>TEMPERATURE 6</source>
        <translation>TEMPERATURA 6</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>main_control_view</name>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation>Assistenza clienti</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informazioni sul prodotto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>main_menu</name>
    <message>
        <source>KEYBOARD</source>
        <translation>TASTIERA</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>PROFILE 1</source>
        <translation>PROFILO 1</translation>
    </message>
    <message>
        <source>PROFILE 2</source>
        <translation>PROFILO 2</translation>
    </message>
    <message>
        <source>PROFILE 3</source>
        <translation>PROFILO 3</translation>
    </message>
    <message>
        <source>PROFILE 4</source>
        <translation>PROFILO 4</translation>
    </message>
    <message>
        <source>PROFILE 5</source>
        <translation>PROFILO 5</translation>
    </message>
    <message>
        <source>PROFILE 6</source>
        <translation>PROFILO 6</translation>
    </message>
    <message>
        <source>CUSTOMIZE</source>
        <translation>TASTI</translation>
    </message>
    <message>
        <source>LIGHTING</source>
        <translation>LUCI</translation>
    </message>
</context>
<context>
    <name>main_setting_view</name>
    <message>
        <source>LANGUAGE</source>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>OFFICIAL WEBSITE / SOCIAL MEDIA</source>
        <translation>SITO UFFICIALE / SOCIAL MEDIA</translation>
    </message>
    <message>
        <source>SOFTWARE VERSION : </source>
        <translation>VERSIONE SOFTWARE : </translation>
    </message>
    <message>
        <source>FIRMWARE VERSION : </source>
        <translation>VERSIONE FIRMWARE : </translation>
    </message>
    <message>
        <source>J9 APP Password Setting : </source>
        <translation>Password app J9 : </translation>
    </message>
    <message>
        <source>Enter four characters</source>
        <translation>Inserire quattro caratteri</translation>
    </message>
    <message>
        <source>Current language and layout will be changed after program restart.</source>
        <translation>Lingua e layout della tastiera cambieranno al riavvio del programma.</translation>
    </message>
    <message>
        <source>Please select correct keyboard layout language before using software as incorrect selection may lead to unexpected results.</source>
        <translation>Selezionare la lingua corretta del layout di tastiera prima di usare il software: una scelta errata può causare risultati imprevisti.</translation>
    </message>
    <message>
        <source>J9 APP devices allowed : %1</source>
        <translation>Dispositivi dell&apos;app J9 consentiti : %1</translation>
    </message>
    <message>
        <source>J9 APP devices allowed for this connection only : %1</source>
        <translation>Dispositivi dell&apos;app J9 consentiti solo per questa connessione : %1</translation>
    </message>
    <message>
        <source>FORGET ALL</source>
        <translation>DIMENTICA TUTTI</translation>
    </message>
    <message>
        <source>Devices you refused are asked again after a restart. A device nobody answered within a minute is asked again when it next connects.</source>
        <translation>I dispositivi rifiutati vengono richiesti di nuovo dopo un riavvio. Un dispositivo senza risposta entro un minuto viene richiesto di nuovo alla prossima connessione.</translation>
    </message>
    <message>
        <source>J9 APP devices turned away, %1 devices already waiting for an answer : %2</source>
        <translation>Dispositivi dell&apos;app J9 respinti, %1 dispositivi già in attesa di risposta : %2</translation>
    </message>
    <message>
        <source>The language and keyboard layout could not be saved: system/language.ini or system/keyboard_layout.ini in the program&apos;s data folder cannot be written. Both stay as they were.</source>
        <translation>Non è stato possibile salvare la lingua e il layout della tastiera: system/language.ini o system/keyboard_layout.ini nella cartella dati del programma non può essere scritto. Entrambi restano invariati.</translation>
    </message>
    <message>
        <source>The password could not be saved: system/password.ini in the program&apos;s data folder cannot be written. The password stays as it was.</source>
        <translation>Non è stato possibile salvare la password: system/password.ini nella cartella dati del programma non può essere scritto. La password resta invariata.</translation>
    </message>
</context>
<context>
    <name>companion_peer_question</name>
    <message>
        <source>The device at %1 wants to connect to the J9 APP server. Once allowed, it can change the lighting and make the keyboard type on this computer.</source>
        <translation>Il dispositivo all&apos;indirizzo %1 vuole connettersi al server dell&apos;app J9. Se lo consenti, potrà cambiare l&apos;illuminazione e far digitare la tastiera su questo computer.</translation>
    </message>
    <message>
        <source>Allow this device?</source>
        <translation>Consentire questo dispositivo?</translation>
    </message>
</context>
<context>
    <name>home_view</name>
    <message>
        <source>The keyboard did not take the key assignment. Please check the connection and try again.</source>
        <translation>La tastiera non ha accettato l'assegnazione del tasto. Controllare il collegamento e riprovare.</translation>
    </message>
    <message>
        <source>The keyboard did not take the key assignments of %1. They are sent to it again by themselves once it takes output again.</source>
        <translation>La tastiera non ha accettato le assegnazioni dei tasti di %1. Le verranno inviate di nuovo automaticamente non appena accetterà di nuovo dati.</translation>
    </message>
    <message>
        <source>Nothing was applied: the profile changed before the keyboard could take it. Please check the keys and try again.</source>
        <translation>Non è stato applicato nulla: il profilo è cambiato prima che la tastiera potesse accettarlo. Controlla i tasti e riprova.</translation>
    </message>
    <message>
        <source>The key assignment was not made: its macro was deleted before the keyboard could take it. Please choose another macro and try again.</source>
        <translation>L'assegnazione del tasto non è stata eseguita: la sua macro è stata eliminata prima che la tastiera potesse accettarla. Scegli un'altra macro e riprova.</translation>
    </message>
    <message>
        <source>The keyboard did not take the profile switch. Please check the connection and try again.</source>
        <translation>La tastiera non ha accettato il cambio di profilo. Controllare il collegamento e riprovare.</translation>
    </message>
    <message>
        <source>The keyboard did not take the Reset. The profiles keep their key assignments and colours. Please check the connection and try again.</source>
        <translation>La tastiera non ha accettato il ripristino. I profili mantengono le assegnazioni dei tasti e i colori. Controllare il collegamento e riprovare.</translation>
    </message>
    <message>
        <source>KEY ASSIGNMENT</source>
        <translation>ASSEGNAZIONE TASTI</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tasto singolo</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Key Function</source>
        <translation>Funzione tasto</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Avvia applicazione</translation>
    </message>
    <message>
        <source>Gaming Profile</source>
        <translation>Profilo di gioco</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLICA</translation>
    </message>
    <message>
        <source>KEY RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is missing. Please choose another macro for this key.</source>
        <translation>La macro &quot;%1&quot; non è presente. Scegli un'altra macro per questo tasto.</translation>
    </message>
    <message>
        <source>Reset every key of the profile &quot;%1&quot; to Default? All its key assignments will be lost.</source>
        <translation>Ripristinare tutti i tasti del profilo &quot;%1&quot; su Predefinito? Tutte le sue assegnazioni dei tasti andranno perse.</translation>
    </message>
    <message>
        <source>The profile changed while the question was open. No key was reset.</source>
        <translation>Il profilo è cambiato mentre la domanda era aperta. Nessun tasto è stato ripristinato.</translation>
    </message>
    <message>
        <source>Nothing was sent to the keyboard.</source>
        <translation>Non è stato inviato nulla alla tastiera.</translation>
    </message>
    <message>
        <source>The keyboard gets back the key assignments the files hold.</source>
        <translation>La tastiera riceve di nuovo le assegnazioni dei tasti contenute nei file.</translation>
    </message>
    <message>
        <source>Not saved: the key assignments of %1. The file macro/macro_file.ini in the profile&apos;s folder cannot be written (it is write-protected, or the disk is full).</source>
        <translation>Non salvato: le assegnazioni dei tasti di %1. Il file macro/macro_file.ini nella cartella del profilo non può essere scritto (è protetto da scrittura, oppure il disco è pieno).</translation>
    </message>
    <message>
        <source>Not saved: the key assignments.</source>
        <translation>Non salvato: le assegnazioni dei tasti.</translation>
    </message>
</context>
<context>
    <name>home_signle_view</name>
    <message>
        <source>CURRENT</source>
        <translation>ATTUALE</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>ASSEGNA</translation>
    </message>
</context>
<context>
    <name>home_macro_view</name>
    <message>
        <source>ASSIGN MACRO</source>
        <translation>ASSEGNA MACRO</translation>
    </message>
    <message>
        <source>REPEAT OPTION</source>
        <translation>RIPETIZIONE</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Multiple Times</source>
        <translation>Più volte</translation>
    </message>
    <message>
        <source>Press &amp; Hold </source>
        <translation>Tieni premuto </translation>
    </message>
    <message>
        <source>Until Next Press</source>
        <translation>Fino alla prossima pressione</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (mancante)</translation>
    </message>
    <message>
        <source>There is no macro yet. Make one on the %1 page.</source>
        <translation>Non c'è ancora nessuna macro. Creane una nella pagina %1.</translation>
    </message>
</context>
<context>
    <name>home_launch_application_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>SELEZIONA FUNZIONE</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>SELECT FILE</source>
        <translation>SELEZIONA FILE</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
</context>
<context>
    <name>light_effect_view</name>
    <message>
        <source>EFFECT</source>
        <translation>EFFETTO</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLICA</translation>
    </message>
    <message>
        <source>LED RESET</source>
        <translation>RESET LED</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statico</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulsazione</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Spiral Rainbow</source>
        <translation>Arcobaleno a spirale</translation>
    </message>
    <message>
        <source>Spectrum Cycling</source>
        <translation>Ciclo spettro</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reattivo</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Flusso</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Increspatura</translation>
    </message>
    <message>
        <source>Randrop</source>
        <translation>Gocce di pioggia</translation>
    </message>
    <message>
        <source>Snake Marquee</source>
        <translation>Serpentina</translation>
    </message>
    <message>
        <source>Sound Control</source>
        <translation>Controllo audio</translation>
    </message>
    <message>
        <source>System Temperature</source>
        <translation>Temperatura sistema</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>MOTIVO</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>NUOVO</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <source>STOPS CONTROL</source>
        <translation>PUNTI COLORE</translation>
    </message>
    <message>
        <source>ADD STOP</source>
        <translation>NUOVO PUNTO</translation>
    </message>
    <message>
        <source>DEL STOP</source>
        <translation>TOGLI PUNTO</translation>
    </message>
    <message>
        <source>COLOR CODE :</source>
        <translation>CODICE COLORE :</translation>
    </message>
    <message>
        <source>Not deleted: pattern %1. The pattern files from pattern%1.ini on in the profile&apos;s lightfile/pattern folder cannot all be written (write-protected, or the disk is full). The patterns stay as they were.</source>
        <translation>Non eliminato: il motivo %1. I file dei motivi da pattern%1.ini in poi nella cartella lightfile/pattern del profilo non possono essere scritti tutti (protetti da scrittura, oppure disco pieno). I motivi restano invariati.</translation>
    </message>
    <message>
        <source>Not saved: the change to pattern %1. Its file pattern%1.ini in the profile&apos;s lightfile/pattern folder cannot be written (write-protected, or the disk is full). The pattern stays as it was.</source>
        <translation>Non salvata: la modifica al motivo %1. Il suo file pattern%1.ini nella cartella lightfile/pattern del profilo non può essere scritto (protetto da scrittura, oppure disco pieno). Il motivo resta invariato.</translation>
    </message>
    <message>
        <source>Not added: a new pattern. Its file in the profile&apos;s lightfile/pattern folder cannot be written (write-protected, or the disk is full).</source>
        <translation>Non aggiunto: un nuovo motivo. Il suo file nella cartella lightfile/pattern del profilo non può essere scritto (protetto da scrittura, oppure disco pieno).</translation>
    </message>
</context>
<context>
    <name>name_refusal</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nome non può essere vuoto, &quot;.&quot; o &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: %1</source>
        <translation>Un nome non può contenere nessuno di questi caratteri: %1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is kept for the program's own use. Please choose another name.</source>
        <translation>Il nome &quot;%1&quot; è riservato al programma. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Please choose another name.</source>
        <translation>&quot;%1&quot; esiste già. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>&quot;%1&quot; non può essere rinominato.</translation>
    </message>
</context>
<context>
    <name>notice_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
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
        <translation>A questo profilo non è collegata alcuna cartella di profilo (la cartella dati del programma manca o non può essere scritta).</translation>
    </message>
</context>
<context>
    <name>file_dialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>light_control_view</name>
    <message>
        <source>Not saved: the lighting of %1 (lightfile/light_apply.ini).</source>
        <translation>Non salvato: le luci di %1 (lightfile/light_apply.ini).</translation>
    </message>
    <message>
        <source>Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini).</source>
        <translation>Non salvato: i colori personalizzati di %1 (lightfile/CUSTOMIZED.ini).</translation>
    </message>
    <message>
        <source>Writing failed (write-protected, or the disk is full). The page and the keyboard show what was saved before.</source>
        <translation>Scrittura non riuscita (protetto da scrittura, oppure disco pieno). La pagina e la tastiera mostrano ciò che era salvato prima.</translation>
    </message>
    <message>
        <source>Not saved: the lighting.</source>
        <translation>Non salvato: le luci.</translation>
    </message>
    <message>
        <source>Not saved: the custom colours.</source>
        <translation>Non salvato: i colori personalizzati.</translation>
    </message>
</context>
<context>
    <name>macro_control_view</name>
    <message>
        <source>Not saved: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be written (write-protected, or the disk is full). The page shows the macro as it was saved before.</source>
        <translation>Non salvata: la macro «%1». Il suo file nella cartella macrofile non può essere scritto (protetto da scrittura, oppure disco pieno). La pagina mostra la macro come era stata salvata.</translation>
    </message>
</context>
</TS>
