#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sg::tools {

/// A mistake in the content, worded for whoever wrote it.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An XML element that remembers where it was written. One without a tag is a run of text.
struct Element {
  using Attribute = std::pair<std::string, std::string>;

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::string text;
  std::shared_ptr<const std::string> file;
  int line = 0;

  static Element load(const std::filesystem::path& path);
  static Element parse(std::string_view xml, std::string fileName);

  const std::string* find(std::string_view name) const;
  const std::string& require(std::string_view name) const;
  std::string get(std::string_view name, std::string_view fallback = {}) const;
  double number(std::string_view name, double fallback) const;
  /// The numbers of a list such as "10 20"; none when the attribute is absent.
  std::vector<double> numbers(std::string_view name) const;
  /// The same, for a list that must be there and have this length.
  std::vector<double> numbers(std::string_view name, size_t count) const;

  void set(std::string_view name, std::string value);
  void erase(std::string_view name);

  std::string toXml() const;

  /// Throws a ContentError that names this element's file and line.
  [[noreturn]] void fail(std::string_view message) const;
};

}  // namespace sg::tools
