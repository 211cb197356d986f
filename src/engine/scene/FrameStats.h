#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace sg {

class Label;
class Renderer;

/// The frame rate and the draw calls of the last frame, small, in the bottom left corner over every scene,
/// for the developer. The figure is measured over half a second, so its text is painted again twice a second
/// at most.
class FrameStats {
 public:
  FrameStats();
  ~FrameStats();

  /// A frame is about to be drawn at this steady time.
  void countFrame(double now);
  /// What the frame just drawn took.
  void setDrawCalls(size_t count) { drawCalls_ = count; }
  void draw(Renderer& renderer);

  const std::string& getText() const { return text_; }

 private:
  static constexpr double kInterval = 0.5;

  std::shared_ptr<Label> label_;
  std::string text_;
  std::optional<double> intervalStart_;
  int framesInInterval_ = 0;
  size_t drawCalls_ = 0;
};

}  // namespace sg
