/*
 * Checks what the gun popups show for a given gun record: pictures, level, texts, title animation
 * and turning glow. Records are built from the game's own catalog rows, and the expected values
 * are read from the same rows, so the tests hold when the catalog's wording changes. A popup is
 * opened through alertRoot(), given half a second to come in, compared child by child and then
 * closed by its button. What the closing leaves behind, in the record or as a further popup, is
 * checked last.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/utils/AssetNames.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "support/BlankStage.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

/// The popups that show a gun: what each named child of their layouts shows.
class GunPopups : public BlankStage {
 protected:
  static const GunConfig& row(int level) { return gMgr->getGameManager().catalog().nearestConfig(level); }

  // Fills only the level, the picture and the type, taken from the level's row. The super fields
  // keep their defaults until a test sets them.
  static GunPtr gun(int level) {
    auto gun = std::make_shared<GunData>();
    gun->level = level;
    gun->picId = row(level).picId;
    gun->type = row(level).type;
    return gun;
  }

  // Gives a readable text instead of null when the node is no sprite, so a failed comparison says
  // what was found.
  static std::string frameOf(Node& node) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    return sprite ? sprite->getSpriteFrame().source : "(not a picture)";
  }

  static std::string textOf(Node& popup, const char* name) {
    auto* label = popup.findViewByName<Label>(name);
    return label ? label->getString() : "(no label)";
  }

  /// The one picture that was laid over the holder's centre.
  static Sprite* laidOver(Node& holder) {
    Sprite* found = nullptr;
    for (const NodePtr& child : holder.getChildren()) {
      if (auto* sprite = dynamic_cast<Sprite*>(child.get())) {
        // Fails if a second sprite turns up, so a picture added twice is noticed even though only
        // the last one is returned.
        EXPECT_EQ(found, nullptr) << "two pictures lie over " << holder.getName();
        found = sprite;
      }
    }
    if (!found) return nullptr;
    const Size size = holder.getContentSize();
    EXPECT_THAT(found->getPosition(), IsAt(size.width / 2, size.height / 2)) << holder.getName();
    EXPECT_THAT(found->getAnchorPoint(), IsAt(0.5F, 0.5F)) << holder.getName();
    return found;
  }

  /// "nodeTitle" plays its skeleton's "idle" a little below its own origin.
  static void expectTitle(Node& popup, const char* figure) {
    Node* title = popup.findViewByName("nodeTitle");
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->getChildren().size(), 1);
    auto* skeleton = dynamic_cast<Skeleton*>(title->getChildren()[0].get());
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->getFigureName(), figure);
    EXPECT_EQ(skeleton->getAnimationName(), "idle");
    EXPECT_THAT(skeleton->getPosition(), IsAt(0, -40));
  }

  /// "spriteGlow" turns by 230 degrees every 2 s, and goes on turning.
  void expectGlowTurns(Node& popup) {
    Node* glow = popup.findViewByName("spriteGlow");
    ASSERT_NE(glow, nullptr);
    // More than one round, because a single turn that then stops would pass the first.
    for (int round = 0; round < 3; ++round) {
      const float before = glow->getRotation();
      player.wait(2);
      // Adding 720 before the remainder keeps the value positive if the angle wraps: from 230 to
      // 100 gives -130 + 720 = 590, and 590 mod 360 = 230.
      EXPECT_NEAR(std::fmod(glow->getRotation() - before + 720, 360), 230, 0.5) << "round " << round;
    }
  }
};

TEST_F(GunPopups, TheSuperEvolutionShowsTheGunBeforeAndAfterItsJumpAndItsCloseButtonDeclines) {
  // The gun stands at level 4 and is offered a jump to 6; the super fields carry the target until
  // the offer is taken or declined.
  GunPtr record = gun(4);
  record->superLevel = 6;
  record->superType = row(6).type;
  record->superPicId = row(6).picId;
  AlertLayerBase* popup = alertRoot().offers().showSuperUpAlert(record);
  ASSERT_NE(popup, nullptr);
  player.wait(0.5);
  player.snapshot("super-lvup");

  for (const char* name : {"imgSprite", "imgSprite2"}) {
    Node* holder = popup->findViewByName(name);
    ASSERT_NE(holder, nullptr) << name;
    // The holder's own frame is the empty picture; the gun is a separate sprite laid over it.
    EXPECT_EQ(frameOf(*holder), "#public_empty.png") << name;
  }
  Sprite* before = laidOver(*popup->findViewByName("imgSprite"));
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(frameOf(*before), "#" + getGunName(row(4).picId));
  // Within a box of 230 by 230, as big as the picture's shape allows.
  const Size shown = before->getContentSize();
  // The longer side fills the box exactly: a picture of 115 x 100 would be scaled by 2 to 230 x
  // 200.
  EXPECT_FLOAT_EQ(std::max(shown.width, shown.height) * before->getScale(), 230);
  Sprite* after = laidOver(*popup->findViewByName("imgSprite2"));
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(frameOf(*after), "#" + getGunName(row(6).picId));

  EXPECT_EQ(textOf(*popup, "labLevel"), "4");
  EXPECT_EQ(textOf(*popup, "labLevel2"), "6");
  EXPECT_NE(popup->findViewByName<Widget>("btnVideo"), nullptr);
  expectTitle(*popup, "anim_wqjh");
  expectGlowTurns(*popup);

  player.press("SuperLvupAlertLayer/btnClose");
  player.wait(0.5);
  EXPECT_FALSE(player.sees("SuperLvupAlertLayer"));
  // Declining clears all three super fields and leaves the gun at its old level.
  EXPECT_FALSE(record->superLevel || record->superType || record->superPicId);
  EXPECT_EQ(record->level, 4);
}

TEST_F(GunPopups, TheNewGunShowsItsRowAndItsRedPacketOnlyFromTheFirstRewardedLevel) {
  struct Case {
    int level;
    bool hasRedPacket;
  };
  for (const Case& item : {Case{3, false}, Case{6, true}}) {
    SCOPED_TRACE(item.level);
    GunPtr record = gun(item.level);
    // The picture is the record's, whatever its row's.
    record->picId = row(item.level + 1).picId;
    AlertLayerBase* popup = alertRoot().guns().showGotNewGunAlert(record);
    ASSERT_NE(popup, nullptr);
    player.wait(0.5);
    player.snapshot("got-newgun-" + std::to_string(item.level));

    // The record's picture was taken from the next level's row, while the level and the texts
    // below must come from its own row.
    EXPECT_EQ(frameOf(*popup->findViewByName("imgSprite")), "#" + getGunName(record->picId));
    EXPECT_EQ(textOf(*popup, "labLevel"), std::to_string(row(item.level).level));
    EXPECT_EQ(textOf(*popup, "labName"), row(item.level).name);
    EXPECT_EQ(textOf(*popup, "labInfo"), row(item.level).profile);
    ASSERT_NE(popup->findViewByName("nodeRd"), nullptr);
    EXPECT_EQ(popup->findViewByName("nodeRd")->isVisible(), item.hasRedPacket);
    for (const char* button : {"btnRD", "btnOk"}) EXPECT_NE(popup->findViewByName<Widget>(button), nullptr);
    expectTitle(*popup, "anim_hdxqz");

    // The light behind the red packet breathes: 1.02 after 0.4 s, 0.98 after 0.4 s more.
    Node* light = popup->findViewByName("imgLight");
    ASSERT_NE(light, nullptr);
    // Both start outside the range of the breathing, so the first frame replaces them.
    float least = 2;
    float most = 0;
    // 48 frames of 1/30 s make 1.6 s, two whole breaths of 0.8 s, so both ends of the range are
    // met wherever the breath begins.
    for (int frame = 0; frame < 48; ++frame) {
      player.wait(1.0 / 30);
      least = std::min(least, light->getScale());
      most = std::max(most, light->getScale());
    }
    EXPECT_NEAR(least, 0.98, 0.002);
    EXPECT_NEAR(most, 1.02, 0.002);
    expectGlowTurns(*popup);

    player.press("GotNewGunAlertLayer/btnOk");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("GotNewGunAlertLayer"));
    // With a red packet, the button leads on to a further popup; without one, it only closes this
    // one.
    EXPECT_EQ(player.sees("HongzuanLvupAlertLayer"), item.hasRedPacket);
    // Clears that further popup too, so the next case starts with none open.
    alertRoot().popAllAlertLayer({.includeTop = true});
    player.wait(0.5);
  }
}

TEST_F(GunPopups, EveryGunsDescriptionTakesOneLineOfTheNewGunPopup) {
  AlertLayerBase* popup = alertRoot().guns().showGotNewGunAlert(gun(1));
  ASSERT_NE(popup, nullptr);
  auto* info = popup->findViewByName<Label>("labInfo");
  ASSERT_NE(info, nullptr);
  for (const GunConfig& config : gMgr->getGameManager().catalog().getGunConfigs()) {
    // One popup serves for the whole catalog: only the label's text changes, and its layout is
    // measured for each gun in turn.
    info->setString(config.profile);
    // A second line would hold only the last word or two.
    EXPECT_EQ(info->getLayout().lines.size(), 1U) << config.level << " " << config.profile;
  }
}

TEST_F(GunPopups, TheFreeGunsOfferShowsTheBuyButtonsGunAndItsBadgeOnlyForFour) {
  struct Case {
    int count;
    const char* info;
  };
  // One gun and four guns differ in their sentence, and only four bring the badge.
  for (const Case& item :
       {Case{1, "幸运女神降临，可免费获得此枪支"}, Case{4, "幸运女神降临，可免费获得4只枪支"}}) {
    SCOPED_TRACE(item.count);
    AlertLayerBase* popup = alertRoot().offers().showFreeGunsAlert(7, item.count);
    ASSERT_NE(popup, nullptr);
    player.wait(0.5);
    player.snapshot("free-guns-" + std::to_string(item.count));

    Node* gun = popup->findViewByName("nodeGun");
    ASSERT_NE(gun, nullptr);
    // A gun's picture is named by its level.
    EXPECT_EQ(frameOf(*gun->findViewByName("imgSprite")), "#" + getGunName(7));
    EXPECT_EQ(textOf(*gun, "labLevel"), "7");
    ASSERT_NE(popup->findViewByName("sprite4bei"), nullptr);
    EXPECT_EQ(popup->findViewByName("sprite4bei")->isVisible(), item.count == 4);
    EXPECT_EQ(textOf(*popup, "labInfo"), item.info);
    expectTitle(*popup, "anim_mfwq");
    expectGlowTurns(*popup);

    player.press("FreeGunsAlertLayer/btnClose");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("FreeGunsAlertLayer"));
    // Closing the offer must not hand out the guns, so the count for level 7 stays at 0.
    EXPECT_EQ(gMgr->getGameManager().freeGuns().getFreeGunCount(7), 0);
  }
}

}  // namespace
}  // namespace sg
