/*
 * Fills a province list and a city list from the "area" table and reports the final choice to its
 * target. A click on a province takes that province's first city along and refills the city list;
 * a click on a city changes the city alone. Both paths end in showChoice, which repaints rows and
 * label from the two stored strings. The target hears nothing until the confirm or close button is
 * clicked.
 */
#include "app/views/public/AreaSelectNode.h"

#include <algorithm>
#include <utility>

#include "app/models/ManagerRegistry.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr char kRowFrame[] = "#alert_row.png";
constexpr char kChosenRowFrame[] = "#btn_tab_on.png";

}  // namespace

AreaData AreaData::fromJson(JsonView json) {
  return {.id = json["id"].get<int>(),
          .name = json["name"].text(),
          .cities = json["cities"].get<std::vector<std::string>>()};
}

void AreaSelectNode::init() {
  addChild(loadLayout("ccs/app/public/node_area_select"));
  areas_ = gMgr->getConfigs<AreaData>("area");
  view<Widget>("btnClose")->setClickHandler([this] { target_.closeOnClicked(); });
  view<Widget>("btnConfirm")->setClickHandler([this] { confirmOnClicked(); });
  std::vector<std::string> provinces;
  for (const AreaData& each : areas_) provinces.push_back(each.name);
  fillList(*view<ListView>("listProvince"), provinces, &AreaSelectNode::selectProvince);
  // The first province is chosen at once, so confirming without touching a row still reports a
  // place. With an empty table both strings stay empty.
  if (!areas_.empty()) selectProvince(areas_.front().name);
}

std::string AreaSelectNode::getAreaText() const {
  return city_.empty() ? province_ : province_ + " " + city_;
}

void AreaSelectNode::selectProvince(const std::string& province) {
  const auto area = std::ranges::find(areas_, province, &AreaData::name);
  if (area == areas_.end()) return;
  province_ = province;
  city_ = area->cities.empty() ? "" : area->cities.front();
  auto& cities = *view<ListView>("listCity");
  fillList(cities, area->cities, &AreaSelectNode::selectCity);
  cities.scrollToTop();
  showChoice();
}

void AreaSelectNode::selectCity(const std::string& city) {
  const auto area = std::ranges::find(areas_, province_, &AreaData::name);
  // Only the current province's cities count; any other name leaves the choice as it was.
  if (area == areas_.end() || std::ranges::find(area->cities, city) == area->cities.end()) return;
  city_ = city;
  showChoice();
}

void AreaSelectNode::fillList(ListView& list, const std::vector<std::string>& names,
                              void (AreaSelectNode::*select)(const std::string&)) {
  list.removeAllItems();
  for (const std::string& name : names) {
    const auto row = std::static_pointer_cast<Button>(view("btnArea")->clone());
    row->setVisible(true);
    row->view<Label>("labName")->setString(name);
    // The name is captured by value because `names` may be a local, as in init. A province click
    // refills only the other list and a city click refills none, so no row is removed from within
    // its own handler.
    row->setClickHandler([this, select, name] { (this->*select)(name); });
    list.pushBackItem(row);
  }
}

void AreaSelectNode::showChoice() {
  for (const auto& [list, chosen] : {std::pair{"listProvince", &province_}, {"listCity", &city_}}) {
    for (const NodePtr& item : view<ListView>(list)->getItems()) {
      auto& row = static_cast<Button&>(*item);
      // Rows are matched by their text, so two rows with the same name would both be marked.
      const bool isChosen = row.view<Label>("labName")->getString() == *chosen;
      row.setFrames({.normal = isChosen ? kChosenRowFrame : kRowFrame});
    }
  }
  view<Label>("labArea")->setString(getAreaText());
}

void AreaSelectNode::confirmOnClicked() {
  target_.areaDidSelect(province_, city_);
  target_.closeOnClicked();
}

}  // namespace sg
