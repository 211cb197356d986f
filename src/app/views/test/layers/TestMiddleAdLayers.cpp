/*
 * Offers pages for trying advertisement units through the native bridge. Picking a unit sets the
 * current id and kind and shows the controls that kind needs; the buttons then read the position
 * and size fields and call the bridge, whose results come back as messages and are toasted. Pages
 * for single networks only fill the list of units in their constructors, before the layout hands
 * it to the picker. The last page replaces the layout with four fixed requests but keeps the event
 * toasts and the clearing on exit.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/configs/ButtonConfig.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/AppBase.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/test/TestPages.h"
#include "app/views/test/TestPickerNode.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

constexpr double kToastTime = 5;
// The message code that selects the success text in toastEvent; any other code counts as a
// failure.
constexpr int kSuccess = 200;
constexpr float kButtonSize = 32;
/// Native advertisements are drawn in this style: layout, background, title, text and description colours.
constexpr const char* kNativeStyle = "1;#ffffff;100;#333333;#666666";
// The size for a framed unit whose row names none.
constexpr float kDefaultWidth = 500;
constexpr float kDefaultHeight = 100;
/// Between the advertisement and the bottom of the screen.
constexpr float kAdBottom = 50;
constexpr float kFrameThickness = 2;
// How far each bar of the frame runs on past the corners of the advertisement.
constexpr float kFrameOverhang = 50;
constexpr float kPickerWidth = 600;
constexpr float kSmallInputWidth = 76;
// The left margin of the page, and also the margin the picker must leave at the right edge.
constexpr float kLeft = 20;

// The lists below fill this by position, so the order of the fields matters: id, name, kind,
// width, height, close button. A row can stop early; the sizes are then empty and needClose is
// false.
struct AdUnitRow {
  std::string id;
  std::string name;
  AdType type = AdType::kNative;
  std::optional<float> defaultWidth{};
  std::optional<float> defaultHeight{};
  bool needClose = false;
};

/// The caption of a kind of advertisement; none for one outside the five.
std::optional<std::string> captionOf(AdType type) {
  switch (type) {
    case AdType::kNative: return "原生广告";
    case AdType::kInterstitial: return "插屏广告";
    case AdType::kBanner: return "横幅广告";
    case AdType::kNativeExpress: return "原生模板";
    case AdType::kVideo: return "视频广告";
    // Falls through to the empty result, and toastEvent then stays silent.
    case AdType::kAll: break;
  }
  return std::nullopt;
}

/// Kinds that take a part of the screen, and so a size.
bool isFramed(AdType type) {
  return type == AdType::kNative || type == AdType::kBanner || type == AdType::kNativeExpress;
}

/// A whole number typed in a field; none for an empty field or any other text.
std::optional<int> wholeNumber(const std::string& text) {
  const auto number = parseNumber(text);
  if (!number) return std::nullopt;
  // The cast drops a fraction, so 2.9 gives 2.
  return static_cast<int>(*number);
}

/// Loads, shows, hides and clears one advertisement of the native bridge by hand, where the advertisement
/// manager with its positions, limits and rewards has no say. While the page is open it toasts the
/// advertisement events of the whole game.
class TestMiddleAdLayer : public TestLayerBase, public TestPickerDelegate {
 public:
  using TestLayerBase::TestLayerBase;

  void itemPickerDidChangeValue(TestPickerNode& /*picker*/, const TestPickerRecord& record) override {
    const AdUnitRow* row = rowOf(record.id);
    // An id that is not in the list changes nothing: the earlier unit stays chosen.
    if (!row) return;
    // Must come before the current id and kind are replaced below, as clearAd takes both from the
    // members to name the advertisement to remove.
    if (currentAdType_) clearAd();
    const bool framed = isFramed(row->type);
    const bool showsLast = row->type == AdType::kNative || row->type == AdType::kNativeExpress;
    // The edit box sits inside a node that also holds its title, so the parent is hidden to take
    // both away.
    width_->getParent()->setVisible(framed);
    height_->getParent()->setVisible(framed);
    frame_->setVisible(framed);
    closeSwitch_->setVisible(framed);
    showLastSwitch_->setVisible(showsLast);
    hideButton_->setVisible(framed);
    showButton_->setVisible(framed);
    // Kinds without a frame skip this, so the hidden fields keep the sizes of the last framed
    // unit.
    if (framed) {
      defaultWidth_ = row->defaultWidth.value_or(kDefaultWidth);
      defaultHeight_ = row->defaultHeight.value_or(kDefaultHeight);
      // Both fields are written before drawFrame, which reads the sizes back from them. The
      // defaults are kept as well, for a field that is emptied later.
      width_->setText(fmt::format("{}", defaultWidth_));
      height_->setText(fmt::format("{}", defaultHeight_));
      drawFrame();
      currentAdNeedClose_ = row->needClose;
      showSwitch(*closeSwitch_, currentAdNeedClose_, "[有关闭]", "[没关闭]");
    }
    if (showsLast) {
      // Goes back to on with each pick, whatever the switch was set to for the unit before.
      showLastAdStatus_ = true;
      showSwitch(*showLastSwitch_, showLastAdStatus_, "[showLastAd]", "[disShowLastAd]");
    }
    // Set last and always together: a kind that is present means that the id is valid too.
    currentAdId_ = row->id;
    currentAdType_ = row->type;
  }

 protected:
  void initLayout() override {
    const Size screen = screenSize();
    std::vector<TestPickerRecord> records;
    // Copies only id and name for the picker; the kind and the sizes are looked up again through
    // rowOf when a pick comes back.
    for (const AdUnitRow& row : adIds_) records.push_back({.id = row.id, .name = row.name, .isTextId = true});
    TestPickerOptions options{.title = "广告位ID",
                              .inputWidth = kPickerWidth,
                              .target = this,
                              .dataSource = std::move(records),
                              .column = 2};
    // A first picker is built only to measure where its button ends. The options are passed
    // without a move here, because they may be needed for a second one.
    auto picker = create<TestPickerNode>(options);
    // Where the screen has no room for the whole field, the field gives way, so that "选择" stays on it.
    const float overflow =
        kLeft + picker->getChildByName("btnPick")->getBoundingBox().maxX() - (screen.width - kLeft);
    // With a screen 640 wide and the button ending at 640 inside the picker, the overflow is 20 +
    // 640 - 620 = 40, so the field shrinks from 600 to 560. The first picker was never added to
    // the page and is simply replaced.
    if (overflow > 0) {
      options.inputWidth -= overflow;
      picker = create<TestPickerNode>(std::move(options));
    }
    picker->setName("adPicker");
    picker->setPosition(kLeft, screen.height - 200);
    getRootNode()->addChild(picker);

    float y = screen.height - 300;
    position_ = addInput("inputPosition", "广告位置", kSmallInputWidth, "1", {kLeft, y});
    // Sizes have three digits.
    width_ = addInput("inputWidth", "广告宽高", kSmallInputWidth, "", {280, y});
    // Has no title of its own, since the one before the width names both sizes.
    height_ = addInput("inputHeight", "", kSmallInputWidth, "", {540, y});
    // Nothing is picked yet, so everything that depends on the kind starts hidden;
    // itemPickerDidChangeValue decides what appears.
    width_->getParent()->setVisible(false);
    height_->getParent()->setVisible(false);

    y -= 100;
    placeButton("btnLoadAndShow", "[加载展示]", kButtonSize, {110, y}, [this] { loadAndShow(); });
    placeButton("btnClear", "[清除]", kButtonSize, {290, y}, [this] { clearAd(); });
    hideButton_ = placeButton("btnHide", "[隐藏]", kButtonSize, {430, y}, [this] { setAdVisible(false); });
    showButton_ = placeButton("btnShow", "[显示]", kButtonSize, {570, y}, [this] { setAdVisible(true); });
    hideButton_->setVisible(false);
    showButton_->setVisible(false);

    y -= 80;
    // Changes only the flag and the caption. The flag is read when an advertisement is next shown,
    // so one already on the screen stays as it is.
    closeSwitch_ = placeButton("btnNeedClose", "[没关闭]", kButtonSize, {110, y}, [this] {
      currentAdNeedClose_ = !currentAdNeedClose_;
      showSwitch(*closeSwitch_, currentAdNeedClose_, "[有关闭]", "[没关闭]");
    });
    showLastSwitch_ = placeButton("btnShowLastAd", "[disShowLastAd]", kButtonSize, {330, y}, [this] {
      showLastAdStatus_ = !showLastAdStatus_;
      showSwitch(*showLastSwitch_, showLastAdStatus_, "[showLastAd]", "[disShowLastAd]");
    });
    closeSwitch_->setVisible(false);
    showLastSwitch_->setVisible(false);
    // Built for the kinds that can load and show apart; none offers them on this page.
    placeButton("btnOnlyLoad", "[只加载]", kButtonSize, {110, y - 80}, [this] {
      onlyLoad();
    })->setVisible(false);
    placeButton("btnOnlyShow", "[只展示]", kButtonSize, {290, y - 80}, [this] {
      onlyShow();
    })->setVisible(false);

    // The size fields call drawFrame on each change, and it needs the bars and labels made here,
    // so they have to exist before anything can be typed.
    buildFrame();
  }

  void initEventListener() override {
    regMsg(kMiddleAdLoaded, [](const AdEventMsg& msg) { toastEvent(msg, "加载成功", "加载失败"); });
    // A null text means silence: showing and clicking are reported only when they fail.
    regMsg(kMiddleAdShowed, [](const AdEventMsg& msg) { toastEvent(msg, nullptr, "展示失败"); });
    regMsg(kMiddleAdClicked, [](const AdEventMsg& msg) { toastEvent(msg, nullptr, "点击失败"); });
    regMsg(kMiddleAdClosed, [](const AdEventMsg& msg) { toastEvent(msg, "关闭成功", "关闭失败"); });
  }

  void onExitTransitionStart() override {
    TestLayerBase::onExitTransitionStart();
    // The bridge's advertisements are not nodes of this page and would not go with it. This call
    // needs neither unit nor position, so it also reaches those loaded under a position typed
    // earlier.
    gAppMiddleMgr->ad_clearAll();
  }

  // Filled by the constructors of the derived pages, since initLayout copies it into the picker.
  // The plain page leaves it empty.
  std::vector<AdUnitRow> adIds_;

 private:
  /// Events of no kind, such as the manager's own for a video that is not ready, have nothing to say here.
  static void toastEvent(const AdEventMsg& msg, const char* success, const char* failure) {
    const auto caption = captionOf(msg.adType);
    if (!caption) return;
    // A loaded interstitial with code 200 gives \"插屏广告加载成功200\"; the code is added in both cases,
    // which helps most with a failure.
    const char* outcome = msg.code == kSuccess ? success : failure;
    if (outcome) toast(fmt::format("{}{}{}", *caption, outcome, msg.code), kToastTime);
  }

  // Returns the first match, so a repeated id would hide the later row. The pointer leads into
  // adIds_ and holds only while that list is unchanged.
  const AdUnitRow* rowOf(std::string_view id) const {
    for (const AdUnitRow& row : adIds_) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }

  EditBox* addInput(const char* name, std::string_view title, float width, std::string_view text, Vec2 at) {
    auto input = newInput(title, width, text);
    input->setName(name);
    input->setPosition(at);
    EditBox* box = input->input;
    // Set after newInput has filled in the starting text. The position has no part in the shape of
    // the frame, so its field is left out; the sizes redraw the frame as they are typed.
    box->setCallback([this, box](EditEvent event) {
      if (event == EditEvent::kChanged && box != position_) drawFrame();
    });
    getRootNode()->addChild(input);
    return box;
  }

  static void showSwitch(XKButton& button, bool isOn, const char* on, const char* off) {
    button.setTitleForAllState(isOn ? on : off);
  }

  std::optional<int> position() const { return wholeNumber(position_->getText()); }

  /// An empty field stands for the default last written into it.
  std::optional<float> sizeOf(const EditBox& input, float fallback) const {
    // With a default of 600, an emptied field still gives 600, while text that is not a number
    // gives none. Callers can so tell a size left to the default from one they must refuse.
    if (input.getText().empty()) return fallback;
    const auto number = parseNumber(input.getText());
    return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
  }
  std::optional<float> adWidth() const { return sizeOf(*width_, defaultWidth_); }
  std::optional<float> adHeight() const { return sizeOf(*height_, defaultHeight_); }

  void buildFrame() {
    frame_ = getRootNode()->add<Node>();
    frame_->setName("adFrame");
    frame_->setVisible(false);
    // The reference writes each new bar into the array; drawFrame counts on the order top, bottom,
    // left, right.
    for (auto& bar : bars_) bar = frame_->add<ColorLayer>(kWhite);
    sizeLabel_ = frame_->addChild(newLabel("", 26, kWhite));
    sizeLabel_->setName("labAdSize");
    positionLabel_ = frame_->addChild(newLabel("", 26, kWhite));
    positionLabel_->setName("labAdPosition");
    unitLabel_ = frame_->addChild(newLabel("", 18, kWhite));
    unitLabel_->setName("labAdUnit");
  }

  /// Frames the place of the advertisement; a size that is not a number leaves the frame as it was.
  void drawFrame() {
    const auto width = adWidth();
    const auto height = adHeight();
    if (!width || !height) return;
    // For an advertisement of 600 x 135 on a screen 640 wide, left is 20, right 620 and top 50 +
    // 135 = 185. The bars across are 700 long from x = -30, and the upright ones 235 long from y =
    // 0.
    const float left = (screenSize().width - *width) / 2;
    const float right = left + *width;
    const float top = kAdBottom + *height;
    const float across = *width + 2 * kFrameOverhang;
    const float along = *height + 2 * kFrameOverhang;
    const auto setBar = [](ColorLayer* bar, float x, float y, float w, float h) {
      bar->setContentSize({w, h});
      bar->setPosition(x, y);
    };
    setBar(bars_[0], left - kFrameOverhang, top, across, kFrameThickness);
    // The bottom and left bars are moved out by their thickness, while the top and right ones
    // start right at the edge, so no bar covers a part of the advertisement.
    setBar(bars_[1], left - kFrameOverhang, kAdBottom - kFrameThickness, across, kFrameThickness);
    setBar(bars_[2], left - kFrameThickness, kAdBottom - kFrameOverhang, kFrameThickness, along);
    setBar(bars_[3], right, kAdBottom - kFrameOverhang, kFrameThickness, along);
    sizeLabel_->setString(fmt::format("{} x {}", *width, *height));
    // The anchors keep each label clear of the frame's inside whatever its length: the size grows
    // up from above the top, the position grows leftwards from the left edge, and the unit hangs
    // below.
    sizeLabel_->setAnchorPoint({0.5F, 0});
    sizeLabel_->setPosition(screenSize().width / 2, top + 10);
    positionLabel_->setAnchorPoint({1, 0.5F});
    positionLabel_->setPosition(left - 10, kAdBottom + *height / 2);
    unitLabel_->setAnchorPoint({0.5F, 1});
    unitLabel_->setPosition(screenSize().width / 2, kAdBottom - 10);
  }

  /// The place of the advertisement in fractions of the screen, from its bottom left corner.
  AdFrame adFrame(float width, float height) const {
    const Size screen = screenSize();
    // Uses the same centring and the same kAdBottom as drawFrame, so the two have to change
    // together or the frame no longer surrounds the advertisement. On a screen of 720 x 1280, one
    // of 540 x 90 gives a width of 0.75, an x of 90 / 720 = 0.125 and a y of 50 / 1280, about
    // 0.039.
    return {.widthScale = width / screen.width,
            .heightScale = height / screen.height,
            .xScale = (screen.width - width) / 2 / screen.width,
            .yScale = kAdBottom / screen.height};
  }

  // Called only on loading or showing, so the labels tell what was last asked for, even after
  // another position has been typed.
  void labelFrame(int positionId) {
    unitLabel_->setString(currentAdId_);
    positionLabel_->setString(std::to_string(positionId));
  }

  /// The position to act on, once a unit is chosen and a position set; otherwise a toast says what is
  /// missing.
  std::optional<int> chosenPosition(const char* noUnit) const {
    // The unit is checked first, so with both missing only the unit is named. The toast is given
    // here, and callers just return on an empty result.
    if (!currentAdType_) {
      toast(noUnit, kToastTime);
      return std::nullopt;
    }
    const auto positionId = position();
    if (!positionId) toast("没有设置广告位置ID", kToastTime);
    return positionId;
  }

  /// The generic page holds neither a network nor a task, so its videos go without.
  VideoRequest videoRequest(int positionId) const { return {.positionId = positionId, .adId = currentAdId_}; }

  void loadAndShow() {
    const auto positionId = chosenPosition("没有选择广告位ID");
    if (!positionId) return;
    AppMiddleManager& bridge = *gAppMiddleMgr;
    const AdType type = *currentAdType_;
    // These two kinds take no frame, so they leave before the sizes are read; bad text in a hidden
    // size field cannot stop them.
    if (type == AdType::kInterstitial) return bridge.ad_loadAndShowInterstitial(currentAdId_, *positionId);
    if (type == AdType::kVideo) return bridge.ad_loadAndShowVideo(videoRequest(*positionId));
    const auto width = adWidth();
    const auto height = adHeight();
    // Happens only for text that is not a number, as an empty field falls back to its default.
    if (!width || !height) {
      if (type == AdType::kNative) return toast("展示原生广告需要选择尺寸", kToastTime);
      if (type == AdType::kBanner) return toast("展示banner广告需要选择尺寸", kToastTime);
      return toast("展示原生模板广告需要选择尺寸", kToastTime);
    }
    labelFrame(*positionId);
    const AdFrame frame = adFrame(*width, *height);
    if (type == AdType::kNative) {
      bridge.ad_loadAndShowNative(currentAdId_, *positionId, frame, kNativeStyle, currentAdNeedClose_,
                                  showLastAdStatus_);
    } else if (type == AdType::kBanner) {
      // The banner takes the close flag but not the choice about the last advertisement, whose
      // switch is hidden for this kind.
      bridge.ad_loadAndShowBanner(currentAdId_, *positionId, frame, currentAdNeedClose_);
    } else {
      bridge.ad_loadAndShowNativeExpress(currentAdId_, *positionId, frame, currentAdNeedClose_,
                                         showLastAdStatus_);
    }
  }

  void onlyLoad() {
    const auto positionId = chosenPosition("没有选择广告ID");
    if (!positionId) return;
    AppMiddleManager& bridge = *gAppMiddleMgr;
    // Loading needs no size, since the frame is first given on showing.
    switch (*currentAdType_) {
      case AdType::kNative: return bridge.ad_loadNative(currentAdId_, *positionId);
      case AdType::kInterstitial: return bridge.ad_loadInterstitial(currentAdId_, *positionId);
      case AdType::kBanner: return bridge.ad_loadBanner(currentAdId_, *positionId);
      case AdType::kNativeExpress: return bridge.ad_loadNativeExpress(currentAdId_, *positionId);
      case AdType::kVideo: return bridge.ad_loadVideo(videoRequest(*positionId));
      case AdType::kAll: return;
    }
  }

  void onlyShow() {
    const auto positionId = chosenPosition("没有选择广告ID");
    if (!positionId) return;
    const auto width = adWidth();
    const auto height = adHeight();
    if (!width || !height) return toast("展示原生广告需要选择尺寸", kToastTime);
    // The frame is visible only for kinds that take a part of the screen; for the others there is
    // nothing to label.
    if (frame_->isVisible()) labelFrame(*positionId);
    const AdFrame frame = adFrame(*width, *height);
    AppMiddleManager& bridge = *gAppMiddleMgr;
    switch (*currentAdType_) {
      case AdType::kNative:
        return bridge.ad_showNative(currentAdId_, *positionId, frame, kNativeStyle, currentAdNeedClose_);
      case AdType::kInterstitial: return bridge.ad_showInterstitial(currentAdId_, *positionId);
      // A banner is shown by its position alone, while the other kinds also pass the unit id.
      case AdType::kBanner: return bridge.ad_showBanner(*positionId, frame);
      case AdType::kNativeExpress:
        return bridge.ad_showNativeExpress(currentAdId_, *positionId, frame, currentAdNeedClose_);
      case AdType::kVideo: return bridge.ad_showVideo(videoRequest(*positionId));
      case AdType::kAll: return;
    }
  }

  // Works on the position typed now, not on one remembered from loading, so the field must hold
  // the same number as then. The unit stays chosen and the frame stays up, so the same unit can be
  // loaded again at once.
  void clearAd() {
    const auto positionId = chosenPosition("没有选择广告位ID");
    if (!positionId) return;
    AppMiddleManager& bridge = *gAppMiddleMgr;
    switch (*currentAdType_) {
      case AdType::kNative: bridge.ad_clearNative(currentAdId_, *positionId); break;
      case AdType::kInterstitial: bridge.ad_clearInterstitial(currentAdId_, *positionId); break;
      case AdType::kBanner: bridge.ad_clearBanner(currentAdId_, *positionId); break;
      case AdType::kNativeExpress: bridge.ad_clearNativeExpress(currentAdId_, *positionId); break;
      case AdType::kVideo: bridge.ad_clearVideo(currentAdId_, *positionId); break;
      case AdType::kAll: break;
    }
  }

  void setAdVisible(bool visible) {
    const auto positionId = position();
    // Returns without a toast, unlike the other actions. The unit id is not passed on: the bridge
    // finds the advertisement by kind and position.
    if (!positionId || !currentAdType_) return;
    if (*currentAdType_ == AdType::kNative) gAppMiddleMgr->ad_setNativeVisible(*positionId, visible);
    if (*currentAdType_ == AdType::kBanner) gAppMiddleMgr->ad_setBannerVisible(*positionId, visible);
    if (*currentAdType_ == AdType::kNativeExpress)
      gAppMiddleMgr->ad_setNativeExpressVisible(*positionId, visible);
  }

  std::string currentAdId_;
  // Empty until the first pick; the other members about the current unit have a meaning only once
  // this is set.
  std::optional<AdType> currentAdType_;
  bool currentAdNeedClose_ = false;
  bool showLastAdStatus_ = false;
  float defaultWidth_ = kDefaultWidth;
  float defaultHeight_ = kDefaultHeight;

  // The nodes belong to the page tree, and these pointers are set during initLayout. A derived
  // page with a layout of its own leaves them null, so it must not call the methods that read
  // them.
  EditBox* position_ = nullptr;
  EditBox* width_ = nullptr;
  EditBox* height_ = nullptr;
  XKButton* hideButton_ = nullptr;
  XKButton* showButton_ = nullptr;
  XKButton* closeSwitch_ = nullptr;
  XKButton* showLastSwitch_ = nullptr;
  Node* frame_ = nullptr;
  std::array<ColorLayer*, 4> bars_{};
  Label* sizeLabel_ = nullptr;
  Label* positionLabel_ = nullptr;
  Label* unitLabel_ = nullptr;
};

