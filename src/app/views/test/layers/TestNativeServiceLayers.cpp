#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/configs/ButtonConfig.h"
#include "app/configs/GameStateConfig.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/test/TestPages.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

constexpr int kSuccess = 200;
constexpr float kHintGap = 10;
/// That of a field of one line.
constexpr float kRowHeight = 58;

/// Copies a text to the pasteboard and shows what the pasteboard holds.
class TestPasteboardLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    label_ = getRootNode()->add<Label>(LabelOptions{.text = "",
                                                    .size = 24,
                                                    .color = kWhite,
                                                    .align = TextAlign::kCenter,
                                                    .dimensions = {screen.width - 80, 0}});
    label_->setName("labPasted");
    label_->setAnchorPoint({0.5F, 0.5F});
    label_->setPosition(screen.width / 2, screen.height * 2 / 3);

    auto copy = ButtonHelper::createButtonWithType(kNewGreenButton, "拷贝上面的文字到粘贴板");
    copy->setClickedListener([this] {
      toast(gAppMiddleMgr->device_copyString(label_->getString()) ? "拷贝成功！" : "拷贝失败！");
    });
    place(copy, {screen.width / 2, screen.height / 2});
    auto paste = ButtonHelper::createButtonWithType(kNewGreenButton, "粘贴板的文字到上面展示");
    paste->setClickedListener([this] {
      label_->setString(gAppMiddleMgr->device_getPasteString());
      toast("粘贴完成！");
    });
    place(paste, {screen.width / 2, screen.height / 2 - 140});
  }

  Label* label_ = nullptr;
};

