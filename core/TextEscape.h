#pragma once
// Text from outside the program (a typed option, a word of a data file) as a
// message shows it: one readable line in which nothing is hidden. Control
// characters, invisible and space-like format characters (a non-breaking
// space looks like a blank but is not one), quotes, backslashes and bytes that
// are not UTF-8 are written as escapes: \n, \t, \\, \', \x01, \xff, \u00a0.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnix {

// The escaped text of at most `limit` characters of `text`; `cut` tells
// whether characters were left off.
std::string escapedText(std::string_view text, std::size_t limit, bool& cut);

// In single quotes, cut to its first `limit` characters ("..." then follows
// the closing quote): 'abc', 'a\u00a0b', '1234...'...
std::string quotedText(std::string_view text, std::size_t limit);

} // namespace tarnix
