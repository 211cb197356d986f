/*
 * Exercises the board of guns: merging, moving, recycling, saving, and restoring from the cloud
 * copy. Tests fill seats with `place`, act on guns through pointers obtained from `seat`, and
 * compare the outcome with `seats`. Those pointers are the board's live objects, so writing to a
 * field changes the gun itself. Several tests stop and restart the game over the same data folder,
 * which is how they tell saved state from state held in memory. Table changes have to come before
 * `begin` or `restart`, since that is when the tables are published.
 */
#include "RulesFixture.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/user/TrainManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "common/store/GameState.h"

namespace sg {
namespace {

using namespace testing;

class BoardTest : public RulesFixture {
 protected:
  static GunPtr seat(int id) { return board().getGunDataOnSeat(id); }

  // The folder is searched because the save's subfolder is not fixed here. Throwing when nothing
  // is found keeps a test from damaging no file and passing anyway.
  std::filesystem::path boardFile() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.path())) {
      if (entry.path().filename() == "gun_pdenv.data") return entry.path();
    }
    throw std::runtime_error("the board was never saved");
  }
};

TEST_F(BoardTest, MergingLeavesOneBetterGunOnTheTargetsSeatAndAnnouncesANewTopLevelOnce) {
  begin();
  Heard newGuns(kEventGotNewGun);
  place({1, 1, 1, 1});

  // The first merge empties seat 1 and puts level 2 on seat 3; the second empties seat 4 and
  // upgrades seat 2, which leaves 0, 2, 2. The four placed guns used ids 1 to 4, so the first
  // merged gun gets 5.
  const MergeResult first = board().merge(seat(1), seat(3));
  const MergeResult second = board().merge(seat(4), seat(2));
  settle();

  EXPECT_THAT(seats(), ElementsAre(0, 2, 2));
  EXPECT_EQ(first.gun->id, 5);
  EXPECT_FALSE(second.gun->newFlag);
  EXPECT_THAT(newGuns.all, ElementsAre(first.gun));
  EXPECT_EQ(host().player().level, 2);
}

TEST_F(BoardTest, RefusedMergesChangeNothing) {
  // Rows are indexed from 0, so this removes level 6. Two guns of level 5 then have nothing to
  // become, although they are below the top level.
  tables["gun_base_data"].erase(5);
  begin();
  place({1, 2, kMaxLevel, kMaxLevel, 5, 5});
  const GunPtr boxed = board().getGun(1, GunState::kBoxed);
  const GunPtr redBox = board().getGun(1, GunState::kRedBox);
  // The pointer outlives the gun's place on the board. Its level equals that of seat 1, so the
  // refusal below depends on its being gone and not on its level.
  const GunPtr sold = board().getGun(1);
  board().recycle(sold);
  const auto before = seats();

  const struct {
    GunPtr dragged;
    GunPtr target;
    MergeCode code;
    std::string_view text;
  } cases[] = {
      {seat(1), nullptr, MergeCode::kNoPair, "合成错误"},
      {seat(1), seat(1), MergeCode::kNoPair, "合成错误"},
      {sold, seat(1), MergeCode::kNoPair, "合成错误"},
      {seat(1), seat(2), MergeCode::kLevelsDiffer, "级别不同"},
      {seat(1), boxed, MergeCode::kHatching, "孵化之中"},
      {redBox, seat(1), MergeCode::kHatching, "孵化之中"},
      {seat(3), seat(4), MergeCode::kMaxLevel, "满级不合成"},
      {seat(5), seat(6), MergeCode::kMaxLevel, "至少拥有3只100级神兽才能合成"},
  };
  for (const auto& refused : cases) {
    const MergeResult result = board().merge(refused.dragged, refused.target);
    EXPECT_FALSE(result.gun);
    EXPECT_EQ(result.code, refused.code);
    EXPECT_EQ(result.text, refused.text);
  }
  EXPECT_EQ(seats(), before);
}

TEST_F(BoardTest, NoSeatEverHoldsTwoGuns) {
  begin();
  place({1, 2, 3});
  board().exchange(seat(1), seat(3));
  EXPECT_TRUE(board().changeSeat(seat(2), 5));
  // Seat 0 lies below the range, seat 1 is taken, and 17 is one past the last seat.
  for (const int unfit : {0, 1, 17}) EXPECT_FALSE(board().changeSeat(seat(3), unfit));
  EXPECT_THAT(seats(), ElementsAre(3, 0, 1, 0, 2));
  EXPECT_FALSE(board().getGun(kMaxLevel + 1));

  // Three guns are seated already, so 13 more fill the 16 seats.
  for (int free = 13; free > 0; --free) place({1});
  EXPECT_FALSE(board().isCanGetGun());
  EXPECT_FALSE(board().getGun(1));
}

