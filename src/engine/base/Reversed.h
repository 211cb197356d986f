#pragma once

#include <iterator>

namespace sg {

/// `for (Node* node : reversed(nodes))`. Our clang-tidy and fuzzer can't compile `std::views`.
template <class Container>
auto reversed(Container& container) {
  struct Range {
    Container& container;

    auto begin() const { return std::rbegin(container); }
    auto end() const { return std::rend(container); }
  };
  return Range{container};
}

}  // namespace sg
