/*
 * Opens web addresses and keeps the named functions that native code calls back into.
 */
#include "engine/native/NativeCaller.h"

#include <utility>

#include <SDL_misc.h>

#include "engine/base/Strings.h"

namespace sg {

bool NativeCaller::openUrl(const std::string& url) {
  // The address is checked before the virtual call, so a derived class can change how a page is
  // shown without repeating the check.
  return isWebAddress(url) && showInBrowser(url);
}

bool NativeCaller::showInBrowser(const std::string& url) {
  return SDL_OpenURL(url.c_str()) == 0;
}

void NativeCaller::setCallback(const std::string& name, Callback callback) {
  callbacks_[name] = std::move(callback);
}

void NativeCaller::removeCallback(const std::string& name) {
  callbacks_.erase(name);
}

bool NativeCaller::hasCallback(const std::string& name) const {
  return callbacks_.contains(name);
}

bool NativeCaller::invokeCallback(const std::string& name, const std::string& text) {
  const auto found = callbacks_.find(name);
  if (found == callbacks_.end()) return false;
  // A copy, because the function may replace itself.
  const Callback callback = found->second;
  // The function may also remove its own name, since found is not used after the copy.
  callback(text);
  return true;
}

}  // namespace sg
