/*
 * Turns a folder of tables into one JSON object with a list of rows for each. TableFolder reads a
 * file when its table is first asked for and keeps the result; Table takes the lines in order and
 * evaluates formulas at once, against what has been read so far. A formula reaches other rows
 * through FindRow, which leads back to TableFolder, so one file may be read in the middle of a
 * line of another.
 */
#include "tables/TableCompiler.h"

#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "tables/Formula.h"

namespace sg::tools {
namespace {

using FindRow = decltype(FormulaScope::findRow);

// Starts behind the leading bar and closes a cell at each further one, except that \| puts a bar
// into the cell: "| a | b\|c |" gives "a" and "b|c". What follows the last bar must be blank.
std::vector<std::string> splitCells(std::string_view line) {
  std::vector<std::string> cells;
  std::string cell;
  for (size_t i = 1; i < line.size(); ++i) {
    if (line.substr(i).starts_with("\\|")) {
      cell += line[++i];
    } else if (line[i] == '|') {
      cells.emplace_back(trim(std::exchange(cell, {})));
    } else {
      cell += line[i];
    }
  }
  if (!trim(cell).empty()) throw std::runtime_error("a row ends with |");
  return cells;
}

std::string withLineBreaks(std::string_view text) {
  return replaceAll(text, "\\n", "\n");
}

/// One table, built line by line.
class Table {
 public:
  explicit Table(FindRow findRow) : findRow_(std::move(findRow)) {}

  void readLine(const std::string& line) {
    if (line.empty() || line.starts_with('#')) return;
    std::smatch match;
    if (line.starts_with('|')) {
      // The first line with bars names the columns, and the later ones are rows under them.
      columns_.empty() ? readHeader(line) : readRow(line);
    } else if (std::regex_match(line, match, std::regex(R"(for (\w+) *= *(\d+)\.\.(\d+))"))) {
      generateRows(match[1], std::stoi(match[2]), std::stoi(match[3]));
    } else if (std::regex_match(line, match, std::regex(R"((let )?(\w+) *=(.*))"))) {
      const Formula formula = parseFormula(match[3].str());
      if (rows_.empty()) throw std::runtime_error("formulas come after the rows");
      // The formula fills the rows read so far, from top to bottom. It can thus look up an earlier
      // row of its own table and find the value just computed there, as a running total needs.
      // With "let", the value is a name for later formulas but not a column of the output.
      for (Row& row : rows_) row.define(match[2], formula({row.names, findRow_}), !match[1].matched);
    } else {
      throw std::runtime_error("expected a row, a formula or \"for NAME = FIRST..LAST\"");
    }
  }

  Json rows() const {
    Json list = Json::array();
    for (const Row& row : rows_) list.push_back(row.columns);
    return list;
  }

  // The key is compared as JSON, where 3 equals 3.0, so a computed key finds a row with a whole
  // number. The pointer holds only until the table gets more rows.
  const Json* find(const Json& key) const {
    for (const Row& row : rows_) {
      if (row.columns.value(keyColumn_, Json()) == key) return &row.columns;
    }
    return nullptr;
  }

 private:
  struct Column {
    std::string name;
    bool isText;
    bool isJsonText;
  };

  // names is what formulas see, and columns is what gets written. A null goes only into names, so
  // the output leaves it out while a formula can still test for it.
  struct Row {
    Json columns = Json::object();
    Json names = Json::object();

    void define(const std::string& name, const Json& value, bool isColumn = true) {
      names[name] = value;
      if (isColumn && !value.is_null()) columns[name] = value;
    }
  };

  void readHeader(const std::string& line) {
    for (const std::string& cell : splitCells(line)) {
      // "info:text" gives a column named info whose cells stay text; without a colon the whole
      // cell is the name.
      columns_.push_back({cell.substr(0, cell.find(':')), cell.ends_with(":text"), cell.ends_with(":json")});
    }
    keyColumn_ = columns_.at(0).name;
  }

  void readRow(const std::string& line) {
    const auto cells = splitCells(line);
    if (cells.size() != columns_.size()) {
      throw std::runtime_error(fmt::format("{} cells under {} columns", cells.size(), columns_.size()));
    }
    // The row is in place before its cells are read, and each value is defined before the next
    // cell, so a formula in a cell can use the columns to its left.
    Row& row = rows_.emplace_back();
    for (size_t i = 0; i < cells.size(); ++i) {
      const Json value = readCell(cells[i], columns_[i], row);
      row.define(columns_[i].name,
                 columns_[i].isJsonText && !value.is_null() ? Json(toJsonText(value)) : value);
    }
  }

  // The order decides what a cell means. A text column comes before everything but the empty cell,
  // so "=1" stays text there. Elsewhere 12 becomes a number and Sword, which isn't JSON, a text,
  // but a broken list or object is reported rather than taken for text.
  Json readCell(const std::string& cell, const Column& column, const Row& row) const {
    if (cell.empty()) return nullptr;
    if (column.isText) return withLineBreaks(cell);
    if (cell.starts_with('=')) return parseFormula(cell.substr(1))({row.names, findRow_});
    if (Json value = parseJson(cell); !value.is_null()) return value;
    if (cell.starts_with('[') || cell.starts_with('{')) throw std::runtime_error(cell + " is not JSON");
    return withLineBreaks(cell);
  }

  // Both ends count: 1..3 makes three rows with the keys 1, 2 and 3. The counter becomes the key
  // column, by which other formulas find these rows.
  void generateRows(const std::string& name, int first, int last) {
    keyColumn_ = name;
    for (int number = first; number <= last; ++number) rows_.emplace_back().define(name, number);
  }

  FindRow findRow_;
  std::vector<Column> columns_;
  std::string keyColumn_;
  std::vector<Row> rows_;
};

/// The tables of a folder, each read when it is first needed, so that one can look into another.
class TableFolder {
 public:
  explicit TableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const Table& table(const std::string& name) {
    // The entry is made before its file is read. Tables that refer to each other therefore don't
    // recurse without end: the inner lookup finds the unfinished table and sees its rows so far.
    // References into a std::map stay valid while others are added, which reading relies on. The
    // function captures this, so the folder must stay where it is.
    const auto [entry, isNew] = tables_.try_emplace(
        name, [this](const std::string& other, const Json& key) { return findRow(other, key); });
    if (isNew) read(folder_ / (name + ".table"), entry->second);
    return entry->second;
  }

 private:
  static void read(const std::filesystem::path& path, Table& table) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("there is no " + path.string());
    int lineNumber = 0;
    try {
      // The number goes up before each read and counts skipped lines too, so it is the line's
      // place in the file, from 1.
      for (std::string line; ++lineNumber, std::getline(file, line);) table.readLine(std::string(trim(line)));
    } catch (const std::exception& error) {
      // A mistake in a table that a formula has asked for passes through here once per file, and
      // the message lists the asking file first.
      throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), lineNumber, error.what()));
    }
  }

  Json findRow(const std::string& name, const Json& key) {
    if (const Json* row = table(name).find(key)) return *row;
    throw std::runtime_error(fmt::format("{} has no row {}", name, toJsonText(key)));
  }

  std::filesystem::path folder_;
  std::map<std::string, Table> tables_;
};

}  // namespace

Json compileTables(const std::filesystem::path& folder) {
  TableFolder tables(folder);
  Json compiled = Json::object();
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string name = file.path().stem();
    // A table that another one's formula has already caused to be read is taken from the map, not
    // read again.
    if (file.path().extension() == ".table") compiled[name] = tables.table(name).rows();
  }
  return compiled;
}

}  // namespace sg::tools
