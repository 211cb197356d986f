#pragma once

#include <optional>
#include <string>

#include "app/configs/AlertIdConfig.h"
#include "engine/base/Json.h"

namespace sg {

/// A plain message popup: a row of the table "alert_config", or a record built in code.
struct NormalAlertConfig {
  /// Decides what the buttons do; without one they only close the popup.
  std::optional<AlertId> id;
  /// Pictures are frame names, with or without ".png".
  std::string titleImg;
  /// Written on the plain ribbon in place of the title picture; only records built in code have one.
  std::string title;
  /// Rich-text markup when it holds "<div" or "<img".
  std::string msg = "您有一条消息";
  /// Or "左对齐", "右对齐".
  std::string alignment = "居中";
  /// A button without a picture is left out.
  std::string leftBtnIcon;
  std::string rightBtnIcon;
  bool needCloseBtn = false;
  bool enableBack = false;
  bool enableOutside = false;
  /// What the share popup copies.
  std::optional<std::string> addInfo;

  static NormalAlertConfig fromJson(JsonView json);
};

}  // namespace sg
