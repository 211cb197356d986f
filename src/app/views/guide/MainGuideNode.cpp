/*
 * Types a step's text into the dialog and reports through the callback when it is done.
 * `setContent` starts the typing and the label answers to `didShowText`, which calls back at once
 * after a skip, or after a second's reading time when the text ran to its end.
 */
#include "app/views/guide/MainGuideNode.h"

#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/guide/GuideManager.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr float kTextPadding = 76;
constexpr double kReadingTime = 1;

}  // namespace

MainGuideNode::MainGuideNode() {
  Node* root = addChild(loadLayout("ccs/app/public/node_guide_dialog"));
  imgBg_ = root->view("imgBg");
  labContent_ = root->view<RichLabel>("labContent");
  btnSkip_ = root->view<Widget>("btnSkip");
  btnSkip_->setClickHandler([this] { skipOnClicked(); });
  setVisible(false);
}

void MainGuideNode::setContent(int guideId, Callback callback) {
  const GuideStepConfig* step = gMgr->getGuideManager().getConfigGuideStepById(guideId);
  // An unknown id or an empty text hides the dialog and starts no typing.
  setVisible(step && !step->content.empty());
  if (!isVisible()) return;

  callback_ = std::move(callback);
  isTyping_ = true;
  btnSkip_->setVisible(true);
  labContent_->setShowString(step->content, [this](bool skipped) { didShowText(skipped); });
  // The label's height is read after its text is set, so the background fits the new text.
  imgBg_->setContentSize(
      {imgBg_->getContentSize().width, labContent_->getContentSize().height + kTextPadding});
}

void MainGuideNode::skipOnClicked() {
  if (isTyping_) {
    labContent_->skipAction();
  } else {
    callBack(true);
  }
}

void MainGuideNode::stopGuide() {
  labContent_->stopAllActions();
}

void MainGuideNode::didShowText(bool skipped) {
  isTyping_ = false;
  btnSkip_->setVisible(false);
  if (skipped) {
    callBack(true);
  } else {
    // A reading delay that still waits is dropped, so that two cannot both call back.
    stopAllActions();
    performWithDelay([this] { callBack(false); }, kReadingTime);
  }
}

void MainGuideNode::callBack(bool skipped) {
  // This ends a reading delay that is still running, so a skip is not followed by a second call.
  stopAllActions();
  // A copy, since the callback may give the dialog its next text.
  if (const Callback callback = callback_) callback(skipped);
}

}  // namespace sg
