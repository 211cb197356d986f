#pragma once

#include <functional>
#include <optional>

#include "app/configs/TrainIdConfig.h"
#include "engine/scene/Node.h"

namespace sg {

class Offer;
struct TrainData;

/// A training that has just risen, and how soon its row celebrates that.
struct TrainUpgrade {
  TrainId trainId{};
  double delayTime = 0;
};

/// A row of the training list.
class TrainCell : public Node {
 public:
  static constexpr Size kSize{590, 136};

  virtual void refreshView(const std::optional<TrainUpgrade>& upgrade) = 0;

 protected:
  TrainCell(const TrainData& training, Offer& offer);

  Offer& offer_;

 private:
  void init() override { refreshView({}); }
};

/// One attribute with its bonus, which diamonds raise.
class AttributeTrainCell : public TrainCell {
 public:
  AttributeTrainCell(const TrainData& training, Offer& offer);

  void refreshView(const std::optional<TrainUpgrade>& upgrade) override;

 private:
  TrainId id_;
};

/// The first row, where a video raises an attribute at random.
class RandomTrainCell : public TrainCell {
 public:
  RandomTrainCell(const TrainData& training, Offer& offer, std::function<void(TrainId)> onUpgraded);

  void refreshView(const std::optional<TrainUpgrade>& upgrade) override;

 private:
  void upgradeByVideo();

  std::function<void(TrainId)> onUpgraded_;
};

}  // namespace sg
