/*
 * Works through the list of sheets by queueing one scheduler callback at a time, which prepares a
 * texture and queues the next.
 */
#include "app/utils/SheetPreloader.h"

#include <utility>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"

namespace sg {

SheetPreloader::SheetPreloader(std::vector<std::string> sheets) : sheets_(std::move(sheets)) {
  if (gWindow && gWindow->isShown()) loadNext();
}

void SheetPreloader::loadNext() {
  if (next_ == sheets_.size()) return;
  loading_ = gScheduler->after(0, [this] {
    // The index moves on even when a sheet has no texture, so that one is skipped.
    if (const TexturePtr texture = gSpriteFrames->getSheetTexture(sheets_[next_++]))
      gEngine->prepareTexture(*texture);
    loadNext();
  });
}

}  // namespace sg
