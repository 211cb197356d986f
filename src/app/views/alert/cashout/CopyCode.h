#pragma once

#include <string>

namespace sg {

/// Puts a red-packet code, or the name of the account that redeems it, on the pasteboard, and says in a toast
/// whether that worked.
void copyCode(const std::string& text);

}  // namespace sg
