/*
 * Pays random red packets to new players, for levels and for stages. Each handler checks that its
 * packet is due, marks it as taken and leaves the draw to pay. The marks differ: a flag in Player,
 * a set of levels, and a single highest id for the stages.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"
#include "server/game/features/CloudCopyState.h"

namespace sg::server {
namespace {

constexpr int kNewPlayerPacketTaken = 502;
constexpr int kNoSuchLevelPacket = 2101;
constexpr int kLevelPacketTaken = 2102;
constexpr int kStagePacketTaken = 2200;
constexpr int kNoSuchStagePacket = 2201;

/// Fights happen on the device, so a stage is believed unless its enemies are this far above the player.
constexpr int kStageReach = 10;

struct PacketState {
  static constexpr std::string_view kName = "red_packets";

  std::set<int> levels;
  /// A stage's packet is offered once, on the way up, so the latest one stands for all below it.
  int stageId = 0;

  void fields(auto field) {
    field("levels", levels);
    field("rc_stage_id", stageId);
  }
};

/// A row of "level_reward" or of "stage".
struct PacketRow {
  int minAmount = 0;
  int maxAmount = 0;
  int enemyLevel = 0;

  void fields(auto field) {
    field("min_amount", minAmount);
    field("max_amount", maxAmount);
    field("e_level", enemyLevel);
  }
};

// Neither checks nor marks anything, so a caller has to record the packet as taken first.
Answer pay(Call& call, int64_t least, int64_t most) {
  const int64_t fen = call.random().integer(least, most);
  call.player().addAmount(fen);
  return Json{{"amount", call.player().amount}, {"add_amount", fen}};
}

Answer rcNewPlayerAmount(Call& call) {
  if (call.player().newAmountFlag != 0) return refuse(kNewPlayerPacketTaken);

  call.player().newAmountFlag = 1;
  return pay(call, call.setting("new_player", "min_amount"), call.setting("new_player", "max_amount"));
}

Answer rcLevelReward(Call& call) {
  const int level = call["level"].get(0);
  const auto row = call.findRow<PacketRow>("level_reward", "level", level);
  if (!row || level > call.player().level) return refuse(kNoSuchLevelPacket);
  // The insert tests and marks in one step. Each level stands alone, so level 10 may be claimed
  // before level 5.
  if (!call.state<PacketState>().levels.insert(level).second) return refuse(kLevelPacketTaken);

  return pay(call, row->minAmount, row->maxAmount);
}

Answer rcStageReward(Call& call) {
  const int stageId = call["stage_id"].get(0);
  const auto row = call.findRow<PacketRow>("stage", "id", stageId);
  auto& packets = call.state<PacketState>();
  // A maximum of 0 means that the stage has no packet. Against enemies of level 30, a player of
  // level 20 passes and one of level 19 is refused.
  if (!row || row->maxAmount == 0 || row->enemyLevel - kStageReach > call.player().level) {
    return refuse(kNoSuchStagePacket);
  }
  // After stage 7, the ids 1 to 7 are closed, including those that were skipped. The initial 0
  // leaves every id from 1 up open.
  if (stageId <= packets.stageId) return refuse(kStagePacketTaken);

  packets.stageId = stageId;
  return pay(call, row->minAmount, row->maxAmount);
}

Json stagePart(Call& call) {
  // Only the first number is this feature's own; the second is read from the cloud copy's state.
  return {{"rc_stage_id", call.state<PacketState>().stageId},
          {"max_stage_id", call.state<CloudCopyState>().stageId}};
}

}  // namespace

void addRedPackets(Handlers& handlers) {
  handlers.on("RcNewPlayerAmount", rcNewPlayerAmount);
  handlers.on("RcLevelReward", rcLevelReward);
  handlers.on("RcStageReward", rcStageReward);
  handlers.onFetchData("stage", stagePart);
}

}  // namespace sg::server
