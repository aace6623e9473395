// Texts of values on axes, marks and legends: numbers in a chart number
// format ("#,##0.###") and date-times (days since 30 December 1899) in a
// date format ("dd/mm/yyyy hh:nn:ss").
#pragma once

#include <string>
#include <string_view>

namespace kel::render {

// The value with the pattern's decimals ('0' always shown, '#' when not zero)
// and, when the pattern has a ',' before its decimals, thousands groups.
std::string FormatNumber(double value, std::u16string_view pattern);

// The date-time with the pattern's fields: yyyy, yy, mmm (month name), mm, m,
// dd, d, hh, h, nn, n, ss, s; "mm" and "m" straight after an hour field are
// minutes; any other character stands for itself.
std::string FormatDateTime(double value, std::u16string_view pattern);

}  // namespace kel::render
