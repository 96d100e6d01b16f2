<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>Redefinir todos os seis perfis? As atribuições de teclas e as cores personalizadas serão perdidas.</translation>
    </message>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation>Teclado Z9 ORE</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Abrir o teclado Z9 ORE</translation>
    </message>
    <message>
        <source> Start with the Desktop Session</source>
        <translation> Iniciar com a sessão do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation> Iniciar o Z9 ORE com a sessão do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Not saved: the start with the desktop session. The entry %1 cannot be written or removed (write-protected, or the disk is full).</source>
        <translation>Não guardado: o arranque com a sessão do ambiente de trabalho. Não é possível escrever nem remover a entrada %1 (protegida contra escrita, ou disco cheio).</translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation>Ligue um dispositivo Corvane para começar</translation>
    </message>
    <message>
        <source>The keyboard was found, but another program holds it. Close that program, then unplug the keyboard and plug it in again.</source>
        <translation>O teclado foi encontrado, mas outro programa está a utilizá-lo. Feche esse programa e, em seguida, desligue o teclado e volte a ligá-lo.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Its access rule is installed (%1): unplug the keyboard and plug it in again. If it is still refused, reload the rules with
%2
and plug it in once more.</source>
        <translation>O teclado foi encontrado, mas este utilizador não o pode abrir. A sua regra de acesso está instalada (%1): desligue o teclado e volte a ligá-lo. Se o acesso continuar a ser recusado, recarregue as regras com
%2
e ligue-o mais uma vez.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Allow access once with
%1
then unplug the keyboard and plug it in again.</source>
        <translation>O teclado foi encontrado, mas este utilizador não o pode abrir. Permita o acesso uma vez com
%1
e depois desligue o teclado e volte a ligá-lo.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Install the program's udev rule %1 in /etc/udev/rules.d, then unplug the keyboard and plug it in again.</source>
        <translation>O teclado foi encontrado, mas este utilizador não o pode abrir. Instale a regra udev %1 do programa em /etc/udev/rules.d e depois desligue o teclado e volte a ligá-lo.</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>Boas notícias, já tem o firmware mais recente.</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>Versão atual do firmware : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>Última versão do firmware : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>Durante a atualização, não desligue o dispositivo, não desligue o computador nem feche o software.</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>ATUALIZAR</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>MAIS TARDE</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>A atualização do firmware foi concluída.</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>A atualização do firmware falhou. Tente novamente.</translation>
    </message>
    <message>
        <source>A newer firmware version is available. Please update your keyboard.</source>
        <translation>Está disponível uma versão mais recente do firmware. Atualize o seu teclado.</translation>
    </message>
    <message>
        <source>The firmware update program is missing:</source>
        <translation>O programa de atualização do firmware não foi encontrado:</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>SELECIONAR PERFIL</translation>
    </message>
    <message>
        <source>PROFILE NAME</source>
        <translation>NOME DO PERFIL</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? Its lighting, colours and key assignments are deleted with it.</source>
        <translation>Eliminar o perfil &quot;%1&quot;? A iluminação, as cores e as atribuições de teclas serão eliminadas com ele.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the six built-in profiles and cannot be deleted.</source>
        <translation>&quot;%1&quot; é um dos seis perfis integrados e não pode ser eliminado.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>Não exportado: não é possível escrever %1 (protegido contra escrita, ou disco cheio).</translation>
    </message>
    <message>
        <source>Not saved: the profile links. The file system/profile_connect.ini in the program's data folder cannot be written (write-protected, or the disk is full). The profiles stay as they were.</source>
        <translation>Não guardadas: as ligações dos perfis. Não é possível escrever o ficheiro system/profile_connect.ini na pasta de dados do programa (protegido contra escrita, ou disco cheio). Os perfis ficam como estavam.</translation>
    </message>
    <message>
        <source>Not deleted: the profile &quot;%1&quot;. Some of its files or folders cannot be removed (write-protected). The profiles stay as they were.</source>
        <translation>Não eliminado: o perfil &quot;%1&quot;. Alguns dos seus ficheiros ou pastas não podem ser removidos (protegidos contra escrita). Os perfis ficam como estavam.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted only in part: some of its files or folders could not be removed. What is left of it stays in the PROFILE folder of the program's data folder, linked to no profile.</source>
        <translation>O perfil &quot;%1&quot; foi eliminado só em parte: alguns dos seus ficheiros ou pastas não puderam ser removidos. O que resta fica na pasta PROFILE da pasta de dados do programa, sem ligação a nenhum perfil.</translation>
    </message>
    <message>
        <source>Not saved: the profile &quot;%1&quot;. Its files could not be written in the PROFILE folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>Não guardado: o perfil «%1». Não foi possível escrever os seus ficheiros na pasta PROFILE da pasta de dados do programa (protegida contra escrita, ou disco cheio).</translation>
    </message>
    <message>
        <source>Not imported: %1. A profile of that name exists, the file cannot be read, or the profile's files cannot be written in the program's data folder.</source>
        <translation>Não importado: %1. Já existe um perfil com esse nome, não é possível ler o ficheiro, ou não é possível escrever os ficheiros do perfil na pasta de dados do programa.</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>Nada foi copiado.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Nada foi eliminado.</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>Nada foi renomeado.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nada foi exportado.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Nada foi adicionado.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nada foi importado.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. Its folder cannot be renamed in the PROFILE folder of the program's data folder (write-protected).</source>
        <translation>Não renomeado: o perfil «%1». Não é possível mudar o nome da sua pasta na pasta PROFILE da pasta de dados do programa (protegida contra escrita).</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The new name is too long for the file system.</source>
        <translation>Não renomeado: o perfil «%1». O novo nome é demasiado longo para o sistema de ficheiros.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The file system refused it (%2).</source>
        <translation>Não renomeado: o perfil «%1». O sistema de ficheiros recusou-o (%2).</translation>
    </message>
