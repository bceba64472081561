#pragma once

#include <string>
#include <string_view>

namespace quib {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Each byte that is not part of a valid sequence becomes a replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace quib
