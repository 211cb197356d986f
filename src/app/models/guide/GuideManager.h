#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/ManagerBase.h"
#include "engine/base/Json.h"

namespace sg {

inline constexpr int kMainGuideLine = 1;

/// The ids of the mainline's steps. They are plain numbers, like those of any other line.
namespace MainGuideStep {
inline constexpr int kFirstBuy = 11;
inline constexpr int kSecondBuy = 12;
inline constexpr int kMerge = 13;
inline constexpr int kFight = 14;
}  // namespace MainGuideStep

/// A row of "guide".
struct GuideStepConfig {
  int id = 0;
  std::optional<int> guideLine;
  std::string title;
  std::string content;
  /// The columns `content2` to `content5`, as far as the row has them.
  std::vector<std::string> otherContents;
  bool isSkip = false;
  std::optional<float> frameWidth;
  bool needCountDown = false;

  static GuideStepConfig fromJson(JsonView json);
};

struct GuideFinished {
  int guideId = 0;
  /// Whether this step finished the mainline.
  bool isLstMainGuide = false;
};

inline constexpr Event<GuideFinished> kEventGuideFinished{"event_guide_finished"};

/// The tutorial's steps and the player's progress through them, which is kept in the board's save.
class GuideManager : public ManagerBase {
 public:
  const std::vector<GuideStepConfig>& getGuideConfig() const { return steps_; }
  /// Null when there is no such row.
  const GuideStepConfig* getConfigGuideStepById(int id) const;
  int getMainlineGuideLastStep() const;
  /// Whether the step lies before the end of that line.
  bool isValidCurGuideStep(int line, int step) const;
  /// A step's tip: no step has one.
  static std::string getOneTips(int /*id*/) { return {}; }
  /// The online switch.
  bool isOpen() const;

  /// Until then the board earns nothing, and only merging works.
  bool isMainlineGuideFinish() const;
  std::map<int, bool> getGuideProgress() const;
  bool isDoneGuideStep(int id) const;

  void saveGuideStepState(int line, int id, bool done);
  void setMainlineGuideFinish();
  /// For a player who comes back on a new device. Nothing is announced.
  void setAllGuideComplete();

 protected:
  void initConfig() override;

 private:
  /// A line's ids run on from its first.
  struct Line {
    int firstId = 0;
    int count = 0;

    int lastId() const { return firstId + count - 1; }
  };

  Line mainline() const;

  std::vector<GuideStepConfig> steps_;
  std::map<int, Line> lines_;
};

}  // namespace sg
