/*
 * Lets the player leaf through a list of guns, one per page, starting at a chosen one. The popup
 * hands the caller's list to a page view as its data source, and a page is filled from one entry
 * of it through `resetData`. Arrow clicks and the view's own scroll event meet in `pageViewEvent`,
 * which sets the arrows from the view's current index. The list holds plain pointers, so the
 * configs must outlive the popup.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/uikit/MYPageView.h"
#include "app/utils/AudioManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/guns/GunPortrait.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

// A double, so that dividing by it keeps the fraction: 3500 g becomes 3.5 kg, not 3.
constexpr double kGramsPerKilogram = 1000;

/// One page: a gun with all its figures and its story.
class GunDetailLayer : public Node {
 public:
  using Item = const GunConfig*;

  GunDetailLayer() { addChild(loadLayout("ccs/app/alert/node_pet_detail")); }

  void resetData(const GunConfig* gun) {
    setVisible(gun != nullptr);
    if (!gun) return;
    showGunPortrait(*this, *gun);
    showGunFigures(*this, *gun);
    // A gun without an introduction gets a default one, so every label is still written and none
    // keeps the text of a gun shown before.
    const GunIntroduction* introduction = gMgr->getGameManager().catalog().getGunIntroduction(gun->level);
    showIntroduction(introduction ? *introduction : GunIntroduction{});
  }

 private:
  void showIntroduction(const GunIntroduction& gun) {
    showMeasure("labWeight", gun.weight / kGramsPerKilogram, " kg");
    showMeasure("labCapacity", gun.capacity, "");
    showMeasure("labLenght", gun.length, " mm");
    showMeasure("labRange", gun.range, " m");
    view<Label>("labDetail")->setString(gun.description.empty() ? "未配置" : gun.description);
    view<ScrollView>("pnlScroll")->scrollToTop();
  }

  // Zero or less counts as not known and shows a bare "-" without the unit.
  void showMeasure(std::string_view label, double value, const char* unit) {
    view<Label>(label)->setString(value > 0 ? getShortestStr(value) + unit : "-");
  }
};

/// Pages through the collected guns, by its arrows or by swiping.
class GunDetailAlertLayer : public AlertLayerBase {
 public:
  GunDetailAlertLayer(std::vector<const GunConfig*> configs, int curIdx)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_gun_detail",
                        .closeSound = "click3",
                        .dim = Color::rgb(0x000000, 0)}) {
    Node* panel = view("pnlPageView");
    pages_ = panel->add<MYPageView<GunDetailLayer>>(panel->getContentSize());
    pages_->setDataSource(std::move(configs));
    pages_->setDefaultIndex(curIdx);
  }

 private:
  void initLayout() override {
    // Set before the reload, so that a scroll event raised during it would reach the arrows too.
    pages_->setScrollEvent([this] { pageViewEvent(); });
    pages_->reloadView();
    onClick("btnPrep", [this] { prepOnClicked(); });
    onClick("btnNext", [this] { nextOnClicked(); });
  }

  void prepOnClicked() {
    pages_->scrollToPrepPage();
    pageViewEvent();
  }

  void nextOnClicked() {
    pages_->scrollToNextPage();
    pageViewEvent();
  }

  void pageViewEvent() { setBtnEnable(pages_->getCurPageIndex()); }

  void setBtnEnable(int page) {
    gAudioMgr->playSound("page");
    // Pages count from 1. Of three guns, page 1 hides "btnPrep" and page 3 hides "btnNext", since
    // 3 < 3 fails; a single gun hides both.
    view("btnPrep")->setVisible(page > 1);
    view("btnNext")->setVisible(page < std::ssize(pages_->getDataSource()));
  }

  MYPageView<GunDetailLayer>* pages_;
};

}  // namespace

AlertLayerBase* GunPopups::showGunDetailAlert(std::vector<const GunConfig*> configs, int curIdx) {
  return root_.push<GunDetailAlertLayer>(std::move(configs), curIdx);
}

}  // namespace sg
