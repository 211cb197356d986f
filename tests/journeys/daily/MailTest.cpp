/*
 * Plays the mailbox from the server's record to the pixels: which mails are listed and in what
 * order, how their texts are cut and coloured, what a gift pays, and how a failed fetch is
 * survived. Tests put mails into the server's record or queue a faulty reply, then open the list
 * from the menu and perhaps a letter from the list. The game holds a fetched list for five
 * minutes, so a record edited after the start shows only once that time has passed. The last tests
 * weigh frame time and memory with a letter of a thousand emoji.
 */
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/mail/MailManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/text/NumberText.h"
#include "engine/base/Utf8.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Panel.h"
#include "main/Runtime.h"
#include "server/Server.h"
#include "server/game/GameFaults.h"
#include "server/game/GameServer.h"
#include "server/game/features/MailState.h"
#include "support/Journey.h"
#include "support/ProcessMemory.h"
#include "support/ScreenMeasures.h"
#include "support/Veteran.h"

namespace sg {
namespace {

// Reads the server's record and starts games whose mailbox has known contents.
class Mailbox : public Journey {
 protected:
  // A copy, so each check calls it anew to see what the server holds by then.
  server::Player record() { return player.server().game().player(); }
  /// A veteran whose mailbox holds these mails alone.
  void startWithMails(std::vector<server::Mail> mails) {
    // The start callback keeps its own copy of the mails. They are set after asVeteran has run, so
    // they replace whatever mails that setup left.
    player.start([mails](server::Server& host) {
      asVeteran()(host);
      host.game().editPlayer(
          [&mails](server::Player& record) { record.state<server::MailState>().mails = mails; });
    });
  }
};

/// How much of what lies under the popup shows through its dim and its own full-screen veils, from 0 to 1.
double seenThrough(const AlertLayerBase& popup) {
  // Each layer lets through one minus its opacity, and the shares are multiplied. A dim of 204
  // lets 0.2 through; a full-screen panel of alpha 204 over it leaves 0.04.
  double through = 1 - popup.getBlockLayer()->getDimOpacity() / 255.0;
  const Size screen = gDirector->getVisibleSize();
  const Rect screenBox{0, 0, screen.width, screen.height};
  std::function<void(const Node&)> visit = [&](const Node& node) {
    // A hidden node hides its children too, so the whole branch is skipped.
    if (!node.isVisible()) return;
    const auto* panel = dynamic_cast<const Panel*>(&node);
    // Only a coloured panel whose box is exactly the screen's counts as a veil. A smaller one
    // leaves the letter visible around it.
    if (panel && panel->getBackgroundColor() && panel->getWorldBoundingBox() == screenBox) {
      through *= 1 - panel->getBackgroundColor()->a / 255.0;
    }
    for (const auto& child : node.getChildren()) visit(*child);
  };
  visit(*popup.getRootNode());
  return through;
}

TEST_F(Mailbox, TheWelcomeLetterPaysItsGiftOnceAndIsMarkedClaimed) {
  player.finishTutorial();
  player.dismissPopups();
  player.pressInMenu("btnMail");
  player.until("btnCell");
  player.snapshot("mail-list");
  // An unread letter shows no done mark, and no badge of its own.
  EXPECT_FALSE(player.sees("btnCell/pnlMark"));
  EXPECT_FALSE(player.sees("btnCell/imgNew"));
  // The payment is measured as a difference from these two, so the starting balance does not
  // matter.
  const int64_t diamonds = record().diamond;
  const int64_t amount = record().amount;

  player.press("btnCell");
  player.until("MailDetailAlertLayer/btnGet");
  player.snapshot("mail-letter");
  // The letter's title is the list's; the detail keeps its own heading.
  const std::string detail = player.textOf("MailDetailAlertLayer");
  EXPECT_NE(detail.find("邮件详情"), std::string::npos);
  EXPECT_EQ(detail.find("欢迎来到十六枪"), std::string::npos);
  player.press("MailDetailAlertLayer/btnGet");
  // The claimed mark on the letter shows that the reply has arrived; the reward popup then lies
  // over the letter.
  player.until("MailDetailAlertLayer/imgState", 5);
  player.until("GotItemsAlertLayer");
  player.wait(1);
  player.snapshot("mail-reward");
  // The letter's text must not show between the rewards.
  EXPECT_LT(seenThrough(*dynamic_cast<AlertLayerBase*>(screen::find("GotItemsAlertLayer"))), 0.05);
  EXPECT_EQ(record().diamond, diamonds + 20);
  EXPECT_EQ(record().amount, amount + 10);
  EXPECT_EQ(record().state<server::MailState>().mails.at(0).status, server::Mail::Status::Claimed);

  // A second press on the claimed letter must pay nothing, so the diamonds stay at 20 above the
  // start.
  player.press("MailDetailAlertLayer/btnGet");
  player.dismissPopups();
  EXPECT_EQ(record().diamond, diamonds + 20);
  // The labels are compared with the server's record, which shows that the game's own balance has
  // followed the payment.
  EXPECT_EQ(player.textOf("node_diamond/labDiamond"), std::to_string(record().diamond));
  EXPECT_EQ(player.textOf("node_amount/labValue"), getCurrencyStr(record().amount));

  player.pressInMenu("btnMail");
  player.until("btnCell/imgState");
  player.snapshot("mail-claimed");
  EXPECT_TRUE(player.sees("btnCell/pnlMark"));
  // Cut at 30 units, claimed or not, and shown on one line.
  EXPECT_EQ(player.textOf("btnCell/labDetail"), "神枪手，欢迎入伍！把两把相同...");
}

TEST_F(Mailbox, TheListPutsTheClaimedMailsLastAndTheNewerFirst) {
  using Status = server::Mail::Status;
  // Given to three of the four mails. The unread one has none, so it can count as open only for
  // being unread.
  const std::vector<server::Reward> gift = {{.id = server::Reward::kDiamonds, .count = 5}};
  startWithMails(
      {{.id = 1, .status = Status::Claimed, .title = "甲", .tp = kStartTime - 500, .attachment = gift},
       {.id = 2, .status = Status::Unread, .title = "乙", .tp = kStartTime - 900},
       {.id = 3, .status = Status::Read, .title = "丙", .tp = kStartTime - 700, .attachment = gift},
       {.id = 4, .status = Status::Claimed, .title = "丁", .tp = kStartTime - 100, .attachment = gift}});
  player.dismissPopups();
  player.pressInMenu("btnMail");
  player.until("btnCell/labTitle");
  player.wait(0.5);

  // Keeps the four titles in the order the screen gives its texts and drops every other text.
  std::vector<std::string> titles;
  for (const std::string& text : player.texts()) {
    if (text == "甲" || text == "乙" || text == "丙" || text == "丁") titles.push_back(text);
  }
  // The two unclaimed come first, the newer 丙 (700 before the start) ahead of 乙 (900), although 丙
  // is read and 乙 is not. The claimed follow by the same rule, 丁 (100) ahead of 甲 (500), so the
  // newest mail of all stands third.
  EXPECT_THAT(titles, testing::ElementsAre("丙", "乙", "丁", "甲"));
  EXPECT_EQ(gMgr->getMailManager().getMailUnreadNum(), 2) << "the unread one and the unclaimed gift";
}

TEST_F(Mailbox, ANoticeWithAGiftHasItsClaimButtonAloneInTheMiddle) {
  startWithMails({{.id = 7,
                   .kind = 2,
                   .title = "维护补偿",
                   .content = "服务器维护，送上补偿。",
                   .tp = kStartTime,
                   .attachment = {{.id = server::Reward::kFen, .count = 150}}}});
  player.dismissPopups();
  player.pressInMenu("btnMail");
  player.until("btnCell/labDetail");
  // The row shows the gift's count as a currency amount, not as the bare 150.
  EXPECT_EQ(player.textOf("btnCell/labCount"), getCurrencyStr(150));
  player.press("btnCell");
  player.until("MailDetailAlertLayer/btnGet");
  player.wait(0.5);
  player.snapshot("mail-notice");

  EXPECT_FALSE(player.sees("MailDetailAlertLayer/btnFeedback"));
  EXPECT_FALSE(player.sees("MailDetailAlertLayer/btnClose2"));
  // With the other two buttons gone, the claim button's centre may be at most one unit off the
  // panel's.
  const Rect panel = screen::find("MailDetailAlertLayer/pnlMain")->getWorldBoundingBox();
  const Rect button = screen::find("MailDetailAlertLayer/btnGet")->getWorldBoundingBox();
  EXPECT_NEAR(button.center().x, panel.center().x, 1);
}

TEST_F(Mailbox, TheListShowsTheColoursOfALettersTextOnOneLine) {
  startWithMails({{.id = 7,
                   .title = "活动开启",
                   .content = "限时活动：\n<div fontcolor=#dd2f36 "
                              "outline=2,#6e1d16>双倍金币</div>今天开启，快来参加吧！明天就结束了",
                   .tp = kStartTime}});
  player.dismissPopups();
  player.pressInMenu("btnMail");
  player.until("btnCell/labDetail");
  player.snapshot("mail-colours");

  const auto* detail = dynamic_cast<const RichLabel*>(screen::find("btnCell/labDetail"));
  // The cast gives null both for a label of another type and for one that was not found, so this
  // one check covers both.
  ASSERT_NE(detail, nullptr);
  // 11 units before the span with its line break, 8 in it, and 10 of the 26 after it.
  EXPECT_EQ(detail->getDisplayedText(), "限时活动：双倍金币今天开启，...");
  // The line break after the heading is dropped in the list, though it still counts as a unit in
  // the cut.
  EXPECT_EQ(detail->getLinesCount(), 1);
  std::string red;
  for (const Node* element : detail->getElements()) {
    const auto& letter = dynamic_cast<const Label&>(*element);
    // The text outside the span has another colour and is passed over.
    if (letter.getTextColor() != Color::rgb(0xdd2f36)) continue;
    // The coloured span may be split over several labels, so their texts are joined before the
    // comparison.
    red += letter.getString();
    const auto outline = letter.getStyle().outline;
    // Stops the test before an absent outline would be dereferenced.
    ASSERT_TRUE(outline.has_value());
    EXPECT_EQ(outline->color, Color::rgb(0x6e1d16));
    EXPECT_EQ(outline->width, 2);
  }
  EXPECT_EQ(red, "双倍金币");
}

TEST_F(Mailbox, TheListCutsNoEmojiOfSeveralCharactersInTwo) {
  // A Chinese character counts as two units and a digit as one. The fourteen characters take 28,
  // the 5 makes 29 and the 1 makes 30, which would part the 1 from the marks that turn it into a
  // keycap. So the 1 goes as well and the text ends at 5.
  startWithMails({{.id = 7,
                   .title = "😀一二三四五六七八🇨🇳",
                   .content = "一二三四五六七八九十一二三四51️⃣号",
                   .tp = kStartTime}});
  player.dismissPopups();
  player.pressInMenu("btnMail");
  player.until("btnCell/labDetail");
  player.snapshot("mail-cut-emoji");

  // The title's 20 units end inside the flag, the excerpt's 30 inside the keycap: each cut moves back.
  EXPECT_EQ(player.textOf("btnCell/labTitle"), "😀一二三四五六七八...");
  const auto* detail = dynamic_cast<const RichLabel*>(screen::find("btnCell/labDetail"));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->getDisplayedText(), "一二三四五六七八九十一二三四5...");
}

TEST_F(Mailbox, TheListKeepsAnExcerptInItsRowWhateverSizeItAsksFor) {
  startWithMails(
      {{.id = 7, .title = "大字", .content = "<div1 fontsize=500>大字</div1>在这里", .tp = kStartTime}});
  player.dismissPopups();
  player.pressInMenu("btnMail");
  player.until("btnCell/labDetail");
  player.snapshot("mail-large-excerpt");

  // Text of size 500 would be far higher than the row, so the excerpt's top, bottom and right
  // edges are all held against the row's.
  const Rect row = screen::find("btnCell")->getWorldBoundingBox();
  const Rect excerpt = screen::find("btnCell/labDetail")->getWorldBoundingBox();
  EXPECT_GE(excerpt.y, row.y);
  EXPECT_LE(excerpt.maxY(), row.maxY());
  EXPECT_LE(excerpt.maxX(), row.maxX());
}

TEST_F(Mailbox, AnEmptyMailboxSaysSoInWordsAlone) {
  player.finishTutorial();
  player.dismissPopups();
  // Answers the next fetch with a valid but empty list. It has to be queued before the menu opens
  // the mailbox, which is what sends the fetch.
  player.server().game().faults().add({.message = "FetchMails", .data = R"({"mails": []})", .times = 1});
  player.pressInMenu("btnMail");
  player.until("text:收件箱空空如也~");
  EXPECT_FALSE(player.sees("btnCell"));
  EXPECT_FALSE(player.sees("MailAlertLayer/imgEmpty"));
}

TEST_F(Mailbox, AFailedFetchNeitherHoldsTheListNorEmptiesIt) {
  player.finishTutorial();
  player.dismissPopups();
  MailManager& mail = gMgr->getMailManager();
  // Remembered from before the failure, because the failed reply must not change it.
  const int unread = mail.getMailUnreadNum();
  ASSERT_GE(unread, 1) << "the welcome letter";
  server::GameFaults& faults = player.server().game().faults();

  faults.add({.message = "FetchMails", .code = 500, .times = 1});
  // Sets the count of requests back, so the numbers below are those sent from here on.
  faults.forgetRequests();
  // Asking for the list answers at once with nothing and sends a fetch; the reply comes during the
  // wait.
  EXPECT_FALSE(mail.getMailDatas().has_value());
  player.wait(1);
  EXPECT_EQ(faults.countRequests("FetchMails"), 1);
  EXPECT_EQ(mail.getMailUnreadNum(), unread) << "the red point stays";
  // This call is itself the second request. The fault was good for one reply, so this one succeeds
  // and the list is there after the wait.
  EXPECT_FALSE(mail.getMailDatas().has_value()) << "nothing is held, so it asks again";
  player.wait(1);
  EXPECT_EQ(faults.countRequests("FetchMails"), 2);
  const auto list = mail.getMailDatas();
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->size(), 1);

