<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>¿Restablecer los seis perfiles? Se perderán sus asignaciones de teclas y colores personalizados.</translation>
    </message>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation>Teclado Z9 ORE</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Abrir el teclado Z9 ORE</translation>
    </message>
    <message>
        <source> Start with the Desktop Session</source>
        <translation> Iniciar con la sesión de escritorio</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation> Iniciar Z9 ORE con la sesión de escritorio</translation>
    </message>
    <message>
        <source>Not saved: the start with the desktop session. The entry %1 cannot be written or removed (write-protected, or the disk is full).</source>
        <translation>No guardado: el inicio con la sesión de escritorio. No se puede escribir ni eliminar la entrada %1 (protegida contra escritura o disco lleno).</translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation>Conecte un dispositivo Corvane para empezar</translation>
    </message>
    <message>
        <source>The keyboard was found, but another program holds it. Close that program, then unplug the keyboard and plug it in again.</source>
        <translation>Se encontró el teclado, pero otro programa lo está usando. Cierre ese programa y luego desconecte el teclado y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Its access rule is installed (%1): unplug the keyboard and plug it in again. If it is still refused, reload the rules with
%2
and plug it in once more.</source>
        <translation>Se encontró el teclado, pero este usuario no puede abrirlo. Su regla de acceso está instalada (%1): desconecte el teclado y vuelva a conectarlo. Si sigue sin acceso, recargue las reglas con
%2
y conéctelo una vez más.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Allow access once with
%1
then unplug the keyboard and plug it in again.</source>
        <translation>Se encontró el teclado, pero este usuario no puede abrirlo. Permita el acceso una vez con
%1
y luego desconecte el teclado y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Install the program's udev rule %1 in /etc/udev/rules.d, then unplug the keyboard and plug it in again.</source>
        <translation>Se encontró el teclado, pero este usuario no puede abrirlo. Instale la regla udev %1 del programa en /etc/udev/rules.d y luego desconecte el teclado y vuelva a conectarlo.</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>Buenas noticias, ya tiene el firmware más reciente.</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>Versión actual del firmware : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>Última versión del firmware : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>Durante la actualización, no desconecte el dispositivo, no apague el ordenador ni cierre el programa.</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>MÁS TARDE</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>La actualización del firmware se completó.</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>La actualización del firmware falló. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A newer firmware version is available. Please update your keyboard.</source>
        <translation>Hay una versión de firmware más reciente. Actualice su teclado.</translation>
    </message>
    <message>
        <source>The firmware update program is missing:</source>
        <translation>Falta el programa de actualización del firmware:</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>SELECCIONAR PERFIL</translation>
    </message>
    <message>
        <source>PROFILE NAME</source>
        <translation>NOMBRE DEL PERFIL</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? Its lighting, colours and key assignments are deleted with it.</source>
        <translation>¿Eliminar el perfil &quot;%1&quot;? Su iluminación, colores y asignaciones de teclas se eliminarán con él.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the six built-in profiles and cannot be deleted.</source>
        <translation>&quot;%1&quot; es uno de los seis perfiles integrados y no se puede eliminar.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>No exportado: no se puede escribir %1 (protegido contra escritura o disco lleno).</translation>
    </message>
    <message>
        <source>Not saved: the profile links. The file system/profile_connect.ini in the program's data folder cannot be written (write-protected, or the disk is full). The profiles stay as they were.</source>
        <translation>No guardados: los enlaces de perfiles. No se puede escribir el archivo system/profile_connect.ini en la carpeta de datos del programa (protegido contra escritura o disco lleno). Los perfiles siguen como estaban.</translation>
    </message>
    <message>
        <source>Not deleted: the profile &quot;%1&quot;. Some of its files or folders cannot be removed (write-protected). The profiles stay as they were.</source>
        <translation>No eliminado: el perfil &quot;%1&quot;. Algunos de sus archivos o carpetas no se pueden quitar (protegidos contra escritura). Los perfiles siguen como estaban.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted only in part: some of its files or folders could not be removed. What is left of it stays in the PROFILE folder of the program's data folder, linked to no profile.</source>
        <translation>El perfil &quot;%1&quot; se eliminó solo en parte: algunos de sus archivos o carpetas no se pudieron quitar. Lo que queda sigue en la carpeta PROFILE de la carpeta de datos del programa, sin vincular a ningún perfil.</translation>
    </message>
    <message>
        <source>Not saved: the profile &quot;%1&quot;. Its files could not be written in the PROFILE folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>No guardado: el perfil «%1». No se pudieron escribir sus archivos en la carpeta PROFILE de la carpeta de datos del programa (protegida contra escritura o disco lleno).</translation>
    </message>
    <message>
        <source>Not imported: %1. A profile of that name exists, the file cannot be read, or the profile's files cannot be written in the program's data folder.</source>
        <translation>No importado: %1. Ya existe un perfil con ese nombre, no se puede leer el archivo, o no se pueden escribir los archivos del perfil en la carpeta de datos del programa.</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>No se copió nada.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>No se eliminó nada.</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>No se renombró nada.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>No se exportó nada.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>No se añadió nada.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. Its folder cannot be renamed in the PROFILE folder of the program's data folder (write-protected).</source>
        <translation>No renombrado: el perfil «%1». No se puede renombrar su carpeta en la carpeta PROFILE de la carpeta de datos del programa (protegida contra escritura).</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The new name is too long for the file system.</source>
        <translation>No renombrado: el perfil «%1». El nombre nuevo es demasiado largo para el sistema de archivos.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The file system refused it (%2).</source>
        <translation>No renombrado: el perfil «%1». El sistema de archivos lo rechazó (%2).</translation>
    </message>
