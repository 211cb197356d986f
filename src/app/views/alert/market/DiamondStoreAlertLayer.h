#pragma once

#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

/// Whatever would stock the diamond store. The market sells everything there is, so it asks for nothing yet.
class DiamondStoreDataSource {
 protected:
  ~DiamondStoreDataSource() = default;
};

/// A store of diamonds beside the market. It shows nothing until it has a source of goods.
class DiamondStoreAlertLayer : public AlertLayerBase {
 public:
  DiamondStoreAlertLayer() : AlertLayerBase({}) {}

  DiamondStoreDataSource* getDataSource() const { return dataSource_; }
  void setDataSource(DiamondStoreDataSource* source) { dataSource_ = source; }

 private:
  DiamondStoreDataSource* dataSource_ = nullptr;
};

}  // namespace sg
