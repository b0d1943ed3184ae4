// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the composition reader and HexPairToByte: no crash, no sanitizer
// report, and the reader's promises hold for any bytes.
#include "model/composition_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    for (std::size_t length = 0; length <= 2 && length <= size; ++length) {
        const int value = HexPairToByte(bytes.substr(0, length));
        Require(value >= 0 && value <= 255);
    }

    const auto colours = DecodeCompositionFile(bytes);
    // The answer never depends on bytes past the read limit.
    Require(DecodeCompositionFile(bytes.substr(0, CompositionFileReadLimit)) == colours);
    if (colours) {
        for (unsigned colour : *colours) Require(colour <= 0xFFFFFF);
        // Whatever was accepted saves as a well-formed file that reads back the same.
        const std::string saved = EncodeCompositionFile(*colours);
        Require(saved.size() == CompositionFileSize);
        Require(DecodeCompositionFile(saved) == colours);
        Require(CompositionText(*colours).size() == CompositionTextLength);
    }
    return 0;
}
