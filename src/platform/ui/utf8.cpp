/*
 * Converts between UTF-8 bytes and code points and cuts strings at code point boundaries.
 * readSequence() is the one place that judges whether bytes are well formed; decoding, truncating
 * and erasing all ask it and treat a result of 0 as one bad byte to step over or drop. Writing
 * goes the other way through appendUtf8(), which needs no validator because it swaps an invalid
 * code point for U+FFFD first.
 */
#include "platform/ui/utf8.hpp"

namespace platform {
namespace {

// Length of the well-formed sequence at text[i] and its code point; 0 when malformed
// (truncated, overlong, a surrogate, or past U+10FFFF).
std::size_t readSequence(std::string_view text, std::size_t i, char32_t& out) {
    // Needs i < text.size(), as the lead is read unchecked. The cast matters where char is signed:
    // 0xE2 would otherwise be negative and pass the test for ASCII.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length;
    char32_t cp;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) length = 2, cp = lead & 0x1F, minimum = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, cp = lead & 0x0F, minimum = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, cp = lead & 0x07, minimum = 0x10000;
    else return 0;
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts with cp = 2, becomes 0x82, then
        // 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    out = cp;
    return length;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is an upper bound and the loop
    // never reallocates.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t n = readSequence(text, i, cp);
        out.push_back(n ? cp : kReplacementChar);
        // Advancing one byte after a failure guarantees progress and lets decoding resume at the
        // next valid lead; a truncated E2 82 gives two U+FFFD.
        i += n ? n : 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // 0xE9 becomes C3 A9: the top bits give 0xC0 | 3, the low six 0x80 | 0x29.
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// A malformed byte counts as one code point and is copied unchanged, not replaced. A count beyond
// the end returns the whole text.
std::string firstCodePoints(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t taken = 0; i < text.size() && taken < count; ++taken) {
        char32_t cp = 0;
        const std::size_t n = readSequence(text, i, cp);
        i += n ? n : 1;
    }
    return std::string(text.substr(0, i));
}

void eraseLastCodePoint(std::string& text) {
    if (text.empty()) return;
    // Step back over continuation bytes to a lead byte, then keep it only if the sequence is whole.
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    char32_t cp = 0;
    // The sequence must reach exactly to the end. 61 C3 A9 loses both bytes of its last character,
    // while C3 A9 80 reads a length of 2 where 3 bytes remain, so only the stray 80 goes.
    if (readSequence(text, start, cp) == text.size() - start) text.erase(start);
    else text.pop_back();
}

}  // namespace platform
