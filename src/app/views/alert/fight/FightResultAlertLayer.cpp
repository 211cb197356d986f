#include <utility>
#include <vector>

#include "app/views/AlertRootLayer.h"
#include "app/views/alert/fight/FightPopups.h"

namespace sg {
namespace {

struct FightResult {
  bool win = false;
  std::vector<RewardItem> rewards;
  int fightMode = 0;
  int gkNo = 0;
};

/// The end of a fight that leaves the board. Fights here end on the battle strip, which tells its own result,
/// so the popup keeps what it is given and shows nothing of it.
class FightResultAlertLayer : public AlertLayerBase {
 public:
  explicit FightResultAlertLayer(FightResult result) : AlertLayerBase({}), result_(std::move(result)) {}

  const FightResult& getResult() const { return result_; }

 private:
  FightResult result_;
};

}  // namespace

AlertLayerBase* FightPopups::showFightResultAlert(bool win, std::vector<RewardItem> rewards, int fightMode,
                                                  int gkNo) {
  return root_.open<FightResultAlertLayer>(
      FightResult{.win = win, .rewards = std::move(rewards), .fightMode = fightMode, .gkNo = gkNo});
}

}  // namespace sg
