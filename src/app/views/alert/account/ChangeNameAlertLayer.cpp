/*
 * Lets the player type a new nickname, starting from the current one. A commit passes the rename
 * limit, the nickname rules and the comparison with the present name, in that order; only then is
 * the owner told, the request sent and the popup closed. A failure at any of these steps leaves
 * the popup open for another try.
 */
#include "app/views/alert/account/ChangeNameAlertLayer.h"

#include <string>

#include <fmt/format.h>

#include "app/configs/GameStateConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/views/alert/account/NicknameCheck.h"
#include "engine/base/Strings.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

/// The server allows no more; the count is of the renames it accepted.
constexpr int kMaxRenames = 3;

// With 0 accepted renames only the limit of 3 is shown; with 2 the line adds that 2 are already
// used.
std::string limitLine(int renames) {
  if (renames < 1) return fmt::format("昵称只能修改{}次哦！", kMaxRenames);
  return fmt::format("昵称只能修改{}次(您已经修改{}次)", kMaxRenames, renames);
}

/// Checks a new nickname on the device and sends it, without waiting for the reply: the profile popup below
/// hears it.
class ChangeNameAlertLayer : public AlertLayerBase {
 public:
  explicit ChangeNameAlertLayer(AlertLayerBase& owner)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_change_name_alert", .closeSound = "click3"}),
        owner_(&owner) {}

 private:
  void initLayout() override {
    setText("labLimit", limitLine(renames()));
    setText("labNotice", "");
    auto* input = view<EditBox>("inputName");
    input->setText(getValue(kNickname));
    // Typing clears the last fault, which spoke of the earlier text.
    input->setCallback([this](EditEvent event) {
      if (event == EditEvent::kChanged) setText("labNotice", "");
    });
    onClick(
        "btnCancel", [this] { close(); }, "click3");
    onClick("btnCommit", [this] { commit(); });
  }

  static int renames() { return gMgr->getUserManager().getValueForKey(kChangeNameTime); }

  void commit() {
    if (renames() >= kMaxRenames) return app->addToastByConfigId(ToastId::kChangeNameOverLimit);
    const std::string typed = view<EditBox>("inputName")->getText();
    // The check trims for itself, so it gets the raw text; the name is trimmed again below for
    // comparing and sending.
    if (const auto fault = findNicknameFault(typed, gMgr->getSensitiveWordManager())) {
      return setText("labNotice", *fault);
    }
    const std::string name(trim(typed));
    // An unchanged name stops here, so no request is sent for it.
    if (name == getValue(kNickname)) return app->addToastByConfigId(ToastId::kChangeNameNoChange);

    // The owner is held weakly and may be gone; a null pointer or an owner of another type makes
    // the cast null, and the request is sent all the same. The owner hears the name before the
    // request goes out.
    if (auto* delegate = dynamic_cast<ChangeNameDelegate*>(owner_.get())) {
      delegate->changeNameAlertCommitDidClicked(name);
    }
    gMgr->getUserManager().requestChangeName(name);
    close();
  }

  WeakNode<AlertLayerBase> owner_;
};

}  // namespace

std::shared_ptr<AlertLayerBase> createChangeNameAlert(AlertLayerBase& owner) {
  return create<ChangeNameAlertLayer>(owner);
}

}  // namespace sg
