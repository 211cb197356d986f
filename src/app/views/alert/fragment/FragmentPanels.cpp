/*
 * Fills the panels of the fragment page from the activity's current record, so a caller refreshes
 * a panel by calling its function again. Nothing is kept here between calls. The sign and draw
 * panels share `showPrize` for their tiles, and the two fragment counts share `showProgress`. A
 * refresh of the draw also puts out the lit slots, so a light that is to stay must be set
 * afterwards.
 */
#include "app/views/alert/fragment/FragmentPanels.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr int kDefaultTarget = 100;

struct PrizeLook {
  std::string frame;
  std::string name;
};

PrizeLook lookOf(ItemId id) {
  switch (id) {
    case ItemId::kGold: return {"alert_diamond_dhsc_img.png", "大量金币"};
    case ItemId::kPhoneFragment: return {"free_phone_sp_phone.png", "手机碎片"};
    case ItemId::kRedFragment: return {"free_phone_sp_hongbao.png", "红包碎片"};
    // Other items have no name here, so their label is the count alone, such as "x5".
    default: return {getItemIcon(id), ""};
  }
}

const FragmentDrawData& record() {
  return gMgr->getFreePhoneManager().getFragmentDrawData();
}

/// A count of gold is a time of the player's production, which the draw leaves out.
void showPrize(Node& tile, ItemId id, int64_t count, bool showsGoldCount) {
  const PrizeLook look = lookOf(id);
  tile.view<Sprite>("imgSprite")->setSpriteFrame("#" + look.frame);
  tile.view<Label>("labInfo")->setString(
      id == ItemId::kGold && !showsGoldCount ? look.name : fmt::format("{}x{}", look.name, count));
}

void showProgress(Node& panel, std::string_view label, int held, std::string_view targetKey) {
  // At least 1, since the target divides below.
  const int target = std::max(gMgr->getSettingParam("fragment_draw", targetKey, kDefaultTarget), 1);
  // Whole percent, rounded down: 37 of 150 gives 24. Above the target the bar stays at 100 while
  // the label shows the true count, such as 120/100.
  const int percent = 100 * std::min(held, target) / target;
  panel.view<Label>(label)->setString(fmt::format("{}/{}", held, target));
  panel.view<FillBar>("barProgress")->setPercent(static_cast<float>(percent));
}

}  // namespace

void showPhoneFragments(Node& panel) {
  showProgress(panel, "labTaskInfo", record().phFt, "max_phone_fragment");
}

void showRedFragments(Node& panel) {
  showProgress(panel, "labProgress", record().atFt, "max_amount_fragment");
}

void showSignButton(Node& panel, bool canSign) {
  panel.view("btnGet")->setVisible(canSign);
  panel.view("btnWait")->setVisible(!canSign);
}

void showFragmentSign(Node& panel) {
  const FreePhoneManager& activity = gMgr->getFreePhoneManager();
  // Exactly 1 means that a sign is open; any other count shows the waiting button.
  const bool canSign = activity.getFreePhoneSignCount() == 1;
  showSignButton(panel, canSign);

  for (const FragmentSignDay& row : activity.getFreePhoneSignConfig()) {
    Node* tile = panel.findDescendant(fmt::format("nodeDay{}", row.day));
    // A day without a tile or a reward is passed over, which also keeps `front()` off an empty
    // list.
    if (!tile || row.rewardList.empty()) continue;
    const RewardItem& prize = row.rewardList.front();
    showPrize(*tile, prize.id.value_or(ItemId{}), static_cast<int64_t>(prize.count), true);
    tile->view<Label>("labDay")->setString(fmt::format("第{}天", row.day));
    // With 3 days signed, days 1 to 3 are masked, and day 4 glows if it can be signed now.
    tile->view("imgMask")->setVisible(row.day <= record().signTotal);

    Node* glow = tile->view("vfxCanGet");
    // A refresh may find the glow still running, so it is stopped before it is hidden or started
    // anew.
    glow->stopAllActions();
    glow->setVisible(canSign && row.day == record().signTotal + 1);
    if (glow->isVisible()) playCsbNodeAnim(glow, "ccs/app/vfxs/node_free_phone_sign", {.loop = true});
  }
}

// The slot's node must exist in the panel, since the result is dereferenced unchecked.
Node& drawSlot(Node& panel, int slot) {
  return *panel.view(fmt::format("nodeDraw{}", slot));
}

void showFragmentDraw(Node& panel) {
  panel.view("redPoint")->setVisible(record().remNb > 0);
  panel.view<Label>("labDrawTotal")->setString(fmt::format("剩余机会:{}次", record().remNb));
  for (const FragmentSlot& slot : gMgr->getFreePhoneManager().getFreePhoneDrawData()) {
    // Ids from the data are checked here because `drawSlot` needs a slot that the panel has.
    if (slot.id < 1 || slot.id > FreePhoneManager::kSlots) continue;
    showPrize(drawSlot(panel, slot.id), slot.resId, slot.count, false);
    drawSlot(panel, slot.id).view("imgSelected")->setVisible(false);
  }
}

}  // namespace sg
