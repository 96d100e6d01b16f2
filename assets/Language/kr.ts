<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
        <translation>6개 프로필을 모두 초기화하시겠습니까? 키 할당과 사용자 지정 색상이 사라집니다.</translation>
    </message>
    <message>
        <source>Z9 ORE Keyboard</source>
        <translation>Z9 ORE 키보드</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Z9 ORE 키보드 열기</translation>
    </message>
    <message>
        <source> Start with the Desktop Session</source>
        <translation> 데스크톱 세션과 함께 시작</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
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
        <translation> 데스크톱 세션과 함께 Z9 ORE 시작</translation>
    </message>
    <message>
        <source>Not saved: the start with the desktop session. The entry %1 cannot be written or removed (write-protected, or the disk is full).</source>
        <translation>저장되지 않음: 데스크톱 세션과 함께 시작. 항목 %1을(를) 쓰거나 제거할 수 없습니다(쓰기 금지 또는 디스크 가득 참).</translation>
    </message>
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation>시작하려면 Corvane 장치를 연결하세요</translation>
    </message>
    <message>
        <source>The keyboard was found, but another program holds it. Close that program, then unplug the keyboard and plug it in again.</source>
        <translation>키보드를 찾았지만 다른 프로그램이 사용 중입니다. 그 프로그램을 닫은 다음 키보드를 뽑았다가 다시 연결하십시오.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Its access rule is installed (%1): unplug the keyboard and plug it in again. If it is still refused, reload the rules with
%2
and plug it in once more.</source>
        <translation>키보드를 찾았지만 이 사용자는 열 수 없습니다. 접근 규칙은 설치되어 있습니다(%1). 키보드를 뽑았다가 다시 연결하십시오. 그래도 거부되면 다음 명령으로 규칙을 다시 읽은 뒤
%2
한 번 더 연결하십시오.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Allow access once with
%1
then unplug the keyboard and plug it in again.</source>
        <translation>키보드를 찾았지만 이 사용자는 열 수 없습니다. 다음 명령으로 한 번 접근을 허용한 뒤
%1
키보드를 뽑았다가 다시 연결하십시오.</translation>
    </message>
    <message>
        <source>The keyboard was found, but this user may not open it. Install the program's udev rule %1 in /etc/udev/rules.d, then unplug the keyboard and plug it in again.</source>
        <translation>키보드를 찾았지만 이 사용자는 열 수 없습니다. 프로그램의 udev 규칙 %1을(를) /etc/udev/rules.d에 설치한 다음 키보드를 뽑았다가 다시 연결하십시오.</translation>
    </message>
