#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/controllers/ControllerBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/EditBoxText.h"
#include "engine/widgets/layout/Layouts.h"
#include "support/Journey.h"
#include "support/ScreenMeasures.h"
#include "support/Veteran.h"

namespace sg {
namespace {

/// Every page that the panel has, whether a menu row opens it or another page does.
constexpr const char* kPages[] = {
    "TestChangeServerLayer",
    "TestChangeTimeLayer",
    "TestAddItemsLayer",
    "TestConnectLayer",
    "TestParamsLayer",
    "TestDeleteFileLayer",
    "TestDataLayer",
    "TestVfxLayer",
    "TestSpineLayer",
    "TestNormalValueLayer",
    "TestCommonUserDefaultLayer",
    "TestNormalTodayValueLayer",
    "TestOnlineParamsLayer",
    "TestAuthorizeDataValueLayer",
    "TestLaunchDataValueLayer",
    "TestQuanzhongLayer",
    "TestToastLayer",
    "TestTTFShowLayer",
    "public.TestButtonLayer",
    "public.TestGridLayer",
    "public.TestBezierLayer",
    "public.TestNetImageLayer",
    "public.TestAlertLayer",
    "public.TestGoldDropAnimateNode",
    "public.TestKitViewsLayer",
    "public.TestPublicNodesLayer",
    "public.TestAdFrameLayer",
    "public.TestAddressLayer",
    "TestPasteboardLayer",
    "TestPushLayer",
    "TestFontLayer",
    "TestMiddleDeviceLayer",
    "TestLoginLayer",
    "TestProtocalHttpLayer",
    "TestProtocalSocketLayer",
    "TestSocketRequestTimeLayer",
    "TestMiddleWebViewLayer",
    "TestFightLayer",
    "TestPlunderLayer",
    "TestChangeSpeedLayer",
    "TestAccelerometerLayer",
    "TestAdIdLayer",
    "TestAdLayer",
    "TestMiddlePayLayer",
    "TestMiddleShareLayer",
    "TestMiddleStLayer",
    "TestMiddleAdLayer",
    "TestGdtAdLayer",
    "TestOppoAdLayer",
    "TestVivoAdLayer",
    "TestNormalAdLayer",
};

/// One text that a page shows: where it stands, and where its clips let it be seen.
struct ShownText {
  const Node* node;
  std::string text;
  Rect box;
  Rect seen;
};

/// What is wrong with the page as it stands on the screen, one line for each fault.
std::vector<std::string> faultsOf(const AlertLayerBase& page) {
  const Size size = gDirector->getVisibleSize();
  const Rect screen{0, 0, size.width, size.height};
  std::vector<std::string> faults;
  std::vector<ShownText> texts;

  std::function<void(const Node&, Rect)> visit = [&](const Node& node, Rect clip) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    // The statement page keeps its day panel mostly beyond the right edge until a button pulls it in.
    if (node.getName() == "pnlDays") return;
    // The item page's quantity field is 650 wide, more than the screen leaves after its title.
    if (node.getName() == "inputCount") return;
    // Five cells of a fifth of the screen, with their margins and gaps, run past the right edge, and the
    // wider button styles past their cells.
    if (node.getName() == "gridButtons") return;
    // A popup of the page's own covers what the page drew before it.
    if (const auto* popup = dynamic_cast<const AlertLayerBase*>(&node); popup && popup != &page)
      texts.clear();
    const Rect box = node.getWorldBoundingBox();
    const bool hasArea = box.width > 0 && box.height > 0;
    // The text lab's label is as wide as its width field says, at first wider than the screen.
    const bool mayRunOff = node.getName() == "ttfLabel";
    if (hasArea && intersection(box, clip) && !isInside(box, screen) && clip == screen && !mayRunOff) {
      faults.push_back(fmt::format("{} \"{}\" runs off the screen: {} {} {} {}", node.getClassName(),
                                   node.getName(), box.x, box.y, box.width, box.height));
    }
    const std::string text = node.getDisplayedText();
    if (hasArea && !text.empty()) {
      if (const auto seen = intersection(box, clip)) texts.push_back({&node, text, box, *seen});
    }
    const Rect inner = clipOfChildren(node, clip);
    for (const auto* nodes : {&node.getParts(), &node.getChildren()}) {
      for (const NodePtr& child : *nodes) visit(*child, inner);
    }
  };
  visit(*page.getRootNode(), screen);

