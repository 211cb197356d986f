#include <algorithm>
#include <array>
#include <functional>

#include "app/configs/AdPositionIdConfig.h"
#include "app/configs/ButtonConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/AppBase.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/views/test/TestPages.h"
#include "engine/base/Strings.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

/// Sets the player's gold and diamonds and puts guns on the board, the way the game itself does.
class TestAddItemsLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  struct Action {
    const char* title;
    void (TestAddItemsLayer::*handler)();
  };

  void initLayout() override {
    const Size screen = screenSize();
    const Vec2 centre = screen.center();
    // Wider than the screen leaves it after its title: its right end lies beyond the edge.
    auto quantity = newInput("物品数量", 650, "10000");
    quantity->setName("inputCount");
    quantity->setPosition(std::max(10.0F, centre.x - quantity->getContentSize().width / 2), centre.y + 80);
    quantity_ = getRootNode()->addChild(quantity)->input;

    const std::array<std::array<Action, 3>, 2> rows{{
        {{{"金币清零", &TestAddItemsLayer::clearGold},
          {"钻石清零", &TestAddItemsLayer::clearDiamond},
          {"试炼币清零", &TestAddItemsLayer::doNothing}}},
        {{{"增加金币", &TestAddItemsLayer::addGold},
          {"增加钻石", &TestAddItemsLayer::addDiamond},
          {"增加试炼币", &TestAddItemsLayer::doNothing}}},
    }};
    for (size_t row = 0; row < rows.size(); ++row) {
      for (size_t column = 0; column < 3; ++column) {
        const Action action = rows[row][column];
        auto button = ButtonHelper::createButtonWithType(kNewYellowButton, action.title);
        button->setClickedListener([this, action] { (this->*action.handler)(); });
        place(button,
              {centre.x + (static_cast<float>(column) - 1) * 240, centre.y + (row == 0 ? 240.0F : 0.0F)});
      }
    }

    auto level = newInput("宠物级别", 100, "1");
    level->setName("inputLevel");
    level->setPosition(centre.x - 260, centre.y - 150);
    level_ = getRootNode()->addChild(level)->input;
    auto gunButton = ButtonHelper::createButtonWithType(kNewYellowButton, "增加宠物");
    gunButton->setClickedListener([this] { addGun(); });
    place(gunButton, {centre.x + 160, centre.y - 150});
  }

  /// Zero and what does not read as a number are no quantity.
  std::optional<double> quantity() const {
    const auto value = parseNumber(quantity_->getText());
    if (!value || *value == 0) return std::nullopt;
    return value;
  }

  /// The home screen reloads its balances on it.
  static void goldChanged() { sendMsg(kEventResChange); }

  void clearGold() {
    UserManager& user = gMgr->getUserManager();
    user.addGold(-user.getUserGold(), true);
    goldChanged();
  }

  void clearDiamond() {
    UserManager& user = gMgr->getUserManager();
    user.requestChangeDiamond(PositionId::kDebugAddDiamond, -user.getUserDiamond(), {});
  }

  void addGold() {
    if (const auto amount = quantity()) {
      gMgr->getUserManager().addGold(*amount, true);
      goldChanged();
    }
  }

  void addDiamond() {
    if (const auto amount = quantity()) {
      // As typed: the server refuses what it can't take, and the refusal is shown.
      gMgr->getUserManager().requestChangeDiamond(PositionId::kDebugAddDiamond, *amount, {});
    }
  }

  void addGun() {
    GameManager& game = gMgr->getGameManager();
    Board& board = game.board();
    if (!board.isCanGetGun()) {
      printInfo("宠物室满了！不能再加了");
      return;
    }
    const auto level = parseInteger(level_->getText());
    if (!level || *level < 0 || *level > game.catalog().getMaxGunLevel() ||
        !game.catalog().getGunConfig(static_cast<int>(*level)))
      return;
    const GunPtr gun = board.getGun(static_cast<int>(*level));
    if (!gun) return;
    // A gun put here is no new gun, even above every other: no announcement, no analytics event.
    gun->newFlag = false;
    board.saveGunDatas();
    board.setGunGotFlag(gun);
    // On which the home screen builds its board again.
    sendMsg(kEventAddGun);
  }

  void doNothing() {}

  EditBox* quantity_ = nullptr;
  EditBox* level_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestAddItemsLayer(const TestEntry& entry) {
  return create<TestAddItemsLayer>(entry);
}

}  // namespace sg
