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
        <source>Z9 ORE Keyboard</source>
        <translation>Z9 ORE 키보드</translation>
    </message>
    <message>
        <source>Launch Z9 ORE Keyboard</source>
        <translation>Z9 ORE 키보드 열기</translation>
    </message>
    <message>
        <source> Load on Windows Startup</source>
        <translation> 시작 시 실행</translation>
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
</context>
<context>
    <name>main_usb_view</name>
    <message>
        <source>Please plug in Corvane device to get started</source>
        <translation>시작하려면 Corvane 장치를 연결하세요</translation>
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
</context>
<context>
    <name>main_left_profile</name>
    <message>
        <source>SELECT PROFILE</source>
        <translation>프로필 선택</translation>
    </message>
    <message>
        <source>PROFILE NEME</source>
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
</context>
</TS>