TEST_F(BoardTest, RecyclingPaysOnce) {
  begin();
  place({4, 3});
  const double gold = user().getUserGold();
  const GunPtr gun = seat(2);
  // A level 3 gun recycles for 25 * 4 = 100. The second call passes the same pointer, which is no
  // longer on the board, and must add nothing.
  board().recycle(gun);
  board().recycle(gun);
  EXPECT_THAT(seats(), ElementsAre(4));
  EXPECT_EQ(user().getUserGold(), gold + 100);
}

TEST_F(BoardTest, EverythingButASuperOfferSurvivesARestart) {
  begin();
  place({3, 1, 2});
  board().changeSeat(seat(2), 6);
  seat(1)->superLevel = 4;
  game().prices().buyGunByGold(1, false);
  game().freeGuns().gotFreeGun(2, 3);
  game().stages().setStagePassed();
  // The box takes seat 2, the lowest free one, which the level 1 gun left when it moved to seat 6.
  const GunPtr box = board().getGun(2, GunState::kBoxed);
  settle();
  box->state = GunState::kActive;

  Json saved;
  GameState(stateFile("gun_pdenv.data")).load(saved);
  // The super offer does reach the file, so its absence after the restart comes from loading and
  // not from saving.
  EXPECT_EQ(saved["kGunDatas"][0].value("superLevel", 0), 4);
  restart();
  EXPECT_THAT(seats(), ElementsAre(3, 2, 2, 0, 0, 1));
  EXPECT_FALSE(seat(1)->superLevel);
  EXPECT_TRUE(seat(2)->isActive());
  EXPECT_EQ(game().prices().getGoldPrice(1).price, 150);
  EXPECT_EQ(game().freeGuns().getFreeGunCount(2), 3);
  EXPECT_EQ(game().stages().getCurStageId(), 2);
  // Three placed guns and the box used four ids, so numbering continues at 5 after the restart.
  EXPECT_EQ(board().getGun(1)->id, 5);
}

TEST_F(BoardTest, ALostOrDamagedSaveComesBackFromTheCloudCopy) {
  begin();
  place({2, 1, 6});
  game().prices().buyGunByGold(1, false);
  for (int wins = 0; wins < 2; ++wins) game().stages().setStagePassed();
  gMgr->getTrainManager().setTrainDatasWithUpgrade(TrainId::kHp);
  // The upload has to be answered before the save is damaged, or there would be no copy to restore
  // from.
  user().cloudCopy().requestUpload();
  settle();

  const std::function<void()> mishaps[] = {[this] { std::filesystem::remove(boardFile()); },
                                           [this] { std::filesystem::resize_file(boardFile(), 40); }};
  for (const auto& mishap : mishaps) {
    // The game is stopped before its file is touched. The `begin` at the end of the first round
    // must write a new save, because the second mishap needs a file to cut short.
    player.quit();
    mishap();
    begin();
    EXPECT_THAT(seats(), ElementsAre(2, 1, 6));
    EXPECT_EQ(game().prices().getGoldPrice(1).price, 150);
    // Two wins put the player on stage 3 with stage 2 as the highest won, and the restored game
    // resumes at 2.
    EXPECT_EQ(game().stages().getCurStageId(), 2);
    EXPECT_EQ(gMgr->getTrainManager().getTrainBuffData(TrainId::kHp), 120);
    EXPECT_TRUE(gMgr->getGuideManager().isMainlineGuideFinish());
  }
}

TEST_F(BoardTest, ACloudCopyIsCheckedBeforeItReplacesTheBoard) {
  begin();
  // This makes 17 guns for 16 seats, with the best one last. It must still get a seat, at the cost
  // of one of level 2.
  Json crowd(16, {{"lv", 2}});
  crowd.push_back({{"lv", 9}});
  std::vector<int> crowdSeated(16, 2);
  crowdSeated.back() = 9;

  const std::pair<std::string, std::vector<int>> cases[] = {
      {toJsonText(crowd), crowdSeated},
      {R"([{"lv": 3}, {"lv": 0}, {"lv": -4}, {"lv": "x"}, 7, {"lv": 999}])", {3, kMaxLevel}},
      {R"([{"lv": 5)", {3, kMaxLevel}},
      {R"({"lv": 5})", {3, kMaxLevel}},
      {"", {}},
  };
  // The cases share one board. Unusable entries are dropped and 999 is lowered to the last level,
  // giving 3 and 12; the two malformed lists after that must leave this result standing.
  for (const auto& [text, levels] : cases) {
    game().didDownloadComplete({.stageId = 99, .gunList = text, .boughts = "[{"});
    EXPECT_EQ(seats(), levels) << text;
  }
  // Stage 99 is past the table, so the player ends on its last stage.
  EXPECT_EQ(game().stages().getCurStageId(), 3);
}

