#pragma once

#include <optional>

#include "app/models/ManagerBase.h"
#include "app/models/notice/NoticeData.h"

namespace sg {

/// Keeps the operator's notice and whether the player saw it today. The notice comes from a fetch that this
/// game's server does not offer yet, so until then it is never fetched and the home screen opens none.
class NoticeManager : public ManagerBase {
 public:
  bool getIsFetched() const { return isFetched_; }
  /// Where a fetch hands its notice over; absent when the operator has none.
  void didFetchNotice(std::optional<NoticeData> notice);
  const std::optional<NoticeData>& getNoticeData() const { return notice_; }

  /// Once a day for each player.
  bool getIsShowed() const;
  void setIsShowed();

 private:
  bool isFetched_ = false;
  std::optional<NoticeData> notice_;
};

}  // namespace sg
