/*
 * Fills the alert from the update manager: award and banner once, on construction, and status now
 * and at every download event. A change of status passes through setStatus, which reports it,
 * swaps the buttons and rewrites the text. The buttons close the loop: they either send a launch
 * message or steer the download, whose events then come back to setStatus.
 */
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

  // The picture takes over the place and anchor of the hidden placeholder, so the layout decides
  // where it sits.
  auto* banner = panel.add<Sprite>(path, placeholder->getPosition());
  banner->setAnchorPoint(placeholder->getAnchorPoint());
}

}  // namespace

UpdateAlertMediator::UpdateAlertMediator(Node& component)
    : Mediator(component), buttons_(component, buttonOnClicked) {
  const auto& update = gLaunchMgr->getUpdateManager();
  if (const auto& award = update.getNewAppAward()) addAward(*award);
  if (const auto& banner = update.getNewAppBanner()) addBanner(*banner);

  // The download may already be under way when the alert opens, so the present status is shown
  // without waiting for an event.
  setStatus(update.getDownloadStatus());
  for (const auto event : kDownloadEvents) {
    regLaunchMsg(event, [this](const DownloadReport& report) { setStatus(report.status); });
  }
}

void UpdateAlertMediator::setStatus(DownloadStatus status) {
  // status_ starts out empty, so the first call gets through even for NONE; later repeats neither
  // report nor redraw.
  if (status == status_) return;
  status_ = status;

  const bool isForced = gLaunchMgr->getUpdateManager().getNewAppForce();
  gLaunchMgr->getSTManager().stUpdateAlertStatusChange(isForced, status);
  buttons_.updateButtons(StrUpdateBtnTitle[status].of(isForced));
  updateInfoLabel(status);
}

void UpdateAlertMediator::updateInfoLabel(DownloadStatus status) {
  auto* label = view<Label>("Text_info");
  // Past the offer only the text changes: the panel keeps the height it has.
  if (status != DownloadStatus::NONE) return label->setString(StrUpdateInfo[status]);

  const auto& update = gLaunchMgr->getUpdateManager();
  const std::string question = fmt::format(StrUpdateInfo[DownloadStatus::NONE], update.getNewAppVer());
  const std::string& notes = update.getNewVerInfo();
  label->setString(notes.empty() ? question : question + "\n" + notes);

  Node* panel = view("Panel_root");
  // The label must have its text by now, as its height is measured here. A text 40 high needs 140,
  // is raised to 160 and gives a panel of 393; one 100 high needs 200 and gives 433.
  const float textRoom = std::max(label->getBoundingBox().height + kTextMargins, kMinTextRoom);
  panel->setContentSize({panel->getContentSize().width, kFrameHeight + textRoom});
}

void UpdateAlertMediator::addAward(const std::vector<UpdateAward>& awards) {
  // Only a single prize and a pair have an arrangement of their own.
  if (awards.size() == 2) {
    hideAward("goldBig");
    // The prizes are matched by id, so their order in the pair doesn't matter.
    for (const UpdateAward& award : awards) {
      if (award.id == UpdateAward::kGold) view<Label>("BitmapFontLabel_goldSmall")->setString(award.count);
      if (award.id == UpdateAward::kDiamonds)
        view<Label>("BitmapFontLabel_diamondSmall")->setString(award.count);
    }
  } else if (awards.size() == 1) {
    // A single prize uses the big gold slot whatever it is; diamonds only change the picture in
    // it.
    hideAward("goldSmall");
    hideAward("diamondSmall");
    view("LineSprite")->setVisible(false);
    auto* icon = view<Sprite>("ImageView_goldBig");
    if (awards.front().id == UpdateAward::kDiamonds) icon->setSpriteFrame("#launch_update_award_icon_02.png");
    icon->setScale(kSingleAwardScale);
    view<Label>("BitmapFontLabel_goldBig")->setString(awards.front().count);
  }
}

void UpdateAlertMediator::hideAward(const std::string& kind) {
  view("ImageView_" + kind)->setVisible(false);
  view("BitmapFontLabel_" + kind)->setVisible(false);
}

void UpdateAlertMediator::addBanner(const std::string& address) {
  gLaunchMgr->getUpdateManager().getBannerCache().fetch(
      address, [panel = WeakNode<>(view("Panel_banner"))](const std::string& path) {
        if (panel) showBanner(*panel.get(), path);
      });
}

}  // namespace sg::launch