</context>
<context>
    <name>home_gameing_view</name>
    <message>
        <source>SELECT GAME </source>
        <translation>SELECIONAR JOGO </translation>
    </message>
    <message>
        <source>GAME FUNCTION</source>
        <translation>FUNÇÃO DE JOGO</translation>
    </message>
</context>
<context>
    <name>home_media_view</name>
    <message>
        <source>Media Key Function</source>
        <translation>Função das teclas multimédia</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Mute Mic</source>
        <translation>Silenciar microfone</translation>
    </message>
</context>
<context>
    <name>home_os_hotkey_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>SELECIONAR FUNÇÃO</translation>
    </message>
    <message>
        <source>KEY FUNCTION</source>
        <translation>FUNÇÃO DA TECLA</translation>
    </message>
    <message>
        <source>Windows Shortcuts</source>
        <translation>Atalhos do Windows</translation>
    </message>
    <message>
        <source>Common Shortcuts</source>
        <translation>Atalhos comuns</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Leitor multimédia</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Switch Applications</source>
        <translation>Alternar aplicações</translation>
    </message>
    <message>
        <source>Lock Screan</source>
        <translation>Bloquear ecrã</translation>
    </message>
    <message>
        <source>Open Task Manager</source>
        <translation>Abrir o Gestor de Tarefas</translation>
    </message>
    <message>
        <source>Open Run Dialog</source>
        <translation>Abrir a caixa Executar</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Minimizar janela</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>Maximizar janela</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>Mostrar barra de tarefas</translation>
    </message>
    <message>
        <source>Open System Info</source>
        <translation>Abrir informações do sistema</translation>
    </message>
    <message>
        <source>Align Window Left</source>
        <translation>Alinhar janela à esquerda</translation>
    </message>
    <message>
        <source>Align Window Right</source>
        <translation>Alinhar janela à direita</translation>
    </message>
    <message>
        <source>Move Window to Left</source>
        <translation>Mover janela para a esquerda</translation>
    </message>
    <message>
        <source>Move Window to Right</source>
        <translation>Mover janela para a direita</translation>
    </message>
    <message>
        <source>System Shut Down</source>
        <translation>Encerrar o sistema</translation>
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
        <translation>Colar (Ctrl + V)</translation>
    </message>
    <message>
        <source>Undo(Ctrl + Z)</source>
        <translation>Desfazer (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Redo(Ctrl + Y)</source>
        <translation>Refazer (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Close Window/Tab</source>
        <translation>Fechar janela/separador</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>Fechar aplicação</translation>
    </message>
    <message>
        <source>Alt + PrtSc</source>
        <translation>Alt + PrtSc</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>Mostrar ambiente de trabalho</translation>
    </message>
    <message>
        <source>Alt + Space + X</source>
        <translation>Alt + Espaço + X</translation>
    </message>
    <message>
        <source>Alt + Space + N</source>
        <translation>Alt + Espaço + N</translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Ctrl + 0</source>
        <translation>Ctrl + 0</translation>
    </message>
    <message>
        <source>Browser Search</source>
        <translation>Navegador: pesquisar</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>Navegador: página inicial</translation>
    </message>
    <message>
        <source>Browser Stop</source>
        <translation>Navegador: parar</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>Navegador: atualizar</translation>
    </message>
</context>
<context>
    <name>macro_file_view</name>
    <message>
        <source>SELECT MACRO</source>
        <translation>SELECIONAR MACRO</translation>
    </message>
    <message>
        <source>MACRO NAME</source>
        <translation>NOME DA MACRO</translation>
    </message>
    <message>
        <source>NEW MACRO</source>
        <translation>NOVA MACRO</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>EXCLUIR</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIAR</translation>
    </message>
    <message>
        <source>NEW TEXT</source>
        <translation>NOVO TEXTO</translation>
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
        <translation>ATRASO DETECTADO AUTOMATICAMENTE</translation>
    </message>
    <message>
        <source>DEFAULT DELAY TIME</source>
        <translation>ATRASO PADRÃO</translation>
    </message>
    <message>
        <source>NO DELAY TIME</source>
        <translation>SEM ATRASO</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;?</source>
        <translation>Eliminar a macro &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;? Keys use it in: %2. They will show it as missing until they are assigned again.</source>
        <translation>Eliminar a macro &quot;%1&quot;? Há teclas que a usam em: %2. Será mostrada como em falta até essas teclas serem atribuídas de novo.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. The macro is now kept under both names, so every key still plays it.</source>
        <translation>Não foi possível renomear a macro &quot;%1&quot; para &quot;%2&quot; em todos os lugares: não foi possível salvar as atribuições de teclas do perfil &quot;%3&quot; nem restaurar tudo. A macro agora é mantida com os dois nomes, então todas as teclas ainda a reproduzem.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. Keys in %4 name the macro &quot;%5&quot;, which is missing. Please assign them again.</source>
        <translation>Não foi possível renomear a macro &quot;%1&quot; para &quot;%2&quot; em todos os lugares: não foi possível salvar as atribuições de teclas do perfil &quot;%3&quot; nem restaurar tudo. Teclas em %4 usam a macro &quot;%5&quot;, que está ausente. Atribua-as novamente.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not renamed: the key assignments of the profile &quot;%2&quot; could not be saved. Nothing was changed.</source>
        <translation>A macro &quot;%1&quot; não foi renomeada: não foi possível salvar as atribuições de teclas do perfil &quot;%2&quot;. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Keys in %1 still name the missing macro &quot;%2&quot;. Please choose another name.</source>
        <translation>Teclas em %1 ainda usam a macro ausente &quot;%2&quot;. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Not saved: the new macro. Its file cannot be written in the macrofile folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>Não guardada: a macro nova. Não é possível escrever o seu ficheiro na pasta macrofile da pasta de dados do programa (protegida contra escrita, ou disco cheio).</translation>
    </message>
    <message>
        <source>Not deleted: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be removed (the folder is write-protected).</source>
        <translation>Não eliminada: a macro «%1». Não é possível remover o seu ficheiro da pasta macrofile (a pasta está protegida contra escrita).</translation>
    </message>
    <message>
        <source>Not copied: the macro &quot;%1&quot;. Its copy cannot be written in the macrofile folder (write-protected, or the disk is full).</source>
        <translation>Não copiada: a macro «%1». Não é possível escrever a sua cópia na pasta macrofile (protegida contra escrita, ou disco cheio).</translation>
    </message>
    <message>
        <source>Not renamed: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be renamed (the folder is write-protected).</source>
        <translation>Não renomeada: a macro «%1». Não é possível mudar o nome do seu ficheiro na pasta macrofile (a pasta está protegida contra escrita).</translation>
    </message>
    <message>
        <source>Not imported: %1. A macro of that name exists, the name or the file cannot be used, or the macro's file cannot be written in the program's data folder.</source>
        <translation>Não importado: %1. Já existe uma macro com esse nome, o nome ou o ficheiro não podem ser usados, ou não é possível escrever o ficheiro da macro na pasta de dados do programa.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>Não exportado: não é possível escrever %1 (protegido contra escrita, ou disco cheio).</translation>
    </message>
</context>
<context>
    <name>macro_record_view</name>
    <message>
        <source>RECORD</source>
        <translation>GRAVAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>EXCLUIR</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSERIR</translation>
    </message>
    <message>
        <source>AFTER</source>
        <translation>DEPOIS</translation>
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
        <translation>Cima / Baixo</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Atraso</translation>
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
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>LIMPAR</translation>
    </message>
    <message>
        <source>The keyboard cannot type: %1</source>
        <translation>O teclado não consegue digitar: %1</translation>
    </message>
    <message>
        <source>Too long: %1 keystrokes, at most %2 (a capital or shifted symbol takes two)</source>
        <translation>Longo demais: %1 teclas, no máximo %2 (uma maiúscula ou um símbolo com Shift conta duas)</translation>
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
        <translation>BRILHO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAIXO</translation>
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
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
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
        <translation>ALEATÓRIO</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>PERSONALIZADO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDADE</translation>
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
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
</context>
<context>
    <name>light_wave_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>DIREÇÃO</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DIREITA</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>ESQUERDA</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>BAIXO</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>CIMA</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDADE</translation>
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
        <translation>BRILHO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAIXO</translation>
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
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
</context>
<context>
    <name>light_gyrate_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>DIREÇÃO</translation>
    </message>
    <message>
        <source>CLOCKWISE</source>
        <translation>HORÁRIO</translation>
    </message>
    <message>
        <source>COUNTERCLOCKWISE</source>
        <translation>ANTI-HORÁRIO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDADE</translation>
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
        <translation>BRILHO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAIXO</translation>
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
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
</context>
<context>
    <name>light_spectrum_view</name>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDADE</translation>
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
        <translation>BRILHO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAIXO</translation>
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
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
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
        <translation>ALEATÓRIO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDADE</translation>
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
        <translation>VELOCIDADE</translation>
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
        <translation>BRILHO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAIXO</translation>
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
        <translation>VELOCIDADE</translation>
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
        <translation>BRILHO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAIXO</translation>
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
        <translation>ALEATÓRIO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDADE</translation>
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
        <translation>BRILHO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAIXO</translation>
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
        <translation>ALEATÓRIO</translation>
    </message>
    <message>
        <source>DIRECTION</source>
        <translation>DIREÇÃO</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>CIMA</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>BAIXO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDADE</translation>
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
        <translation>BRILHO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAIXO</translation>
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
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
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
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>ROW 1</source>
        <translation>LINHA 1</translation>
    </message>
    <message>
        <source>ROW 2</source>
        <translation>LINHA 2</translation>
    </message>
    <message>
        <source>ROW 3</source>
        <translation>LINHA 3</translation>
    </message>
    <message>
        <source>ROW 4</source>
        <translation>LINHA 4</translation>
    </message>
    <message>
        <source>ROW 5</source>
        <translation>LINHA 5</translation>
    </message>
    <message>
        <source>ROW 6</source>
        <translation>LINHA 6</translation>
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
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
</context>
<context>
    <name>main_control_view</name>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation>Apoio ao cliente</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informações do produto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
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
        <translation>ILUMINAÇÃO</translation>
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
        <translation>SITE OFICIAL / REDES SOCIAIS</translation>
    </message>
    <message>
        <source>SOFTWARE VERSION : </source>
        <translation>VERSÃO DO SOFTWARE : </translation>
    </message>
    <message>
        <source>FIRMWARE VERSION : </source>
        <translation>VERSÃO DO FIRMWARE : </translation>
    </message>
    <message>
        <source>J9 APP Password Setting : </source>
        <translation>Palavra-passe da app J9 : </translation>
    </message>
    <message>
        <source>Enter four characters</source>
        <translation>Introduza quatro caracteres</translation>
    </message>
    <message>
        <source>Current language and layout will be changed after program restart.</source>
        <translation>O idioma e o esquema do teclado serão alterados depois de reiniciar o programa.</translation>
    </message>
    <message>
        <source>Please select correct keyboard layout language before using software as incorrect selection may lead to unexpected results.</source>
        <translation>Selecione o idioma correto do esquema do teclado antes de utilizar o software, pois uma seleção incorreta pode causar resultados inesperados.</translation>
    </message>
    <message>
        <source>J9 APP devices allowed : %1</source>
        <translation>Dispositivos do app J9 permitidos : %1</translation>
    </message>
    <message>
        <source>J9 APP devices allowed for this connection only : %1</source>
        <translation>Dispositivos do app J9 permitidos só para esta conexão : %1</translation>
    </message>
    <message>
        <source>FORGET ALL</source>
        <translation>ESQUECER TODOS</translation>
    </message>
    <message>
        <source>Devices you refused are asked again after a restart. A device nobody answered within a minute is asked again when it next connects.</source>
        <translation>Os dispositivos recusados são perguntados novamente após reiniciar. Um dispositivo sem resposta em um minuto é perguntado novamente na próxima conexão.</translation>
    </message>
    <message>
        <source>J9 APP devices turned away, %1 devices already waiting for an answer : %2</source>
        <translation>Dispositivos da app J9 recusados, %1 dispositivos já aguardavam resposta : %2</translation>
    </message>
    <message>
        <source>The language and keyboard layout could not be saved: system/language.ini or system/keyboard_layout.ini in the program's data folder cannot be written. Both stay as they were.</source>
        <translation>Não foi possível guardar o idioma e o esquema do teclado: não é possível escrever system/language.ini ou system/keyboard_layout.ini na pasta de dados do programa. Ambos ficam como estavam.</translation>
    </message>
    <message>
        <source>The password could not be saved: system/password.ini in the program's data folder cannot be written. The password stays as it was.</source>
        <translation>Não foi possível guardar a palavra-passe: não é possível escrever system/password.ini na pasta de dados do programa. A palavra-passe fica como estava.</translation>
    </message>
</context>
<context>
    <name>companion_peer_question</name>
    <message>
        <source>The device at %1 wants to connect to the J9 APP server. Once allowed, it can change the lighting and make the keyboard type on this computer.</source>
        <translation>O dispositivo em %1 quer se conectar ao servidor do app J9. Se permitido, ele poderá mudar a iluminação e fazer o teclado digitar neste computador.</translation>
    </message>
    <message>
        <source>Allow this device?</source>
        <translation>Permitir este dispositivo?</translation>
    </message>
</context>
<context>
    <name>home_view</name>
    <message>
        <source>The keyboard did not take the key assignment. Please check the connection and try again.</source>
        <translation>O teclado não aceitou a atribuição de teclas. Verifique a ligação e tente novamente.</translation>
    </message>
    <message>
        <source>The keyboard did not take the key assignments of %1. They are sent to it again by themselves once it takes output again.</source>
        <translation>O teclado não aceitou as atribuições de teclas de %1. Serão enviadas de novo automaticamente assim que voltar a aceitar dados.</translation>
    </message>
    <message>
        <source>Nothing was applied: the profile changed before the keyboard could take it. Please check the keys and try again.</source>
        <translation>Nada foi aplicado: o perfil mudou antes que o teclado pudesse aceitá-lo. Verifique as teclas e tente novamente.</translation>
    </message>
    <message>
        <source>The key assignment was not made: its macro was deleted before the keyboard could take it. Please choose another macro and try again.</source>
        <translation>A atribuição de teclas não foi feita: a sua macro foi eliminada antes que o teclado pudesse aceitá-la. Escolha outra macro e tente novamente.</translation>
    </message>
    <message>
        <source>The keyboard did not take the profile switch. Please check the connection and try again.</source>
        <translation>O teclado não aceitou a mudança de perfil. Verifique a ligação e tente novamente.</translation>
    </message>
    <message>
        <source>The keyboard did not take the Reset. The profiles keep their key assignments and colours. Please check the connection and try again.</source>
        <translation>O teclado não aceitou a reposição. Os perfis mantêm as atribuições de teclas e as cores. Verifique a ligação e tente novamente.</translation>
    </message>
    <message>
        <source>KEY ASSIGNMENT</source>
        <translation>ATRIBUIÇÃO DE TECLAS</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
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
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Key Function</source>
        <translation>Função de tecla</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Abrir aplicativo</translation>
    </message>
    <message>
        <source>Gaming Profile</source>
        <translation>Perfil de jogo</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>KEY RESET</source>
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is missing. Please choose another macro for this key.</source>
        <translation>A macro &quot;%1&quot; está em falta. Escolha outra macro para esta tecla.</translation>
    </message>
    <message>
        <source>Reset every key of the profile &quot;%1&quot; to Default? All its key assignments will be lost.</source>
        <translation>Redefinir todas as teclas do perfil &quot;%1&quot; para Padrão? Todas as suas atribuições de teclas serão perdidas.</translation>
    </message>
    <message>
        <source>The profile changed while the question was open. No key was reset.</source>
        <translation>O perfil mudou enquanto a pergunta estava aberta. Nenhuma tecla foi redefinida.</translation>
    </message>
    <message>
        <source>Nothing was sent to the keyboard.</source>
        <translation>Nada foi enviado ao teclado.</translation>
    </message>
    <message>
        <source>The keyboard gets back the key assignments the files hold.</source>
        <translation>O teclado recebe de volta as atribuições de teclas que os ficheiros contêm.</translation>
    </message>
    <message>
        <source>Not saved: the key assignments of %1. The file macro/macro_file.ini in the profile's folder cannot be written (it is write-protected, or the disk is full).</source>
        <translation>Não guardado: as atribuições de teclas de %1. Não é possível escrever o ficheiro macro/macro_file.ini na pasta do perfil (está protegido contra escrita, ou o disco está cheio).</translation>
    </message>
    <message>
        <source>Not saved: the key assignments.</source>
        <translation>Não guardado: as atribuições de teclas.</translation>
    </message>
</context>
<context>
    <name>home_signle_view</name>
    <message>
        <source>CURRENT</source>
        <translation>ATUAL</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>ATRIBUIR</translation>
    </message>
</context>
<context>
    <name>home_macro_view</name>
    <message>
        <source>ASSIGN MACRO</source>
        <translation>ATRIBUIR MACRO</translation>
    </message>
    <message>
        <source>REPEAT OPTION</source>
        <translation>REPETIÇÃO</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Multiple Times</source>
        <translation>Várias vezes</translation>
    </message>
    <message>
        <source>Press &amp; Hold </source>
        <translation>Manter pressionado </translation>
    </message>
    <message>
        <source>Until Next Press</source>
        <translation>Até o próximo toque</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (em falta)</translation>
    </message>
    <message>
        <source>There is no macro yet. Make one on the %1 page.</source>
        <translation>Ainda não há nenhuma macro. Crie uma na página %1.</translation>
    </message>
</context>
<context>
    <name>home_launch_application_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>SELECIONAR FUNÇÃO</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>SELECT FILE</source>
        <translation>SELECIONAR ARQUIVO</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
</context>
<context>
    <name>light_effect_view</name>
    <message>
        <source>EFFECT</source>
        <translation>EFEITO</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
    <message>
        <source>LED RESET</source>
        <translation>REDEFINIR</translation>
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
        <translation>Onda</translation>
    </message>
    <message>
        <source>Spiral Rainbow</source>
        <translation>Arco-íris em espiral</translation>
    </message>
    <message>
        <source>Spectrum Cycling</source>
        <translation>Ciclo de espectro</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reativo</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Fluxo</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulação</translation>
    </message>
    <message>
        <source>Randrop</source>
        <translation>Gotas de chuva</translation>
    </message>
    <message>
        <source>Snake Marquee</source>
        <translation>Serpente</translation>
    </message>
    <message>
        <source>Sound Control</source>
        <translation>Controle de som</translation>
    </message>
    <message>
        <source>System Temperature</source>
        <translation>Temperatura do sistema</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>PADRÃO</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>NOVO</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>EXCLUIR</translation>
    </message>
    <message>
        <source>STOPS CONTROL</source>
        <translation>PONTOS DE COR</translation>
    </message>
    <message>
        <source>ADD STOP</source>
        <translation>NOVO PONTO</translation>
    </message>
    <message>
        <source>DEL STOP</source>
        <translation>TIRAR PONTO</translation>
    </message>
    <message>
        <source>COLOR CODE :</source>
        <translation>CÓDIGO DE COR :</translation>
    </message>
    <message>
        <source>Not deleted: pattern %1. The pattern files from pattern%1.ini on in the profile's lightfile/pattern folder cannot all be written (write-protected, or the disk is full). The patterns stay as they were.</source>
        <translation>Não eliminado: o padrão %1. Não é possível escrever todos os ficheiros de padrão a partir de pattern%1.ini na pasta lightfile/pattern do perfil (protegidos contra escrita, ou disco cheio). Os padrões ficam como estavam.</translation>
    </message>
    <message>
        <source>Not saved: the change to pattern %1. Its file pattern%1.ini in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full). The pattern stays as it was.</source>
        <translation>Não guardada: a alteração do padrão %1. Não é possível escrever o ficheiro pattern%1.ini na pasta lightfile/pattern do perfil (protegido contra escrita, ou disco cheio). O padrão fica como estava.</translation>
    </message>
    <message>
        <source>Not added: a new pattern. Its file in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full).</source>
        <translation>Não adicionado: um padrão novo. Não é possível escrever o seu ficheiro na pasta lightfile/pattern do perfil (protegida contra escrita, ou disco cheio).</translation>
    </message>
