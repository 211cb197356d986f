#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sg::server {

/// The latest upload of the board, in the form in which it goes down again: its lists are JSON texts.
struct CloudCopyState {
  static constexpr std::string_view kName = "cloud_copy";

  std::optional<double> gold;
  /// The highest stage reached.
  int stageId = 1;
  std::string gunList;
  std::string train;
  std::string boughts;

  void fields(auto field) {
    field("gold", gold);
    field("stage_id", stageId);
    field("gun_list", gunList);
    field("train", train);
    field("boughts", boughts);
  }
};

}  // namespace sg::server