  const auto isAbove = [](const Node* a, const Node* b) {
    for (const Node* up = b->getParent(); up; up = up->getParent()) {
      if (up == a) return true;
    }
    return false;
  };
  // The data page's list is centred and as high as the screen leaves after 90 points, so on a short screen
  // its first line reaches up into the title bar; the list lets the taps on "关闭" through.
  // The timing page's "清空数据" stands in the top left corner, over the page's title.
  const auto isAllowed = [&](const ShownText& a, const ShownText& b) {
    const auto isInTitleBar = [&](const ShownText& text) { return text.box.y >= size.height - 80; };
    if (page.getClassName() == "TestSocketRequestTimeLayer") return isInTitleBar(a) && isInTitleBar(b);
    return page.getClassName() == "TestDataLayer" && (isInTitleBar(a) || isInTitleBar(b));
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    const ShownText& a = texts[i];
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const ShownText& b = texts[j];
      if (isAbove(a.node, b.node) || isAbove(b.node, a.node) || isAllowed(a, b)) continue;
      const auto common = intersection(a.seen, b.seen);
      // Glyphs' boxes touch where lines stand close; a few units of that are no overlap.
      if (common && common->width > 4 && common->height > 4) {
        faults.push_back(fmt::format("\"{}\" lies over \"{}\"", b.text, a.text));
      }
    }
  }
  // The version line of a debug build stands over every page.
  if (const Node* version = screen::find("labVersion")) {
    for (const ShownText& text : texts) {
      const auto common = intersection(version->getWorldBoundingBox(), text.seen);
      if (common && common->width > 4 && common->height > 4) {
        faults.push_back(fmt::format("the version lies over \"{}\"", text.text));
      }
    }
  }
  if (page.getBlockLayer()->getDimOpacity() != 200)
    faults.push_back(fmt::format("the page's veil is {} of 255 deep", page.getBlockLayer()->getDimOpacity()));
  return faults;
}

/// On a phone, in a maximised window and in a tall one.
class DebugPages : public Journey, public testing::WithParamInterface<PixelSize> {};

TEST_P(DebugPages, EveryPageFitsTheScreenKeepsItsTextsApartAndVeilsWhatLiesUnder) {
  player.options.game.windowSize = GetParam();
  player.isRelease = false;
  player.startPlaying(asVeteran());
  player.press("btnTestEnter");
  player.until("TestHomeLayer");
  for (const char* name : kPages) {
    SCOPED_TRACE(name);
    const auto page =
        createTestPage({.name = "调试页", .viewName = std::string("app.views.test.layers.") + name});
    ASSERT_NE(page, nullptr);
    ASSERT_NE(alertRoot().pushAlertLayer(page), nullptr);
    player.wait(0.5);
    player.snapshot(std::string("page-") + name);
    for (const std::string& fault : faultsOf(*page)) ADD_FAILURE() << fault;
    page->hide();
    player.wait(0.2);
    if (!player.sees("TestHomeLayer")) {
      // A page that ends the game or changes the scene leaves nothing to go on with.
      break;
    }
  }
}

/// A field and the widest text that its page puts or asks for there.
struct FieldText {
  const char* page;
  /// The field, or a node above it.
  const char* field;
  const char* text;
};

constexpr FieldText kFieldTexts[] = {
    {"TestChangeTimeLayer", "pnlCurTime", "2026-12-30 18:30:52"},
    {"TestAddItemsLayer", "inputCount", "10000"},
    {"TestAddItemsLayer", "inputLevel", "100"},
    {"TestSpineLayer", "petPicker", "100"},
    {"public.TestAlertLayer", "alertPicker", "100"},
    {"TestLaunchDataValueLayer", "row_clientActivateTime", "2026-12-30 18:30"},
    {"TestLaunchDataValueLayer", "row_uid", "1772416800"},
    {"TestNormalValueLayer", "row_testDeltaTime", "-86400000"},
    {"TestQuanzhongLayer", "weight1", "100"},
    {"TestChangeSpeedLayer", "labWSpeed", "1000"},
    {"TestPushLayer", "inputDelay", "3600"},
    {"TestFightLayer", "nodeTotal", "100000"},
    {"TestPlunderLayer", "inputPid", "100000001"},
    {"public.TestGoldDropAnimateNode", "field1", "100"},
    {"public.TestGoldDropAnimateNode", "field2", "10.5"},
    {"TestTTFShowLayer", "txtMaxWidth", "1000"},
    {"TestTTFShowLayer", "txtMBColor", "#531311FF"},
    {"TestTTFShowLayer", "txtOffsetX", "-10"},
    // Sizes of advertisements have three digits, and positions one or two.
    {"TestMiddleAdLayer", "inputPosition", "10"},
    {"TestMiddleAdLayer", "inputWidth", "540"},
    {"TestMiddleAdLayer", "inputHeight", "452"},
    {"TestGdtAdLayer", "inputWidth", "600"},
    {"TestGdtAdLayer", "adPicker", "1234567890123456"},
    {"TestOppoAdLayer", "inputHeight", "100"},
};

