#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace sg::tools {

/// A measured figure beside the one it must reach. Every target here is a most.
struct Figure {
  std::string what;
  double value = 0;
  double target = 0;
  std::string unit;
  /// How the figure or its target came about.
  std::string note{};

  bool isReached() const { return value <= target; }
};

/// Collects the figures of a run and prints them as a table.
class Report {
 public:
  void add(Figure figure) { figures_.push_back(std::move(figure)); }
  /// A line beneath the table that is no figure of its own, such as the frames set apart for disk syncs.
  void remark(std::string line) { remarks_.push_back(std::move(line)); }
  void print(std::FILE* out) const;

 private:
  std::vector<Figure> figures_;
  std::vector<std::string> remarks_;
};

/// The median and the 99th percentile of some samples.
struct Spread {
  double median = 0;
  double p99 = 0;
  double max = 0;

  static Spread of(std::vector<double> samples);
};

}  // namespace sg::tools
