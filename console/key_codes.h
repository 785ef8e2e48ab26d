// The PC key codes that ReadKey returns: plain keys, and the scan codes that
// follow a 0 for an extended key. Every key the program reads is named here.
#pragma once

#include <cstdint>

namespace console {

// Plain keys, by their character code.
constexpr uint8_t kKeyBackspace = 8;
constexpr uint8_t kKeyCtrlL = 12;
constexpr uint8_t kKeyEnter = 13;
constexpr uint8_t kKeyEsc = 27;
constexpr uint8_t kKeySpace = 32;

// Extended keys, by the scan code that follows the 0.
constexpr uint8_t kScanAltE = 18;
constexpr uint8_t kScanAltR = 19;
constexpr uint8_t kScanAltT = 20;
constexpr uint8_t kScanAltU = 22;
constexpr uint8_t kScanAltI = 23;
constexpr uint8_t kScanAltO = 24;
constexpr uint8_t kScanAltP = 25;
constexpr uint8_t kScanAltA = 30;
constexpr uint8_t kScanAltS = 31;
constexpr uint8_t kScanAltX = 45;
constexpr uint8_t kScanAltV = 47;
constexpr uint8_t kScanAltM = 50;
constexpr uint8_t kScanF1 = 59;
constexpr uint8_t kScanF2 = 60;
constexpr uint8_t kScanF3 = 61;
constexpr uint8_t kScanF4 = 62;
constexpr uint8_t kScanF5 = 63;
constexpr uint8_t kScanF6 = 64;
constexpr uint8_t kScanF7 = 65;
constexpr uint8_t kScanF8 = 66;
constexpr uint8_t kScanF9 = 67;
constexpr uint8_t kScanF10 = 68;
constexpr uint8_t kScanHome = 71;
constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanPgUp = 73;
constexpr uint8_t kScanLeft = 75;
constexpr uint8_t kScanRight = 77;
constexpr uint8_t kScanEnd = 79;
constexpr uint8_t kScanDown = 80;
constexpr uint8_t kScanPgDn = 81;
constexpr uint8_t kScanInsert = 82;
constexpr uint8_t kScanDel = 83;
constexpr uint8_t kScanShiftF6 = 89;
constexpr uint8_t kScanShiftF9 = 92;
constexpr uint8_t kScanCtrlF5 = 98;
constexpr uint8_t kScanCtrlF7 = 100;
constexpr uint8_t kScanCtrlF9 = 102;
constexpr uint8_t kScanAltF3 = 106;
constexpr uint8_t kScanCtrlLeft = 115;
constexpr uint8_t kScanCtrlRight = 116;
constexpr uint8_t kScanCtrlPgDn = 118;
constexpr uint8_t kScanCtrlHome = 119;
constexpr uint8_t kScanCtrlPgUp = 132;
constexpr uint8_t kScanCtrlUp = 141;
constexpr uint8_t kScanCtrlDown = 145;

}  // namespace console
