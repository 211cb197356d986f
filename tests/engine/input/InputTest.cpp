/*
 * Checks how touches, the wheel, keys, typed text and window events find their way to nodes and
 * clients. Most tests hang logging listeners on nodes, feed `gInput` by hand or through the
 * fixture's `tap` and `drag`, and compare the order of the logged marks. The last test pushes SDL
 * events into the queue instead and lets the engine's own loop carry them to the scene and the
 * application observer.
 */
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/Window.h"
#include "engine/scene/Draggable.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

class InputTest : public EngineFixture {
 protected:
  /// Logs the name and one of "<" began, "~" moved, ">" ended, "!" cancelled.
  TouchListener* listen(Node* node, char name, bool swallows, bool claims = true) {
    // The outer lambda fixes the phase mark, the inner one is the handler. `claims` counts for
    // "<", where the answer decides whether the listener gets the rest of the touch.
    const auto logAs = [=, this](char phase) {
      return [=, this](const Touch&) {
        log += {name, phase};
        return claims;
      };
    };
    return node->addTouchListener({logAs('<'), logAs('~'), logAs('>'), logAs('!'), {}, swallows});
  }
  std::string takeLog() { return std::exchange(log, {}); }

  std::string log;
};

TEST_F(InputTest, ListenersAreAskedFrontFirstWithoutAHitOrVisibilityTest) {
  Node* parent = scene().add();
  // Order 5 puts `a` before the parent's whole branch. Within it the child `b` comes before `c`,
  // and `d`, at -1, after it. Since none claims the touch, the log holds no ">".
  listen(scene().addChild(create(), 5), 'a', false, false);
  listen(parent->add(), 'b', false, false);
  listen(parent, 'c', false, false);
  listen(parent->addChild(create(), -1), 'd', false, false);
  parent->setVisible(false);
  tap({10, 10});
  EXPECT_EQ(log, "a<b<c<d<");
}

TEST_F(InputTest, SeveralHoldOneTouchUntilOneSwallowsIt) {
  listen(scene().add(), 'x', true);
  listen(scene().add(), 'c', true);
  listen(scene().add(), 'b', false);
  // The last sibling added is asked first. `a` declines, so its swallowing has no effect; `b`
  // claims and lets the touch pass; `c` claims and swallows it, so `x` is not asked.
  listen(scene().add(), 'a', true, false);
  drag({0, 0}, {50, 0}, 1);
  EXPECT_EQ(log, "a<b<c<b~c~b>c>");
}

TEST_F(InputTest, AContainerTakesOverFromItsDescendantsOnly) {
  Node* list = scene().add();
  // This handler replaces the logging one, hence no "l~". At the first move `b`, a grandchild of
  // the list, is cancelled after its own "~", while `o`, outside the list, goes on to its end.
  listen(list, 'l', true)->onMoved = [&](const Touch&) { gInput->takeOverTouch(*list); };
  listen(list->add()->add(), 'b', false);
  listen(scene().add(), 'o', false);
  drag({0, 0}, {50, 0}, 2);
  EXPECT_EQ(log, "o<b<l<o~b~b!o~o>l>");
}

TEST_F(InputTest, AHandlerMayRemoveNodesAndListeners) {
  Node* back = scene().add();
  listen(back, 'x', false);
  Node* front = scene().add();
  TouchListener* own = listen(front, 'f', false);
  // Replaces the logging handler and removes its own listener while it runs. `x` has left the
  // scene before its turn, and the claimed touch has no listener left to log a move or an end.
  own->onBegan = [&](const Touch&) {
    back->removeFromParent();
    front->removeTouchListener(own);
    return true;
  };
  drag({0, 0}, {50, 0});
  EXPECT_EQ(log, "");
}

TEST_F(InputTest, LosingFocusEndsTheTouchWhereItWas) {
  std::vector<NodeTouchEvent> events;
  scene().addNodeEventListener([&](const NodeTouchEvent& event) {
    events.push_back(event);
    return event.phase == TouchPhase::kBegan;
  });
  gInput->touchBegan({1, 1});
  gInput->touchMoved({5, 4});
  // Ends the touch at its last known point, (5, 4). The `touchEnded` that follows finds no touch
  // and adds no event, so the five are began, moved, ended, began and cancelled.
  engine.setFocused(false);
  gInput->touchEnded({9, 9});
  gInput->touchBegan({20, 20});
  gInput->cancelTouch();

  ASSERT_EQ(events.size(), 5);
  EXPECT_THAT(events[1].delta(), IsAt(4, 3));
  EXPECT_EQ(events[2].phase, TouchPhase::kEnded);
  EXPECT_THAT(events[2].position, IsAt(5, 4));
  // A new touch starts with `previous` at its own position, not at the end of the touch before.
  EXPECT_THAT(events[3].previous, IsAt(20, 20));
}

