#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/configs/BuildConfig.h"
#include "app/configs/GameStateConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "app/views/alert/account/ChangeNameAlertLayer.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

/// The levels of the earnings table, from the player's best up.
constexpr int kEarningsRows = 3;
constexpr double kSecondsPerHour = 3600;

/// The server's refusals of a new name that this popup explains; the user manager explains its own.
constexpr int kNameUnchanged = 91;
constexpr int kRenamesUsedUp = 92;
constexpr int kNameTaken = 93;
/// Like `kAlreadyAttested`, but nobody has told the player yet.
constexpr int kAttestedEarlier = 101;

/// A debug build adds the channel and the group, which a tester reports with the id.
std::string uidLine() {
  const int64_t pid = getValue(kPid);
  if (kIsRelease) return std::to_string(pid);
  const std::string& tag = gMgr->getUserManager().getGroupTag();
  return fmt::format("{} ({}-{})", pid, gAppMiddleMgr->device_getChannelId(), tag.empty() ? "a" : tag);
}

ToastId renameToast(int code) {
  switch (code) {
    case NetCode::OK: return ToastId::kChangeNameSuccess;
    case kNameUnchanged: return ToastId::kChangeNameNoChange;
    case kRenamesUsedUp: return ToastId::kChangeNameOverLimit;
    case kNameTaken: return ToastId::kChangeNameExist;
    default: return ToastId::kChangeNameFail;
  }
}

/// The player's id, nickname, address and best gun, what their absence earns, and whether they have proved
/// who they are. It leads to the rename and attestation popups.
class ProfileAlertLayer : public AlertLayerBase, public ChangeNameDelegate {
 public:
  ProfileAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_profile_alert", .closeSound = "click3"}) {}

  void changeNameAlertCommitDidClicked(const std::string& name) override {
    setText("labName", name);
    if (auto* next = dynamic_cast<ChangeNameDelegate*>(getTarget()))
      next->changeNameAlertCommitDidClicked(name);
  }

 private:
  void initLayout() override {
    const int topLevel = gMgr->getGameManager().board().getTopGunLevel();
    setText("labLevel", std::to_string(topLevel));
    setText("labUid", uidLine());
    setText("labName", getValue(kNickname));
    setText("labAddress", getValue(kLocation));
    showEarnings(topLevel);
    showAttestation();
    onClick("btnChange", [this] { changeOnClicked(); });
    onClick("btnAttest", [] { alertRoot().account().showAttestAlert(1); });
  }

  void initEventListener() override {
    regMsg(kResponseChangeName, &ProfileAlertLayer::responseChangeName);
    regMsg(kResponseAttest, &ProfileAlertLayer::responseAttest);
  }

  /// From the best level up, as far as the table goes; at its end every row repeats the last level.
  void showEarnings(int topLevel) {
    const GunCatalog& catalog = gMgr->getGameManager().catalog();
    for (int row = 1; row <= kEarningsRows; ++row) {
      const int level = std::min(catalog.getMaxGunLevel(), topLevel + row - 1);
      const GunConfig& config = catalog.nearestConfig(level);
      setText(fmt::format("labLevel{}", row), std::to_string(level));
      setText(fmt::format("labReward{}", row), getShortestStr(config.rwPercent) + "%");
      setText(fmt::format("labTime{}", row),
              fmt::format("{:.1f}小时", static_cast<double>(config.rwMaxTime) / kSecondsPerHour));
    }
  }

  /// The game pays nothing for an attestation, so the hint above the button keeps the layout's words.
  void showAttestation() {
    const bool isAttested = gMgr->getUserManager().getPlayerIDCard().has_value();
    view<Widget>("btnAttest")->setEnabled(!isAttested);
    view("imgYRZ")->setVisible(isAttested);
    view("labYLQ")->setVisible(isAttested);
    view("imgRZ")->setVisible(!isAttested);
    view("nodeArw")->setVisible(!isAttested);
  }

  void changeOnClicked() {
    if (AlertLayerBase* rename = alertRoot().pushAlertLayer(createChangeNameAlert(*this))) rename->show();
  }

  void responseChangeName(const Reply<>& reply) {
    app->addToastByConfigId(renameToast(reply.code));
    if (reply.ok()) {
      // The record has taken the new name; the nickname that the popups show and compare follows it.
      setValue(kNickname, gMgr->getUserManager().getUserData().name);
      if (ControllerBase* controller = app->getController()) controller->reloadProfile();
    }
    setText("labName", getValue(kNickname));
  }

  void responseAttest(const Reply<>& reply) {
    if (reply.ok() || reply.code == kAttestedEarlier) showAttestation();
  }
};

}  // namespace

AlertLayerBase* AccountPopups::showProfileAlert() {
  return root_.open<ProfileAlertLayer>();
}

}  // namespace sg
