<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Réinitialiser les six profils ? Leurs attributions de touches et couleurs personnalisées seront perdues.</translation>
    </message>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation>Clavier Z9 ORE</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Ouvrir le clavier Z9 ORE</translation>
    </message>
    <message>
        <source> Start with the Desktop Session</source>
        <translation> Lancer avec la session de bureau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation> Lancer Z9 ORE avec la session de bureau</translation>
    </message>
    <message>
        <source>Not saved: the start with the desktop session. The entry %1 cannot be written or removed (write-protected, or the disk is full).</source>
        <translation>Non enregistré : le démarrage avec la session de bureau. L'entrée %1 ne peut pas être écrite ni supprimée (protégée en écriture, ou disque plein).</translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation>Veuillez brancher un appareil Corvane pour commencer</translation>
    </message>
    <message>
        <source>The keyboard was found, but another program holds it. Close that program, then unplug the keyboard and plug it in again.</source>
        <translation>Le clavier a été trouvé, mais un autre programme l'utilise. Fermez ce programme, puis débranchez le clavier et rebranchez-le.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Its access rule is installed (%1): unplug the keyboard and plug it in again. If it is still refused, reload the rules with
%2
and plug it in once more.</source>
        <translation>Le clavier a été trouvé, mais cet utilisateur ne peut pas l'ouvrir. Sa règle d'accès est installée (%1) : débranchez le clavier et rebranchez-le. Si l'accès est toujours refusé, rechargez les règles avec
%2
puis rebranchez-le encore une fois.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Allow access once with
%1
then unplug the keyboard and plug it in again.</source>
        <translation>Le clavier a été trouvé, mais cet utilisateur ne peut pas l'ouvrir. Autorisez l'accès une fois avec
%1
puis débranchez le clavier et rebranchez-le.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Install the program's udev rule %1 in /etc/udev/rules.d, then unplug the keyboard and plug it in again.</source>
        <translation>Le clavier a été trouvé, mais cet utilisateur ne peut pas l'ouvrir. Installez la règle udev %1 du programme dans /etc/udev/rules.d, puis débranchez le clavier et rebranchez-le.</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>Bonne nouvelle, vous avez déjà le dernier micrologiciel.</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>Version actuelle du firmware : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>Dernière version du firmware : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>Pendant la mise à jour, ne débranchez pas l'appareil, n'éteignez pas l'ordinateur et ne quittez pas le logiciel.</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>METTRE À JOUR</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>PLUS TARD</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>La mise à jour du micrologiciel a réussi.</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>La mise à jour du micrologiciel a échoué. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>A newer firmware version is available. Please update your keyboard.</source>
        <translation>Une version plus récente du micrologiciel est disponible. Veuillez mettre à jour votre clavier.</translation>
    </message>
    <message>
        <source>The firmware update program is missing:</source>
        <translation>Le programme de mise à jour du micrologiciel est introuvable :</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>CHOISIR UN PROFIL</translation>
    </message>
    <message>
        <source>PROFILE NAME</source>
        <translation>NOM DU PROFIL</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? Its lighting, colours and key assignments are deleted with it.</source>
        <translation>Supprimer le profil « %1 » ? Son éclairage, ses couleurs et ses affectations de touches seront supprimés avec lui.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the six built-in profiles and cannot be deleted.</source>
        <translation>« %1 » est l'un des six profils intégrés et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>Non exporté : %1 ne peut pas être écrit (protégé en écriture, ou disque plein).</translation>
    </message>
    <message>
        <source>Not saved: the profile links. The file system/profile_connect.ini in the program&apos;s data folder cannot be written (write-protected, or the disk is full). The profiles stay as they were.</source>
        <translation>Non enregistrés : les liens des profils. Le fichier system/profile_connect.ini dans le dossier de données du programme ne peut pas être écrit (protégé en écriture, ou disque plein). Les profils restent inchangés.</translation>
    </message>
    <message>
        <source>Not deleted: the profile &quot;%1&quot;. Some of its files or folders cannot be removed (write-protected). The profiles stay as they were.</source>
        <translation>Non supprimé : le profil « %1 ». Certains de ses fichiers ou dossiers ne peuvent pas être retirés (protégés en écriture). Les profils restent inchangés.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted only in part: some of its files or folders could not be removed. What is left of it stays in the PROFILE folder of the program&apos;s data folder, linked to no profile.</source>
        <translation>Le profil « %1 » n&apos;a été supprimé qu&apos;en partie : certains de ses fichiers ou dossiers n&apos;ont pas pu être retirés. Ce qui en reste demeure dans le dossier PROFILE du dossier de données du programme, lié à aucun profil.</translation>
    </message>
    <message>
        <source>Not saved: the profile &quot;%1&quot;. Its files could not be written in the PROFILE folder of the program&apos;s data folder (write-protected, or the disk is full).</source>
        <translation>Non enregistré : le profil « %1 ». Ses fichiers n'ont pas pu être écrits dans le dossier PROFILE du dossier de données du programme (protégé en écriture, ou disque plein).</translation>
    </message>
    <message>
        <source>Not imported: %1. A profile of that name exists, the file cannot be read, or the profile&apos;s files cannot be written in the program&apos;s data folder.</source>
        <translation>Non importé : %1. Un profil de ce nom existe, le fichier ne peut pas être lu, ou les fichiers du profil ne peuvent pas être écrits dans le dossier de données du programme.</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>Rien n'a été copié.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Rien n'a été supprimé.</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>Rien n'a été renommé.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Rien n'a été exporté.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Rien n'a été ajouté.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n'a été importé.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. Its folder cannot be renamed in the PROFILE folder of the program's data folder (write-protected).</source>
        <translation>Non renommé : le profil « %1 ». Son dossier ne peut pas être renommé dans le dossier PROFILE du dossier de données du programme (protégé en écriture).</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The new name is too long for the file system.</source>
        <translation>Non renommé : le profil « %1 ». Le nouveau nom est trop long pour le système de fichiers.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The file system refused it (%2).</source>
        <translation>Non renommé : le profil « %1 ». Le système de fichiers l'a refusé (%2).</translation>
    </message>