</context>
<context>
    <name>home_gameing_view</name>
    <message>
        <source>SELECT GAME </source>
        <translation>SELECCIONAR JUEGO </translation>
    </message>
    <message>
        <source>GAME FUNCTION</source>
        <translation>FUNCIÓN DE JUEGO</translation>
    </message>
</context>
<context>
    <name>home_media_view</name>
    <message>
        <source>Media Key Function</source>
        <translation>Función de teclas multimedia</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute Mic</source>
        <translation>Silenciar micrófono</translation>
    </message>
</context>
<context>
    <name>home_os_hotkey_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>SELECCIONAR FUNCIÓN</translation>
    </message>
    <message>
        <source>KEY FUNCTION</source>
        <translation>FUNCIÓN DE TECLA</translation>
    </message>
    <message>
        <source>Windows Shortcuts</source>
        <translation>Atajos de Windows</translation>
    </message>
    <message>
        <source>Common Shortcuts</source>
        <translation>Atajos comunes</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Reproductor multimedia</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Switch Applications</source>
        <translation>Cambiar de aplicación</translation>
    </message>
    <message>
        <source>Lock Screan</source>
        <translation>Bloquear pantalla</translation>
    </message>
    <message>
        <source>Open Task Manager</source>
        <translation>Abrir el Administrador de tareas</translation>
    </message>
    <message>
        <source>Open Run Dialog</source>
        <translation>Abrir el cuadro Ejecutar</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Minimizar ventana</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>Maximizar ventana</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>Mostrar barra de tareas</translation>
    </message>
    <message>
        <source>Open System Info</source>
        <translation>Abrir información del sistema</translation>
    </message>
    <message>
        <source>Align Window Left</source>
        <translation>Alinear ventana a la izquierda</translation>
    </message>
    <message>
        <source>Align Window Right</source>
        <translation>Alinear ventana a la derecha</translation>
    </message>
    <message>
        <source>Move Window to Left</source>
        <translation>Mover ventana a la izquierda</translation>
    </message>
    <message>
        <source>Move Window to Right</source>
        <translation>Mover ventana a la derecha</translation>
    </message>
    <message>
        <source>System Shut Down</source>
        <translation>Apagar el sistema</translation>
    </message>
    <message>
        <source>System Sleep</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Copy(Ctrl + C)</source>
        <translation>Copiar (Ctrl + C)</translation>
    </message>
    <message>
        <source>Cut(Ctrl + X)</source>
        <translation>Cortar (Ctrl + X)</translation>
    </message>
    <message>
        <source>Paste(Ctrl + V)</source>
        <translation>Pegar (Ctrl + V)</translation>
    </message>
    <message>
        <source>Undo(Ctrl + Z)</source>
        <translation>Deshacer (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Redo(Ctrl + Y)</source>
        <translation>Rehacer (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Close Window/Tab</source>
        <translation>Cerrar ventana/pestaña</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>Cerrar aplicación</translation>
    </message>
    <message>
        <source>Alt + PrtSc</source>
        <translation>Alt + Impr Pant</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>Mostrar escritorio</translation>
    </message>
    <message>
        <source>Alt + Space + X</source>
        <translation>Alt + Espacio + X</translation>
    </message>
    <message>
        <source>Alt + Space + N</source>
        <translation>Alt + Espacio + N</translation>
    </message>
    <message>
        <source>Ctrl + Tab</source>
        <translation>Ctrl + Tab</translation>
    </message>
    <message>
        <source>Ctrl + Shift + Tab</source>
        <translation>Ctrl + Mayús + Tab</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Ctrl + 0</source>
        <translation>Ctrl + 0</translation>
    </message>
    <message>
        <source>Browser Search</source>
        <translation>Navegador: buscar</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Navegador: inicio</translation>
    </message>
    <message>
        <source>Browser Stop</source>
        <translation>Navegador: detener</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Navegador: actualizar</translation>
    </message>
</context>
<context>
    <name>macro_file_view</name>
    <message>
        <source>SELECT MACRO</source>
        <translation>SELECCIONAR MACRO</translation>
    </message>
    <message>
        <source>MACRO NAME</source>
        <translation>NOMBRE DE MACRO</translation>
    </message>
    <message>
        <source>NEW MACRO</source>
        <translation>NUEVA MACRO</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
    <message>
        <source>NEW TEXT</source>
        <translation>NUEVO TEXTO</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTAR</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTAR</translation>
    </message>
    <message>
        <source>DELAY TIME AUTO-DETECTING</source>
        <translation>RETARDO DETECTADO AUTOMÁTICAMENTE</translation>
    </message>
    <message>
        <source>DEFAULT DELAY TIME</source>
        <translation>RETARDO PREDETERMINADO</translation>
    </message>
    <message>
        <source>NO DELAY TIME</source>
        <translation>SIN RETARDO</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;?</source>
        <translation>¿Eliminar la macro &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;? Keys use it in: %2. They will show it as missing until they are assigned again.</source>
        <translation>¿Eliminar la macro &quot;%1&quot;? Hay teclas que la usan en: %2. Se mostrará como no encontrada hasta que esas teclas se asignen de nuevo.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. The macro is now kept under both names, so every key still plays it.</source>
        <translation>No se pudo cambiar el nombre de la macro &quot;%1&quot; a &quot;%2&quot; en todas partes: no se pudieron guardar las asignaciones de teclas del perfil &quot;%3&quot; ni restaurar todo. La macro se conserva ahora con ambos nombres, así que todas las teclas la siguen reproduciendo.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. Keys in %4 name the macro &quot;%5&quot;, which is missing. Please assign them again.</source>
        <translation>No se pudo cambiar el nombre de la macro &quot;%1&quot; a &quot;%2&quot; en todas partes: no se pudieron guardar las asignaciones de teclas del perfil &quot;%3&quot; ni restaurar todo. Hay teclas en %4 que usan la macro &quot;%5&quot;, que no se encuentra. Asígnelas de nuevo.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not renamed: the key assignments of the profile &quot;%2&quot; could not be saved. Nothing was changed.</source>
        <translation>No se cambió el nombre de la macro &quot;%1&quot;: no se pudieron guardar las asignaciones de teclas del perfil &quot;%2&quot;. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Keys in %1 still name the missing macro &quot;%2&quot;. Please choose another name.</source>
        <translation>Hay teclas en %1 que aún usan la macro no encontrada &quot;%2&quot;. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Not saved: the new macro. Its file cannot be written in the macrofile folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>No guardada: la macro nueva. No se puede escribir su archivo en la carpeta macrofile de la carpeta de datos del programa (protegida contra escritura o disco lleno).</translation>
    </message>
    <message>
        <source>Not deleted: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be removed (the folder is write-protected).</source>
        <translation>No eliminada: la macro «%1». No se puede quitar su archivo de la carpeta macrofile (la carpeta está protegida contra escritura).</translation>
    </message>
    <message>
        <source>Not copied: the macro &quot;%1&quot;. Its copy cannot be written in the macrofile folder (write-protected, or the disk is full).</source>
        <translation>No copiada: la macro «%1». No se puede escribir su copia en la carpeta macrofile (protegida contra escritura o disco lleno).</translation>
    </message>
    <message>
        <source>Not renamed: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be renamed (the folder is write-protected).</source>
        <translation>No renombrada: la macro «%1». No se puede renombrar su archivo en la carpeta macrofile (la carpeta está protegida contra escritura).</translation>
    </message>
    <message>
        <source>Not imported: %1. A macro of that name exists, the name or the file cannot be used, or the macro's file cannot be written in the program's data folder.</source>
        <translation>No importado: %1. Ya existe una macro con ese nombre, el nombre o el archivo no se pueden usar, o no se puede escribir el archivo de la macro en la carpeta de datos del programa.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>No exportado: no se puede escribir %1 (protegido contra escritura o disco lleno).</translation>
    </message>
</context>
<context>
    <name>macro_record_view</name>
    <message>
        <source>RECORD</source>
        <translation>GRABAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DETENER</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSERTAR</translation>
    </message>
    <message>
        <source>AFTER</source>
        <translation>DESPUÉS</translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation>ANTES</translation>
    </message>
    <message>
        <source>   Key</source>
        <translation>   Tecla</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>Suelta / Pulsada</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Retardo</translation>
    </message>
</context>
<context>
    <name>macro_text_view</name>
    <message>
        <source>Start key</source>
        <translation>Tecla inicial</translation>
    </message>
    <message>
        <source>End key</source>
        <translation>Tecla final</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>The keyboard cannot type: %1</source>
        <translation>El teclado no puede escribir: %1</translation>
    </message>
    <message>
        <source>Too long: %1 keystrokes, at most %2 (a capital or shifted symbol takes two)</source>
        <translation>Demasiado largo: %1 pulsaciones, como máximo %2 (una mayúscula o un símbolo con Mayús cuenta dos)</translation>
    </message>
</context>
<context>
    <name>light_static_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONAS</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>COMPLETO</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONALIZADO</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>BRILLO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJO</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTO</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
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
        <translation>ZONAS</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>COMPLETO</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ALEATORIO</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONALIZADO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTO</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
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
        <translation>DIRECCIÓN</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DERECHA</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>IZQUIERDA</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>ABAJO</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ARRIBA</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTO</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>BRILLO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJO</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTO</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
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
        <translation>DIRECCIÓN</translation>
    </message>
    <message>
        <source>CLOCKWISE</source>
        <translation>HORARIO</translation>
    </message>
    <message>
        <source>COUNTERCLOCKWISE</source>
        <translation>ANTIHORARIO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTO</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>BRILLO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJO</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTO</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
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
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTO</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>BRILLO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJO</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTO</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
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
        <translation>ZONAS</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>COMPLETO</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONALIZADO</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ALEATORIO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTO</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RÁPIDO</translation>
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
        <translation>COMPLETO</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONALIZADO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTO</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>BRILLO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJO</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTO</translation>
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
        <translation>COMPLETO</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONALIZADO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTO</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>BRILLO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJO</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTO</translation>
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
        <translation>COMPLETO</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ALEATORIO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTO</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>BRILLO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJO</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTO</translation>
    </message>
</context>
<context>
    <name>light_marquee_view</name>
    <message>
        <source>ZONES</source>
        <translation>ZONAS</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>COMPLETO</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>ALEATORIO</translation>
    </message>
    <message>
        <source>DIRECTION</source>
        <translation>DIRECCIÓN</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ARRIBA</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>ABAJO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTO</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>BRILLO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJO</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>ALTO</translation>
    </message>
    <message>
        <source>ZQ Link</source>
        <translation>ZQ Link</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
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
        <translation>MODO 1</translation>
    </message>
    <message>
        <source>MODE 2</source>
        <translation>MODO 2</translation>
    </message>
    <message>
        <source>MODE 3</source>
        <translation>MODO 3</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>ROW 1</source>
        <translation>FILA 1</translation>
    </message>
    <message>
        <source>ROW 2</source>
        <translation>FILA 2</translation>
    </message>
    <message>
        <source>ROW 3</source>
        <translation>FILA 3</translation>
    </message>
    <message>
        <source>ROW 4</source>
        <translation>FILA 4</translation>
    </message>
    <message>
        <source>ROW 5</source>
        <translation>FILA 5</translation>
    </message>
    <message>
        <source>ROW 6</source>
        <translation>FILA 6</translation>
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
        <translation>SÍ</translation>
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
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation>Atención al cliente</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>main_menu</name>
    <message>
        <source>KEYBOARD</source>
        <translation>TECLADO</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>MACROS</translation>
    </message>
    <message>
        <source>PROFILE 1</source>
        <translation>PERFIL 1</translation>
    </message>
    <message>
        <source>PROFILE 2</source>
        <translation>PERFIL 2</translation>
    </message>
    <message>
        <source>PROFILE 3</source>
        <translation>PERFIL 3</translation>
    </message>
    <message>
        <source>PROFILE 4</source>
        <translation>PERFIL 4</translation>
    </message>
    <message>
        <source>PROFILE 5</source>
        <translation>PERFIL 5</translation>
    </message>
    <message>
        <source>PROFILE 6</source>
        <translation>PERFIL 6</translation>
    </message>
    <message>
        <source>CUSTOMIZE</source>
        <translation>TECLAS</translation>
    </message>
    <message>
        <source>LIGHTING</source>
        <translation>ILUMINACIÓN</translation>
    </message>
</context>
<context>
    <name>main_setting_view</name>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>OFFICIAL WEBSITE / SOCIAL MEDIA</source>
        <translation>SITIO OFICIAL / REDES SOCIALES</translation>
    </message>
    <message>
        <source>SOFTWARE VERSION : </source>
        <translation>VERSIÓN DEL SOFTWARE : </translation>
    </message>
    <message>
        <source>FIRMWARE VERSION : </source>
        <translation>VERSIÓN DEL FIRMWARE : </translation>
    </message>
    <message>
        <source>J9 APP Password Setting : </source>
        <translation>Contraseña de la app J9 : </translation>
    </message>
    <message>
        <source>Enter four characters</source>
        <translation>Introduzca cuatro caracteres</translation>
    </message>
    <message>
        <source>Current language and layout will be changed after program restart.</source>
        <translation>El idioma y la distribución del teclado cambiarán después de reiniciar el programa.</translation>
    </message>
    <message>
        <source>Please select correct keyboard layout language before using software as incorrect selection may lead to unexpected results.</source>
        <translation>Seleccione el idioma correcto de la distribución del teclado antes de usar el software, ya que una selección incorrecta puede provocar resultados inesperados.</translation>
    </message>
    <message>
        <source>J9 APP devices allowed : %1</source>
        <translation>Dispositivos de la app J9 permitidos : %1</translation>
    </message>
    <message>
        <source>J9 APP devices allowed for this connection only : %1</source>
        <translation>Dispositivos de la app J9 permitidos solo para esta conexión : %1</translation>
    </message>
    <message>
        <source>FORGET ALL</source>
        <translation>OLVIDAR TODOS</translation>
    </message>
    <message>
        <source>Devices you refused are asked again after a restart. A device nobody answered within a minute is asked again when it next connects.</source>
        <translation>Los dispositivos rechazados se vuelven a preguntar tras reiniciar. Un dispositivo sin respuesta en un minuto se vuelve a preguntar cuando se conecte de nuevo.</translation>
    </message>
    <message>
        <source>J9 APP devices turned away, %1 devices already waiting for an answer : %2</source>
        <translation>Dispositivos de la app J9 rechazados, %1 dispositivos ya esperaban respuesta : %2</translation>
    </message>
    <message>
        <source>The language and keyboard layout could not be saved: system/language.ini or system/keyboard_layout.ini in the program's data folder cannot be written. Both stay as they were.</source>
        <translation>No se pudieron guardar el idioma ni la distribución del teclado: no se puede escribir system/language.ini o system/keyboard_layout.ini en la carpeta de datos del programa. Ambos siguen como estaban.</translation>
    </message>
    <message>
        <source>The password could not be saved: system/password.ini in the program's data folder cannot be written. The password stays as it was.</source>
        <translation>No se pudo guardar la contraseña: no se puede escribir system/password.ini en la carpeta de datos del programa. La contraseña sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>companion_peer_question</name>
    <message>
        <source>The device at %1 wants to connect to the J9 APP server. Once allowed, it can change the lighting and make the keyboard type on this computer.</source>
        <translation>El dispositivo en %1 quiere conectarse al servidor de la app J9. Si lo permite, podrá cambiar la iluminación y hacer que el teclado escriba en este ordenador.</translation>
    </message>
    <message>
        <source>Allow this device?</source>
        <translation>¿Permitir este dispositivo?</translation>
    </message>
</context>
<context>
    <name>home_view</name>
    <message>
        <source>The keyboard did not take the key assignment. Please check the connection and try again.</source>
        <translation>El teclado no aceptó la asignación de teclas. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The keyboard did not take the key assignments of %1. They are sent to it again by themselves once it takes output again.</source>
        <translation>El teclado no aceptó las asignaciones de teclas de %1. Se le enviarán de nuevo automáticamente en cuanto vuelva a aceptar datos.</translation>
    </message>
    <message>
        <source>Nothing was applied: the profile changed before the keyboard could take it. Please check the keys and try again.</source>
        <translation>No se aplicó nada: el perfil cambió antes de que el teclado pudiera aceptarlo. Compruebe las teclas e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The key assignment was not made: its macro was deleted before the keyboard could take it. Please choose another macro and try again.</source>
        <translation>No se realizó la asignación de teclas: su macro se eliminó antes de que el teclado pudiera aceptarla. Elija otra macro e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The keyboard did not take the profile switch. Please check the connection and try again.</source>
        <translation>El teclado no aceptó el cambio de perfil. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The keyboard did not take the Reset. The profiles keep their key assignments and colours. Please check the connection and try again.</source>
        <translation>El teclado no aceptó el restablecimiento. Los perfiles conservan sus asignaciones de teclas y sus colores. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>KEY ASSIGNMENT</source>
        <translation>ASIGNACIÓN DE TECLAS</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tecla única</translation>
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
        <translation>Función de tecla</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Iniciar aplicación</translation>
    </message>
    <message>
        <source>Gaming Profile</source>
        <translation>Perfil de juego</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>KEY RESET</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is missing. Please choose another macro for this key.</source>
        <translation>La macro &quot;%1&quot; no se encuentra. Elija otra macro para esta tecla.</translation>
    </message>
    <message>
        <source>Reset every key of the profile &quot;%1&quot; to Default? All its key assignments will be lost.</source>
        <translation>¿Restablecer todas las teclas del perfil &quot;%1&quot; a Predeterminado? Se perderán todas sus asignaciones de teclas.</translation>
    </message>
    <message>
        <source>The profile changed while the question was open. No key was reset.</source>
        <translation>El perfil cambió mientras la pregunta estaba abierta. No se restableció ninguna tecla.</translation>
    </message>
    <message>
        <source>Nothing was sent to the keyboard.</source>
        <translation>No se envió nada al teclado.</translation>
    </message>
    <message>
        <source>The keyboard gets back the key assignments the files hold.</source>
        <translation>El teclado recupera las asignaciones de teclas que contienen los archivos.</translation>
    </message>
    <message>
        <source>Not saved: the key assignments of %1. The file macro/macro_file.ini in the profile's folder cannot be written (it is write-protected, or the disk is full).</source>
        <translation>No guardado: las asignaciones de teclas de %1. No se puede escribir el archivo macro/macro_file.ini de la carpeta del perfil (está protegido contra escritura o el disco está lleno).</translation>
    </message>
    <message>
        <source>Not saved: the key assignments.</source>
        <translation>No guardado: las asignaciones de teclas.</translation>
    </message>
</context>
<context>
    <name>home_signle_view</name>
    <message>
        <source>CURRENT</source>
        <translation>ACTUAL</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>ASIGNAR</translation>
    </message>
</context>
<context>
    <name>home_macro_view</name>
    <message>
        <source>ASSIGN MACRO</source>
        <translation>ASIGNAR MACRO</translation>
    </message>
    <message>
        <source>REPEAT OPTION</source>
        <translation>REPETICIÓN</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Multiple Times</source>
        <translation>Varias veces</translation>
    </message>
    <message>
        <source>Press &amp; Hold </source>
        <translation>Mantener pulsado </translation>
    </message>
    <message>
        <source>Until Next Press</source>
        <translation>Hasta la siguiente pulsación</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (falta)</translation>
    </message>
    <message>
        <source>There is no macro yet. Make one on the %1 page.</source>
        <translation>Todavía no hay ninguna macro. Cree una en la página %1.</translation>
    </message>
</context>
<context>
    <name>home_launch_application_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>SELECCIONAR FUNCIÓN</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>SELECT FILE</source>
        <translation>SELECCIONAR ARCHIVO</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>light_effect_view</name>
    <message>
        <source>EFFECT</source>
        <translation>EFECTO</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>LED RESET</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Ola</translation>
    </message>
    <message>
        <source>Spiral Rainbow</source>
        <translation>Arcoíris en espiral</translation>
    </message>
    <message>
        <source>Spectrum Cycling</source>
        <translation>Ciclo de espectro</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reactivo</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Flujo</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Onda expansiva</translation>
    </message>
    <message>
        <source>Randrop</source>
        <translation>Gotas de lluvia</translation>
    </message>
    <message>
        <source>Snake Marquee</source>
        <translation>Serpiente</translation>
    </message>
    <message>
        <source>Sound Control</source>
        <translation>Control de sonido</translation>
    </message>
    <message>
        <source>System Temperature</source>
        <translation>Temperatura del sistema</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>PATRÓN</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AÑADIR</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>STOPS CONTROL</source>
        <translation>PUNTOS DE COLOR</translation>
    </message>
    <message>
        <source>ADD STOP</source>
        <translation>AÑADIR PUNTO</translation>
    </message>
    <message>
        <source>DEL STOP</source>
        <translation>QUITAR PUNTO</translation>
    </message>
    <message>
        <source>COLOR CODE :</source>
        <translation>CÓDIGO COLOR :</translation>
    </message>
    <message>
        <source>Not deleted: pattern %1. The pattern files from pattern%1.ini on in the profile's lightfile/pattern folder cannot all be written (write-protected, or the disk is full). The patterns stay as they were.</source>
        <translation>No eliminado: el patrón %1. No se pueden escribir todos los archivos de patrón a partir de pattern%1.ini en la carpeta lightfile/pattern del perfil (protegidos contra escritura o disco lleno). Los patrones siguen como estaban.</translation>
    </message>
    <message>
        <source>Not saved: the change to pattern %1. Its file pattern%1.ini in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full). The pattern stays as it was.</source>
        <translation>No guardado: el cambio del patrón %1. No se puede escribir su archivo pattern%1.ini en la carpeta lightfile/pattern del perfil (protegido contra escritura o disco lleno). El patrón sigue como estaba.</translation>
    </message>
    <message>
        <source>Not added: a new pattern. Its file in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full).</source>
        <translation>No añadido: un patrón nuevo. No se puede escribir su archivo en la carpeta lightfile/pattern del perfil (protegida contra escritura o disco lleno).</translation>
    </message>
