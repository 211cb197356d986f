#pragma once

namespace sg {

class AlertLayerBase;
class AlertRootLayer;
struct NoticeData;

/// The catalogue's part for the popups of `views/public/`, which belong to no feature:
/// `alertRoot().general()`. Each operation is defined beside its popup.
class PublicPopups {
 public:
  explicit PublicPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showNotice(NoticeData notice);

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
