#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace sg {

/// Whole texts painted once, with their glows, shadows and outlines, on shared colour pages: a label is then
/// one quad to draw rather than one or more for each of its letters.
class TextSheet {
  struct Page;

 public:
  /// A block of a page that one text holds until it lets it go.
  class Place {
   public:
    Place() = default;
    Place(Place&& other) noexcept = default;
    Place& operator=(Place&& other) noexcept;
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place();

    explicit operator bool() const { return page_ != nullptr; }
    PixelSize getSize() const { return size_; }
    /// Null when empty.
    Texture* getTexture() const;
    /// Where the block lies on its page, in shares of the page.
    Rect getUv() const;
    /// Paints the block, `getSize()` premultiplied pixels from its top left.
    void paint(std::vector<Color> pixels) const;

   private:
    friend class TextSheet;
    Place(std::shared_ptr<Page> page, int x, int y, PixelSize size)
        : page_(std::move(page)), x_(x), y_(y), size_(size) {}
    void release();

    std::shared_ptr<Page> page_;
    int x_ = 0;
    /// Of its shelf, which tells it on the page.
    int y_ = 0;
    PixelSize size_;
  };

  static constexpr int kPageSide = 1024;
  static constexpr size_t kMostPages = 2;
  /// The tallest text that the sheet takes; taller ones are drawn letter by letter.
  static constexpr int kTallestText = 160;

  /// An empty place when the text is too large or the pages are full.
  Place reserve(PixelSize size);

 private:
  /// A row of blocks of about one height, and the spans of it that are taken, from left to right. A page's
  /// shelves lie from its top down, one on the next.
  struct Shelf {
    int y = 0;
    int height = 0;
    struct Span {
      int x = 0;
      int width = 0;
    };
    std::vector<Span> taken;
  };
  struct Page {
    TexturePtr texture;
    std::vector<Shelf> shelves;
    int usedHeight = 0;
  };

  static std::optional<Place> reserveOn(const std::shared_ptr<Page>& page, PixelSize size);
  /// Makes empty shelves that lie one on the next into one of `height`, and one of what is left over; false
  /// when no such shelves are tall enough together.
  static bool joinEmptyShelves(Page& page, int height);

  std::vector<std::shared_ptr<Page>> pages_;
};

}  // namespace sg
