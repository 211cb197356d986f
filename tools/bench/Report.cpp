/*
 * Prints the figures as an aligned table with the remarks beneath, and reduces samples to their
 * median, 99th percentile and maximum.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace sg::tools {
namespace {

std::string number(double value) {
  // Small values keep three significant digits, so 0.1234 prints as 0.123 while 123.4 prints as
  // 123.
  if (value != 0 && std::abs(value) < 10) return fmt::format("{:.3g}", value);
  return fmt::format("{:.0f}", value);
}

}  // namespace

void Report::print(std::FILE* out) const {
  size_t width = 0;
  for (const Figure& figure : figures_) width = std::max(width, figure.what.size());
  fmt::print(out, "\n{:<{}}  {:>12}  {:>12}\n", "what", width, "measured", "must reach");
  for (const Figure& figure : figures_) {
    fmt::print(out, "{:<{}}  {:>12}  {:>12}  {:<5} {}\n", figure.what, width,
               number(figure.value) + " " + figure.unit, number(figure.target) + " " + figure.unit,
               figure.isReached() ? "ok" : "SHORT", figure.note);
  }
  for (const std::string& line : remarks_) fmt::print(out, "{}\n", line);
}

Spread Spread::of(std::vector<double> samples) {
  // Without samples all three values are 0.
  if (samples.empty()) return {};
  std::ranges::sort(samples);
  const auto at = [&samples](double share) {
    // Takes the nearest rank, never a value between two samples: of five, the median is the third
    // and the 99th percentile the fifth; of two, the median is the lower.
    const auto index = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1;
    return samples[std::min(index, samples.size() - 1)];
  };
  return {.median = at(0.5), .p99 = at(0.99), .max = samples.back()};
}

}  // namespace sg::tools