</context>
<context>
    <name>main_fw_updata_view</name>
    <message>
        <source>Good News, you already have the latest firmware version.</source>
        <translation>최신 펌웨어를 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Your current firmware version : </source>
        <translation>현재 펌웨어 버전 : </translation>
    </message>
    <message>
        <source>Newest firmware version : </source>
        <translation>최신 펌웨어 버전 : </translation>
    </message>
    <message>
        <source>During firmware update, do not unplug your device, turn off your computer or exit the software.</source>
        <translation>펌웨어 업데이트 중에는 장치를 분리하거나 컴퓨터를 끄거나 프로그램을 종료하지 마세요.</translation>
    </message>
    <message>
        <source>UPDATE NOW</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Z9 ORE</source>
        <translation>Z9 ORE</translation>
    </message>
    <message>
        <source>The firmware update has successfully.</source>
        <translation>펌웨어 업데이트가 완료되었습니다.</translation>
    </message>
    <message>
        <source>The firmware update has failed. Please try again.</source>
        <translation>펌웨어 업데이트에 실패했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>A newer firmware version is available. Please update your keyboard.</source>
        <translation>새 펌웨어 버전이 있습니다. 키보드를 업데이트하세요.</translation>
    </message>
    <message>
        <source>The firmware update program is missing:</source>
        <translation>펌웨어 업데이트 프로그램이 없습니다:</translation>
    </message>
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>프로필 선택</translation>
    </message>
    <message>
        <source>PROFILE NAME</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;? Its lighting, colours and key assignments are deleted with it.</source>
        <translation>프로필 &quot;%1&quot;을(를) 삭제하시겠습니까? 조명, 색상 및 키 할당도 함께 삭제됩니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the six built-in profiles and cannot be deleted.</source>
        <translation>&quot;%1&quot;은(는) 6개의 기본 제공 프로필 중 하나이므로 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>내보내지 않음: %1에 쓸 수 없습니다(쓰기 금지 또는 디스크 가득 참).</translation>
    </message>
    <message>
        <source>Not saved: the profile links. The file system/profile_connect.ini in the program's data folder cannot be written (write-protected, or the disk is full). The profiles stay as they were.</source>
        <translation>저장되지 않음: 프로필 연결. 프로그램 데이터 폴더의 system/profile_connect.ini 파일에 쓸 수 없습니다(쓰기 금지 또는 디스크 가득 참). 프로필은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Not deleted: the profile &quot;%1&quot;. Some of its files or folders cannot be removed (write-protected). The profiles stay as they were.</source>
        <translation>삭제되지 않음: 프로필 &quot;%1&quot;. 일부 파일 또는 폴더를 제거할 수 없습니다(쓰기 금지). 프로필은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted only in part: some of its files or folders could not be removed. What is left of it stays in the PROFILE folder of the program's data folder, linked to no profile.</source>
        <translation>프로필 &quot;%1&quot;이(가) 일부만 삭제되었습니다: 일부 파일 또는 폴더를 제거할 수 없었습니다. 남은 것은 프로그램 데이터 폴더의 PROFILE 폴더에 어떤 프로필에도 연결되지 않은 채 남아 있습니다.</translation>
    </message>
    <message>
        <source>Not saved: the profile &quot;%1&quot;. Its files could not be written in the PROFILE folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>저장되지 않음: 프로필 &quot;%1&quot;. 프로그램 데이터 폴더의 PROFILE 폴더에 파일을 쓸 수 없었습니다(쓰기 금지 또는 디스크 가득 참).</translation>
    </message>
    <message>
        <source>Not imported: %1. A profile of that name exists, the file cannot be read, or the profile's files cannot be written in the program's data folder.</source>
        <translation>가져오지 않음: %1. 같은 이름의 프로필이 있거나, 파일을 읽을 수 없거나, 프로그램 데이터 폴더에 프로필 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>아무것도 복사되지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>아무것도 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>이름이 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>아무것도 내보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>아무것도 추가되지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. Its folder cannot be renamed in the PROFILE folder of the program's data folder (write-protected).</source>
        <translation>이름이 바뀌지 않음: 프로필 &quot;%1&quot;. 프로그램 데이터 폴더의 PROFILE 폴더에서 이 프로필 폴더의 이름을 바꿀 수 없습니다(쓰기 금지).</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The new name is too long for the file system.</source>
        <translation>이름이 바뀌지 않음: 프로필 &quot;%1&quot;. 새 이름이 파일 시스템에 너무 깁니다.</translation>
    </message>
    <message>
        <source>Not renamed: the profile &quot;%1&quot;. The file system refused it (%2).</source>
        <translation>이름이 바뀌지 않음: 프로필 &quot;%1&quot;. 파일 시스템이 거부했습니다(%2).</translation>
    </message>
</context>
<context>
    <name>home_gameing_view</name>
    <message>
        <source>SELECT GAME </source>
        <translation>게임 선택 </translation>
    </message>
    <message>
        <source>GAME FUNCTION</source>
        <translation>게임 기능</translation>
    </message>
</context>
<context>
    <name>home_media_view</name>
    <message>
        <source>Media Key Function</source>
        <translation>미디어 키 기능</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute Mic</source>
        <translation>마이크 음소거</translation>
    </message>
