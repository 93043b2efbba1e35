/*
 * Looks a currency code up in a fixed table and answers with its symbol, or with the code itself
 * when no row matches. The table is searched from the front, so its rows need no particular order.
 * Symbols repeat, as "$" does for USD and CAD, so a symbol cannot be turned back into a code.
 */
#include "core/CurrencyHelper.h"

#include <utility>

namespace {

// Right-to-left scripts are escaped, or editors would show these rows in a jumble.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> currencies[] = {
    {"AED", "\u062F.\u0625.\u200F"}, {"AFN", "\u060B "}, {"ALL", "Lek"}, {"AMD", "դր."}, {"ARS", "$"},
    {"AUD", "$"}, {"AZN", "₼"}, {"BAM", "KM"}, {"BDT", "৳"}, {"BGN", "лв."},
    {"BHD", "\u062F.\u0628.\u200F "}, {"BND", "$"}, {"BOB", "$b"}, {"BRL", "R$"}, {"BYR", "р."},
    {"BZD", "BZ$"}, {"CAD", "$"}, {"CHF", "fr."}, {"CLP", "$"}, {"CNY", "¥"}, {"COP", "$"}, {"CRC", "₡"},
    {"CSD", "Din."}, {"CZK", "Kč"}, {"DKK", "kr."}, {"DOP", "RD$"}, {"DZD", "DZD"}, {"EEK", "kr"},
    {"EGP", "\u062C.\u0645.\u200F "}, {"ETB", "ETB"}, {"EUR", "€"}, {"GBP", "£"}, {"GEL", "₾"},
    {"GTQ", "Q"}, {"HKD", "HK$"}, {"HNL", "L"}, {"HRK", "kn"}, {"HUF", "Ft"}, {"IDR", "Rp"}, {"ILS", "₪"},
    {"INR", "\u0930\u0941"}, {"IQD", "\u062F.\u0639.\u200F "}, {"IRR", "\u0631\u064A\u0627\u0644 "},
    {"ISK", "kr."}, {"JMD", "J$"}, {"JOD", "\u062F.\u0627.\u200F "}, {"JPY", "¥"}, {"KES", "KSh"},
    {"KGS", "сом"}, {"KHR", "៛"}, {"KRW", "₩"}, {"KWD", "\u062F.\u0643.\u200F "}, {"KZT", "₸"},
    {"LAK", "₭"}, {"LBP", "\u0644.\u0644.\u200F "}, {"LKR", "Rs"}, {"LTL", "Lt"}, {"LVL", "Ls"},
    {"LYD", "\u062F.\u0644.\u200F "}, {"MAD", "\u062F.\u0645.\u200F "}, {"MKD", "ден."}, {"MNT", "₮"},
    {"MOP", "MOP"}, {"MVR", "Rf"}, {"MXN", "$"}, {"MYR", "RM"}, {"NIO", "C$"}, {"NOK", "kr"},
    {"NPR", "\u0930\u0941"}, {"NZD", "$"}, {"OMR", "\u0631.\u0639.\u200F "}, {"PAB", "B/."},
    {"PEN", "S/"}, {"PHP", "PhP"}, {"PKR", "Rs"}, {"PLN", "zł"}, {"PYG", "₲"},
    {"QAR", "\u0631.\u0642.\u200F "}, {"RON", "lei"}, {"RSD", "Din."}, {"RUB", "р."}, {"RWF", "RWF"},
    {"SAR", "\u0631.\u0633.\u200F "}, {"SEK", "kr"}, {"SGD", "$"}, {"SYP", "\u0644.\u0633.\u200F "},
    {"THB", "฿"}, {"TJS", "смн"}, {"TMT", "m"}, {"TND", "\u062F.\u062A.\u200F "}, {"TRY", "₺"},
    {"TTD", "TT$"}, {"TWD", "NT$"}, {"UAH", "₴"}, {"USD", "$"}, {"UYU", "$U"}, {"UZS", "so'm"},
    {"VEF", "Bs. F."}, {"VND", "₫"}, {"XOF", "XOF"}, {"YER", "\u0631.\u064A.\u200F "}, {"ZAR", "R"},
    {"ZWL", "Z$"},
};
// clang-format on

}  // namespace

// The comparison is exact: "EUR" gives "€", while "eur" and an empty text come back unchanged.
// Some right-to-left symbols end in a space that is part of the result, so a caller that joins
// symbol and amount gets it too.
std::string CurrencyHelper::GetCurrencySymbol(std::string_view code) {
  for (auto [known, symbol] : currencies) {
    if (known == code) return std::string(symbol);
  }
  // Rows such as DZD or XOF, whose symbol is the code, give the same answer as this fallback.
  return std::string(code);
}
