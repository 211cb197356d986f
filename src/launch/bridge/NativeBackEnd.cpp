/*
 * Turns a named operation into a native call, by way of a table of rows that the bridges fill.
 * Android gets its arguments by position, fitted to the JNI signature, while iOS gets a record
 * with a key for each. The templates ask, tell and attempt look up the row first and come to call
 * only if there is one, so a platform without rows makes no native call through them.
 */
#include "launch/bridge/NativeBackEnd.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/Strings.h"
#include "launch/utils/LaunchLog.h"

namespace sg::launch {
namespace {

constexpr char kAndroidClass[] = "com.wenzo.util.JNI";
// Only these events are passed on to the global callback of the same name; other keys reach the
// log handler alone.
constexpr std::string_view kHandledKeys[] = {"Event_callBack", "Pay_callBack"};

/// What a Java int takes of a value: a number's whole part, a numeric text's, and 0 for anything else.
NativeValue asJavaInt(const NativeValue& value) {
  // The cast cuts toward zero, so 3.9 gives 3 and -3.9 gives -3.
  if (const auto* number = std::get_if<double>(&value)) return static_cast<int64_t>(*number);
  if (const auto* text = std::get_if<std::string>(&value))
    return static_cast<int64_t>(parseNumber(*text).value_or(0));
  if (std::holds_alternative<int64_t>(value)) return value;
  // A bool ends up here as well, so true gives 0 in an int position.
  return int64_t{0};
}

/// The arguments as the JNI signature takes them: each int position as a whole number, the rest unchanged.
std::vector<NativeValue> forSignature(std::string_view signature, std::vector<NativeValue> arguments) {
  size_t index = 0;
  for (size_t at = signature.find('(') + 1; at < signature.size() && signature[at] != ')'; ++at, ++index) {
    if (index >= arguments.size()) break;
    if (signature[at] == 'I') arguments[index] = asJavaInt(arguments[index]);
    if (signature[at] == 'L') at = signature.find(';', at);
  }
  return arguments;
}

}  // namespace

NativeBackEnd::NativeBackEnd(NativeCaller& caller, Platform platform, std::string iosClass)
    : caller_(caller), platform_(platform), iosClass_(std::move(iosClass)) {}

// The map's keys are views of the names, so the texts must outlive this object, as the string
// literals in the bridges' tables do.
void NativeBackEnd::addMethods(std::span<const NativeMethod> methods) {
  for (const NativeMethod& method : methods) methods_.insert_or_assign(method.name, method);
}

void NativeBackEnd::addMethods(std::string_view form, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names)
    methods_.insert_or_assign(name, NativeMethod{.name = name, .form = form});
}

void NativeBackEnd::registerScriptHandler(const ScriptHandler& log) {
  if (platform_ != Platform::Ios) return;
  // Native code may keep the handler longer than this object lives.
  const auto handleEvent = [&caller = caller_, log](const std::string& eventKey, const std::string& text) {
    if (log) log(eventKey, text);
    if (std::ranges::find(kHandledKeys, eventKey) != std::end(kHandledKeys))
      caller.invokeCallback(eventKey, text);
  };
  if (!caller_.callIos(
          {.className = iosClass_, .method = "registerScriptHandler", .scriptHandler = handleEvent})) {
    printConsole("bug!");
  }
}

const NativeMethod* NativeBackEnd::find(std::string_view name) const {
  const auto method = methods_.find(name);
  return method == methods_.end() ? nullptr : &method->second;
}

NativeResult NativeBackEnd::call(const NativeMethod& method, const std::vector<NativeValue>& arguments) {
  // The cache goes by name alone and ignores the arguments, so isCached suits only methods whose
  // answer doesn't depend on them.
  if (const auto cached = cachedAnswers_.find(method.name); cached != cachedAnswers_.end())
    return cached->second;

  NativeResult result = platform_ == Platform::Ios
                            ? callIos(method, arguments)
                            : caller_.callAndroid({.className = kAndroidClass,
                                                   .method = std::string(method.name),
                                                   .arguments = forSignature(method.form, arguments),
                                                   .signature = std::string(method.form)});
  if (method.isCached) cachedAnswers_.emplace(method.name, result);
  return result;
}

NativeResult NativeBackEnd::callIos(const NativeMethod& method, const std::vector<NativeValue>& arguments) {
  IosCall call{.className = iosClass_, .method = std::string(method.name)};
  const std::vector<std::string> keys = split(method.form, " ");
  // Keys and arguments pair up by position: the form `sdkId adId` with 3 and "x" gives sdkId 3 and
  // adId "x". Whatever has no partner is dropped.
  for (size_t i = 0; i < keys.size() && i < arguments.size(); ++i) {
    // Skipping an absent argument skips its key too, so the later arguments keep their own keys.
    if (keys[i].empty() || std::holds_alternative<std::monostate>(arguments[i])) continue;
    call.arguments.emplace(keys[i], arguments[i]);
  }
  return caller_.callIos(call);
}

}  // namespace sg::launch