  // A good reply holds for five minutes.
  faults.forgetRequests();
  // Stays ten seconds short of the five minutes, so the list must still be held without a new
  // request.
  player.wait(290);
  EXPECT_TRUE(mail.getMailDatas().has_value());
  EXPECT_EQ(faults.countRequests("FetchMails"), 0);
}

TEST_F(Mailbox, AReplyWithoutItsListIsAFailedFetchThatHoldsNothing) {
  player.finishTutorial();
  player.dismissPopups();
  server::GameFaults& faults = player.server().game().faults();
  // No list, a text for the list, and the body of another message.
  for (const char* data : {"{}", R"({"mails": "x"})", R"({"tasks": [], "re_box_ids": []})"}) {
    // Names the body in a failure's message, as the three rounds share the same lines.
    SCOPED_TRACE(data);
    faults.add({.message = "FetchMails", .data = data, .times = 1});
    faults.forgetRequests();
    player.pressInMenu("btnMail");
    player.until("text:邮件获取失败，请稍后再试");
    // A failed fetch must not look like an empty mailbox, which is a valid reply with its own
    // words.
    EXPECT_FALSE(player.reads("收件箱空空如也~"));
    player.dismissPopups();

    // Nothing is held, so the next opening asks again and finds the welcome letter.
    player.pressInMenu("btnMail");
    player.until("btnCell");
    // One request for the spoilt reply and one for the good one. A third would mean that the game
    // asked more than once per opening.
    EXPECT_EQ(faults.countRequests("FetchMails"), 2);
    player.dismissPopups();
    // Outlasts the five minutes for which the good list is held. Otherwise the next round would
    // open on that list and its spoilt reply would never be fetched.
    player.wait(301);
    player.dismissPopups();
  }
}