</context>
<context>
    <name>home_os_hotkey_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>기능 선택</translation>
    </message>
    <message>
        <source>KEY FUNCTION</source>
        <translation>키 기능</translation>
    </message>
    <message>
        <source>Windows Shortcuts</source>
        <translation>Windows 단축키</translation>
    </message>
    <message>
        <source>Common Shortcuts</source>
        <translation>일반 단축키</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>미디어 플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Switch Applications</source>
        <translation>응용 프로그램 전환</translation>
    </message>
    <message>
        <source>Lock Screan</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Open Task Manager</source>
        <translation>작업 관리자 열기</translation>
    </message>
    <message>
        <source>Open Run Dialog</source>
        <translation>실행 대화 상자 열기</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>창 최소화</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>창 최대화</translation>
    </message>
    <message>
        <source>Show Taskbar</source>
        <translation>작업 표시줄 표시</translation>
    </message>
    <message>
        <source>Open System Info</source>
        <translation>시스템 정보 열기</translation>
    </message>
    <message>
        <source>Align Window Left</source>
        <translation>창을 왼쪽에 정렬</translation>
    </message>
    <message>
        <source>Align Window Right</source>
        <translation>창을 오른쪽에 정렬</translation>
    </message>
    <message>
        <source>Move Window to Left</source>
        <translation>창을 왼쪽 화면으로 이동</translation>
    </message>
    <message>
        <source>Move Window to Right</source>
        <translation>창을 오른쪽 화면으로 이동</translation>
    </message>
    <message>
        <source>System Shut Down</source>
        <translation>시스템 종료</translation>
    </message>
    <message>
        <source>System Sleep</source>
        <translation>절전</translation>
    </message>
    <message>
        <source>Copy(Ctrl + C)</source>
        <translation>복사 (Ctrl + C)</translation>
    </message>
    <message>
        <source>Cut(Ctrl + X)</source>
        <translation>잘라내기 (Ctrl + X)</translation>
    </message>
    <message>
        <source>Paste(Ctrl + V)</source>
        <translation>붙여넣기 (Ctrl + V)</translation>
    </message>
    <message>
        <source>Undo(Ctrl + Z)</source>
        <translation>실행 취소 (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Redo(Ctrl + Y)</source>
        <translation>다시 실행 (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Close Window/Tab</source>
        <translation>창/탭 닫기</translation>
    </message>
    <message>
        <source>Close Application</source>
        <translation>응용 프로그램 닫기</translation>
    </message>
    <message>
        <source>Alt + PrtSc</source>
        <translation>Alt + PrtSc</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>바탕 화면 표시</translation>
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
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Ctrl + 0</source>
        <translation>Ctrl + 0</translation>
    </message>
    <message>
        <source>Browser Search</source>
        <translation>브라우저 검색</translation>
    </message>
    <message>
        <source>Browser Home</source>
        <translation>브라우저 홈</translation>
    </message>
    <message>
        <source>Browser Stop</source>
        <translation>브라우저 중지</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <translation>브라우저 새로 고침</translation>
    </message>
</context>
<context>
    <name>macro_file_view</name>
    <message>
        <source>SELECT MACRO</source>
        <translation>매크로 선택</translation>
    </message>
    <message>
        <source>MACRO NAME</source>
        <translation>매크로 이름</translation>
    </message>
    <message>
        <source>NEW MACRO</source>
        <translation>새 매크로</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>NEW TEXT</source>
        <translation>새 텍스트</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>DELAY TIME AUTO-DETECTING</source>
        <translation>지연 시간 자동 감지</translation>
    </message>
    <message>
        <source>DEFAULT DELAY TIME</source>
        <translation>기본 지연 시간</translation>
    </message>
    <message>
        <source>NO DELAY TIME</source>
        <translation>지연 없음</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;?</source>
        <translation>매크로 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete the macro &quot;%1&quot;? Keys use it in: %2. They will show it as missing until they are assigned again.</source>
        <translation>매크로 &quot;%1&quot;을(를) 삭제하시겠습니까? 다음 프로필의 키가 이 매크로를 사용합니다: %2. 키를 다시 할당할 때까지 없는 매크로로 표시됩니다.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. The macro is now kept under both names, so every key still plays it.</source>
        <translation>매크로 &quot;%1&quot;의 이름을 모든 곳에서 &quot;%2&quot;(으)로 바꾸지 못했습니다: 프로필 &quot;%3&quot;의 키 할당을 저장할 수 없었고 모든 것을 되돌릴 수도 없었습니다. 매크로가 이제 두 이름으로 유지되므로 모든 키가 계속 재생합니다.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be renamed to &quot;%2&quot; everywhere: the key assignments of the profile &quot;%3&quot; could not be saved, nor could everything be put back. Keys in %4 name the macro &quot;%5&quot;, which is missing. Please assign them again.</source>
        <translation>매크로 &quot;%1&quot;의 이름을 모든 곳에서 &quot;%2&quot;(으)로 바꾸지 못했습니다: 프로필 &quot;%3&quot;의 키 할당을 저장할 수 없었고 모든 것을 되돌릴 수도 없었습니다. %4의 키가 없는 매크로 &quot;%5&quot;을(를) 사용합니다. 키를 다시 할당하십시오.</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not renamed: the key assignments of the profile &quot;%2&quot; could not be saved. Nothing was changed.</source>
        <translation>매크로 &quot;%1&quot;의 이름이 바뀌지 않았습니다: 프로필 &quot;%2&quot;의 키 할당을 저장할 수 없었습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Keys in %1 still name the missing macro &quot;%2&quot;. Please choose another name.</source>
        <translation>%1의 키가 아직 없는 매크로 &quot;%2&quot;을(를) 사용합니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Not saved: the new macro. Its file cannot be written in the macrofile folder of the program's data folder (write-protected, or the disk is full).</source>
        <translation>저장되지 않음: 새 매크로. 프로그램 데이터 폴더의 macrofile 폴더에 파일을 쓸 수 없습니다(쓰기 금지 또는 디스크 가득 참).</translation>
    </message>
    <message>
        <source>Not deleted: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be removed (the folder is write-protected).</source>
        <translation>삭제되지 않음: 매크로 &quot;%1&quot;. macrofile 폴더의 파일을 제거할 수 없습니다(폴더가 쓰기 금지됨).</translation>
    </message>
    <message>
        <source>Not copied: the macro &quot;%1&quot;. Its copy cannot be written in the macrofile folder (write-protected, or the disk is full).</source>
        <translation>복사되지 않음: 매크로 &quot;%1&quot;. macrofile 폴더에 복사본을 쓸 수 없습니다(쓰기 금지 또는 디스크 가득 참).</translation>
    </message>
    <message>
        <source>Not renamed: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be renamed (the folder is write-protected).</source>
        <translation>이름이 바뀌지 않음: 매크로 &quot;%1&quot;. macrofile 폴더의 파일 이름을 바꿀 수 없습니다(폴더가 쓰기 금지됨).</translation>
    </message>
    <message>
        <source>Not imported: %1. A macro of that name exists, the name or the file cannot be used, or the macro's file cannot be written in the program's data folder.</source>
        <translation>가져오지 않음: %1. 같은 이름의 매크로가 있거나, 이름 또는 파일을 사용할 수 없거나, 프로그램 데이터 폴더에 매크로 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Not exported: %1 cannot be written (write-protected, or the disk is full).</source>
        <translation>내보내지 않음: %1에 쓸 수 없습니다(쓰기 금지 또는 디스크 가득 참).</translation>
    </message>
</context>
<context>
    <name>macro_record_view</name>
    <message>
        <source>RECORD</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>AFTER</source>
        <translation>뒤</translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation>앞</translation>
    </message>
    <message>
        <source>   Key</source>
        <translation>   키</translation>
    </message>
    <message>
        <source>Up / Down</source>
        <translation>떼기 / 누르기</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>지연 시간</translation>
    </message>
</context>
<context>
    <name>macro_text_view</name>
    <message>
        <source>Start key</source>
        <translation>시작 키</translation>
    </message>
    <message>
        <source>End key</source>
        <translation>종료 키</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>The keyboard cannot type: %1</source>
        <translation>키보드로 입력할 수 없는 문자: %1</translation>
    </message>
    <message>
        <source>Too long: %1 keystrokes, at most %2 (a capital or shifted symbol takes two)</source>
        <translation>너무 깁니다: %1회 입력, 최대 %2회 (대문자나 Shift 기호는 2회)</translation>
    </message>
</context>
<context>
    <name>light_static_view</name>
    <message>
        <source>ZONES</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>light_pulse_view</name>
    <message>
        <source>ZONES</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>랜덤</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>light_wave_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>위</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>light_gyrate_view</name>
    <message>
        <source>DIRECTION</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>CLOCKWISE</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>COUNTERCLOCKWISE</source>
        <translation>반시계 방향</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>light_spectrum_view</name>
    <message>
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>light_reactive_view</name>
    <message>
        <source>ZONES</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>랜덤</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>빠르게</translation>
    </message>
</context>
<context>
    <name>light_arrow_view</name>
    <message>
        <source>ZONE</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>밝게</translation>
    </message>
</context>
<context>
    <name>light_ripple_view</name>
    <message>
        <source>ZONE</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>CUSTOMIZED</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>밝게</translation>
    </message>
</context>
<context>
    <name>light_rain_view</name>
    <message>
        <source>ZONE</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>랜덤</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>밝게</translation>
    </message>
</context>
<context>
    <name>light_marquee_view</name>
    <message>
        <source>ZONES</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>RANDOM</source>
        <translation>랜덤</translation>
    </message>
    <message>
        <source>DIRECTION</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>위</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>BRIGHT</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>ZQ Link</source>
        <translation>ZQ Link</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>light_music_view</name>
    <message>
        <source>MODE 1</source>
        <translation>모드 1</translation>
    </message>
    <message>
        <source>MODE 2</source>
        <translation>모드 2</translation>
    </message>
    <message>
        <source>MODE 3</source>
        <translation>모드 3</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>ROW 1</source>
        <translation>행 1</translation>
    </message>
    <message>
        <source>ROW 2</source>
        <translation>행 2</translation>
    </message>
    <message>
        <source>ROW 3</source>
        <translation>행 3</translation>
    </message>
    <message>
        <source>ROW 4</source>
        <translation>행 4</translation>
    </message>
    <message>
        <source>ROW 5</source>
        <translation>행 5</translation>
    </message>
    <message>
        <source>ROW 6</source>
        <translation>행 6</translation>
    </message>
</context>
<context>
    <name>light_cpu_view</name>
    <message>
        <source>TEMPERATURE 1</source>
        <translation>온도 1</translation>
    </message>
    <message>
        <source>TEMPERATURE 2</source>
        <translation>온도 2</translation>
    </message>
    <message>
        <source>TEMPERATURE 3</source>
        <translation>온도 3</translation>
    </message>
    <message>
        <source>TEMPERATURE 4</source>
        <translation>온도 4</translation>
    </message>
    <message>
        <source>TEMPERATURE 5</source>
        <translation>온도 5</translation>
    </message>
    <message>
        <source>TEMPERATURE 6</source>
        <translation>온도 6</translation>
    </message>
    <message>
        <source>ZQ RGB SYNC</source>
        <translation>ZQ RGB SYNC</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>main_control_view</name>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation>고객 서비스</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>제품 정보</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>main_menu</name>
    <message>
        <source>KEYBOARD</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>MACROS</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>PROFILE 1</source>
        <translation>프로필 1</translation>
    </message>
    <message>
        <source>PROFILE 2</source>
        <translation>프로필 2</translation>
    </message>
    <message>
        <source>PROFILE 3</source>
        <translation>프로필 3</translation>
    </message>
    <message>
        <source>PROFILE 4</source>
        <translation>프로필 4</translation>
    </message>
    <message>
        <source>PROFILE 5</source>
        <translation>프로필 5</translation>
    </message>
    <message>
        <source>PROFILE 6</source>
        <translation>프로필 6</translation>
    </message>
    <message>
        <source>CUSTOMIZE</source>
        <translation>사용자 설정</translation>
    </message>
    <message>
        <source>LIGHTING</source>
        <translation>조명</translation>
    </message>
</context>
<context>
    <name>main_setting_view</name>
    <message>
        <source>LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>OFFICIAL WEBSITE / SOCIAL MEDIA</source>
        <translation>공식 웹사이트 / 소셜 미디어</translation>
    </message>
    <message>
        <source>SOFTWARE VERSION : </source>
        <translation>소프트웨어 버전 : </translation>
    </message>
    <message>
        <source>FIRMWARE VERSION : </source>
        <translation>펌웨어 버전 : </translation>
    </message>
    <message>
        <source>J9 APP Password Setting : </source>
        <translation>J9 앱 비밀번호 설정 : </translation>
    </message>
    <message>
        <source>Enter four characters</source>
        <translation>네 글자를 입력하세요</translation>
    </message>
    <message>
        <source>Current language and layout will be changed after program restart.</source>
        <translation>언어와 키보드 레이아웃은 프로그램을 다시 시작한 후 변경됩니다.</translation>
    </message>
    <message>
        <source>Please select correct keyboard layout language before using software as incorrect selection may lead to unexpected results.</source>
        <translation>잘못 선택하면 예기치 않은 결과가 발생할 수 있으므로 소프트웨어를 사용하기 전에 올바른 키보드 레이아웃 언어를 선택하십시오.</translation>
    </message>
    <message>
        <source>J9 APP devices allowed : %1</source>
        <translation>허용된 J9 APP 장치 : %1</translation>
    </message>
    <message>
        <source>J9 APP devices allowed for this connection only : %1</source>
        <translation>이번 연결에만 허용된 J9 APP 장치 : %1</translation>
    </message>
    <message>
        <source>FORGET ALL</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Devices you refused are asked again after a restart. A device nobody answered within a minute is asked again when it next connects.</source>
        <translation>거부한 기기는 다시 시작한 후 다시 묻습니다. 1분 안에 아무도 허용 여부에 답하지 않은 기기는 다음에 연결할 때 다시 묻습니다.</translation>
    </message>
    <message>
        <source>J9 APP devices turned away, %1 devices already waiting for an answer : %2</source>
        <translation>%1대의 기기가 이미 응답을 기다리고 있어 거절된 J9 APP 기기 : %2</translation>
    </message>
    <message>
        <source>The language and keyboard layout could not be saved: system/language.ini or system/keyboard_layout.ini in the program's data folder cannot be written. Both stay as they were.</source>
        <translation>언어와 키보드 레이아웃을 저장할 수 없습니다: 프로그램 데이터 폴더의 system/language.ini 또는 system/keyboard_layout.ini에 쓸 수 없습니다. 둘 다 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>The password could not be saved: system/password.ini in the program's data folder cannot be written. The password stays as it was.</source>
        <translation>비밀번호를 저장할 수 없습니다: 프로그램 데이터 폴더의 system/password.ini에 쓸 수 없습니다. 비밀번호는 그대로 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>companion_peer_question</name>
    <message>
        <source>The device at %1 wants to connect to the J9 APP server. Once allowed, it can change the lighting and make the keyboard type on this computer.</source>
        <translation>%1 주소의 장치가 J9 APP 서버에 연결하려고 합니다. 허용하면 이 장치가 조명을 바꾸고 이 컴퓨터에서 키보드로 입력하게 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Allow this device?</source>
        <translation>이 장치를 허용하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>home_view</name>
    <message>
        <source>The keyboard did not take the key assignment. Please check the connection and try again.</source>
        <translation>키보드가 키 할당을 받지 않았습니다. 연결을 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The keyboard did not take the key assignments of %1. They are sent to it again by themselves once it takes output again.</source>
        <translation>키보드가 %1의 키 할당을 받지 않았습니다. 키보드가 다시 출력을 받으면 자동으로 다시 보냅니다.</translation>
    </message>
    <message>
        <source>Nothing was applied: the profile changed before the keyboard could take it. Please check the keys and try again.</source>
        <translation>아무것도 적용되지 않았습니다: 키보드가 받기 전에 프로필이 변경되었습니다. 키를 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The key assignment was not made: its macro was deleted before the keyboard could take it. Please choose another macro and try again.</source>
        <translation>키 할당이 적용되지 않았습니다: 키보드가 받기 전에 해당 매크로가 삭제되었습니다. 다른 매크로를 선택한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The keyboard did not take the profile switch. Please check the connection and try again.</source>
        <translation>키보드가 프로필 전환을 받지 않았습니다. 연결을 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The keyboard did not take the Reset. The profiles keep their key assignments and colours. Please check the connection and try again.</source>
        <translation>키보드가 초기화를 받지 않았습니다. 프로필의 키 할당과 색상은 그대로 유지됩니다. 연결을 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>KEY ASSIGNMENT</source>
        <translation>키 할당</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>단일 키</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Key Function</source>
        <translation>키 기능</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>응용 프로그램 실행</translation>
    </message>
    <message>
        <source>Gaming Profile</source>
        <translation>게임 프로필</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>KEY RESET</source>
        <translation>키 초기화</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; is missing. Please choose another macro for this key.</source>
        <translation>매크로 &quot;%1&quot;을(를) 찾을 수 없습니다. 이 키에 다른 매크로를 선택하십시오.</translation>
    </message>
    <message>
        <source>Reset every key of the profile &quot;%1&quot; to Default? All its key assignments will be lost.</source>
        <translation>프로필 &quot;%1&quot;의 모든 키를 기본값으로 초기화하시겠습니까? 이 프로필의 키 할당이 모두 사라집니다.</translation>
    </message>
    <message>
        <source>The profile changed while the question was open. No key was reset.</source>
        <translation>질문이 열려 있는 동안 프로필이 바뀌었습니다. 초기화된 키가 없습니다.</translation>
    </message>
    <message>
        <source>Nothing was sent to the keyboard.</source>
        <translation>키보드에 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The keyboard gets back the key assignments the files hold.</source>
        <translation>키보드는 파일에 저장된 키 할당으로 되돌아갑니다.</translation>
    </message>
    <message>
        <source>Not saved: the key assignments of %1. The file macro/macro_file.ini in the profile's folder cannot be written (it is write-protected, or the disk is full).</source>
        <translation>저장되지 않음: %1의 키 할당. 프로필 폴더의 macro/macro_file.ini 파일에 쓸 수 없습니다(쓰기 금지되었거나 디스크가 가득 찼습니다).</translation>
    </message>
    <message>
        <source>Not saved: the key assignments.</source>
        <translation>저장되지 않음: 키 할당.</translation>
    </message>
</context>
<context>
    <name>home_signle_view</name>
    <message>
        <source>CURRENT</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>ASSIGN</source>
        <translation>할당</translation>
    </message>
</context>
<context>
    <name>home_macro_view</name>
    <message>
        <source>ASSIGN MACRO</source>
        <translation>매크로 할당</translation>
    </message>
    <message>
        <source>REPEAT OPTION</source>
        <translation>반복 옵션</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>Multiple Times</source>
        <translation>여러 번</translation>
    </message>
    <message>
        <source>Press &amp; Hold </source>
        <translation>누르고 있기 </translation>
    </message>
    <message>
        <source>Until Next Press</source>
        <translation>다시 누를 때까지</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (없음)</translation>
    </message>
    <message>
        <source>There is no macro yet. Make one on the %1 page.</source>
        <translation>아직 매크로가 없습니다. &quot;%1&quot; 페이지에서 만드십시오.</translation>
    </message>
</context>
<context>
    <name>home_launch_application_view</name>
    <message>
        <source>SELECT FUNCTION</source>
        <translation>기능 선택</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>응용 프로그램</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>웹</translation>
    </message>
    <message>
        <source>SELECT FILE</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
</context>
<context>
    <name>light_effect_view</name>
    <message>
        <source>EFFECT</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LED RESET</source>
        <translation>LED 초기화</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>펄스</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>웨이브</translation>
    </message>
    <message>
        <source>Spiral Rainbow</source>
        <translation>스파이럴 레인보우</translation>
    </message>
    <message>
        <source>Spectrum Cycling</source>
        <translation>스펙트럼 사이클</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>리액티브</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>플로우</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>리플</translation>
    </message>
    <message>
        <source>Randrop</source>
        <translation>빗방울</translation>
    </message>
    <message>
        <source>Snake Marquee</source>
        <translation>스네이크 마퀴</translation>
    </message>
    <message>
        <source>Sound Control</source>
        <translation>사운드 컨트롤</translation>
    </message>
    <message>
        <source>System Temperature</source>
        <translation>시스템 온도</translation>
    </message>
    <message>
        <source>PATTERN</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>STOPS CONTROL</source>
        <translation>색상 정지점</translation>
    </message>
    <message>
        <source>ADD STOP</source>
        <translation>정지점 추가</translation>
    </message>
    <message>
        <source>DEL STOP</source>
        <translation>정지점 삭제</translation>
    </message>
    <message>
        <source>COLOR CODE :</source>
        <translation>색상 코드 :</translation>
    </message>
    <message>
        <source>Not deleted: pattern %1. The pattern files from pattern%1.ini on in the profile's lightfile/pattern folder cannot all be written (write-protected, or the disk is full). The patterns stay as they were.</source>
        <translation>삭제되지 않음: 패턴 %1. 프로필의 lightfile/pattern 폴더에서 pattern%1.ini 이후의 패턴 파일을 모두 쓸 수는 없습니다(쓰기 금지 또는 디스크 가득 참). 패턴은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Not saved: the change to pattern %1. Its file pattern%1.ini in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full). The pattern stays as it was.</source>
        <translation>저장되지 않음: 패턴 %1의 변경. 프로필의 lightfile/pattern 폴더에 있는 pattern%1.ini 파일에 쓸 수 없습니다(쓰기 금지 또는 디스크 가득 참). 패턴은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Not added: a new pattern. Its file in the profile's lightfile/pattern folder cannot be written (write-protected, or the disk is full).</source>
        <translation>추가되지 않음: 새 패턴. 프로필의 lightfile/pattern 폴더에 파일을 쓸 수 없습니다(쓰기 금지 또는 디스크 가득 참).</translation>
    </message>
</context>
<context>
    <name>name_refusal</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>이름은 비어 있거나 &quot;.&quot; 또는 &quot;..&quot;일 수 없습니다.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: %1</source>
        <translation>이름에는 다음 문자를 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is kept for the program's own use. Please choose another name.</source>
        <translation>이름 &quot;%1&quot;은(는) 프로그램용으로 예약되어 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Please choose another name.</source>
        <translation>&quot;%1&quot;이(가) 이미 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>&quot;%1&quot;의 이름은 바꿀 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>notice_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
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
        <translation>이 프로필에 연결된 프로필 폴더가 없습니다(프로그램 데이터 폴더가 없거나 쓸 수 없습니다).</translation>
    </message>
</context>
<context>
    <name>file_dialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>light_control_view</name>
    <message>
        <source>Not saved: the lighting of %1 (lightfile/light_apply.ini).</source>
        <translation>저장되지 않음: %1의 조명(lightfile/light_apply.ini).</translation>
    </message>
    <message>
        <source>Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini).</source>
        <translation>저장되지 않음: %1의 사용자 지정 색상(lightfile/CUSTOMIZED.ini).</translation>
    </message>
    <message>
        <source>Writing failed (write-protected, or the disk is full). The page and the keyboard show what was saved before.</source>
        <translation>쓰기 실패(쓰기 금지 또는 디스크 가득 참). 페이지와 키보드는 이전에 저장된 내용을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Not saved: the lighting.</source>
        <translation>저장되지 않음: 조명.</translation>
    </message>
    <message>
        <source>Not saved: the custom colours.</source>
        <translation>저장되지 않음: 사용자 지정 색상.</translation>
    </message>
</context>
<context>
    <name>macro_control_view</name>
    <message>
        <source>Not saved: the macro &quot;%1&quot;. Its file in the macrofile folder cannot be written (write-protected, or the disk is full). The page shows the macro as it was saved before.</source>
        <translation>저장되지 않음: 매크로 &quot;%1&quot;. macrofile 폴더의 파일에 쓸 수 없습니다(쓰기 금지 또는 디스크 가득 참). 페이지에는 이전에 저장된 매크로가 표시됩니다.</translation>
    </message>
</context>
</TS>
