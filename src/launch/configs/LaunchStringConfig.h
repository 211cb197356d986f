#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "launch/configs/LaunchStatusConfig.h"

// The launcher shows these before the downloaded text tables exist.
namespace sg::launch {

/// One value for each status, from the first up to `kLast`.
template <auto kLast, class Value>
struct ByStatus {
  std::array<Value, static_cast<size_t>(kLast) + 1> values;

  constexpr const Value& operator[](decltype(kLast) status) const {
    return values[static_cast<size_t>(status)];
  }
};

template <class Value>
using ByViduvaStatus = ByStatus<ViduvaStatus::FLIST_COMPLETE, Value>;
template <class Value>
using ByDownloadStatus = ByStatus<DownloadStatus::PAUSE, Value>;

inline constexpr std::string_view StrTransitionTip = "正在获取更新信息";
inline constexpr std::string_view StrVersionFormat = "版本号:{} 资源号:{}";
inline constexpr std::string_view StrLoadingFormat = "游戏数据加载中:{}%";
inline constexpr std::string_view StrViduvaProgressFormat = "{}%";
inline constexpr std::string_view StrUpdateProgressFormat = "{}%";
inline constexpr std::string_view StrViduvaCountDownFormat = "{}秒后可点击";
inline constexpr std::string_view StrAppCheckUpdateError = "网络异常，无法检查到更新信息";
inline constexpr std::string_view StrAppCheckUpdateNone = "当前是最新版本";

/// NONE and FLIST_COMPLETE take the size of the update in megabytes.
inline constexpr ByViduvaStatus<std::string_view> StrViduvaInfo{{
    "发现更新内容，更新大小:{:.1f}M，是否立即更新？",
    "下载中，请保持网络畅通",
    "下载完成，立即启动游戏",
    "下载中，请保持网络畅通",
    "下载完成，为了让您有更好的体验\n建议重新进入游戏完成更新",
    "下载失败，请保持网络畅通再试",
    "检测到网络变更，下载被暂停",
    "下载中，请保持网络畅通",
    "发现更新内容，更新大小:{:.1f}M，是否立即更新？",
}};

/// In place of FAIL's info when the device could not keep the files: a full disk, a file that can't be
/// written.
inline constexpr std::string_view StrViduvaStorageFail = "更新失败，请检查存储空间后再试";

inline constexpr ByViduvaStatus<std::string_view> StrViduvaTip{{
    "检查更新中",
    "正在更新",
    "更新完成",
    "正在更新",
    "更新完成",
    "更新失败",
    "更新暂停",
    "正在更新",
    "正在更新",
}};

inline constexpr ByViduvaStatus<std::string_view> StrViduvaToast{{
    "",
    "",
    "下载完成，请重启游戏完成更新",
    "",
    "下载完成，请重启游戏完成更新",
    "下载失败，请重新下载",
    "由于网络问题，下载被暂停啦",
    "",
    "",
}};

/// NONE takes the name of the new version.
inline constexpr ByDownloadStatus<std::string_view> StrUpdateInfo{{
    "发现新版本 {}，是否立即更新？",
    "下载中，请保持网络畅通",
    "下载中，请保持网络畅通",
    "下载完成，请安装游戏完成更新",
    "下载失败，请保持网络畅通再试",
    "检测到网络变更，下载被暂停",
}};

inline constexpr ByDownloadStatus<std::string_view> StrUpdateToast{{
    "",
    "",
    "",
    "下载完成，请点击安装",
    "下载失败，请重新下载",
    "由于网络问题，下载被暂停啦",
}};

/// What a button of an update alert does.
enum class AlertAction { kNone, kExit, kIgnore, kHide, kDownload, kResume, kInstall };

/// A button's title, the picture that spells it, and what a click does.
struct ButtonTitle {
  std::string_view text;
  std::string_view image;
  AlertAction action = AlertAction::kNone;
};

inline constexpr ButtonTitle kNoButton{};
inline constexpr ButtonTitle kExitGame{"退出游戏", "#btn_word_tcyx.png", AlertAction::kExit};
inline constexpr ButtonTitle kUpdateNow{"立即更新", "#btn_word_ljgx.png", AlertAction::kDownload};
inline constexpr ButtonTitle kUpdateLater{"稍后更新", "#btn_word_zbgx.png", AlertAction::kIgnore};
inline constexpr ButtonTitle kNotNow{"暂不更新", "#btn_word_not_now.png", AlertAction::kIgnore};
inline constexpr ButtonTitle kHideAlert{"隐藏弹窗", "#btn_word_hide.png", AlertAction::kHide};
inline constexpr ButtonTitle kResume{"继续下载", "#btn_word_resume.png", AlertAction::kResume};
inline constexpr ButtonTitle kInstallNow{"立即安装", "#btn_word_install.png", AlertAction::kInstall};
inline constexpr ButtonTitle kInstallLater{"暂不安装", "#btn_word_install_later.png", AlertAction::kIgnore};

/// The left and the right button.
using ButtonTitles = std::array<ButtonTitle, 2>;

/// An alert's buttons in one status, for a forced update and for an optional one.
struct AlertButtonTitles {
  ButtonTitles forced;
  ButtonTitles optional;

  constexpr const ButtonTitles& of(bool isForced) const { return isForced ? forced : optional; }
};

inline constexpr ByViduvaStatus<AlertButtonTitles> StrViduvaBtnTitle{{{
    {{kExitGame, kUpdateNow}, {kNotNow, kUpdateNow}},   // NONE
    {{kNoButton, kNoButton}, {kHideAlert, kNoButton}},  // DOWNLOADING
    {{kNoButton, kNoButton}, {kNoButton, kNoButton}},   // COMPLETE
    {{kNoButton, kNoButton}, {kHideAlert, kNoButton}},  // BACK_DOWNLOADING
    {{kExitGame, kNoButton}, {kHideAlert, kExitGame}},  // BACK_COMPLETE
    {{kExitGame, kResume}, {kHideAlert, kResume}},      // FAIL
    {{kNoButton, kExitGame}, {kHideAlert, kResume}},    // PAUSE
    {{kNoButton, kNoButton}, {kHideAlert, kNoButton}},  // FLIST_DOWNLOADING
    {{kExitGame, kUpdateNow}, {kNotNow, kUpdateNow}},   // FLIST_COMPLETE
}}};

inline constexpr ByDownloadStatus<AlertButtonTitles> StrUpdateBtnTitle{{{
    {{kExitGame, kUpdateNow}, {kUpdateLater, kUpdateNow}},     // NONE
    {{kNoButton, kNoButton}, {kHideAlert, kNoButton}},         // START
    {{kNoButton, kNoButton}, {kHideAlert, kNoButton}},         // DOWNLOADING
    {{kExitGame, kInstallNow}, {kInstallLater, kInstallNow}},  // FINISH
    {{kExitGame, kResume}, {kNoButton, kResume}},              // FAIL
    {{kExitGame, kResume}, {kNoButton, kResume}},              // PAUSE
}}};

/// Over the running game, the alert of a stopped optional download can also be put away.
inline constexpr auto StrAppUpdateBtnTitle = [] {
  auto titles = StrUpdateBtnTitle;
  for (const DownloadStatus stopped : {DownloadStatus::FAIL, DownloadStatus::PAUSE}) {
    titles.values[static_cast<size_t>(stopped)].optional[0] = kHideAlert;
  }
  return titles;
}();

}  // namespace sg::launch