TEST_F(Mailbox, ALetterShowsItsEmojiInColour) {
  player.finishTutorial();
  player.server().game().editPlayer([](server::Player& record) {
    // The edit reaches only the server. The game goes on showing the list it fetched earlier until
    // that has aged.
    record.state<server::MailState>().mails.at(0).content = "神枪手😀，欢迎入伍！";
  });
  // Until the list that the game holds is old.
  player.wait(300);
  player.dismissPopups();
  player.pressInMenu("btnMail");
  player.press("btnCell");
  player.until("MailDetailAlertLayer/text:😀");
  player.wait(1);
  player.snapshot("mail-emoji");

  // The letter's piece that holds it: one character each.
  const Label* label = nullptr;
  // The node found may be a parent of several pieces, so its whole branch is searched for the
  // label that holds the emoji.
  screen::find("MailDetailAlertLayer/text:😀")->walk([&label](Node& node) {
    const auto* piece = dynamic_cast<const Label*>(&node);
    if (piece && piece->getString().find("😀") != std::string::npos) label = piece;
  });
  ASSERT_NE(label, nullptr);
  const Rect box = label->getWorldBoundingBox();
  // At a text size of 28 this comes to 29.75, wider than the 28 of the size itself.
  EXPECT_FLOAT_EQ(box.width, 28 * 136.0F / 128) << "the room of its picture";
  const Viewport& viewport = gDirector->getViewport();
  // Scene coordinates grow upwards and the picture's rows downwards, so the box's maxY becomes the
  // first row to scan and its y the last.
  const Vec2 topLeft = viewport.toPixel({box.x, box.maxY()});
  const Vec2 bottomRight = viewport.toPixel({box.maxX(), box.y});
  const Image picture = player.runtime().engine().capture();
  int yellow = 0;
  for (auto y = static_cast<int>(topLeft.y); y < static_cast<int>(bottomRight.y); ++y) {
    for (auto x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x) {
      const Color pixel = picture.at(x, y);
      // Strong red, fair green and little blue make yellow: 255, 200, 60 counts, while white fails
      // on its blue.
      yellow += pixel.r > 200 && pixel.g > 140 && pixel.b < 100 ? 1 : 0;
    }
  }
  // The smiling face fills much of its box; a missing glyph's frame would be in the text's dark blue.
  EXPECT_GT(yellow, (bottomRight.x - topLeft.x) * (bottomRight.y - topLeft.y) / 4);
}

