#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "app/uikit/richlabel/LabelParser.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/Utils.h"
#include "engine/base/Clock.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/FileIo.h"
#include "engine/base/Random.h"
#include "engine/base/ScopedGlobal.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layer.h"

// Rich-text markup, which comes from the tables and the server's texts. It is flattened into elements and
// their attributes are read, and then a real label shows it in an engine without a window: it builds its
// runs and pictures, lays them out, types them out and draws them. The first byte picks the kind of run.
namespace sg::fuzz {
namespace {

std::filesystem::path engineFolder() {
  const auto folder = scratchFolder() / "engine";
  if (!createFolders(folder)) fail("cannot make the engine's folder");
  return folder;
}

struct Stage {
  Stage() {
    gFiles->addSearchPath("res/");
    gDirector->replaceScene(create<Scene>());
    engine.step();
    engine.draw();
    // An exception that the frame caught is a bug all the same. Pictures that the markup names may be
    // missing.
    diagnostics.setErrorHandler([](const std::string& message) { fail(message); });
  }

  VirtualClock clock{1'800'000'000};
  ScopedGlobal<const Clock> publishedClock{gClock, clock};
  Random random{16};
  ScopedGlobal<Random> publishedRandom{gRandom, random};
  Diagnostics diagnostics;
  Engine engine{{.resourceRoot = executableFolder(), .writablePath = engineFolder(), .isSilent = true}};
};

void readAttributes(std::string_view text, RichLayoutType type) {
  for (const MarkupElement& element : parseMarkup(text, type)) {
    (void)convertColor(element.text("fontcolor").value_or(""));
    (void)element.number("fontsize");
    (void)element.flag("bold");
  }
  (void)parseMarkupNumber(text);
  (void)parseAlignment(text);
}

}  // namespace

int fuzzMarkup(const uint8_t* data, size_t size) {
  // Never ended: the graphics driver would go with it, and take what it keeps for itself along.
  static Stage& stage = *new Stage;
  if (size == 0) return 0;
  const auto type = data[0] % 2 == 0 ? RichLayoutType::kDiv : RichLayoutType::kDiv1;
  const std::string_view text = asText(data + 1, size - 1);
  readAttributes(text, type);

  auto* label = gDirector->getRunningScene()->addChild(
      create<RichLabel>(RichLabelOptions{.maxWidth = data[0] % 4 < 2 ? 300.0f : 0.0f, .type = type}));
  label->setString(text);
  label->playAnimation(60);
  stage.engine.step();
  stage.engine.draw();
  (void)label->getDisplayedText();
  (void)label->getElementWithRowCol(label->getLinesCount(), 1);
  label->removeFromParent();
  stage.engine.step();
  stage.diagnostics.clear();
  return 0;
}

}  // namespace sg::fuzz
