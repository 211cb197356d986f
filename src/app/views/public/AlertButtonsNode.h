#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/uikit/ViewBase.h"
#include "engine/render/text/TextStyle.h"

namespace sg {

class Label;
class Widget;

/// The ready-made buttons of a popup's column, by kind. Each kind is a layout of its own.
enum class AlertButtonId {
  kShare = 1,
  kDiamond = 2,
  kVideoRate = 3,
  kVideoAddCount = 4,
  kDoubled = 5,
  kCountOver = 6,
  kResearch = 7,
  kNextStage = 8,
  kRefight = 9,
  kVideoUpFree = 10,
  kStageEnd = 11,
  kUpStrength = 12,
  kReceive = 97,
  kOk = 98,
  kClose = 99,
};

/// What a kind shows: the diamond price, the rate it multiplies by, the presses left.
struct AlertButtonParams {
  std::optional<int64_t> diamond;
  std::optional<int> rate;
  std::optional<int> count;
};

struct AlertButtonData {
  AlertButtonId id;
  AlertButtonParams params;
  std::function<void(Widget& button, const AlertButtonParams& params)> callback;
};

enum class ButtonsAlign { kCenter, kTopCenter };

struct AlertButtonsOptions {
  ButtonsAlign align = ButtonsAlign::kCenter;
  std::vector<AlertButtonData> datas;
};

/// A column of action buttons chosen by kind, running downwards from the node's origin.
class AlertButtonsNode : public NodeBase {
 public:
  explicit AlertButtonsNode(AlertButtonsOptions options = {});

  /// Adds a cell for each button.
  void reloadView();
  /// Builds the column again with these buttons.
  void resetData(std::vector<AlertButtonData> datas);
  /// A cell of 400 x 137 with the kind's layout; an unknown kind leaves it empty.
  NodePtr newButton(const AlertButtonData& data);
  /// Shows a diamond price on the diamond button's layout, in red when the player cannot pay it.
  void setRichValue(Node& view, int64_t value);

 private:
  void init() override { reloadView(); }

  ButtonsAlign align_;
  std::vector<AlertButtonData> dataSource_;
  Label* labValue_ = nullptr;
  Node* imgIcon_ = nullptr;
  Size imgSize_;
  std::optional<TextOutline> defaultOutline_;
  Color defaultColor_;
};

}  // namespace sg
