#include "launch/views/update/UpdateAlertMediator.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "launch/LaunchManager.h"
#include "launch/models/st/STManager.h"
#include "launch/models/update/UpdateManager.h"

namespace sg::launch {
namespace {

/// The panel's height is that of its title and buttons, and of the text with its margins.
constexpr float kFrameHeight = 233;
constexpr float kTextMargins = 100;
constexpr float kMinTextRoom = 160;
constexpr float kSingleAwardScale = 1.2F;

void buttonOnClicked(const ButtonTitle& title) {
  auto& update = gLaunchMgr->getUpdateManager();
  gLaunchMgr->getSTManager().stUpdateAlertOnClicked(update.getNewAppForce(), update.getDownloadStatus(),
                                                    title.text);
  switch (title.action) {
    case AlertAction::kExit: sendLaunchMsg(kUpdateAlertExit); break;
    case AlertAction::kIgnore: sendLaunchMsg(kUpdateAlertCancel); break;
    case AlertAction::kHide: sendLaunchMsg(kUpdateAlertHide); break;
    case AlertAction::kDownload: update.startDownload(); break;
    case AlertAction::kResume: update.resumeDownload(); break;
    case AlertAction::kInstall: update.install(); break;
    case AlertAction::kNone: break;
  }
}

void showBanner(Node& panel, const std::string& path) {
  Node* placeholder = panel.view("ImageView_banner");
  placeholder->setVisible(false);

  auto* banner = panel.add<Sprite>(path, placeholder->getPosition());
  const Size room = placeholder->getContentSize();
  const Size size = banner->getContentSize();
  banner->setScale(std::min(room.width / size.width, room.height / size.height));
}

}  // namespace

UpdateAlertMediator::UpdateAlertMediator(Node& component)
    : Mediator(component), buttons_(component, buttonOnClicked) {
  const auto& update = gLaunchMgr->getUpdateManager();
  if (const auto& award = update.getNewAppAward()) addAward(*award);
  if (const auto& banner = update.getNewAppBanner()) addBanner(*banner);

  setStatus(update.getDownloadStatus());
  for (const auto event : kDownloadEvents) {
    regLaunchMsg(event, [this](const DownloadReport& report) { setStatus(report.status); });
  }
}

void UpdateAlertMediator::setStatus(DownloadStatus status) {
  if (status == status_) return;
  status_ = status;

  const bool isForced = gLaunchMgr->getUpdateManager().getNewAppForce();
  gLaunchMgr->getSTManager().stUpdateAlertStatusChange(isForced, status);
  buttons_.updateButtons(StrUpdateBtnTitle[status].of(isForced));
  updateInfoLabel(status);
}

void UpdateAlertMediator::updateInfoLabel(DownloadStatus status) {
  auto* label = view<Label>("Text_info");
  if (status != DownloadStatus::NONE) return label->setString(StrUpdateInfo[status]);

  const auto& update = gLaunchMgr->getUpdateManager();
  const std::string question = fmt::format(StrUpdateInfo[DownloadStatus::NONE], update.getNewAppVer());
  const std::string& notes = update.getNewVerInfo();
  label->setString(notes.empty() ? question : question + "\n" + notes);

  Node* panel = view("Panel_root");
  const float textRoom = std::max(label->getBoundingBox().height + kTextMargins, kMinTextRoom);
  panel->setContentSize({panel->getContentSize().width, kFrameHeight + textRoom});
}

void UpdateAlertMediator::addAward(const std::vector<UpdateAward>& awards) {
  const auto countInPair = [&](int id) {
    const auto award = std::ranges::find(awards, id, &UpdateAward::id);
    return awards.size() > 1 && award != awards.end() ? std::optional(award->count) : std::nullopt;
  };
  showAward("goldSmall", countInPair(UpdateAward::kGold));
  showAward("diamondSmall", countInPair(UpdateAward::kDiamonds));
  view("LineSprite")->setVisible(awards.size() > 1);

  if (awards.size() != 1) return showAward("goldBig", std::nullopt);
  showAward("goldBig", awards.front().count);
  auto* icon = view<Sprite>("ImageView_goldBig");
  if (awards.front().id == UpdateAward::kDiamonds) icon->setSpriteFrame("#launch_update_award_icon_02.png");
  icon->setScale(icon->getScale() * kSingleAwardScale);
}

void UpdateAlertMediator::showAward(const std::string& kind, const std::optional<std::string>& count) {
  auto* label = view<Label>("BitmapFontLabel_" + kind);
  label->setString(count.value_or(""));
  label->setVisible(count.has_value());
  view("ImageView_" + kind)->setVisible(count.has_value());
}

void UpdateAlertMediator::addBanner(const std::string& address) {
  gLaunchMgr->getUpdateManager().getBannerCache().fetch(
      address, [panel = WeakNode<>(view("Panel_banner"))](const std::string& path) {
        if (panel) showBanner(*panel.get(), path);
      });
}

}  // namespace sg::launch
