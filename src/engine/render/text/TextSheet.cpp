/*
 * Shares out rectangles on texture pages among texts. Each page is divided into horizontal
 * shelves, and each shelf into spans sorted by x; reserve looks for a gap on the pages it has
 * before it adds another. The Place it returns shares ownership of its page and gives its span
 * back when it is destroyed or assigned over. Shelves lie one below another without gaps, and only
 * empty ones are ever merged or split.
 */
#include "engine/render/text/TextSheet.h"

#include <algorithm>

namespace sg {
namespace {

constexpr int kShelfStep = 8;

}  // namespace

TextSheet::Place& TextSheet::Place::operator=(Place&& other) noexcept {
  if (this != &other) {
    // The old span must go back while page_, x_ and y_ still name it. Moving page_ out leaves the
    // other place empty, so its destructor releases nothing.
    release();
    page_ = std::move(other.page_);
    x_ = other.x_;
    y_ = other.y_;
    size_ = other.size_;
  }
  return *this;
}

TextSheet::Place::~Place() {
  release();
}

Texture* TextSheet::Place::getTexture() const {
  return page_ ? page_->texture.get() : nullptr;
}

Rect TextSheet::Place::getUv() const {
  if (!page_) return {};
  constexpr float kShare = 1.0F / kPageSide;
  return {static_cast<float>(x_) * kShare, static_cast<float>(y_) * kShare,
          static_cast<float>(size_.width) * kShare, static_cast<float>(size_.height) * kShare};
}

void TextSheet::Place::paint(std::vector<Color> pixels) const {
  if (page_) page_->texture->writeBlock(x_, y_, size_, std::move(pixels));
}

void TextSheet::Place::release() {
  if (!page_) return;
  // The shelf is always found, because a shelf with a span in it is never joined away and no two
  // shelves share a y. Once emptied it stays on the page, ready for reuse or joining.
  const auto shelf = std::ranges::find(page_->shelves, y_, &Shelf::y);
  std::erase_if(shelf->taken, [this](const Shelf::Span& span) { return span.x == x_; });
  page_.reset();
}

TextSheet::Place TextSheet::reserve(PixelSize size) {
  if (size.width <= 0 || size.height <= 0 || size.width > kPageSide || size.height > kTallestText) return {};
  for (const auto& page : pages_) {
    if (auto place = reserveOn(page, size)) return std::move(*place);
  }
  if (pages_.size() == kMostPages) return {};
  const auto& page = pages_.emplace_back(std::make_shared<Page>(
      Page{.texture = std::make_shared<Texture>(PixelSize{kPageSide, kPageSide},
                                                Texture::Format::kPremultipliedRgba)}));
  // A new page must hold whatever passed the size check, so kTallestText, rounded up to
  // kShelfStep, may not exceed kPageSide; value() would throw otherwise.
  return std::move(reserveOn(page, size).value());
}

std::optional<TextSheet::Place> TextSheet::reserveOn(const std::shared_ptr<Page>& page, PixelSize size) {
  // Rounding up lets texts of similar height share shelves: 13 and 16 both take a shelf of 16.
  const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : page->shelves) {
    if (shelf.height != height) continue;
    // The first gap that is wide enough, the room after the last span included.
    int gapStart = 0;
    auto next = shelf.taken.begin();
    // With spans at 0 to 30 and 50 to 80, a width of 20 skips the first and stops at the second
    // with gapStart 30. Inserting before next keeps the spans sorted, which this search relies on.
    while (next != shelf.taken.end() && next->x - gapStart < size.width) {
      gapStart = next->x + next->width;
      ++next;
    }
    if (next == shelf.taken.end() && kPageSide - gapStart < size.width) continue;
    shelf.taken.insert(next, {gapStart, size.width});
    return Place(page, gapStart, shelf.y, size);
  }
  // Empty shelves are joined only when the foot of the page has no room left. Joining leaves
  // usedHeight as it was, so the next test then fails and no second shelf is added.
  if (page->usedHeight + height > kPageSide && !joinEmptyShelves(*page, height)) return std::nullopt;
  if (page->usedHeight + height <= kPageSide) {
    page->shelves.push_back({.y = page->usedHeight, .height = height});
    page->usedHeight += height;
  }
  // The loop above would have used an empty shelf of this height, so the one found here is the one
  // just added or joined.
  Shelf& shelf = *std::ranges::find_if(
      page->shelves, [height](const Shelf& shelf) { return shelf.height == height && shelf.taken.empty(); });
  shelf.taken.push_back({0, size.width});
  return Place(page, 0, shelf.y, size);
}

bool TextSheet::joinEmptyShelves(Page& page, int height) {
  auto& shelves = page.shelves;
  for (auto first = shelves.begin(); first != shelves.end(); ++first) {
    int joined = 0;
    auto last = first;
    while (last != shelves.end() && last->taken.empty() && joined < height) joined += (last++)->height;
    if (joined < height) continue;
    // Erasing invalidates first, so its y is read beforehand. Empty shelves of 16 and 24 from y
    // 32, asked for 32, become one of 32 at y 32 and a remainder of 8 at y 64.
    const int y = first->y;
    first = shelves.erase(first, last);
    first = shelves.insert(first, Shelf{.y = y, .height = height});
    if (joined > height) shelves.insert(first + 1, Shelf{.y = y + height, .height = joined - height});
    return true;
  }
  return false;
}

}  // namespace sg