/// The push token and alias, the two kinds of push tags, and local notifications.
class TestPushLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  using GroupHandler = std::function<void(XKButton& button, EditBox& input)>;

  void initLayout() override {
    const Size screen = screenSize();
    float y = screen.height - 140;
    const auto next = [&y](float gap) { return y -= gap; };

    std::string token = gAppMiddleMgr->device_getPushToken().value_or("");
    if (token.empty()) token = "注册PushSDK失败，无法获取设备码";
    // The token or the refusal shows whole: longer than its field, it goes on over more lines.
    auto tokenGroup = newInputButtonGroupNode(
        "设备码", screen.width - 465, token, "复制",
        [](XKButton&, EditBox& input) {
          if (input.getText().empty()) {
            toast("没有复制内容");
            return;
          }
          gAppMiddleMgr->device_copyString(input.getText());
        },
        {}, {}, /*wraps=*/true);
    const float below = (tokenGroup->getContentSize().height - kRowHeight) / 2;
    addGroup("groupToken", y - below, tokenGroup);
    next(2 * below);
    addLine(fmt::format("别名：{}（别名会在注册登录账号时候设置）", getValue(kPid)), next(80));
    tags_ = addLine("已有普通标签：无", next(60));
    tags_->setName("labTags");
    Node* tagGroup = addGroup(
        "groupTags", next(80),
        newInputButtonGroupNode(
            "操作普通标签", 200, "", "添加",
            [](XKButton&, EditBox& input) { withTags(input, &AppMiddleManager::device_addPushTags); }, "删除",
            [](XKButton&, EditBox& input) { withTags(input, &AppMiddleManager::device_deletePushTags); }));
    addHint("labTagsHint", "（例：tag1 或 tag1,tag2,tag3）", *tagGroup, y);
    weightedTags_ = addLine("已有权重标签：无", next(80));
    weightedTags_->setName("labWeightedTags");
    Node* weightedGroup = addGroup(
        "groupWeightedTags", next(80),
        newInputButtonGroupNode(
            "操作权重标签", 200, "", "添加",
            [](XKButton&, EditBox& input) { withTags(input, &AppMiddleManager::device_addPushWeightedTags); },
            "删除",
            [](XKButton&, EditBox& input) {
              withTags(input, &AppMiddleManager::device_deletePushWeightedTags);
            }));
    addHint("labWeightedTagsHint", "（例：a=1 或 a=1,b=0,c=-1）", *weightedGroup, y);

    title_ = addInput("inputTitle", "标题", 300, "测试", next(100));
    content_ = addInput("inputContent", "内容", screen.width - 120, "这是一条本地推送测试消息", next(80));
    delay_ = addInput("inputDelay", "延时（秒）", 150, "60", next(80));

    auto push = newButton("推送本地消息", 32);
    push->setClickedListener([this] { pushNotification(); });
    place(push, {screen.width / 4, next(100)});
    auto clear = newButton("清理本地消息", 32);
    clear->setClickedListener([] {
      if (!gAppMiddleMgr->device_clearAllNotification()) toast("清理本地消息失败");
    });
    place(clear, {screen.width * 3 / 4, y});

    // Asked for before the listeners exist: an answer that comes at once is not heard.
    gAppMiddleMgr->device_getPushTags();
    gAppMiddleMgr->device_getPushWeightedTags();
  }

  void initEventListener() override {
    regMsg(kMiddlePushGetTags, [this](const BridgeResult& result) {
      if (result.code != kSuccess) toast("获取普通标签列表失败");
      tags_->setString("普通标签列表：" + result.msg);
    });
    regMsg(kMiddlePushGetWeightedTags, [this](const BridgeResult& result) {
      if (result.code != kSuccess) toast("获取权重标签列表失败");
      weightedTags_->setString("标签权重列表：" + result.msg);
    });
    const auto changed = [this](auto event, const char* done, const char* failed,
                                void (AppMiddleManager::*ask)()) {
      regMsg(event, [done, failed, ask](const BridgeResult& result) {
        if (result.code == kSuccess) {
          toast(done);
        } else {
          printConsole(stdout, "{}\n", result.msg);
          toast(failed);
        }
        (gAppMiddleMgr->*ask)();
      });
    };
    changed(kMiddlePushAddTags, "添加普通标签成功", "添加普通标签失败",
            &AppMiddleManager::device_getPushTags);
    changed(kMiddlePushDeleteTags, "删除普通标签成功", "删除普通标签失败",
            &AppMiddleManager::device_getPushTags);
    changed(kMiddlePushAddWeightedTags, "添加权重标签成功", "添加权重标签失败",
            &AppMiddleManager::device_getPushWeightedTags);
    changed(kMiddlePushDeleteWeightedTags, "删除权重标签成功", "删除权重标签失败",
            &AppMiddleManager::device_getPushWeightedTags);
  }

  static void withTags(EditBox& input, void (AppMiddleManager::*operation)(std::string_view)) {
    if (input.getText().empty()) {
      toast("请先输入标签");
      return;
    }
    (gAppMiddleMgr->*operation)(input.getText());
  }

  void pushNotification() {
    const std::string title = title_->getText();
    const std::string content = content_->getText();
    const std::string delay = delay_->getText();
    if (title.empty()) return toast("请先输入标题");
    if (content.empty()) return toast("请先输入内容");
    if (delay.empty()) return toast("请先输入延时");
    printConsole(stdout, "{} {} {}\n", title, content, delay);
    // A delay that is no number leaves the time to the device.
    const bool isScheduled = gAppMiddleMgr->device_notification(title, content, parseNumber(delay));
    toast(isScheduled ? "推送本地消息成功" : "推送本地消息失败");
  }

  /// A titled input with up to two buttons after it; each tap hands over the button and the input.
  std::shared_ptr<Node> newInputButtonGroupNode(std::string_view title, float inputWidth,
                                                std::string_view text, std::string_view firstTitle,
                                                GroupHandler firstHandler, std::string_view secondTitle = {},
                                                GroupHandler secondHandler = {}, bool wraps = false) {
    auto group = create<Node>();
    auto input =
        create<TestInput>(title, inputWidth, text, TestInput::ChangeCallback{}, kWhite, false, wraps);
    EditBox* box = input->input;
    float x = input->getContentSize().width + 5;
    group->setContentSize(input->getContentSize());
    input->setPosition(0, input->getContentSize().height / 2);
    group->addChild(input);
    for (const auto& [buttonTitle, handler] :
         {std::pair{firstTitle, firstHandler}, std::pair{secondTitle, secondHandler}}) {
      if (buttonTitle.empty()) continue;
      auto button = newButton(buttonTitle, 28);
      auto* shown = button.get();
      button->setClickedListener([shown, box, handler = handler] {
        if (handler) handler(*shown, *box);
      });
      button->setAnchorPoint({0, 0.5F});
      button->setPosition(x, input->getContentSize().height / 2);
      group->setContentSize({x + button->getContentSize().width, input->getContentSize().height});
      x += button->getContentSize().width + 30;
      group->addChild(button);
    }
    return group;
  }

  Node* addGroup(const char* name, float y, const std::shared_ptr<Node>& group) {
    group->setName(name);
    group->setAnchorPoint({0, 0.5F});
    group->setPosition(20, y);
    return getRootNode()->addChild(group);
  }

  /// An example of what the group takes, beside it; where the screen has no room for it there, on a line of
  /// its own under the group, which moves what follows down by as much.
  void addHint(const char* name, const std::string& text, const Node& group, float& y) {
    Label* hint = addLine(text, group.getPositionY());
    hint->setName(name);
    const float besideX = group.getPositionX() + group.getContentSize().width + kHintGap;
    const float room = screenSize().width - kHintGap;
    if (besideX + hint->getContentSize().width <= room) {
      hint->setPositionX(besideX);
      return;
    }
    hint->setDimensions({room - group.getPositionX(), 0});
    y -= (kRowHeight + hint->getContentSize().height) / 2 + kHintGap;
    hint->setPositionY(y);
  }

  Label* addLine(const std::string& text, float y) {
    auto* label = getRootNode()->addChild(newLabel(text, 24, kWhite));
    label->setAnchorPoint({0, 0.5F});
    label->setPosition(20, y);
    return label;
  }

  EditBox* addInput(const char* name, std::string_view title, float width, std::string_view text, float y) {
    auto input = newInput(title, width, text);
    input->setName(name);
    input->setPosition(20, y);
    EditBox* box = input->input;
    getRootNode()->addChild(input);
    return box;
  }

  Label* tags_ = nullptr;
  Label* weightedTags_ = nullptr;
  EditBox* title_ = nullptr;
  EditBox* content_ = nullptr;
  EditBox* delay_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestPasteboardLayer(const TestEntry& entry) {
  return create<TestPasteboardLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestPushLayer(const TestEntry& entry) {
  return create<TestPushLayer>(entry);
}

}  // namespace sg