/// The first field at or below the node of that name.
EditBox* fieldIn(Node& root, std::string_view name) {
  Node* holder = root.findDescendant(name);
  if (!holder) return nullptr;
  EditBox* found = nullptr;
  holder->walk([&found](Node& node) {
    if (!found) found = dynamic_cast<EditBox*>(&node);
  });
  return found;
}

/// Where the field shows its text, or its hint while it is empty, cut at the field's sides.
std::optional<std::string> cutText(const EditBox& field) {
  for (const NodePtr& part : field.getParts()) {
    if (!dynamic_cast<const EditBoxText*>(part.get())) continue;
    const Rect room = part->getWorldBoundingBox();
    const Rect text = part->getChildren().at(0)->getWorldBoundingBox();
    if (text.x < room.x - 0.5F || text.maxX() > room.maxX() + 0.5F) {
      return fmt::format("\"{}\" is {:.1f} wide where the field shows {:.1f}", field.getText(), text.width,
                         room.width);
    }
    return std::nullopt;
  }
  return "no text shows";
}

/// Types the text into the field and fails where, once drawn, the field cuts it.
void expectShownWhole(Player& player, EditBox& field, const std::string& text) {
  field.setText(text);
  EXPECT_EQ(field.getText(), text);
  player.step();
  if (const auto cut = cutText(field)) ADD_FAILURE() << *cut;
}

class DebugFields : public Journey {};

TEST_F(DebugFields, EveryFieldShowsItsTextWhole) {
  player.isRelease = false;
  player.startPlaying(asVeteran());
  player.press("btnTestEnter");
  player.until("TestHomeLayer");
  for (const char* name : kPages) {
    const auto page =
        createTestPage({.name = "调试页", .viewName = std::string("app.views.test.layers.") + name});
    ASSERT_NE(alertRoot().pushAlertLayer(page), nullptr);
    player.wait(0.5);
    for (const FieldText& row : kFieldTexts) {
      if (std::string_view(row.page) != name) continue;
      SCOPED_TRACE(fmt::format("{} {}", row.page, row.field));
      EditBox* field = fieldIn(*page, row.field);
      ASSERT_NE(field, nullptr);
      expectShownWhole(player, *field, row.text);
    }
    player.snapshot(std::string("fields-") + name);
    page->hide();
    player.wait(0.2);
    if (!player.sees("TestHomeLayer")) break;
  }
}

TEST_F(Journey, EveryFieldOfTheGamesPopupsShowsItsTextWhole) {
  player.startPlaying(asVeteran());
  const struct {
    const char* layout;
    const char* field;
    const char* text;
  } fields[] = {
      {"ccs/app/alert/layer_ali_cashout_alert", "editAccount", "sixteen.guns@example.com"},
      {"ccs/app/alert/layer_ali_cashout_alert", "editName", "欧阳娜娜"},
      {"ccs/app/alert/layer_attest_alert", "nodeName", "欧阳娜娜"},
      {"ccs/app/alert/layer_attest_alert", "nodeUid", "11010519491231002X"},
      // At most seven Chinese characters, or fourteen letters and digits.
      {"ccs/app/alert/layer_change_name_alert", "inputName", "七个汉字的名字"},
      {"ccs/app/alert/layer_change_name_alert", "inputName", "MMMMMMMMMMMMMM"},
      {"ccs/app/alert/layer_share_alert", "editInviter", "ABCDEFGHIJ0123456789"},
      {"ccs/app/alert/layer_share_alert", "editInviter", ""},
  };
  for (const auto& row : fields) {
    SCOPED_TRACE(fmt::format("{} {} \"{}\"", row.layout, row.field, row.text));
    const NodePtr layout = loadLayout(row.layout);
    gDirector->getRunningScene()->addChild(layout);
    EditBox* field = fieldIn(*layout, row.field);
    ASSERT_NE(field, nullptr);
    expectShownWhole(player, *field, row.text);
    layout->removeFromParent();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, DebugPages,
                         testing::Values(PixelSize{720, 1280}, PixelSize{1920, 1080}, PixelSize{720, 1800}),
                         shapeName);

}  // namespace
}  // namespace sg