TEST_F(Mailbox, ALetterShowsAnEmojiOfSeveralCharactersAsOnePicture) {
  player.finishTutorial();
  player.server().game().editPlayer([](server::Player& record) {
    record.state<server::MailState>().mails.at(0).content =
        "神枪手👍🏽，欢迎👨‍👩‍👧入伍1️⃣🇨🇳！";
  });
  player.wait(300);
  player.dismissPopups();
  player.pressInMenu("btnMail");
  player.press("btnCell");
  player.until("MailDetailAlertLayer/text:👍🏽");
  player.wait(1);
  player.snapshot("mail-emoji-sequences");

  std::vector<std::string> pictures;
  screen::find("MailDetailAlertLayer/text:👍🏽")->walk([&pictures](Node& node) {
    const auto* piece = dynamic_cast<const Label*>(&node);
    // Sizes are in bytes of UTF-8. A Chinese character or full-width mark takes three and is
    // skipped, while an emoji takes four or more; the keycap, a digit with two marks, takes seven.
    if (!piece || piece->getString().size() <= 3) return;
    pictures.push_back(piece->getString());
    // A sequence is as wide as a single emoji. Drawn character by character it would be wider.
    EXPECT_FLOAT_EQ(piece->getContentSize().width, 28 * 136.0F / 128) << piece->getString();
  });
  // The order and the exact strings show that no sequence was split, merged with its neighbour or
  // lost.
  EXPECT_THAT(pictures, testing::ElementsAre("👍🏽", "👨‍👩‍👧", "1️⃣", "🇨🇳"))
      << "each a piece of its own";
}

