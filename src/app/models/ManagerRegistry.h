#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/models/ManagerBase.h"
#include "engine/base/Json.h"
#include "engine/base/ScopedGlobal.h"
#include "launch/models/CustDatas.h"

namespace sg {

class AdManager;
class AlertManager;
class FreePhoneManager;
class GameManager;
class GameSpeedManager;
class GuideManager;
class LoginHelpManager;
class LoginManager;
class MailManager;
class ManagerRegistry;
class MarqueeManager;
class OnlineParamManager;
class RedManager;
class STManager;
class SensitiveWordManager;
class ShareManager;
class ShopManager;
class SignManager;
class TaskManager;
class ToastManager;
class TodayManager;
class TrainManager;
class UserDefaultManager;
class UserManager;

inline ManagerRegistry* gMgr = nullptr;

/// Makes each manager on first use and keeps it until the application ends; they go in the reverse order of
/// their making. It also reads the game parameters that the launcher brought.
class ManagerRegistry {
 public:
  ManagerRegistry();
  ~ManagerRegistry();

  // Each is defined beside its manager, so that this header need not know them.
  AdManager& getAdManager();
  AlertManager& getAlertManager();
  FreePhoneManager& getFreePhoneManager();
  GameManager& getGameManager();
  GuideManager& getGuideManager();
  LoginHelpManager& getLoginHelpManager();
  LoginManager& getLoginManager();
  MailManager& getMailManager();
  MarqueeManager& getMarqueeManager();
  RedManager& getRedManager();
  SensitiveWordManager& getSensitiveWordManager();
  ShareManager& getShareManager();
  ShopManager& getShopManager();
  SignManager& getSignManager();
  GameSpeedManager& getSpeedCtrlManager();
  STManager& getSTManager();
  TaskManager& getTaskManager();
  ToastManager& getToastManager();
  TrainManager& getTrainManager();
  UserManager& getUserManager();

  UserDefaultManager& getUserDefaultManager();
  TodayManager& getTodayManager();
  OnlineParamManager& getOnlineParamManager();

  template <class Manager>
  Manager& getManager() {
    ManagerBase* manager = find(typeid(Manager));
    return static_cast<Manager&>(manager ? *manager : add(std::make_unique<Manager>()));
  }
  /// Drops a manager, so that the next use makes a fresh one.
  template <class Manager>
  void clearManager() {
    if (ManagerBase* manager = find(typeid(Manager))) {
      manager->clear();
      destroy(*manager);
    }
  }

  /// Starts and stops the managers that listen for the server's pushes.
  void initPublishListener();
  void clearPublishListener();

  /// A table of the game parameters; absent when there is none.
  JsonView getConfigs(std::string_view name) const;
  template <class Row>
  std::vector<Row> getConfigs(std::string_view name) const {
    return getConfigs(name).get<std::vector<Row>>();
  }
  /// The rows whose `group_tag` is the player's, or those of group "a" when there are none.
  template <class Row>
  std::vector<Row> getGroupConfigs(std::string_view name, std::string_view groupTag) const {
    std::vector<Row> rows;
    for (const JsonView row : rowsOfGroup(name, groupTag)) rows.push_back(Row::fromJson(row));
    return rows;
  }

  /// An entry of a row of the table "setting".
  template <class T>
  T getSettingParam(std::string_view id, std::string_view key, T fallback) const {
    return JsonView(*settingDict_)[id][key].get(std::move(fallback));
  }
  /// A row of the table "client_param".
  template <class T>
  T getClientParam(std::string_view id, T fallback = {}) const {
    return JsonView(*clientParamDict_)[id].get(std::move(fallback));
  }

  /// An entry of "GameParamsConfig", unless this edition's "MaJiaParamsConfig" has its own.
  template <class T>
  T getParamValue(std::string_view key, T fallback) const {
    return getConfigs("MaJiaParamsConfig")[key].get(
        getConfigs("GameParamsConfig")[key].get(std::move(fallback)));
  }

  /// This channel's advertising network; an empty row when it has none.
  const launch::SdkConfig& getSdkConfig() const { return sdkConfig_; }

 private:
  using Managers = std::vector<std::unique_ptr<ManagerBase>>;

  ManagerBase* find(std::type_index type) const;
  ManagerBase& add(std::unique_ptr<ManagerBase> manager);
  void destroy(ManagerBase& manager);
  Managers::iterator positionOf(const ManagerBase& manager);
  std::vector<ManagerBase*> publishManagers();
  std::vector<JsonView> rowsOfGroup(std::string_view name, std::string_view groupTag) const;

  /// Kept for the process: what the launcher downloaded in this run, else the file that it stored.
  std::shared_ptr<const Json> tables_;
  std::unique_ptr<const Json> settingDict_;
  std::unique_ptr<const Json> clientParamDict_;
  launch::SdkConfig sdkConfig_;
  /// In the order in which their `init` ended: each comes after those it needed.
  Managers managers_;
  ScopedGlobal<ManagerRegistry> global_{gMgr, *this};
};

}  // namespace sg
