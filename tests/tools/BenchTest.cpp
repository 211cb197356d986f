/*
 * Opens the bench's mail popups on a busy player's home screen and checks that the emoji of the
 * server's letters are found and drawn in colour. The popups are opened by their bench names, the
 * texts are looked up in the scene, and the last check counts pixels in a captured picture.
 */
#include <gmock/gmock.h>

#include "app/views/AlertRootLayer.h"
#include "bench/BusyHome.h"
#include "bench/Popups.h"
#include "driver/Screen.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "main/Runtime.h"
#include "support/TempDir.h"

namespace sg::tools {
namespace {

AlertLayerBase* open(std::string_view name) {
  const std::vector<PopupOpening> openings = popupOpenings();
  // An unknown name answers null, which the tests' assertions turn into a failure.
  const auto opening = std::ranges::find(openings, name, &PopupOpening::name);
  return opening == openings.end() ? nullptr : opening->show();
}

/// The share of the label's box that the yellow of a smiling face takes on the screen.
double yellowShareOf(const Label& label, const Image& picture) {
  const Viewport& viewport = gDirector->getViewport();
  const Rect box = label.getWorldBoundingBox();
  // Scene coordinates go up and picture rows go down, so the box's `maxY` gives the first row.
  const Vec2 topLeft = viewport.toPixel({box.x, box.maxY()});
  const Vec2 bottomRight = viewport.toPixel({box.maxX(), box.y});
  int yellow = 0;
  int all = 0;
  // The box is not clamped to the picture, so the label must lie wholly on the screen.
  for (auto y = static_cast<int>(topLeft.y); y < static_cast<int>(bottomRight.y); ++y) {
    for (auto x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x) {
      const Color pixel = picture.at(x, y);
      // A pixel of 255, 200, 50 counts; white fails by its blue and pure red by its green.
      yellow += pixel.r > 200 && pixel.g > 140 && pixel.b < 100 ? 1 : 0;
      ++all;
    }
  }
  return all > 0 ? static_cast<double>(yellow) / all : 0;
}

// The bench's popups measure what colour letters cost only if the server's letters reach them.
TEST(Bench, TheBusyPlayersLettersBringTheirEmojiToTheMailPopupsFirstFrames) {
  TempDir folder;
  BusyHome home(folder.path());
  home.start();

  ASSERT_NE(open("mail"), nullptr);
  home.step();
  EXPECT_NE(screen::find("MailAlertLayer/text:🎉维护补偿🎁"), nullptr) << "in the list at once";
  EXPECT_NE(screen::find("MailAlertLayer/text:神枪手😀"), nullptr);
  // The list is closed first, so that the detail popup opens on its own.
  alertRoot().popAllAlertLayer();
  home.step();

  ASSERT_NE(open("mail detail"), nullptr) << "the newest letter, as the server sent it";
  home.step();
  Node* text = screen::find("MailDetailAlertLayer/text:😀");
  ASSERT_NE(text, nullptr);
  home.driver().wait(1);
  const Label* emoji = nullptr;
  // The text found may be made of pieces. Only the label that holds the emoji alone is measured,
  // or the letters around it would lower the share.
  text->walk([&emoji](Node& node) {
    const auto* piece = dynamic_cast<const Label*>(&node);
    if (piece && piece->getString() == "😀") emoji = piece;
  });
  ASSERT_NE(emoji, nullptr);
  EXPECT_GT(yellowShareOf(*emoji, home.driver().runtime().engine().capture()), 0.25)
      << "drawn in its colours, not the frame of a missing glyph";

  EXPECT_THAT(home.driver().diagnostics.errors(), testing::IsEmpty());
  EXPECT_THAT(home.driver().diagnostics.missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace sg::tools