/// A thousand emoji, each unlike the others, so that none of their pictures is drawn twice.
std::string thousandEmoji() {
  std::u32string emoji;
  // This range gives 768 characters.
  for (char32_t character = 0x1f300; character < 0x1f600; ++character) emoji += character;
  // The remaining 232 come from a second range, which ends at 0x1f9e7. The loop stops on the total
  // and not on a last character.
  for (char32_t character = 0x1f900; emoji.size() < 1000; ++character) emoji += character;
  return encodeUtf8(emoji);
}

/// Plays the tutorial, gives the first letter this text and opens the mailbox on it, painted. Answers what
/// the process holds then, from which the peak counts again.
double openMailboxWithFirstLetter(Player& player, const std::string& content) {
  player.finishTutorial();
  player.server().game().editPlayer([&content](server::Player& record) {
    record.state<server::MailState>().mails.at(0).content = content;
  });
  // Lets the list that the game already holds grow old, so that opening the mailbox fetches the
  // edited letter.
  player.wait(300);
  player.dismissPopups();
  player.pressInMenu("btnMail");
  // Paints the list before the peak is restarted, so the memory for drawing it is not charged to
  // the letter.
  player.runtime().engine().capture();
  return restartPeak();
}

TEST_F(Mailbox, ALetterOfAThousandLargeEmojiDrawsOnlyWhatShows) {
  // Its only use is the memory check, which is left out when SIXTEEN_ASAN is defined; hence the
  // attribute against an unused-variable warning.
  [[maybe_unused]] const double before =
      openMailboxWithFirstLetter(player, "<div fontsize=200>" + thousandEmoji() + "</div>");
  Engine& engine = player.runtime().engine();

  player.press("btnCell");
  player.until("MailDetailAlertLayer");
  // Each of the three frames has to meet the limit by itself, the first among them, where pictures
  // not drawn before are made.
  for (int frame = 0; frame < 3; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    engine.capture();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "frame " << frame;
  }
  player.snapshot("mail-thousand-emoji");
#ifndef SIXTEEN_ASAN
  // The address checker keeps what is freed for a while, so its peaks say nothing of the game's.
  EXPECT_LT(residentMegabytes("VmHWM") - before, 150);
#endif
}

