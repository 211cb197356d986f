/*
 * Collects triangles into batches by material, so that shapes share a batch where their order on
 * screen permits. `add` picks the batch, then appends the vertices and records the bounds that
 * later choices depend on.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace sg {
namespace {

bool overlaps(const Batch& batch, const Bounds& bounds) {
  // The shape that was added last is the likeliest neighbour.
  return batch.extent.overlaps(bounds) &&
         std::any_of(batch.shapes.rbegin(), batch.shapes.rend(),
                     [&bounds](const Bounds& shape) { return shape.overlaps(bounds); });
}

}  // namespace

// `vertices` must not be empty.
Bounds Bounds::around(std::span<const Vertex> vertices) {
  const Vec2 first = vertices.front().position;
  Bounds bounds{first.x, first.y, first.x, first.y};
  for (const Vertex& vertex : vertices) {
    bounds = bounds.united({vertex.position.x, vertex.position.y, vertex.position.x, vertex.position.y});
  }
  return bounds;
}

Bounds Bounds::united(const Bounds& other) const {
  return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
          std::max(top, other.top)};
}

Bounds Bounds::clipped(const Bounds& other) const {
  return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
          std::min(top, other.top)};
}

void DrawList::clear() {
  // The batches stay, so their vectors can be filled again with the capacity they already have.
  count_ = 0;
}

void DrawList::add(const Material& material, std::span<const Vertex> triangles, const Bounds& bounds) {
  Batch& batch = batchFor(material, bounds);
  batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
  batch.shapes.push_back(bounds);
  batch.extent = batch.extent.united(bounds);
}

Batch& DrawList::batchFor(const Material& material, const Bounds& bounds) {
  size_t firstMatch = 0;
  while (firstMatch < count_ && batches_[firstMatch].material != material) ++firstMatch;

  Batch* earliest = nullptr;
  // Goes back from the newest batch and stops at one that the shape overlaps, since it must be
  // drawn no earlier than that. With batches A, B, a new A shape clear of B joins the first; one
  // that overlaps B gets a new batch.
  for (size_t i = count_; i-- > firstMatch;) {
    if (batches_[i].material == material) earliest = &batches_[i];
    if (i == firstMatch || overlaps(batches_[i], bounds)) break;
  }
  if (earliest) return *earliest;

  if (count_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[count_++];
  batch.material = material;
  batch.vertices.clear();
  batch.shapes.clear();
  batch.extent = bounds;
  return batch;
}

}  // namespace sg
