#include <array>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "app/configs/ButtonConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/FightSimulator.h"
#include "app/models/game/GameManager.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/AppBase.h"
#include "app/views/test/TestPages.h"
#include "engine/anim/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

constexpr char kSampleTeam[] = "{{30, 2}, {30, 2}}";
constexpr char kSampleCount[] = "1000";
constexpr char kStartTitle[] = "开始对战";
constexpr char kPauseTitle[] = "暂 停";
constexpr double kBattleInterval = 0.01;
constexpr int kBattleTag = 1;

/// Fights two teams of guns against each other many times over and counts the wins, to try the balance of the
/// gun rows.
class TestFightLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    const float left = 60;
    team1_ = addInput("nodeTeam1", "战队1：", 340, kSampleTeam, {left, screen.height - 200});
    team2_ = addInput("nodeTeam2", "战队2：", 340, kSampleTeam, {left, screen.height - 300});
    total_ = addInput("nodeTotal", "模拟次数：", 270, kSampleCount, {left, screen.height - 400});

    const auto addCount = [&](const char* name, const char* caption, float y) {
      auto* title = getRootNode()->addChild(newLabel(caption, 38, kWhite));
      title->setAnchorPoint({0, 0.5F});
      title->setPosition(left, y);
      auto* count = getRootNode()->addChild(newLabel("0", 38));
      count->setName(name);
      count->setAnchorPoint({0, 0.5F});
      count->setPosition(left + title->getContentSize().width + 10, y);
      return static_cast<Label*>(count);
    };
    wins_[0] = addCount("labTeam1Win", "战队1胜场：", screen.height - 520);
    wins_[1] = addCount("labTeam2Win", "战队2胜场：", screen.height - 600);
    progress_ = addCount("labProgress", "对战进度：", screen.height - 680);
    toFight_ = parseInteger(kSampleCount).value_or(0);
    showProgress();

    auto ok = ButtonHelper::createButtonWithType(kNewYellowButton, kStartTitle, {.width = 240});
    ok->setName("btnOk");
    ok->setClickedListener([this] { okOnClicked(); });
    ok_ = place(ok, {screen.width / 2, screen.height - 820});
  }

  EditBox* addInput(const char* name, const char* title, float width, const char* text, Vec2 position) {
    auto* holder = getRootNode()->add<Node>();
    holder->setName(name);
    holder->setPosition(position);
    auto input = newInput(title, width, text);
    holder->addChild(input);
    return input->input;
  }

  void okOnClicked() {
    if (running_) {
      stop();
      return;
    }
    const auto count = parseInteger(total_->getText());
    if (!count || *count <= 0) {
      app->addToast("模拟次数需要是正整数");
      return;
    }
    const GunCatalog& catalog = gMgr->getGameManager().catalog();
    auto one = parseSimTeam(team1_->getText(), catalog, 1);
    auto two = parseSimTeam(team2_->getText(), catalog, 2);
    if (!one || !two) {
      app->addToast(fmt::format("战队{}写得不对，要像 {} 这样，等级要有枪", one ? 2 : 1, kSampleTeam));
      return;
    }
    teams_ = {std::move(*one), std::move(*two)};
    toFight_ = *count;
    fought_ = 0;
    winCounts_ = {0, 0};
    showWins();
    running_ = true;
    ok_->setTitleForAllState(kPauseTitle);
    fightNext();
  }

  void fightNext() {
    stopActionByTag(kBattleTag);
    if (fought_ >= toFight_ || !running_) {
      stop();
      return;
    }
    ++fought_;
    showProgress();
    const FightSimulator simulator(gMgr->getGameManager().catalog(), *gRandom);
    const int winner = simulator.fight(teams_[0], teams_[1]);
    ++winCounts_[static_cast<size_t>(winner - 1)];
    showWins();
    runAction(sequence(delay(kBattleInterval), call([this] { fightNext(); })), kBattleTag);
  }

  void stop() {
    stopActionByTag(kBattleTag);
    running_ = false;
    ok_->setTitleForAllState(kStartTitle);
  }

  void showWins() {
    for (size_t team = 0; team < wins_.size(); ++team)
      wins_[team]->setString(std::to_string(winCounts_[team]));
  }

  void showProgress() { progress_->setString(fmt::format("{}/{}", fought_, toFight_)); }

  EditBox* team1_ = nullptr;
  EditBox* team2_ = nullptr;
  EditBox* total_ = nullptr;
  std::array<Label*, 2> wins_{};
  Label* progress_ = nullptr;
  XKButton* ok_ = nullptr;

  std::array<SimTeam, 2> teams_;
  std::array<int64_t, 2> winCounts_{};
  int64_t fought_ = 0;
  int64_t toFight_ = 0;
  bool running_ = false;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestFightLayer(const TestEntry& entry) {
  return create<TestFightLayer>(entry);
}

}  // namespace sg
