/*
 * Fills a popup with the questions and answers that LoginHelpManager holds, one card for each, or
 * shows labEmpty if there are none. The list is built once, when the layout is set up, and nothing
 * is requested here.
 */
#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginHelpManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/login/LoginPopups.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

NodePtr createQuestionCell(const LoginHelpData& question) {
  NodePtr cell = loadLayout("ccs/app/alert/node_login_help_cell");
  cell->view<Label>("labQuestion")->setString(fmt::format("{}. {}", question.id, question.question));
  cell->view<Label>("labAnswer")->setString(question.answer);
  // The list item takes the height of its card. It is read only after both texts are set, so that
  // a card that grows with its answer is measured at its final size.
  cell->setContentSize({cell->getContentSize().width, cell->view("pnlCard")->getContentSize().height});
  return cell;
}

/// The questions and answers for a player who cannot log in, as many as this device's channel has.
class LoginHelpAlertLayer : public AlertLayerBase {
 public:
  LoginHelpAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_login_help_alert"}) {}

 private:
  void initLayout() override {
    const auto& questions = gMgr->getLoginHelpManager().getLoginHelpDict();
    auto* list = view<ListView>("listQuestions");
    for (const LoginHelpData& question : questions) list->pushBackItem(createQuestionCell(question));
    view("labEmpty")->setVisible(questions.empty());
  }
};

}  // namespace

AlertLayerBase* LoginPopups::showLoginHelpAlertLayer() {
  return root_.open<LoginHelpAlertLayer>();
}

}  // namespace sg