TEST_F(InputTest, ABlockHoldsTouchesAndTheWheelOnlyWhereItShows) {
  listen(scene().add(), 'a', true, false)->onWheel = [&](Vec2, Vec2) {
    log += "w";
    return true;
  };
  Node* popup = scene().add();
  Node* panel = popup->add();
  panel->setContentSize({100, 100});
  panel->setBlock(true);
  // The second call must not count up: the single `setBlock(false)` below has to lift the block.
  panel->setBlock(true);
  const auto tryAt = [&](Vec2 point) {
    tap(point);
    gInput->turnWheel(point, {0, 1});
    return takeLog();
  };

  // (50, 50) lies in the panel's 100 x 100 and is held back, (150, 50) lies beside it. Hiding the
  // popup lifts the block too, though the panel's own visibility is untouched.
  EXPECT_EQ(tryAt({50, 50}), "");
  EXPECT_EQ(tryAt({150, 50}), "a<w");
  popup->setVisible(false);
  EXPECT_EQ(tryAt({50, 50}), "a<w");
  popup->setVisible(true);
  panel->setBlock(false);
  EXPECT_EQ(tryAt({50, 50}), "a<w");
}

TEST_F(InputTest, NothingGetsThroughDuringAFadeOrToADisabledSubtree) {
  const auto next = create<Scene>();
  listen(next->add(), 'a', true);
  gDirector->replaceScene(next, Fade{0.5});
  // Starts the fade, so the next tap falls into it; the wait of 0.5 then runs it out.
  step();
  tap({1, 1});
  wait(0.5);
  next->setChildrenDisableTouch(true);
  tap({1, 1});
  EXPECT_EQ(log, "");
  next->setChildrenDisableTouch(false);
  tap({1, 1});
  EXPECT_EQ(log, "a<a>");
}

TEST_F(InputTest, ADraggableNodeFollowsTouchesThatBeginInsideIt) {
  Node* box = scene().add();
  box->setContentSize({50, 50});
  const Node* label = box->add<Draggable>()->getChildren().front().get();
  drag({60, 60}, {90, 90});
  // Begins inside the box and moves it by (30, 60). The drag before began at (60, 60), outside the
  // 50 x 50, and must leave it in place.
  drag({10, 10}, {40, 70});
  EXPECT_THAT(box->getPosition(), IsAt(30, 60));
  EXPECT_EQ(label->getDisplayedText(), "[30.0, 60.0]");
}

struct Field : TextInputClient {
  void insertText(std::string_view typed) override { text += typed; }
  void didLoseTextInput() override { text += "|"; }

  std::string text;
};

TEST_F(InputTest, TheBackKeyEndsAnEditingBeforeItReachesTheFrontmostListener) {
  // `a` is added last and is thus in front; it returns true, so `x` does not hear the key.
  for (const char name : {'x', 'a'}) {
    scene().add()->setKeyListener([this, name](Key) {
      log += name;
      return true;
    });
  }
  Field field;
  gInput->beginTextInput(field, {});
  gInput->typeText("你");
  // The stray byte is not valid UTF-8 and has to arrive as U+FFFD.
  gWindow->setClipboardText("好\xff");
  gInput->paste();
  // Spent on ending the edit, which adds the "|"; the listeners hear the second press.
  pressKey(Key::kBack);
  EXPECT_FALSE(gInput->typeText("late"));
  EXPECT_EQ(field.text, "你好\uFFFD|");
  EXPECT_EQ(log, "");
  pressKey(Key::kBack);
  EXPECT_EQ(log, "a");
}

struct Observer : ApplicationObserver {
  void onEnterBackground() override { log += "background "; }
  void onEnterForeground() override { log += "foreground "; }
  void onQuit() override { log += "quit"; }

  std::string log;
};

TEST_F(InputTest, TheWindowsEventsReachTheSceneAndTheObserver) {
  ASSERT_EQ(engine.openWindow(), std::nullopt);
  // Clears what opening the window queued before the observer is set, so that its log starts with
  // the events pushed below.
  dispatchWindowEvents(engine);
  Observer observer;
  engine.setObserver(&observer);
  Vec2 touched{0, 0};
  listen(&scene(), 'a', true)->onMoved = [&](const Touch& touch) { touched = touch.position; };
  const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };

  engine.resize({360, 640});
  // The right button begins no touch: the log has a single "a<", from the left one.
  push({.button = {
            .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 1, .y = 1}});
  push({.button = {
            .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 1, .y = 1}});
  // SDL counts y from the top in window points. With two units a point in this window, x is 100 *
  // 2 = 200 and y is (640 - 40) * 2 = 1200.
  push({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 40}});
  // Hiding and then minimizing count as one move to the background, which also cancels the held
  // touch.
  for (const Uint8 change : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }
  push({.type = SDL_QUIT});
  engine.run([] {});

  EXPECT_EQ(log, "a<a!");
  EXPECT_THAT(touched, IsAt(200, 1200));
  EXPECT_EQ(observer.log, "background foreground quit");
}

}  // namespace
}  // namespace sg
