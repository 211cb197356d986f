#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/widgets/ScrollView.h"

namespace sg {

/// A window on a text that may be taller than it. The text starts at the top.
class ScrollText : public ScrollView {
 public:
  using TextSetter = std::function<void(std::string_view)>;

  ScrollText(Size size, const NodePtr& content, TextSetter setText);

  void setString(std::string_view text);
  /// Call this after the content has changed its size in another way.
  void resetInnerSize();

 private:
  Node* content_;
  TextSetter setText_;
};

/// `content` is a label of any kind, or a node that holds one.
template <class Content>
std::shared_ptr<ScrollText> createScrollText(Size size, const std::shared_ptr<Content>& content) {
  ScrollText::TextSetter setText;
  if constexpr (requires { content->setString(""); }) {
    setText = [label = content.get()](std::string_view text) { label->setString(text); };
  }
  return create<ScrollText>(size, content, setText);
}

}  // namespace sg
