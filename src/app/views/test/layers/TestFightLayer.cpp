/*
 * Reads two teams and a number of fights from text fields, then runs the fights one at a time,
 * each scheduling the next through a short delayed action. One button starts and stops the run,
 * with running_ telling which it does. Wins and progress are written to the labels at each fight,
 * so the tally can be watched as it grows.
 */
#include <array>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/FightSimulator.h"
#include "app/models/game/GameManager.h"
#include "app/utils/AppBase.h"
#include "app/views/test/TestPages.h"
#include "engine/anim/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

// Fills both team fields at first and also serves as the pattern in the error message.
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
    Node* root = getRootNode()->addChild(loadLayout("ccs/app/test/layer_test_fight"), -1);
    team1_ = addInput(*root->view("nodeTeam1"), "战队1：", 340, kSampleTeam);
    team2_ = addInput(*root->view("nodeTeam2"), "战队2：", 340, kSampleTeam);
    total_ = addInput(*root->view("nodeTotal"), "模拟次数：", 270, kSampleCount);
    wins_[0] = root->view<Label>("labTeam1Win");
    wins_[1] = root->view<Label>("labTeam2Win");
    progress_ = root->view<Label>("labProgress");
    showWins();
    // Lets the progress read 0/1000 before the first run.
    toFight_ = parseInteger(kSampleCount).value_or(0);
    showProgress();
    ok_ = root->view<Button>("btnOk");
    ok_->setClickHandler([this] { okOnClicked(); });
  }

  // Empties the holder first, so the field replaces whatever the layout put there. The pointer
  // returned belongs to the node tree.
  static EditBox* addInput(Node& holder, const char* title, float width, const char* text) {
    holder.removeAllChildren();
    auto input = newInput(title, width, text);
    holder.addChild(input);
    return input->input;
  }

  void okOnClicked() {
    if (running_) {
      stop();
      return;
    }
    const auto count = parseInteger(total_->getText());
    if (!count) {
      app->addToast("模拟次数要填整数");
      return;
    }
    const GunCatalog& catalog = gMgr->getGameManager().catalog();
    // Both teams are parsed into locals, so a mistake leaves the previous teams and tally
    // untouched.
    auto one = parseSimTeam(team1_->getText(), catalog, 1);
    auto two = parseSimTeam(team2_->getText(), catalog, 2);
    if (!one || !two) {
      // Names the first team that failed: 1 if both are wrong, 2 only when the first was read.
      app->addToast(fmt::format("战队{}写得不对，要像 {} 这样，等级要有枪", one ? 2 : 1, kSampleTeam));
      return;
    }
    teams_ = {std::move(*one), std::move(*two)};
    toFight_ = *count;
    fought_ = 0;
    winCounts_ = {0, 0};
    showWins();
    running_ = true;
    ok_->setTitleText(kPauseTitle);
    fightNext();
  }

  void fightNext() {
    stopActionByTag(kBattleTag);
    // Checked before fighting, so a count of zero or less ends the run without a fight.
    if (fought_ >= toFight_ || !running_) {
      stop();
      return;
    }
    ++fought_;
    showProgress();
    const FightSimulator simulator(gMgr->getGameManager().catalog(), *gRandom);
    const int winner = simulator.fight(teams_[0], teams_[1]);
    // The winner is numbered 1 or 2, the counters from 0.
    ++winCounts_[static_cast<size_t>(winner - 1)];
    showWins();
    // The pause gives the screen and the button a turn between fights. For 1000 fights the delays
    // alone come to about 10 seconds.
    runAction(sequence(delay(kBattleInterval), call([this] { fightNext(); })), kBattleTag);
  }

  // Leaves the tally on show; the next start sets it back to zero.
  void stop() {
    stopActionByTag(kBattleTag);
    running_ = false;
    ok_->setTitleText(kStartTitle);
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
  Button* ok_ = nullptr;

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