// Short names that keep the lists of units below readable; kTemplate stands for kNativeExpress.
constexpr AdType kNative = AdType::kNative;
constexpr AdType kInterstitial = AdType::kInterstitial;
constexpr AdType kBanner = AdType::kBanner;
constexpr AdType kTemplate = AdType::kNativeExpress;
constexpr AdType kVideo = AdType::kVideo;

/// Test units of our two accounts with Tencent's network.
class TestGdtAdLayer : public TestMiddleAdLayer {
 public:
  explicit TestGdtAdLayer(const TestEntry& entry) : TestMiddleAdLayer(entry) {
    // Assigned in the body because the list is a member of the base class. The two numbers are the
    // size written into the fields on picking, and a final true starts the unit with its close
    // button on.
    adIds_ = {
        {"7010791130452701", "广点通-测试模板-上图下文", kTemplate, 600, 452},
        {"7010791130452702", "广点通-测试模板-上文下图", kTemplate, 600, 452},
        {"7010791130452703", "广点通-测试模板-左图右文", kTemplate, 600, 135},
        {"7010791130452704", "广点通-测试模板-左文右图", kTemplate, 600, 135},
        {"7010791130452705", "广点通-测试模板-双图双文", kTemplate, 600, 539, true},
        {"7010791130452706", "广点通-测试模板-纯图片", kTemplate, 600, 337, true},
        {"7010791130452707", "广点通-测试模板-三小图", kTemplate, 600, 307},
        {"7010791130452708", "广点通-测试模板-浮层-上文下图", kTemplate, 600, 394},
        {"7010791130452709", "广点通-测试模板-浮层-上图下文", kTemplate, 600, 401},
        {"7010791130452710", "广点通-测试模板-浮层-纯图", kTemplate, 600, 357, true},
        {"7010791130452711", "广点通-测试插屏", kInterstitial},
        {"7010791130452712", "广点通-测试横幅", kBanner},
        {"4090398440079201", "十六枪-测试模板-左图右文", kTemplate, 600, 135},
        {"4090398440079202", "十六枪-测试模板-左图右文2", kTemplate, 600, 135},
        {"4090398440079203", "十六枪-测试插屏", kInterstitial},
        {"4090398440079204", "十六枪-测试插屏2", kInterstitial},
    };
  }
};

