#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sg {

/// Below 10000 the number rounded up; from there on "1.23 万", never rounded up, or "1 万" with `noDecimals`.
std::string getNumberStr(double number, bool noDecimals = false);

/// At most 14 digits and no trailing zeros: "3", "5.5".
std::string getShortestStr(double number);
/// 12345 reads "123.45元".
std::string getCurrencyStr(int64_t fen, std::string_view unit = "元");

/// Yuan without trailing zeros or a unit: 30 reads "0.3", and 1000 "10".
std::string getYuanStr(int64_t fen);

/// Yuan with fewer decimals as they grow: "3.45", "12.3", "123".
std::string getRmbStr(double yuan);

/// 150000000 reads "1亿5千万".
std::string stringWithNumer(int64_t number);

/// `x` without its fraction, taken toward zero: 2.7 gives 2, and -2.7 gives -2.
double getIntPart(double x);

/// 80 reads "8折", and 85 "85折".
std::string DicountString(int tenths);

}  // namespace sg
