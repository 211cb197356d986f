#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sg {

/// An argument or an answer of native code. `std::monostate` is the answer of a method that has none.
using NativeValue = std::variant<std::monostate, bool, int64_t, double, std::string>;
/// Nothing when the call failed.
using NativeResult = std::optional<NativeValue>;

/// The answer as a `T`; nothing when the call failed or answered something else.
template <class T>
std::optional<T> answerAs(const NativeResult& result) {
  const T* value = result ? std::get_if<T>(&*result) : nullptr;
  return value ? std::optional<T>(*value) : std::nullopt;
}

/// A static method of a Java class, with its arguments in order.
struct AndroidCall {
  std::string className;
  std::string method;
  std::vector<NativeValue> arguments;
  std::string signature;
};

using NativeRecord = std::map<std::string, NativeValue>;
using ScriptHandler = std::function<void(const std::string& eventKey, const std::string& text)>;

/// A class method of an Objective-C class, with one record of named values.
struct IosCall {
  std::string className;
  std::string method;
  NativeRecord arguments;
  /// When set, it travels in the record under the key "scriptHandler".
  ScriptHandler scriptHandler;
};

/// The road to the code around the game, and back. This class is the desktop's, where every native call
/// fails; a phone's shell or a test derives from it.
class NativeCaller {
 public:
  using Callback = std::function<void(const std::string& text)>;

  virtual ~NativeCaller() = default;

  virtual NativeResult callAndroid(const AndroidCall&) { return std::nullopt; }
  virtual NativeResult callIos(const IosCall&) { return std::nullopt; }

  /// Shows an http(s) address in the system's browser. Anything else is refused.
  bool openUrl(const std::string& url);

  /// Defines a global function, such as "Event_callBack", for native code to call by name. It replaces an
  /// earlier one; whoever defines it removes it before going away.
  void setCallback(const std::string& name, Callback callback);
  void removeCallback(const std::string& name);
  bool hasCallback(const std::string& name) const;
  /// Native code's way in. False when no function has that name.
  bool invokeCallback(const std::string& name, const std::string& text);

 protected:
  virtual bool showInBrowser(const std::string& url);

 private:
  std::map<std::string, Callback> callbacks_;
};

}  // namespace sg
