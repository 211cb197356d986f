#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/ManagerBase.h"

namespace sg {

/// Tells whether a text holds one of the built-in banned words, for the nickname that the player chooses.
class SensitiveWordManager : public ManagerBase {
 public:
  /// True when a word of the list occurs in the text as it is: no case folding, no widths, no skipped signs.
  bool checkWord(std::string_view text);
  /// The list, split from the built-in words when first asked for. Empty entries stay in it.
  const std::vector<std::string>& getWordList();
  void setWordList(std::vector<std::string> list) { wordList_ = std::move(list); }

  /// Builds the list from the built-in words.
  void initConfig() override;

  /// Every comma ends an entry, so two commas in a row or a comma at the end give empty ones.
  static std::vector<std::string> splitWords(std::string_view text);

 private:
  std::optional<std::vector<std::string>> wordList_;
};

}  // namespace sg
