#pragma once

namespace sg::launch {

/// The step of the launch that is on screen.
enum class LaunchStatus { NONE, SHOWLOGO, SHOWUPDATE, SHOWVIDUVA, SHOWTRANSITION, END };

/// The launch's verdict: a new package is due (UPDATE), a hot update (VIDUVA), or both. Stored as its number.
enum class VersionStatus { NONE, UPDATE, VIDUVA, ALL };

enum class CheckUpdateResult { NONE, HAS_UPDATE, NO_UPDATE, WAIT_UPDATE };
using CheckViduvaResult = CheckUpdateResult;

/// Whether the launch asked for a version check or the player did.
enum class CheckUpdateType { AUTO, MANUAL };

/// How far the platform has got with downloading a new package.
enum class DownloadStatus { NONE, START, DOWNLOADING, FINISH, FAIL, PAUSE };

/// How far a hot update has got. The BACK_ states replace their namesakes once the application runs.
enum class ViduvaStatus {
  NONE,
  DOWNLOADING,
  COMPLETE,
  BACK_DOWNLOADING,
  BACK_COMPLETE,
  FAIL,
  PAUSE,
  FLIST_DOWNLOADING,
  FLIST_COMPLETE,
};

}  // namespace sg::launch
