#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/configs/BuildConfig.h"
#include "common/store/ToJson.h"
#include "engine/base/Json.h"

namespace sg {

/// A record's field and its key in a row.
template <class Record, class T>
struct Property {
  std::string_view key;
  T Record::*field;
};

template <class Record, class T>
Property(std::string_view, T Record::*) -> Property<Record, T>;

/// "daily_limit" becomes "dailyLimit".
std::string getPropertyName(std::string_view key);

/// The row's value for a property, under either spelling of its key. With the debug switch "testShowUid" a
/// nickname reads as the player's id.
JsonView findProperty(JsonView row, std::string_view key);

/// The base of a record that lists its fields once, and is then read, written and logged from that list.
/// Lists and maps of records are read by `JsonView::get`.
///
///     struct Question : DataBase<Question> {
///       int seq = 0;
///       static constexpr std::string_view kClassName = "Question";
///       static constexpr auto properties() { return std::tuple{Property{"seq", &Question::seq}}; }
///     };
template <class Record>
struct DataBase {
  static Record fromJson(JsonView row) {
    Record record;
    record.setProperties(row);
    return record;
  }

  /// The records of a list by one of their rows' values. Of two with the same value the later one stays.
  template <class Key>
  static std::map<Key, Record> createDataDictWithList(JsonView rows, std::string_view keyField) {
    std::map<Key, Record> records;
    for (const JsonView row : rows.items()) {
      if (const auto key = row[keyField].as<Key>()) records.insert_or_assign(*key, fromJson(row));
    }
    return records;
  }

  /// Takes over what the row has, and leaves the other fields alone.
  void setProperties(JsonView row) {
    Record& record = static_cast<Record&>(*this);
    std::apply([&](auto... each) { (findProperty(row, each.key).readInto(record.*each.field), ...); },
               Record::properties());
  }

  /// The fields under their property names. The caller includes the whole JSON library.
  template <class Result = Json>
  Result toJson() const {
    const Record& record = static_cast<const Record&>(*this);
    Result table = Result::object();
    std::apply(
        [&](auto... each) { ((table[getPropertyName(each.key)] = sg::toJson(record.*each.field)), ...); },
        Record::properties());
    return table;
  }

  /// In a release build only the record's kind, so that no player's data reaches a log.
  std::string getLogString() const {
    return kIsRelease ? std::string(Record::kClassName) : toJsonText(toJson());
  }
};

}  // namespace sg