/// A screen of the width and height given.
class MailboxOnScreen : public Mailbox, public testing::WithParamInterface<PixelSize> {};

TEST_P(MailboxOnScreen, ARunOfAThousandLargeEmojiDrawsOnlyWhatShowsAndLetsItGoOnceClosed) {
  // Has to precede the helper, which starts the game and with it the window.
  player.options.game.windowSize = GetParam();
  [[maybe_unused]] const double before =
      openMailboxWithFirstLetter(player, "<div1 fontsize=200>" + thousandEmoji() + "</div1>");
  Engine& engine = player.runtime().engine();

  player.press("btnCell");
  player.until("MailDetailAlertLayer");
  // Timed on the processor, so that a busy machine's other programs are left out.
  ThreadClock::duration slowest{};
  for (int frame = 0; frame < 3; ++frame) {
    const auto start = ThreadClock::now();
    engine.capture();
    // Keeps the worst of the three frames, so one slow frame cannot hide behind two quick ones.
    slowest = std::max(slowest, ThreadClock::now() - start);
  }
  EXPECT_LT(slowest, std::chrono::milliseconds(200));
  player.snapshot("mail-thousand-emoji-run");
  // The highest memory since the peak was restarted, read while the letter is open, less what was
  // held before it.
  [[maybe_unused]] const double open = residentMegabytes("VmHWM") - before;

  // The letter and its list close, and what they drew has gone ten seconds on.
  player.dismissPopups();
  player.wait(10);
  // Paints a frame after the wait, so the memory read next is that of a game that has drawn
  // without the letter.
  engine.capture();
  // VmRSS is what the process holds now, whereas VmHWM would still report the peak reached while
  // the letter was open.
  [[maybe_unused]] const double held = residentMegabytes("VmRSS") - before;
  // Printed before the limits are checked and in either build, so the figures can be read even
  // when a limit is missed.
  std::printf("a frame at most %.0f ms, %.1f MB more at the peak, %.1f MB held once closed\n",
              std::chrono::duration<double, std::milli>(slowest).count(), open, held);
#ifndef SIXTEEN_ASAN
  EXPECT_LT(open, 60);
  EXPECT_LT(held, 15);
#endif
}

// Runs the measurement on a narrow and on a wider screen, since the number of emoji in sight
// depends on the room.
INSTANTIATE_TEST_SUITE_P(Screens, MailboxOnScreen,
                         testing::Values(PixelSize{720, 1280}, PixelSize{1080, 1440}), shapeName);

}  // namespace
}  // namespace sg