class TestOppoAdLayer : public TestMiddleAdLayer {
 public:
  explicit TestOppoAdLayer(const TestEntry& entry) : TestMiddleAdLayer(entry) {
    // The interstitial and the video carry no size, as they take no frame.
    adIds_ = {
        {"20531", "oppo原生-1号", kNative, 540, 90}, {"20532", "oppo原生-2号", kNative, 540, 90},
        {"20533", "oppo原生-3号", kNative, 540, 90}, {"20534", "oppo原生-4号", kNative, 540, 90},
        {"20535", "oppo插屏-1号", kInterstitial},    {"20536", "oppo视频广告-1号", kVideo},
    };
  }
};

class TestVivoAdLayer : public TestMiddleAdLayer {
 public:
  explicit TestVivoAdLayer(const TestEntry& entry) : TestMiddleAdLayer(entry) {
    // No row has a size, so the framed kinds start at 500 x 100. The kind and not the caption
    // selects the bridge calls: the last row is loaded and shown as kTemplate.
    adIds_ = {
        {"5d1a2c3b4e5f60718293a4b5c6d7e801", "vivo原生-1号（）", kNative},
        {"5d1a2c3b4e5f60718293a4b5c6d7e802", "vivo原生-2号", kNative},
        {"5d1a2c3b4e5f60718293a4b5c6d7e803", "vivo横幅-1号", kBanner},
        {"5d1a2c3b4e5f60718293a4b5c6d7e804", "vivo插屏-1号", kInterstitial},
        {"5d1a2c3b4e5f60718293a4b5c6d7e805", "vivo开屏-1号", kTemplate},
    };
  }
};

