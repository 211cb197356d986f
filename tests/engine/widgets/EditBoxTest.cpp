/*
 * Edits a text box as a player would: a tap starts the editing, then keys, typed text and the
 * clipboard go in through the global input and window. The tests compare three things that may
 * differ: the text the box holds, the text it shows, and the events it reports.
 */
#include "engine/render/Window.h"
#include "engine/widgets/EditBox.h"
#include "support/LayoutFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;
using enum EditEvent;

class EditBoxTest : public LayoutFixture {
 protected:
  void edit(std::string_view attributes = "") {
    show(fmt::format(R"(<input name="box" size="200 120" placeholder="姓名" {}/>)", attributes));
    box = view<EditBox>("box");
    // Set before the tap, or kBegan would be missed.
    box->setCallback([this](EditEvent event) { events.push_back(event); });
    tap(box);
  }

  // The box reports the end of its editing as it leaves, so it must go before `events` does.
  void TearDown() override { scene().removeAllChildren(); }

  // Joins what all nodes inside the box display, so a placeholder, a composition or password dots
  // count as shown.
  std::string shown() const {
    std::string text;
    box->walk([&](Node& node) { text += node.getDisplayedText(); });
    return text;
  }

  EditBox* box = nullptr;
  std::vector<EditEvent> events;
};

TEST_F(EditBoxTest, EditsWholeCharactersAtTheCaret) {
  edit();
  EXPECT_EQ(shown(), "姓名");
  gInput->typeText("张三丰");
  // Left puts the caret before the last character and Backspace removes the middle one. After
  // Home, Backspace has nothing to remove and reports no change, which leaves three changes in
  // all.
  for (const Key key : {Key::kLeft, Key::kBackspace, Key::kHome, Key::kBackspace}) pressKey(key);
  gInput->typeText("A");
  pressKey(Key::kEnter);
  EXPECT_EQ(box->getText(), "A张丰");
  EXPECT_THAT(events, ElementsAre(kBegan, kChanged, kChanged, kChanged, kEnded, kReturn));
}

TEST_F(EditBoxTest, AnEmojiOfSeveralCharactersIsEditedAndLimitedWhole) {
  // The limit counts code points, while the caret and deletion go by whole emoji. Deleting the
  // thumb leaves a letter and a two-point flag, 3 of 6. The family needs five and is refused
  // whole; the keycap's three just fit.
  edit(R"(maxLength="6")");
  gInput->typeText("a👍🏽🇨🇳");
  for (const Key key : {Key::kLeft, Key::kLeft, Key::kDelete}) pressKey(key);
  EXPECT_EQ(box->getText(), "a🇨🇳");
  pressKey(Key::kRight);
  gInput->typeText("👨‍👩‍👧");  // five characters, and three are left
  gInput->typeText("1️⃣");
  EXPECT_EQ(box->getText(), "a🇨🇳1️⃣");
  pressKey(Key::kBackspace);
  EXPECT_EQ(box->getText(), "a🇨🇳");
}

TEST_F(EditBoxTest, TakesOnlyWhatItsModeAndLengthAllow) {
  const std::vector<std::pair<const char*, const char*>> cases{
      {R"(maxLength="3")", "一12"}, {R"(mode="digits")", "123"}, {R"(mode="lines")", "一1\n23"}};
  // A single-line box drops the line break before its length is counted, so three characters reach
  // past it. The mode for lines keeps the break as a plain \n.
  gWindow->setClipboardText("一1\r\n23");
  for (const auto& [attributes, expected] : cases) {
    edit(attributes);
    gInput->paste();
    EXPECT_EQ(box->getText(), expected);
  }
}

TEST_F(EditBoxTest, ACompositionShowsButIsNoTextUntilItIsDone) {
  edit();
  gInput->composeText("ni");
  EXPECT_EQ(shown(), "ni");
  EXPECT_EQ(box->getText(), "");
  gInput->typeText("你");
  EXPECT_EQ(shown(), "你");
}

TEST_F(EditBoxTest, APasswordNeverShows) {
  edit(R"(password="true" text="密a")");
  EXPECT_EQ(shown(), "••");
  EXPECT_EQ(box->getText(), "密a");
}

TEST_F(EditBoxTest, SeveralLinesWrapAndTheCaretMovesBetweenThem) {
  edit(R"(mode="lines" text="一二三四五六七八")");
  // Six characters fit on a line, so the caret starts after the second one of line two. Up keeps
  // that column, and Delete takes the third character of line one.
  pressKey(Key::kUp);
  pressKey(Key::kDelete);
  EXPECT_EQ(shown(), "一二四五六七\n八");
}

TEST_F(EditBoxTest, EditingEndsWhenThePlayerTurnsAwayOrTheBoxGoes) {
  const std::vector<std::function<void()>> endings{
      [&] {
        tap({10, 10});
      },
      [&] { pressKey(Key::kBack); }, [&] { root->setVisible(false); }, [&] { root->removeFromParent(); }};
  // Each ending must report kEnded exactly once and leave no box to take typed text.
  for (const auto& end : endings) {
    edit();
    end();
    step();
    EXPECT_FALSE(gInput->typeText("x"));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(kBegan, kEnded));
  }
}

}  // namespace
}  // namespace sg