</context>
<context>
    <name>name_refusal</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nombre no puede estar vacío ni ser &quot;.&quot; o &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: %1</source>
        <translation>Un nombre no puede contener ninguno de estos caracteres: %1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is kept for the program's own use. Please choose another name.</source>
        <translation>El nombre &quot;%1&quot; está reservado para el programa. Elija otro nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Please choose another name.</source>
        <translation>&quot;%1&quot; ya existe. Elija otro nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>&quot;%1&quot; no se puede renombrar.</translation>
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
        <translation>Este perfil no está vinculado a ninguna carpeta de perfil (la carpeta de datos del programa no existe o no se puede escribir).</translation>
    </message>
</context>
<context>
    <name>file_dialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>light_control_view</name>
    <message>
        <source>Not saved: the lighting of %1 (lightfile/light_apply.ini).</source>
        <translation>No guardado: la iluminación de %1 (lightfile/light_apply.ini).</translation>
    </message>
    <message>
        <source>Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini).</source>
        <translation>No guardado: los colores personalizados de %1 (lightfile/CUSTOMIZED.ini).</translation>
    </message>
    <message>
        <source>Writing failed (write-protected, or the disk is full). The page and the keyboard show what was saved before.</source>
        <translation>No se pudo escribir (protegido contra escritura o disco lleno). La página y el teclado muestran lo guardado antes.</translation>
    </message>
    <message>
        <source>Not saved: the lighting.</source>
        <translation>No guardado: la iluminación.</translation>
    </message>
    <message>
        <source>Not saved: the custom colours.</source>
        <translation>No guardado: los colores personalizados.</translation>
    </message>
</context>
<context>
    <name>macro_control_view</name>
    <message>
        <source>Not saved: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be written (write-protected, or the disk is full). The page shows the macro as it was saved before.</source>
        <translation>No guardada: la macro «%1». No se puede escribir su archivo en la carpeta macrofile (protegido contra escritura o disco lleno). La página muestra la macro tal como se guardó antes.</translation>
    </message>
</context>
</TS>
