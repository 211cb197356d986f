#include "app/utils/SheetPreloader.h"

#include <utility>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Window.h"

namespace sg {

SheetPreloader::SheetPreloader(std::vector<std::string> sheets) : sheets_(std::move(sheets)) {
  if (gWindow && gWindow->isShown()) loadNext();
}

void SheetPreloader::loadNext() {
  if (next_ == sheets_.size()) return;
  loading_ = gSpriteFrames->addSpriteFramesAsync(sheets_[next_++], [this](bool) { loadNext(); });
}

}  // namespace sg
