#pragma once

#include <optional>
#include <string_view>

#include "app/configs/ToastIdConfig.h"
#include "app/utils/TextTemplate.h"
#include "engine/scene/Layer.h"

namespace sg {

/// Short messages that fade by themselves and let touches through. The newest comes to rest on the screen's
/// centre line and pushes the older ones up.
class ToastRootLayer : public Layer {
 public:
  ToastRootLayer();

  /// The toast stays for 3 s unless told otherwise.
  void addToast(std::string_view text, std::optional<double> seconds = {});
  /// Shows the row of the table "toast".
  void addToastByConfigId(ToastId id, const TextParams& params = {});

 private:
  void onSizeChanged() override;
  void removeToast(Node& toast);

  Node* centre_;
  Node* rootNode_;
  /// How far above the centre the root node is heading.
  float stackHeight_ = 0;
};

/// The toasts of the current scene.
ToastRootLayer& toastRoot();

}  // namespace sg
