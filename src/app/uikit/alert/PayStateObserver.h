#pragma once

namespace sg {

/// A popup that shows what a purchase has come to, and must show it again once a payment was called off.
class PayStateObserver {
 public:
  virtual void updatePayState() = 0;

 protected:
  ~PayStateObserver() = default;
};

}  // namespace sg
