#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/native/NativeCaller.h"

namespace sg {

/// Stands where a phone would: it records every call and answers from a table. A method without an answer
/// fails.
class FakeNativeCaller : public NativeCaller {
 public:
  NativeResult callAndroid(const AndroidCall& call) override {
    androidCalls.push_back(call);
    return answerFor(call.method);
  }

  NativeResult callIos(const IosCall& call) override {
    iosCalls.push_back(call);
    return answerFor(call.method);
  }

  std::map<std::string, NativeValue> answers;
  std::vector<AndroidCall> androidCalls;
  std::vector<IosCall> iosCalls;
  std::vector<std::string> openedUrls;

 private:
  NativeResult answerFor(const std::string& method) const {
    const auto found = answers.find(method);
    return found == answers.end() ? std::nullopt : NativeResult(found->second);
  }

  bool showInBrowser(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }
};

}  // namespace sg
