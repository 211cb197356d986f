#pragma once

#include <memory>
#include <vector>

#include "app/network/Requester.h"
#include "app/network/publish/PublishBase.h"
#include "app/utils/MsgManager.h"

namespace sg {

/// The base of every manager: one object for one concern, made by the registry when it is first asked for.
class ManagerBase : public MsgListener, public Requester {
 public:
  virtual ~ManagerBase() = default;

  /// Called once, right after construction. It calls `initEventListener` and `initConfig`; an override calls
  /// it first and then loads its saved data.
  virtual void init();
  /// Called when the registry drops the manager before the game ends.
  virtual void clear();

  /// Start and stop listening for what the server pushes unasked.
  virtual void initPublishListener() {}
  /// Silences and drops the listeners of `publisherArr_`.
  virtual void clearPublishListener();

 protected:
  /// An override calls this first.
  virtual void initEventListener();
  void clearEventListener() { unregAllMsg(); }
  /// Reads the manager's tables from the game parameters.
  virtual void initConfig() {}

  virtual void didChangeDay() {}
  /// The socket closed, or failed to connect.
  virtual void didDisconnectedSocket() {}
  virtual void didDisconnectedHttp() {}

  /// The manager's push listeners, which `initPublishListener` may add.
  std::vector<std::unique_ptr<PublishBase>> publisherArr_;
};

}  // namespace sg
