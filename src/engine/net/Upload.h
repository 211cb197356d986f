#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace sg {

class Network;

struct FileUpload {
  std::string url;
  std::string fileFieldName;
  std::filesystem::path filePath;
  std::optional<std::string> contentType;
  std::vector<FormPart> extra;
};

/// Posts a file as a multipart form. Nothing, and no request is made, when the file cannot be read.
[[nodiscard]] std::optional<HttpCall> uploadFile(Network& network, const FileUpload& upload,
                                                 HttpCallback callback);

}  // namespace sg
