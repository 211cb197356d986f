/*
 * Checks text against a comma-separated word list, which is split on first use and kept until
 * `initConfig` or `setWordList` replaces it.
 */
#include "app/models/sensitive/SensitiveWordManager.h"

#include "app/configs/SensitiveWordConfig.h"
#include "app/models/ManagerRegistry.h"

namespace sg {

SensitiveWordManager& ManagerRegistry::getSensitiveWordManager() {
  return getManager<SensitiveWordManager>();
}

std::vector<std::string> SensitiveWordManager::splitWords(std::string_view text) {
  std::vector<std::string> words;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    // The text "a,,b" yields "a", "" and "b"; a text without commas comes back as one entry.
    words.emplace_back(
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return words;
    start = comma + 1;
  }
}

void SensitiveWordManager::initConfig() {
  wordList_ = splitWords(kSensitiveWordConfig);
}

const std::vector<std::string>& SensitiveWordManager::getWordList() {
  if (!wordList_) initConfig();
  return *wordList_;
}

bool SensitiveWordManager::checkWord(std::string_view text) {
  for (const std::string& word : getWordList()) {
    // `find` reports an empty word at position 0 of every text, so without the first test one
    // stray comma would ban everything.
    if (!word.empty() && text.find(word) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace sg
