#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/native/NativeCaller.h"
#include "engine/native/Platform.h"

namespace sg::launch {

/// One operation that a phone serves through the native method of the same name.
struct NativeMethod {
  std::string_view name;
  /// On Android the JNI signature; on iOS the keys of the argument record, in order, with spaces between.
  std::string_view form;
  /// A failed call answers false, 0 or this text, unless the desktop's answer is to stand in.
  std::string_view failureText;
  bool fallsBackToDesktop = false;
  /// The first answer, a failed one too, holds for the rest of the run.
  bool isCached = false;
};

/// Calls the native methods of a table. On Android each int of a method's signature takes the whole part of
/// the value given, or 0 for one that is no number. An operation without a row is not served natively and
/// keeps its desktop answer, so the desktop's back end is the one with no rows.
class NativeBackEnd {
 public:
  NativeBackEnd(NativeCaller& caller, Platform platform, std::string iosClass);

  /// A later row replaces an earlier one of the same name.
  void addMethods(std::span<const NativeMethod> methods);
  /// Adds plain rows that have one form. The texts must outlive the back end.
  void addMethods(std::string_view form, std::initializer_list<std::string_view> names);

  /// The native answer as a bool, a number or a text; absent when the desktop's answer applies.
  template <class T, class... Args>
  std::optional<T> ask(std::string_view name, const Args&... args) {
    const NativeMethod* method = find(name);
    if (!method) return std::nullopt;
    if (const auto answer = answerAs<Carried<T>>(call(*method, {carried(args)...})))
      return static_cast<T>(*answer);
    if (method->fallsBackToDesktop) return std::nullopt;
    if constexpr (std::same_as<T, std::string>) return T(method->failureText);
    return T{};
  }

  /// Calls a method that answers nothing. False when it is not served natively.
  template <class... Args>
  bool tell(std::string_view name, const Args&... args) {
    const NativeMethod* method = find(name);
    if (method) call(*method, {carried(args)...});
    return method != nullptr;
  }

  /// True when the method is served natively and the call succeeds, whatever it answers.
  template <class... Args>
  bool attempt(std::string_view name, const Args&... args) {
    const NativeMethod* method = find(name);
    return method && call(*method, {carried(args)...});
  }

  /// Lets iOS, which can't call them by name, reach the two global callbacks. `log`, when set, hears every
  /// call of the handler first.
  void registerScriptHandler(const ScriptHandler& log = {});

 private:
  /// The kind of `NativeValue` in which a `T` travels.
  template <class T>
  using Carried = std::conditional_t<
      std::same_as<T, bool>, bool,
      std::conditional_t<std::floating_point<T>, double,
                         std::conditional_t<std::integral<T> || std::is_enum_v<T>, int64_t, std::string>>>;

  template <class T>
  static NativeValue carried(const T& value) {
    return static_cast<Carried<T>>(value);
  }
  /// A value whose kind the caller left as it came, for the back end to convert.
  static NativeValue carried(const NativeValue& value) { return value; }
  /// An absent argument is left out of an iOS record.
  template <class T>
  static NativeValue carried(const std::optional<T>& value) {
    return value ? carried(*value) : NativeValue();
  }

  const NativeMethod* find(std::string_view name) const;
  NativeResult call(const NativeMethod& method, const std::vector<NativeValue>& arguments);
  NativeResult callIos(const NativeMethod& method, const std::vector<NativeValue>& arguments);

  NativeCaller& caller_;
  Platform platform_;
  std::string iosClass_;
  std::map<std::string_view, NativeMethod> methods_;
  std::map<std::string_view, NativeResult> cachedAnswers_;
};

}  // namespace sg::launch
