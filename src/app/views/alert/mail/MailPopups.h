#pragma once

#include <memory>

namespace sg {

class AlertLayerBase;
class AlertRootLayer;
struct MailData;

/// The catalogue's part for the mailbox: `alertRoot().mail()`. Each operation is defined beside its popup.
class MailPopups {
 public:
  explicit MailPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showMailAlert();
  AlertLayerBase* showMailDetail(std::shared_ptr<MailData> mail);

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
