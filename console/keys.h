// The key decoder: the byte sequences that real terminals send, turned into the
// PC key codes that ReadKey delivers (a plain character, or 0 then a scan code).
// Table-driven; the table is the union of the xterm family, rxvt/urxvt, the
// Linux console, tmux and screen, with TERM settling the few collisions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace console {

enum class TermFamily { Xterm, Rxvt, Linux };

// rxvt*, and linux / con*, against everything else. GNU screen's "screen.X"
// entries take X's family, since screen passes modified keys through as the
// outer terminal sent them.
TermFamily TermFamilyFromName(std::string_view term);

// The Esc delay in milliseconds: ESCDELAY from the environment when it holds a
// sensible number, otherwise 50.
int EscDelayMs();

struct KeyDecoder {
  TermFamily family = TermFamily::Xterm;
  std::string pending;  // bytes of a sequence not yet complete
  bool discarding = false;  // swallowing the rest of an overlong sequence
};

void InitDecoder(KeyDecoder& d, TermFamily family);

// Feeds one byte from the terminal; the key codes it completes are appended to
// out (a plain key as its code, an extended key as 0 and its scan code).
void FeedByte(KeyDecoder& d, uint8_t byte, std::vector<uint8_t>& out);

// No further byte arrived within the Esc delay: settles what is pending (a lone
// Esc is the Esc key; an incomplete sequence is dropped or settled as Alt).
void DecoderTimeout(KeyDecoder& d, std::vector<uint8_t>& out);

// True while bytes are waiting to be completed (the caller then waits at most
// the Esc delay for the next byte).
bool DecoderPending(const KeyDecoder& d);

}  // namespace console
