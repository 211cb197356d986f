#pragma once

#include <string>
#include <vector>

#include "app/uikit/ViewBase.h"
#include "engine/base/Json.h"

namespace sg {

class ListView;

/// A row of the table "area": a province, or a city under the central government, with its cities.
struct AreaData {
  int id = 0;
  std::string name;
  std::vector<std::string> cities;

  static AreaData fromJson(JsonView json);
};

/// What the area picker tells its target.
class AreaSelectDelegate {
 public:
  virtual ~AreaSelectDelegate() = default;
  /// The player is done with the picker, by choosing or by closing it.
  virtual void closeOnClicked() {}
  /// `city` is empty for a place without cities of its own, such as the whole country.
  virtual void areaDidSelect(const std::string& /*province*/, const std::string& /*city*/) {}
};

/// Picks a place: a province on the left, one of its cities on the right, and "确定".
class AreaSelectNode : public NodeBase {
 public:
  explicit AreaSelectNode(AreaSelectDelegate& target) : target_(target) {}

  const std::string& getProvince() const { return province_; }
  const std::string& getCity() const { return city_; }
  /// The province and the city, as the label shows them.
  std::string getAreaText() const;

  void selectProvince(const std::string& province);
  void selectCity(const std::string& city);

 private:
  void init() override;
  void fillList(ListView& list, const std::vector<std::string>& names,
                void (AreaSelectNode::*select)(const std::string&));
  /// Marks the chosen rows and names the choice.
  void showChoice();
  void confirmOnClicked();

  AreaSelectDelegate& target_;
  std::vector<AreaData> areas_;
  std::string province_;
  std::string city_;
};

}  // namespace sg
