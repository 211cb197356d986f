/*
 * Prints the hot update manager's state as plain text. The layer keeps no copy: each update reads
 * all the values again and rewrites the whole label.
 */
#include "launch/views/viduva/ViduvaDebugInfoLayer.h"

#include <string_view>

#include <fmt/core.h>

#include "engine/scene/Label.h"
#include "engine/widgets/layout/Layouts.h"
#include "launch/LaunchManager.h"
#include "launch/configs/LaunchStringConfig.h"
#include "launch/models/viduva/ViduvaLaunchManager.h"

namespace sg::launch {
namespace {

// Looked up by status, so the order here must follow that of ViduvaStatus.
constexpr ByViduvaStatus<std::string_view> kStatusNames{{"0无状态", "1下载中", "2已完成", "3后台下载中",
                                                         "4后台完成", "5失败", "6暂停", "7下载flist",
                                                         "8下载flist完成"}};

// The placeholders are filled by position: a line added or moved here needs the same change in the
// arguments in update.
constexpr std::string_view kInfoFormat =
    "是否有热更新: {}\n"
    "是否是强更: {}\n"
    "是否是小量热更新: {}\n"
    "热更新后资源号: {}\n"
    "待更新文件数量: {}\n"
    "状态: {}";

}  // namespace

void ViduvaDebugInfoLayer::init() {
  addChild(loadLayout("ccs/launch/viduva/layer_debug_info"));
  // The label gets its text only in update, so without this it would keep the layout's own.
  scheduleUpdate();
}

void ViduvaDebugInfoLayer::update(double /*seconds*/) {
  const auto& viduva = gLaunchMgr->getViduvaManager();
  view<Label>("Text_debug")
      ->setString(fmt::format(kInfoFormat, viduva.hasViduva(), viduva.getNewResForce(),
                              viduva.isSmallResDownload(), viduva.getNewResVer(), viduva.getRemainFileCount(),
                              kStatusNames[viduva.getStatus()]));
}

}  // namespace sg::launch
