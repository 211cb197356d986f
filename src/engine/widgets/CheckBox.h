#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/widgets/Widget.h"

namespace sg {

/// A box whose mark a tap puts on and takes off.
class CheckBox : public Widget {
 public:
  explicit CheckBox(std::string_view box = {}, std::string_view mark = {});

  bool isSelected() const;
  /// Does not call the handler.
  void setSelected(bool isSelected);
  void setChangeHandler(std::function<void(bool isSelected)> handler) { onChange_ = std::move(handler); }

 protected:
  void onTap(Vec2 worldPoint) override;
  void onLookChanged() override;
  void onSizeChanged() override;
  NodePtr cloneSelf() const override;

 private:
  ImageView* mark_;
  std::function<void(bool)> onChange_;
};

}  // namespace sg
