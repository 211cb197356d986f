#pragma once

#include <string_view>

namespace sg {

/// What a result code of the server means, for the log and the debug toast.
struct ErrorCodeRow {
  int code = 0;
  std::string_view text;
  bool isSuccess = false;
};

/// Null for a code that the table lacks.
const ErrorCodeRow* findErrorCode(int code);

}  // namespace sg
