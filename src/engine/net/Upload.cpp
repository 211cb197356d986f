/*
 * Reads the whole file into memory, adds it as the last part of a form and sends that as a POST
 * request through the network.
 */
#include "engine/net/Upload.h"

#include <utility>

#include "engine/base/FileIo.h"
#include "engine/net/Network.h"

namespace sg {

std::optional<HttpCall> uploadFile(Network& network, const FileUpload& upload, HttpCallback callback) {
  auto bytes = readFile(upload.filePath);
  // The callback is dropped without being called in this case.
  if (!bytes) return std::nullopt;
  HttpRequest request{.url = upload.url, .method = HttpMethod::Post, .form = upload.extra};
  request.form.push_back({.name = upload.fileFieldName,
                          .data = std::move(*bytes),
                          .fileName = upload.filePath.filename(),
                          .contentType = upload.contentType});
  return network.send(request, std::move(callback));
}

}  // namespace sg
