#pragma once

#include <optional>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/models/red/RdStock.h"
#include "app/network/Reply.h"
#include "app/network/Requester.h"

namespace sg {

struct RdBoxPrize {
  std::vector<RewardItem> items;
};

inline constexpr Event<Reply<>> kResponseGetRdBoxData{"responseGetRdBoxData"};
inline constexpr Event<Reply<RdBoxPrize>> kResponseRecRdBoxRw{"responseRecRdBoxRw"};

/// The red-packet box, which pays an amount of the server's choosing for a video.
class RdBox : public Requester {
 public:
  /// Null until the server has spoken of the box.
  RdBoxData* getRdBoxData() { return data_ ? &*data_ : nullptr; }
  /// Takes the login's `amount_box`.
  void setRdBoxData(JsonView part);
  int getRdBoxUnreadNum() const { return 0; }

  bool requestGetRdBoxData();
  bool requestRecRdBoxRw();

 private:
  void responseGetRdBoxData(const Reply<Json>& reply);
  void responseRecRdBoxRw(const Reply<Json>& reply);

  std::optional<RdBoxData> data_;
};

}  // namespace sg
