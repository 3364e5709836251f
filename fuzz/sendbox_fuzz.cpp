// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text through the send box's conversion and the frame buttons' building.
//
// Input: [a][b][length][text...]. The text is converted as the send button and the frame buttons
// convert it; whatever converts must come back as the same text in the box's own form, and the
// short and long frames built around a and b from it must be frames the receive engine accepts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "zancom.h"
#include "zancom_sendbox.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::uint8_t a = data[0], b = data[1];
    const int total = 9 + data[2] % (SendboxMaxBytes - 8);
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    // Capacity exactly the buffer: a text of more bytes must be refused, not written past it.
    std::uint8_t* bytes = new std::uint8_t[MaxProtLen];
    const int count = ParseHexProt(text, bytes, MaxProtLen);
    Check(count >= -1 && count <= MaxProtLen);
    if (count >= 0) {
        Check(count == static_cast<int>((text.size() + 1) / 3));
        const std::string again = BytesToHexProt(bytes, count);
        std::uint8_t* back = new std::uint8_t[MaxProtLen];
        Check(ParseHexProt(again, back, MaxProtLen) == count);
        for (int i = 0; i < count; ++i) Check(back[i] == bytes[i]);
        delete[] back;
    }

    std::uint8_t frame[MaxProtLen];
    bool inSync = false;
    const int given = count < 0 ? 0 : count;
    Check(MakeLongProtBytes(bytes, given, a, b, total, frame) == total);
    FrameMatch m = RecogniseFrame(frame, total, inSync);
    Check(m.outcome == FrameComplete && m.kind == FrameLong && m.length == total);
    Check(frame[4] == a && frame[5] == b);
    for (int i = 6; i < total - 2; ++i) Check(frame[i] == (i < given ? bytes[i] : 0));

    BuildShortFrame(a, b, frame);
    m = RecogniseFrame(frame, ShortProtLen, inSync);
    Check(m.outcome == FrameComplete && m.kind == FrameShort);
    delete[] bytes;
    return 0;
}