</context>
<context>
    <name>home_gameing_view</name>
    <message>
        <source>SELECT GAME </source>
        <translation>CHOISIR LE JEU </translation>
    </message>
    <message>
        <source>GAME FUNCTION</source>
        <translation>FONCTION DE JEU</translation>
    </message>
</context>
<context>
    <name>home_media_view</name>
    <message>
        <source>Media Key Function</source>
        <translation>Fonction des touches multimédia</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Mute Mic</source>
        <translation>Couper le micro</translation>
    </message>
</context>
<context>
    <name>home_os_hotkey_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>CHOISIR LA FONCTION</translation>
    </message>
    <message>
        <source>KEY FUNCTION</source>
        <translation>FONCTION DE TOUCHE</translation>
    </message>
    <message>
        <source>Windows Shortcuts</source>
        <translation>Raccourcis Windows</translation>
    </message>
    <message>
        <source>Common Shortcuts</source>
        <translation>Raccourcis courants</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Lecteur multimédia</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Switch Applications</source>
        <translation>Changer d'application</translation>
    </message>
    <message>
        <source>Lock Screan</source>
        <translation>Verrouiller l'écran</translation>
    </message>
    <message>
        <source>Open Task Manager</source>
        <translation>Ouvrir le gestionnaire des tâches</translation>
    </message>
    <message>
        <source>Open Run Dialog</source>
        <translation>Ouvrir la boîte Exécuter</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>Agrandir la fenêtre</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>Afficher la barre des tâches</translation>
    </message>
    <message>
        <source>Open System Info</source>
        <translation>Ouvrir les informations système</translation>
    </message>
    <message>
        <source>Align Window Left</source>
        <translation>Aligner la fenêtre à gauche</translation>
    </message>
    <message>
        <source>Align Window Right</source>
        <translation>Aligner la fenêtre à droite</translation>
    </message>
    <message>
        <source>Move Window to Left</source>
        <translation>Déplacer la fenêtre à gauche</translation>
    </message>
    <message>
        <source>Move Window to Right</source>
        <translation>Déplacer la fenêtre à droite</translation>
    </message>
    <message>
        <source>System Shut Down</source>
        <translation>Arrêter le système</translation>
    </message>
    <message>
        <source>System Sleep</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Copy(Ctrl + C)</source>
        <translation>Copier (Ctrl + C)</translation>
    </message>
    <message>
        <source>Cut(Ctrl + X)</source>
        <translation>Couper (Ctrl + X)</translation>
    </message>
    <message>
        <source>Paste(Ctrl + V)</source>
        <translation>Coller (Ctrl + V)</translation>
    </message>
    <message>
        <source>Undo(Ctrl + Z)</source>
        <translation>Annuler (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Redo(Ctrl + Y)</source>
        <translation>Rétablir (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Close Window/Tab</source>
        <translation>Fermer la fenêtre/l'onglet</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>Fermer l'application</translation>
    </message>
    <message>
        <source>Alt + PrtSc</source>
        <translation>Alt + Impr. écran</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>Alt + Space + X</source>
        <translation>Alt + Espace + X</translation>
    </message>
    <message>
        <source>Alt + Space + N</source>
        <translation>Alt + Espace + N</translation>
    </message>
    <message>
        <source>Ctrl + Tab</source>
        <translation>Ctrl + Tab</translation>
    </message>
    <message>
        <source>Ctrl + Shift + Tab</source>
        <translation>Ctrl + Maj + Tab</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Ctrl + 0</source>
        <translation>Ctrl + 0</translation>
    </message>
    <message>
        <source>Browser Search</source>
        <translation>Navigateur : recherche</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Navigateur : accueil</translation>
    </message>
    <message>
        <source>Browser Stop</source>
        <translation>Navigateur : arrêt</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Navigateur : actualiser</translation>
    </message>
</context>
<context>
    <name>macro_file_view</name>
    <message>
        <source>SELECT MACRO</source>
        <translation>CHOISIR MACRO</translation>
    </message>
    <message>
        <source>MACRO NAME</source>
        <translation>NOM DE MACRO</translation>
    </message>
    <message>
        <source>NEW MACRO</source>
        <translation>NOUVELLE MACRO</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIER</translation>
    </message>
    <message>
        <source>NEW TEXT</source>
        <translation>NOUVEAU TEXTE</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTER</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>DELAY TIME AUTO-DETECTING</source>
        <translation>DÉLAI DÉTECTÉ AUTOMATIQUEMENT</translation>
    </message>
    <message>
        <source>DEFAULT DELAY TIME</source>
        <translation>DÉLAI PAR DÉFAUT</translation>
    </message>
    <message>
        <source>NO DELAY TIME</source>
        <translation>AUCUN DÉLAI</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;?</source>
        <translation>Supprimer la macro « %1 » ?</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;? Keys use it in: %2. They will show it as missing until they are assigned again.</source>
        <translation>Supprimer la macro « %1 » ? Des touches l'utilisent dans : %2. Elle y apparaîtra comme manquante jusqu'à ce que ces touches soient réaffectées.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. The macro is now kept under both names, so every key still plays it.</source>
        <translation>La macro « %1 » n&apos;a pas pu être renommée « %2 » partout : les affectations de touches du profil « %3 » n&apos;ont pas pu être enregistrées, et tout n&apos;a pas pu être rétabli. La macro est désormais conservée sous les deux noms, toutes les touches la jouent donc toujours.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. Keys in %4 name the macro &quot;%5&quot;, which is missing. Please assign them again.</source>
        <translation>La macro « %1 » n&apos;a pas pu être renommée « %2 » partout : les affectations de touches du profil « %3 » n&apos;ont pas pu être enregistrées, et tout n&apos;a pas pu être rétabli. Des touches dans %4 utilisent la macro « %5 », qui est manquante. Veuillez les réaffecter.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not renamed: the key assignments of the profile &quot;%2&quot; could not be saved. Nothing was changed.</source>
        <translation>La macro « %1 » n&apos;a pas été renommée : les affectations de touches du profil « %2 » n&apos;ont pas pu être enregistrées. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Keys in %1 still name the missing macro &quot;%2&quot;. Please choose another name.</source>
        <translation>Des touches dans %1 utilisent encore la macro manquante « %2 ». Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Not saved: the new macro. Its file cannot be written in the macrofile folder of the program&apos;s data folder (write-protected, or the disk is full).</source>
        <translation>Non enregistrée : la nouvelle macro. Son fichier ne peut pas être écrit dans le dossier macrofile du dossier de données du programme (protégé en écriture, ou disque plein).</translation>
    </message>
    <message>
        <source>Not deleted: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be removed (the folder is write-protected).</source>
        <translation>Non supprimée : la macro « %1 ». Son fichier ne peut pas être retiré du dossier macrofile (le dossier est protégé en écriture).</translation>
    </message>
    <message>
        <source>Not copied: the macro &quot;%1&quot;. Its copy cannot be written in the macrofile folder (write-protected, or the disk is full).</source>
        <translation>Non copiée : la macro « %1 ». Sa copie ne peut pas être écrite dans le dossier macrofile (protégé en écriture, ou disque plein).</translation>
    </message>
    <message>
        <source>Not renamed: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be renamed (the folder is write-protected).</source>
        <translation>Non renommée : la macro « %1 ». Son fichier dans le dossier macrofile ne peut pas être renommé (le dossier est protégé en écriture).</translation>
    </message>
    <message>
        <source>Not imported: %1. A macro of that name exists, the name or the file cannot be used, or the macro&apos;s file cannot be written in the program&apos;s data folder.</source>
        <translation>Non importé : %1. Une macro de ce nom existe, le nom ou le fichier ne peut pas être utilisé, ou le fichier de la macro ne peut pas être écrit dans le dossier de données du programme.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>Non exporté : %1 ne peut pas être écrit (protégé en écriture, ou disque plein).</translation>
    </message>
</context>
<context>
    <name>macro_record_view</name>
    <message>
        <source>RECORD</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>MODIFIER</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSÉRER</translation>
    </message>
    <message>
        <source>AFTER</source>
        <translation>APRÈS</translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation>AVANT</translation>
    </message>
    <message>
        <source>   Key</source>
        <translation>   Touche</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>Haut / Bas</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Délai</translation>
    </message>
</context>
<context>
    <name>macro_text_view</name>
    <message>
        <source>Start key</source>
        <translation>Touche début</translation>
    </message>
    <message>
        <source>End key</source>
        <translation>Touche fin</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>The keyboard cannot type: %1</source>
        <translation>Le clavier ne peut pas taper : %1</translation>
    </message>
    <message>
        <source>Too long: %1 keystrokes, at most %2 (a capital or shifted symbol takes two)</source>
        <translation>Trop long : %1 frappes, au plus %2 (une majuscule ou un symbole avec Maj compte pour deux)</translation>
    </message>
</context>
<context>
    <name>light_static_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONES</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>COMPLET</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONNALISÉ</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÉ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>FAIBLE</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>FORT</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>light_pulse_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONES</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>COMPLET</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ALÉATOIRE</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONNALISÉ</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENT</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RAPIDE</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>light_wave_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>DIRECTION</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DROITE</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>BAS</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HAUT</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENT</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RAPIDE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÉ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>FAIBLE</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>FORT</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>light_gyrate_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>DIRECTION</translation>
    </message>
    <message>
        <source>CLOCKWISE</source>
        <translation>HORAIRE</translation>
    </message>
    <message>
        <source>COUNTERCLOCKWISE</source>
        <translation>ANTIHORAIRE</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENT</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RAPIDE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÉ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>FAIBLE</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>FORT</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>light_spectrum_view</name>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENT</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RAPIDE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÉ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>FAIBLE</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>FORT</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>light_reactive_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONES</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>COMPLET</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONNALISÉ</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ALÉATOIRE</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENT</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RAPIDE</translation>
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
        <translation>COMPLET</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONNALISÉ</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENT</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RAPIDE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÉ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>FAIBLE</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>FORT</translation>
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
        <translation>COMPLET</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONNALISÉ</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENT</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RAPIDE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÉ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>FAIBLE</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>FORT</translation>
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
        <translation>COMPLET</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ALÉATOIRE</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENT</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RAPIDE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÉ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>FAIBLE</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>FORT</translation>
    </message>
</context>
<context>
    <name>light_marquee_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONES</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>COMPLET</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ALÉATOIRE</translation>
    </message>
    <message>
        <source>DIRECTION</source>
        <translation>DIRECTION</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HAUT</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>BAS</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENT</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RAPIDE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÉ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>FAIBLE</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>FORT</translation>
    </message>
    <message>
        <source>ZQ Link</source>
        <translation>ZQ Link</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>light_music_view</name>
    <message>
        <source>MODE 1</source>
        <translation>MODE 1</translation>
    </message>
    <message>
        <source>MODE 2</source>
        <translation>MODE 2</translation>
    </message>
    <message>
        <source>MODE 3</source>
        <translation>MODE 3</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>ROW 1</source>
        <translation>RANGÉE 1</translation>
    </message>
    <message>
        <source>ROW 2</source>
        <translation>RANGÉE 2</translation>
    </message>
    <message>
        <source>ROW 3</source>
        <translation>RANGÉE 3</translation>
    </message>
    <message>
        <source>ROW 4</source>
        <translation>RANGÉE 4</translation>
    </message>
    <message>
        <source>ROW 5</source>
        <translation>RANGÉE 5</translation>
    </message>
    <message>
        <source>ROW 6</source>
        <translation>RANGÉE 6</translation>
    </message>
</context>
<context>
    <name>light_cpu_view</name>
    <message>
        <source>TEMPERATURE 1</source>
        <translation>TEMPÉRATURE 1</translation>
    </message>
    <message>
        <source>TEMPERATURE 2</source>
        <translation>TEMPÉRATURE 2</translation>
    </message>
    <message>
        <source>TEMPERATURE 3</source>
        <translation>TEMPÉRATURE 3</translation>
    </message>
    <message>
        <source>TEMPERATURE 4</source>
        <translation>TEMPÉRATURE 4</translation>
    </message>
    <message>
        <source>TEMPERATURE 5</source>
        <translation>TEMPÉRATURE 5</translation>
    </message>
    <message>
        <source>TEMPERATURE 6</source>
        <translation>TEMPÉRATURE 6</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>main_control_view</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation>Service client</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informations produit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>main_menu</name>
    <message>
        <source>KEYBOARD</source>
        <translation>CLAVIER</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACROS</translation>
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
        <translation>TOUCHES</translation>
    </message>
    <message>
        <source>LIGHTING</source>
        <translation>ÉCLAIRAGE</translation>
    </message>
</context>
<context>
    <name>main_setting_view</name>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>OFFICIAL WEBSITE / SOCIAL MEDIA</source>
        <translation>SITE OFFICIEL / RÉSEAUX SOCIAUX</translation>
    </message>
    <message>
        <source>SOFTWARE VERSION : </source>
        <translation>VERSION DU LOGICIEL : </translation>
    </message>
    <message>
        <source>FIRMWARE VERSION : </source>
        <translation>VERSION DU FIRMWARE : </translation>
    </message>
    <message>
        <source>J9 APP Password Setting : </source>
        <translation>Mot de passe de l&apos;app J9 : </translation>
    </message>
    <message>
        <source>Enter four characters</source>
        <translation>Saisir quatre caractères</translation>
    </message>
    <message>
        <source>Current language and layout will be changed after program restart.</source>
        <translation>La langue et la disposition du clavier changeront au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Please select correct keyboard layout language before using software as incorrect selection may lead to unexpected results.</source>
        <translation>Veuillez choisir la langue correspondant à la disposition de votre clavier avant d&apos;utiliser le logiciel : un mauvais choix peut entraîner des résultats inattendus.</translation>
    </message>
    <message>
        <source>J9 APP devices allowed : %1</source>
        <translation>Appareils de l&apos;app J9 autorisés : %1</translation>
    </message>
    <message>
        <source>J9 APP devices allowed for this connection only : %1</source>
        <translation>Appareils de l&apos;app J9 autorisés pour cette connexion seulement : %1</translation>
    </message>
    <message>
        <source>FORGET ALL</source>
        <translation>TOUT OUBLIER</translation>
    </message>
    <message>
        <source>Devices you refused are asked again after a restart. A device nobody answered within a minute is asked again when it next connects.</source>
        <translation>Les appareils refusés sont redemandés après un redémarrage. Un appareil resté sans réponse pendant une minute est redemandé à sa prochaine connexion.</translation>
    </message>
    <message>
        <source>J9 APP devices turned away, %1 devices already waiting for an answer : %2</source>
        <translation>Appareils de l&apos;app J9 écartés, %1 appareils attendant déjà une réponse : %2</translation>
    </message>
    <message>
        <source>The language and keyboard layout could not be saved: system/language.ini or system/keyboard_layout.ini in the program&apos;s data folder cannot be written. Both stay as they were.</source>
        <translation>La langue et la disposition du clavier n'ont pas pu être enregistrées : system/language.ini ou system/keyboard_layout.ini dans le dossier de données du programme ne peut pas être écrit. Les deux restent inchangées.</translation>
    </message>
    <message>
        <source>The password could not be saved: system/password.ini in the program&apos;s data folder cannot be written. The password stays as it was.</source>
        <translation>Le mot de passe n'a pas pu être enregistré : system/password.ini dans le dossier de données du programme ne peut pas être écrit. Le mot de passe reste inchangé.</translation>
    </message>
</context>
<context>
    <name>companion_peer_question</name>
    <message>
        <source>The device at %1 wants to connect to the J9 APP server. Once allowed, it can change the lighting and make the keyboard type on this computer.</source>
        <translation>L&apos;appareil à l&apos;adresse %1 veut se connecter au serveur de l&apos;app J9. Une fois autorisé, il pourra changer l&apos;éclairage et faire taper le clavier sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Allow this device?</source>
        <translation>Autoriser cet appareil ?</translation>
    </message>
</context>
<context>
    <name>home_view</name>
    <message>
        <source>The keyboard did not take the key assignment. Please check the connection and try again.</source>
        <translation>Le clavier n'a pas accepté l'attribution de touche. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>The keyboard did not take the key assignments of %1. They are sent to it again by themselves once it takes output again.</source>
        <translation>Le clavier n'a pas accepté les attributions de touches de %1. Elles lui seront renvoyées automatiquement dès qu'il acceptera de nouveau des données.</translation>
    </message>
    <message>
        <source>Nothing was applied: the profile changed before the keyboard could take it. Please check the keys and try again.</source>
        <translation>Rien n'a été appliqué : le profil a changé avant que le clavier ne puisse l'accepter. Vérifiez les touches et réessayez.</translation>
    </message>
    <message>
        <source>The key assignment was not made: its macro was deleted before the keyboard could take it. Please choose another macro and try again.</source>
        <translation>L'attribution de touche n'a pas été faite : sa macro a été supprimée avant que le clavier ne puisse l'accepter. Choisissez une autre macro et réessayez.</translation>
    </message>
    <message>
        <source>The keyboard did not take the profile switch. Please check the connection and try again.</source>
        <translation>Le clavier n'a pas accepté le changement de profil. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>The keyboard did not take the Reset. The profiles keep their key assignments and colours. Please check the connection and try again.</source>
        <translation>Le clavier n'a pas accepté la réinitialisation. Les profils conservent leurs attributions de touches et leurs couleurs. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>KEY ASSIGNMENT</source>
        <translation>AFFECTATION DES TOUCHES</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Touche simple</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Key Function</source>
        <translation>Fonction de touche</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Lancer une application</translation>
    </message>
    <message>
        <source>Gaming Profile</source>
        <translation>Profil de jeu</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLIQUER</translation>
    </message>
    <message>
        <source>KEY RESET</source>
        <translation>RÉINIT.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is missing. Please choose another macro for this key.</source>
        <translation>La macro « %1 » est introuvable. Veuillez choisir une autre macro pour cette touche.</translation>
    </message>
    <message>
        <source>Reset every key of the profile &quot;%1&quot; to Default? All its key assignments will be lost.</source>
        <translation>Remettre toutes les touches du profil « %1 » par défaut ? Toutes ses attributions de touches seront perdues.</translation>
    </message>
    <message>
        <source>The profile changed while the question was open. No key was reset.</source>
        <translation>Le profil a changé pendant que la question était ouverte. Aucune touche n'a été réinitialisée.</translation>
    </message>
    <message>
        <source>Nothing was sent to the keyboard.</source>
        <translation>Rien n'a été envoyé au clavier.</translation>
    </message>
    <message>
        <source>The keyboard gets back the key assignments the files hold.</source>
        <translation>Le clavier reprend les attributions de touches que contiennent les fichiers.</translation>
    </message>
    <message>
        <source>Not saved: the key assignments of %1. The file macro/macro_file.ini in the profile&apos;s folder cannot be written (it is write-protected, or the disk is full).</source>
        <translation>Non enregistré : les attributions de touches de %1. Le fichier macro/macro_file.ini du dossier du profil ne peut pas être écrit (il est protégé en écriture, ou le disque est plein).</translation>
    </message>
    <message>
        <source>Not saved: the key assignments.</source>
        <translation>Non enregistré : les attributions de touches.</translation>
    </message>
</context>
<context>
    <name>home_signle_view</name>
    <message>
        <source>CURRENT</source>
        <translation>ACTUELLE</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>AFFECTER</translation>
    </message>
</context>
<context>
    <name>home_macro_view</name>
    <message>
        <source>ASSIGN MACRO</source>
        <translation>AFFECTER UNE MACRO</translation>
    </message>
    <message>
        <source>REPEAT OPTION</source>
        <translation>RÉPÉTITION</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Multiple Times</source>
        <translation>Plusieurs fois</translation>
    </message>
    <message>
        <source>Press &amp; Hold </source>
        <translation>Maintenir </translation>
    </message>
    <message>
        <source>Until Next Press</source>
        <translation>Jusqu'à la prochaine pression</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (absente)</translation>
    </message>
    <message>
        <source>There is no macro yet. Make one on the %1 page.</source>
        <translation>Il n'y a pas encore de macro. Veuillez en créer une sur la page %1.</translation>
    </message>
</context>
<context>
    <name>home_launch_application_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>CHOISIR LA FONCTION</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>SELECT FILE</source>
        <translation>CHOISIR UN FICHIER</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>light_effect_view</name>
    <message>
        <source>EFFECT</source>
        <translation>EFFET</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLIQUER</translation>
    </message>
    <message>
        <source>LED RESET</source>
        <translation>RÉINIT. LED</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulsation</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Spiral Rainbow</source>
        <translation>Arc-en-ciel spirale</translation>
    </message>
    <message>
        <source>Spectrum Cycling</source>
        <translation>Cycle du spectre</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Réactif</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulation</translation>
    </message>
    <message>
        <source>Randrop</source>
        <translation>Gouttes de pluie</translation>
    </message>
    <message>
        <source>Snake Marquee</source>
        <translation>Serpentin</translation>
    </message>
    <message>
        <source>Sound Control</source>
        <translation>Contrôle du son</translation>
    </message>
    <message>
        <source>System Temperature</source>
        <translation>Température système</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>MOTIF</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>SUPPR.</translation>
    </message>
    <message>
        <source>STOPS CONTROL</source>
        <translation>POINTS DE COULEUR</translation>
    </message>
    <message>
        <source>ADD STOP</source>
        <translation>AJOUT POINT</translation>
    </message>
    <message>
        <source>DEL STOP</source>
        <translation>SUPPR. POINT</translation>
    </message>
    <message>
        <source>COLOR CODE :</source>
        <translation>CODE COULEUR :</translation>
    </message>
    <message>
        <source>Not deleted: pattern %1. The pattern files from pattern%1.ini on in the profile&apos;s lightfile/pattern folder cannot all be written (write-protected, or the disk is full). The patterns stay as they were.</source>
        <translation>Non supprimé : le motif %1. Les fichiers de motif à partir de pattern%1.ini dans le dossier lightfile/pattern du profil ne peuvent pas tous être écrits (protégés en écriture, ou disque plein). Les motifs restent inchangés.</translation>
    </message>
    <message>
        <source>Not saved: the change to pattern %1. Its file pattern%1.ini in the profile&apos;s lightfile/pattern folder cannot be written (write-protected, or the disk is full). The pattern stays as it was.</source>
        <translation>Non enregistré : la modification du motif %1. Son fichier pattern%1.ini dans le dossier lightfile/pattern du profil ne peut pas être écrit (protégé en écriture, ou disque plein). Le motif reste inchangé.</translation>
    </message>
    <message>
        <source>Not added: a new pattern. Its file in the profile&apos;s lightfile/pattern folder cannot be written (write-protected, or the disk is full).</source>
        <translation>Non ajouté : un nouveau motif. Son fichier ne peut pas être écrit dans le dossier lightfile/pattern du profil (protégé en écriture, ou disque plein).</translation>
    </message>
</context>
<context>
    <name>name_refusal</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nom ne peut pas être vide, « . » ou « .. ».</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: %1</source>
        <translation>Un nom ne peut contenir aucun de ces caractères : %1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is kept for the program's own use. Please choose another name.</source>
        <translation>Le nom « %1 » est réservé au programme. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Please choose another name.</source>
        <translation>« %1 » existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>« %1 » ne peut pas être renommé.</translation>
    </message>
</context>
<context>
    <name>notice_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>« %1 »</translation>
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
        <translation>Aucun dossier de profil n'est lié à ce profil (le dossier de données du programme est absent ou ne peut pas être écrit).</translation>
    </message>
</context>
<context>
    <name>file_dialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>light_control_view</name>
    <message>
        <source>Not saved: the lighting of %1 (lightfile/light_apply.ini).</source>
        <translation>Non enregistré : l’éclairage de %1 (lightfile/light_apply.ini).</translation>
    </message>
    <message>
        <source>Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini).</source>
        <translation>Non enregistré : les couleurs personnalisées de %1 (lightfile/CUSTOMIZED.ini).</translation>
    </message>
    <message>
        <source>Writing failed (write-protected, or the disk is full). The page and the keyboard show what was saved before.</source>
        <translation>L’écriture a échoué (protégé en écriture, ou disque plein). La page et le clavier montrent ce qui était enregistré avant.</translation>
    </message>
    <message>
        <source>Not saved: the lighting.</source>
        <translation>Non enregistré : l’éclairage.</translation>
    </message>
    <message>
        <source>Not saved: the custom colours.</source>
        <translation>Non enregistré : les couleurs personnalisées.</translation>
    </message>
</context>
<context>
    <name>macro_control_view</name>
    <message>
        <source>Not saved: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be written (write-protected, or the disk is full). The page shows the macro as it was saved before.</source>
        <translation>Non enregistrée : la macro « %1 ». Son fichier dans le dossier macrofile ne peut pas être écrit (protégé en écriture, ou disque plein). La page montre la macro telle qu'elle était enregistrée.</translation>
    </message>
</context>
</TS>
