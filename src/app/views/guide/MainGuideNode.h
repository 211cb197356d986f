#pragma once

#include <functional>

#include "app/uikit/ViewBase.h"

namespace sg {

class RichLabel;
class Widget;

/// The tutorial's dialog, in which the instructor's words are typed out.
class MainGuideNode : public NodeBase {
 public:
  using Callback = std::function<void(bool skipped)>;

  MainGuideNode();

  /// Types the step's text, or hides when it has none. `callback` comes a second after the text is complete,
  /// or at once with a skip.
  void setContent(int guideId, Callback callback = {});
  void skipOnClicked();
  /// Stops the typing where it is.
  void stopGuide();

 private:
  void didShowText(bool skipped);
  void callBack(bool skipped);

  Node* imgBg_;
  RichLabel* labContent_;
  Widget* btnSkip_;
  Callback callback_;
  bool isTyping_ = false;
};

}  // namespace sg
