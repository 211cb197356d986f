#pragma once

#include "app/views/home/HomePart.h"

namespace sg {

/// The dots on the buttons behind which something waits. Whatever may change one may have changed a balance
/// too, so its events refresh both.
class HomeRedPoints : public HomePart {
 public:
  using HomePart::HomePart;

  void initEventListener() override;

  void reloadRedPoint();

 private:
  template <class... Payloads>
  void refreshOn(Event<Payloads>... events);
};

}  // namespace sg