/// The bridge's own rewarded video and splash, with fixed requests of network 2.
class TestNormalAdLayer : public TestMiddleAdLayer {
 public:
  using TestMiddleAdLayer::TestMiddleAdLayer;

 private:
  static constexpr int kSdkId = 2;
  static constexpr const char* kVideoUnit = "945123701";
  static constexpr const char* kSplashUnit = "887654302";

  // Does not call the base layout, so there is no picker, field or frame, and the buttons use only
  // the requests made here. Event toasts and clearing on exit still come from the base class.
  void initLayout() override {
    const VideoRequest video{.positionId = 1, .adId = kVideoUnit, .taskId = 2, .sdkId = kSdkId};
    const SplashRequest splash{.sdkId = kSdkId, .adId = kSplashUnit};
    const Size screen = screenSize();
    // Captures by reference, which holds because it is used only inside this method; the click
    // handlers below copy their request instead, as they run after it has returned.
    const auto add = [&](const char* title, float x, std::function<void()> call) {
      auto button = ButtonHelper::createButtonWithType(kNewYellowButton, title);
      button->setClickedListener(std::move(call));
      place(button, {x, 200});
    };
    add("加载显示", screen.width / 8, [video] { gAppMiddleMgr->ad_loadAndShowVideo(video); });
    // Loading and showing apart use the same request as the joint call, so the two steps speak of
    // the same unit and position.
    add("加载广告", screen.width * 3 / 8, [video] { gAppMiddleMgr->ad_loadVideo(video); });
    add("显示广告", screen.width * 5 / 8, [video] { gAppMiddleMgr->ad_showVideo(video); });
    add("开屏广告", screen.width * 7 / 8, [splash] { gAppMiddleMgr->ad_loadAndShowSplash(splash); });
  }
};

}  // namespace

// The plain page has an empty list of units, so its load and clear buttons can only answer that no
// unit is chosen.
std::shared_ptr<TestLayerBase> createTestMiddleAdLayer(const TestEntry& entry) {
  return create<TestMiddleAdLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestGdtAdLayer(const TestEntry& entry) {
  return create<TestGdtAdLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestOppoAdLayer(const TestEntry& entry) {
  return create<TestOppoAdLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestVivoAdLayer(const TestEntry& entry) {
  return create<TestVivoAdLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestNormalAdLayer(const TestEntry& entry) {
  return create<TestNormalAdLayer>(entry);
}

}  // namespace sg
