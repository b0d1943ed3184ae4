// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/unscramble.h"

std::string Unscramble(std::string_view key, std::string_view data)
{
    if (key.empty()) return std::string(data);
    std::string plain(data.size(), '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        plain[i] = char(static_cast<unsigned char>(data[i]) - static_cast<unsigned char>(key[i % key.size()]));
    return plain;
}
