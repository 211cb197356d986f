#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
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
///
///     struct Question : DataBase<Question> {
///       int seq = 0;
///       static constexpr std::string_view kClassName = "Question";
///       static constexpr auto properties() { return std::tuple{Property{"seq", &Question::seq}}; }
///     };
///
/// The tables that it gives are JSON: their callers include the whole JSON library.
template <class Record>
struct DataBase {
  using Names = std::span<const std::string_view>;

  static Record fromJson(JsonView row) {
    Record record;
    record.setProperties(row);
    return record;
  }

  /// None for a row that is not a table.
  static std::optional<Record> create(JsonView row) { return row.as<Record>(); }

  /// A record for each row that is a table, in order; none for a value that is not a list.
  static std::optional<std::vector<Record>> createDataArrWithList(JsonView rows) {
    return rows.as<std::vector<Record>>();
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

  /// A record for each member that is a table, under the member's name, or for each such item of a list,
  /// under its position from 1; none for a value that is neither.
  static std::optional<std::map<std::string, Record>> createDataDictWithMap(JsonView map) {
    if (map.isObject()) return map.as<std::map<std::string, Record>>();
    if (!map.isList()) return std::nullopt;
    std::map<std::string, Record> records;
    int position = 0;
    for (const JsonView row : map.items()) {
      ++position;
      if (auto record = create(row)) records.emplace(std::to_string(position), std::move(*record));
    }
    return records;
  }

  /// Takes over what the row has, and leaves the other fields alone.
  void setProperties(JsonView row) {
    Record& record = static_cast<Record&>(*this);
    std::apply([&](auto... each) { (findProperty(row, each.key).readInto(record.*each.field), ...); },
               Record::properties());
  }

  /// The named properties under their names, less the excluded ones.
  template <class Result = Json>
  Result getProperties(Names names, Names excluded = {}) const {
    return collect<Result>(names, excluded);
  }

  /// Every property, or those named, under their names, less the excluded ones.
  template <class Result = Json>
  Result totable(std::optional<Names> names = std::nullopt, Names excluded = {}) const {
    return collect<Result>(names, excluded);
  }

  /// `totable` as JSON text.
  template <class Result = Json>
  std::string tostring(std::optional<Names> names = std::nullopt, Names excluded = {}) const {
    return toJsonText(totable<Result>(names, excluded));
  }

  /// In a release build only the record's kind, so that no player's data reaches a log.
  template <class Result = Json>
  Result getLogTable() const {
    if (!kIsRelease) return totable<Result>();
    Result table = Result::object();
    table["cname"] = std::string(Record::kClassName);
    return table;
  }
  template <class Result = Json>
  std::string getLogString() const {
    return kIsRelease ? std::string(Record::kClassName) : tostring<Result>();
  }

 private:
  /// Without names, every property.
  template <class Result>
  Result collect(std::optional<Names> names, Names excluded) const {
    const Record& record = static_cast<const Record&>(*this);
    Result table = Result::object();
    const auto add = [&](std::string_view key, const auto& field) {
      const std::string name = getPropertyName(key);
      const auto isIn = [&name](Names list) { return std::ranges::find(list, name) != list.end(); };
      if ((!names || isIn(*names)) && !isIn(excluded)) table[name] = sg::toJson(field);
    };
    std::apply([&](auto... each) { (add(each.key, record.*each.field), ...); }, Record::properties());
    return table;
  }
};

/// The records of a list's rows; none for an empty list or a value that is not one.
template <class Record>
std::optional<std::vector<Record>> newList(JsonView rows) {
  if (rows.items().empty()) return std::nullopt;
  return Record::createDataArrWithList(rows);
}

/// The records of a map's rows under their keys, or of a list's under their positions; none for a value that
/// is neither.
template <class Record>
std::optional<std::map<std::string, Record>> newMap(JsonView map) {
  return Record::createDataDictWithMap(map);
}

/// The rows of records, the way round of `newList`.
template <class Record, class Result = Json>
Result newTableList(const std::vector<Record>& records) {
  Result rows = Result::array();
  for (const Record& record : records) rows.push_back(record.template totable<Result>());
  return rows;
}

template <class Record, class Result = Json>
Result newTableMap(const std::map<std::string, Record>& records) {
  Result rows = Result::object();
  for (const auto& [key, record] : records) rows[key] = record.template totable<Result>();
  return rows;
}

}  // namespace sg
