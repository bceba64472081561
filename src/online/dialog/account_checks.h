/// What the account dialog checks before it troubles the server.
#pragma once

#include <string_view>

namespace quib {

enum class UsernameProblem { None, TooShort, TooLong, InvalidCharacters };

/// A name has 3 to 20 ASCII letters and digits.
UsernameProblem CheckUsername(std::string_view name);
/// ASCII letters must be in lower case.
bool IsEmailAddress(std::string_view text);

}  // namespace quib
