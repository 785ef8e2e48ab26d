// Arbitrary terminal bytes through the key decoder, with the Esc delay running
// out where the input says: whatever comes in, what comes out must be keys the
// program can read (an extended key always whole, within one call).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/keys.h"

namespace {

// Every scan code the decoder may give, as ranges.
bool IsScanCode(uint8_t s) {
  static constexpr uint8_t kRanges[][2] = {
      {3, 3},     {15, 25},   {30, 38},   {44, 50},   {59, 68},   {71, 73},
      {75, 75},   {77, 77},   {79, 119},  {120, 141}, {145, 147}, {151, 153},
      {155, 155}, {157, 157}, {159, 163},
  };
  for (const auto& r : kRanges)
    if (s >= r[0] && s <= r[1]) return true;
  return false;
}

void CheckKeys(const std::vector<uint8_t>& out) {
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == 0) {
      if (i + 1 == out.size() || !IsScanCode(out[i + 1])) abort();
      ++i;
    } else if (out[i] == 127) {
      abort();  // Backspace is 8, and 127 is never typed as a character
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Byte 0 picks the TERM family, bytes 1-8 are a mask of where the delay
  // runs out (bit i % 64 after stream byte i), the rest is the stream.
  if (size < 9) return 0;
  const auto family = static_cast<console::TermFamily>(data[0] % 3);
  uint64_t timeouts = 0;
  for (int i = 0; i < 8; ++i) timeouts = (timeouts << 8) | data[1 + i];

  console::KeyDecoder d;
  console::InitDecoder(d, family);
  std::vector<uint8_t> out;
  for (size_t i = 9; i < size; ++i) {
    out.clear();
    console::FeedByte(d, data[i], out);
    CheckKeys(out);
    if (d.pending.size() > 64) abort();
    if ((timeouts >> ((i - 9) % 64)) & 1) {
      out.clear();
      console::DecoderTimeout(d, out);
      CheckKeys(out);
      if (console::DecoderPending(d)) abort();
    }
  }
  out.clear();
  console::DecoderTimeout(d, out);
  CheckKeys(out);
  if (console::DecoderPending(d)) abort();
  return 0;
}
