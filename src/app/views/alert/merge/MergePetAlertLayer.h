#pragma once

#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

/// One view alone on a dimmed screen, such as an effect to look at. A tap beside it does nothing; the close
/// button and the back key close it.
class MergePetAlertLayer : public AlertLayerBase {
 public:
  /// The view comes made, with its data: it is centred on the screen.
  explicit MergePetAlertLayer(NodePtr content);

 private:
  void initLayout() override;

  NodePtr content_;
};

}  // namespace sg
