#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/models/alert/NormalAlertConfig.h"
#include "app/utils/TextTemplate.h"
#include "app/views/AlertStack.h"

namespace sg {

class AccountPopups;
class AdPopups;
class BoostPopups;
class CashoutPopups;
class ExchangePopups;
class FightPopups;
class FragmentPopups;
class GunPopups;
class HelpPopups;
class InvitePopups;
class LoginPopups;
class MailPopups;
class MarketPopups;
class OfferPopups;
class PublicPopups;
class RedPopups;
class RewardPopups;
class StaffPopups;
class TaskPopups;
class WheelPopups;

/// The catalogue: every popup of the game opens through one of its operations, which returns it, or null
/// when nothing opened. The catalogue holds the messages, which belong to no feature; each feature declares
/// its own operations in a header beside its popups (`views/alert/red/RedPopups.h`) and defines each beside
/// its popup, and the catalogue hands them out below, so that changing one rebuilds only what opens that
/// feature's popups.
class AlertRootLayer : public AlertStack {
 public:
  using AlertStack::AlertStack;
  // What the features' operations open their popups with.
  using AlertStack::getController;
  using AlertStack::open;
  using AlertStack::push;

  // Messages.
  AlertLayerBase* addAlertLayer(NormalAlertConfig config);
  /// Opens the row of the table "alert_config".
  AlertLayerBase* addAlertLayerWithConfig(AlertId id, const TextParams& params = {});
  AlertLayerBase* showExit() { return addAlertLayerWithConfig(AlertId::kExit1); }
  AlertLayerBase* showSaveInfo() { return addAlertLayerWithConfig(AlertId::kSaveProfile); }
  /// Clears the screen, logs out and offers to play alone or to log in again. `errorMsg` goes to analytics.
  AlertLayerBase* showNetworkError(const std::string& errorMsg);
  /// The session is gone: clears the screen, logs out and says so, unless the scene keeps network errors
  /// away.
  AlertLayerBase* showLoginAgain();
  /// The customer-service number, with the player's id and the versions that the service asks for.
  AlertLayerBase* showCallService();
  /// Tells a guest that `todoSomething` needs a login. `limitId` stays on the popup.
  AlertLayerBase* showGuestLoginHint(int limitId, const std::string& todoSomething);

  /// Counts the showing of something in the analytics, once the frame's work is done.
  void stShow_(std::string label);
  void stDelayShow_(const std::string& label);

  // The features' operations: `alertRoot().red().showHongzuanBoxAlert()`. `general()` has the popups of
  // `views/public/` that no feature owns, such as the notice. The debug panel's previews take the popups
  // themselves, made but not opened, from the features' static `make` operations, past the rules and the show
  // step of the operations that open them.
  AccountPopups account();
  AdPopups ads();
  BoostPopups boosts();
  CashoutPopups cashout();
  ExchangePopups exchange();
  FightPopups fight();
  FragmentPopups fragment();
  PublicPopups general();
  GunPopups guns();
  HelpPopups help();
  InvitePopups invite();
  LoginPopups login();
  MailPopups mail();
  MarketPopups market();
  OfferPopups offers();
  RedPopups red();
  RewardPopups rewards();
  StaffPopups staff();
  TaskPopups tasks();
  WheelPopups wheel();
};

/// The catalogue of the current scene.
AlertRootLayer& alertRoot();

}  // namespace sg
