#include "core/TextEscape.h"

namespace tarnix {

namespace {

// One UTF-8 character at the start of text: its length in bytes and its code
// point, or length 0 when the first byte does not begin a well-formed one.
struct Utf8Char {
    std::size_t length;
    char32_t code;
};

// The text must not be empty, because byte 0 is read unchecked. For the bytes C3 A9, the code is
// (0x03<<6)|0x29 = 0xE9 with length 2. For C0 80, the code is 0, which is below least 0x80, so it
// is rejected as an overlong form.
Utf8Char firstUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) {
        return {1, b0};
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, code = b0 & 0x1F, least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, code = b0 & 0x0F, least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, code = b0 & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {0, 0};
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {0, 0};
    }
    return {length, code};
}

// Characters that would break the line, hide or reorder what follows, or
// pass for an ordinary blank.
bool invisible(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0xA0) || c == 0xAD || c == 0x1680 ||
           c == 0x180E || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0xFEFF;
}

// The lowest digit is written last and zeros pad the front; for example, hex(0xA0, 4) gives
// "00a0". Digits beyond the requested count are dropped.
std::string hex(unsigned value, int digits) {
    static const char* const figures = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = figures[value & 0xF];
    }
    return text;
}

} // namespace

std::string escapedText(std::string_view text, std::size_t limit, bool& cut) {
    std::string out;
    std::size_t characters = 0;
    cut = false;
    while (!text.empty()) {
        // The limit is checked before counting, so a limit of 0 on non-empty text gives an empty
        // result with cut set.
        if (characters == limit) {
            cut = true;
            break;
        }
        ++characters;
        const Utf8Char c = firstUtf8(text);
        // A malformed sequence uses up only its first byte, which counts as one character;
        // decoding then restarts at the next byte.
        if (c.length == 0) {
            out += "\\x" + hex(static_cast<unsigned char>(text[0]), 2);
            text.remove_prefix(1);
            continue;
        }
        switch (c.code) {
        case '\\':
            out += "\\\\";
            break;
        case '\'':
            out += "\\'";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Every code point in the invisible set is at most 0xFEFF, so four hex digits always
            // hold it.
            if (c.code < 0x80 && invisible(c.code)) {
                out += "\\x" + hex(c.code, 2);
            } else if (invisible(c.code)) {
                out += "\\u" + hex(c.code, 4);
            } else {
                out.append(text.substr(0, c.length));
            }
        }
        text.remove_prefix(c.length);
    }
    return out;
}

std::string quotedText(std::string_view text, std::size_t limit) {
    bool cut = false;
    // cut stays false when the whole text fit, so "..." is added only when characters were left
    // off.
    std::string out = "'" + escapedText(text, limit, cut) + "'";
    return cut ? out + "..." : out;
}

} // namespace tarnix