TEST_F(BoardTest, TheRedBoxesThatTheServerCountsFollowTheRestoredGunsAtTheFormerTopLevel) {
  begin();
  place({7});
  game().redBoxes().setAirAmountData(parseJson(R"({"total": 5, "own_total": 5})"));

  // Fourteen guns leave two of the 16 seats, and two of the five counted boxes fill them. They are
  // level 7, the top level before the copy arrived, though the restored guns are only level 2.
  // Their ids equal their seats, so numbering began again with the restored board.
  game().didDownloadComplete({.stageId = 1, .gunList = toJsonText(Json(14, {{"lv", 2}}))});
  std::vector<int> restored(14, 2);
  restored.insert(restored.end(), {-7, -7});
  EXPECT_EQ(seats(), restored);
  for (const int seatId : {15, 16}) {
    EXPECT_EQ(seat(seatId)->id, seatId);
    EXPECT_EQ(seat(seatId)->status, RedBoxStatus::kAccepted);
    EXPECT_EQ(seat(seatId)->quality, 0);
    EXPECT_FALSE(seat(seatId)->newFlag);
  }
}

TEST_F(BoardTest, ACopyThatFallsShortOfItsLevelIsRestoredOnlyOnce) {
  begin([](server::Server& server) {
    // The veteran's record is prepared first, so that the edit after it has the last word on the
    // level: 9, while the best gun is only 4.
    asVeteran({.guns = {4}})(server);
    server.game().editPlayer([](server::Player& record) { record.level = 9; });
  });
  player.wait(5);
  place({2});
  restart();
  // A second restore would bring back the server's guns alone and lose the level 2 gun placed
  // since.
  EXPECT_THAT(seats(), ElementsAre(4, 2));
}

TEST_F(BoardTest, ASaveFromLongerTablesKeepsItsGunsAtTheLastLevel) {
  begin();
  place({kMaxLevel, 2});
  // Index 11 is level 12. The shorter table takes effect because `restart` publishes the tables
  // again.
  tables["gun_base_data"].erase(kMaxLevel - 1);
  restart();
  EXPECT_THAT(seats(), ElementsAre(kMaxLevel - 1, 2));
}

TEST_F(BoardTest, TheGuardUndoesAnEditButLetsAnEvolutionThrough) {
  begin();
  place({5, 1, 1});
  seat(2)->level = 3;
  // Registering the gun after changing its level makes the new level the accepted one, so the
  // check that follows reports nothing.
  board().resetGunDataDict(seat(2));
  EXPECT_FALSE(game().checkTimeChanged());

  seat(3)->level = 5;
  // Both guns now read level 5, but the change on seat 3 was not registered, so the merge is
  // refused.
  EXPECT_FALSE(board().merge(seat(3), seat(1)).gun);
  seat(3)->level = 9;
  EXPECT_TRUE(game().checkTimeChanged());
  // The first check reported the edit and put the old level back, so a second finds nothing.
  EXPECT_FALSE(game().checkTimeChanged());
  seat(3)->level = 9;
  restart();
  EXPECT_THAT(seats(), ElementsAre(5, 3, 1));
}

TEST_F(BoardTest, SleepAndAClockCorrectionCostNothingAndGainNothing) {
  begin();
  const int64_t start = XKTime::GetCurrentTime();
  player.clock.advance(7200);
  EXPECT_FALSE(game().checkTimeChanged());

  for (const double correction : {-86400.0, 3 * 86400.0}) {
    player.clock.setWallTime(player.clock.wallTime() + correction);
    EXPECT_FALSE(game().checkTimeChanged());
    // Game time counts the 7200 seconds that passed but ignores both jumps of the wall clock, a
    // day back and then three days forward.
    EXPECT_EQ(XKTime::GetCurrentTime(), start + 7200);
    place({1});
  }
  restart();
  EXPECT_THAT(seats(), ElementsAre(1, 1));
}

}  // namespace
}  // namespace sg