</context>
<context>
    <name>name_refusal</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Um nome não pode estar vazio nem ser &quot;.&quot; ou &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: %1</source>
        <translation>Um nome não pode conter nenhum destes caracteres: %1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is kept for the program's own use. Please choose another name.</source>
        <translation>O nome &quot;%1&quot; está reservado para o programa. Escolha outro nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Please choose another name.</source>
        <translation>&quot;%1&quot; já existe. Escolha outro nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>&quot;%1&quot; não pode ser renomeado.</translation>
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
        <translation>Nenhuma pasta de perfil está ligada a este perfil (a pasta de dados do programa não existe ou não pode ser escrita).</translation>
    </message>
</context>
<context>
    <name>file_dialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Pretende substituí-lo?</translation>
    </message>
</context>
<context>
    <name>light_control_view</name>
    <message>
        <source>Not saved: the lighting of %1 (lightfile/light_apply.ini).</source>
        <translation>Não guardado: a iluminação de %1 (lightfile/light_apply.ini).</translation>
    </message>
    <message>
        <source>Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini).</source>
        <translation>Não guardado: as cores personalizadas de %1 (lightfile/CUSTOMIZED.ini).</translation>
    </message>
    <message>
        <source>Writing failed (write-protected, or the disk is full). The page and the keyboard show what was saved before.</source>
        <translation>A escrita falhou (protegido contra escrita, ou disco cheio). A página e o teclado mostram o que estava guardado antes.</translation>
    </message>
    <message>
        <source>Not saved: the lighting.</source>
        <translation>Não guardado: a iluminação.</translation>
    </message>
    <message>
        <source>Not saved: the custom colours.</source>
        <translation>Não guardado: as cores personalizadas.</translation>
    </message>
</context>
<context>
    <name>macro_control_view</name>
    <message>
        <source>Not saved: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be written (write-protected, or the disk is full). The page shows the macro as it was saved before.</source>
        <translation>Não guardada: a macro «%1». Não é possível escrever o seu ficheiro na pasta macrofile (protegido contra escrita, ou disco cheio). A página mostra a macro como estava guardada.</translation>
    </message>
</context>
</TS>
