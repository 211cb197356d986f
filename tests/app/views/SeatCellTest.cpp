/*
 * Plays finger strokes and state changes on one gun seat and checks what it tells its board, what
 * it shows and how much gold it credits. A recording board logs the seat's calls in order and
 * holds the touching flag that the seat reads and sets through it. Tests put a cell at the centre
 * of the stage, act on it, and then compare the recorded lists or the view after some frames.
 */
#include <string>
#include <vector>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/public/GunNode.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Writes down what the seat tells the board.
class RecordingBoard : public GunNodeDelegate {
 public:
  virtual ~RecordingBoard() = default;

  bool getTouching() const override { return isTouching; }
  void setTouching(bool touching) override { isTouching = touching; }
  void didGunOnClicked(GunNode&) override { calls.emplace_back("clicked"); }
  void didGunNodeDragStart(GunNode&) override { calls.emplace_back("dragStart"); }
  // Moves go into a list of their own, and only the step is kept, so calls reads the same however
  // many moves a drag has.
  void didGunNodeDragging(Vec2, Vec2 delta) override { deltas.push_back(delta); }
  void didGunNodeDragEnd(Vec2) override { calls.emplace_back("dragEnd"); }
  void restGunNodeOnClick(GunNode&) override { calls.emplace_back("tap"); }
  void didGunHatch() override { calls.emplace_back("hatch"); }
  void didGunNodeChange() override {}

  // The seat sets this during a stroke and must clear it at the end; a touch that begins while it
  // is true brings no "clicked".
  bool isTouching = false;
  std::vector<std::string> calls;
  std::vector<Vec2> deltas;
};

class SeatCell : public BlankStage {
 protected:
  GunNode& placeCell(GunState state) {
    auto* cell = stage().add<GunNode>(1, board);
    cell->setPosition(stage().getContentSize().center());
    // The data has to be in place before reloadView, which brings the view in line with the new
    // state.
    cell->setGunData(std::make_shared<GunData>(GunData{.level = 3, .picId = 3, .state = state}));
    cell->reloadView();
    player.step();
    return *cell;
  }

  Vec2 centre() const { return stage().getContentSize().center(); }
  bool glows(GunNode& cell) const { return cell.view("nodeGlow1")->isVisible(); }

  RecordingBoard board;
};

// steps are distances from the seat's centre, and deltas are the moves expected between them. With
// 6, 13 and 33, the first is still within ten units, so the drag reports 13 - 6 = 7 and 33 - 13 =
// 20. With 11 and 15 the first is already past the limit, giving 11 and 4. Exactly 10 is still a
// tap.
struct StrokeCase {
  const char* name;
  GunState state;
  std::vector<float> steps;
  std::vector<std::string> calls;
  std::vector<float> deltas;
};

TEST_F(SeatCell, AFingerPastTenUnitsDragsAnEarningGunByEachMoveItMakes) {
  const std::vector<StrokeCase> cases{
      {"ten units stay a tap", GunState::kActive, {4, 10}, {"clicked", "tap"}, {}},
      {"the gun follows each step, not the finger's start",
       GunState::kActive,
       {6, 13, 33},
       {"clicked", "dragStart", "dragEnd"},
       {7, 20}},
      {"a red box drags as a gun does",
       GunState::kRedBox,
       {11, 15},
       {"clicked", "dragStart", "dragEnd"},
       {11, 4}},
      {"a box that waits is tapped open", GunState::kBoxed, {5}, {"clicked", "tap"}, {}},
      {"a box moved away is neither tapped nor dragged", GunState::kBoxed, {5, 12, 30}, {"clicked"}, {}},
  };
  for (const StrokeCase& stroke : cases) {
    SCOPED_TRACE(stroke.name);
    // Clears the lists and the flag in place, so the cells keep talking to the same object.
    board = {};
    GunNode& cell = placeCell(stroke.state);
    if (stroke.state == GunState::kRedBox) player.snapshot("seat-red-box");
    std::vector<Vec2> points{centre()};
    for (const float step : stroke.steps) points.push_back(centre() + Vec2{step, 0});
    gInput->touchBegan(points.front());
    // The first move repeats the starting point, so a move of no distance must not count as a
    // drag.
    for (const Vec2 point : points) gInput->touchMoved(point);
    gInput->touchEnded(points.back());
    player.step();

    EXPECT_THAT(board.calls, ElementsAreArray(stroke.calls));
    std::vector<Vec2> deltas;
    for (const float dx : stroke.deltas) deltas.push_back({dx, 0});
    EXPECT_THAT(board.deltas, ElementsAreArray(deltas));
    EXPECT_FALSE(board.isTouching);
    EXPECT_FALSE(cell.getDragging());
    // The next cell goes to the same spot and must be the one that gets the touch.
    cell.removeFromParent();
  }
}

TEST_F(SeatCell, AnEmptySeatTakesTheTouchButIsNeitherTappedNorDragged) {
  auto* cell = stage().add<GunNode>(1, board);
  cell->setPosition(centre());
  player.step();
  stroke({centre(), centre()});
  stroke({centre(), centre() + Vec2{30, 0}});
  EXPECT_THAT(board.calls, ElementsAre("clicked", "clicked"));
  // The seat keeps both touches to itself, so none gets through to the stage behind it.
  EXPECT_EQ(touchesOnStage, 0);

  board.isTouching = true;
  stroke({centre(), centre()});
  EXPECT_THAT(board.calls, ElementsAre("clicked", "clicked"));
}

TEST_F(SeatCell, TheGlowOutlastsTheOpenedBoxByAMoment) {
  GunNode& cell = placeCell(GunState::kBoxed);
  EXPECT_TRUE(glows(cell));
  cell.receiptGun();
  // The landing state is set at once, while the active one comes only after frames have run.
  EXPECT_EQ(cell.getGunData()->state, GunState::kLanding);
  ASSERT_TRUE(player.waitFor([&] { return cell.holds(GunState::kActive); }, 5));

  EXPECT_THAT(board.calls, ElementsAre("hatch"));
  EXPECT_TRUE(glows(cell));
  EXPECT_TRUE(cell.view("nodeOpen")->isVisible());
  player.wait(0.1);
  EXPECT_FALSE(glows(cell));
  EXPECT_FALSE(cell.view("nodeOpen")->isVisible());
}

TEST_F(SeatCell, TheGoldFloatCreditsItsGoldWhenItShowsAndANewOneDropsOneStillWaiting) {
  GunNode& cell = placeCell(GunState::kActive);
  const auto gold = [] { return gMgr->getUserManager().getUserGold(); };
  const double before = gold();
  cell.showAddGold(0.3, 1000);
  // The second float arrives before the first one's 0.3 seconds are over and replaces it, so the
  // 1000 is never credited. At 0.2 seconds neither has paid out; at 0.4 only the 25 has.
  cell.showAddGold(0.3, 25);
  player.wait(0.2);
  EXPECT_EQ(cell.view("labAddGold")->getOpacity(), 0);
  EXPECT_EQ(gold(), before);

  player.wait(0.2);
  EXPECT_EQ(gold(), before + 25);
  EXPECT_TRUE(player.sees("seat1/text:+" + getNumberStr(25)));
  player.snapshot("seat-gold-float");

  // A seat emptied while its float waits shows nothing, but the gold still comes.
  cell.showAddGold(0.3, 7);
  cell.setGunData(nullptr);
  cell.reloadView();
  player.wait(0.5);
  // 25 from the float before and 7 from this one make 32.
  EXPECT_EQ(gold(), before + 32);
  EXPECT_FALSE(player.sees("seat1/text:+"));
}

}  // namespace
}  // namespace sg
