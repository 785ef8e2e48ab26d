// Placeholder until the decoder lands.
#include "console/keys.h"

namespace console {
TermFamily TermFamilyFromName(std::string_view) { return TermFamily::Xterm; }
int EscDelayMs() { return 50; }
void InitDecoder(KeyDecoder& d, TermFamily family) { d = KeyDecoder{family, {}}; }
void FeedByte(KeyDecoder&, uint8_t byte, std::vector<uint8_t>& out) { out.push_back(byte); }
void DecoderTimeout(KeyDecoder&, std::vector<uint8_t>&) {}
bool DecoderPending(const KeyDecoder& d) { return !d.pending.empty(); }
}  // namespace console
