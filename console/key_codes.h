// The PC key codes that ReadKey returns: plain keys, and the scan codes that
// follow a 0 for an extended key.
#pragma once

#include <cstdint>

namespace console {

constexpr uint8_t kKeyBackspace = 8;
constexpr uint8_t kKeyCtrlL = 12;
constexpr uint8_t kKeyEnter = 13;
constexpr uint8_t kKeyEsc = 27;
constexpr uint8_t kKeySpace = 32;

constexpr uint8_t kScanF1 = 59, kScanF3 = 61, kScanHome = 71, kScanUp = 72, kScanPgUp = 73,
                  kScanLeft = 75, kScanRight = 77, kScanEnd = 79, kScanDown = 80, kScanPgDn = 81,
                  kScanDel = 83;

}  // namespace console
