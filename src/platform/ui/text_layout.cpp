/*
 * Turns a label's string into glyph positions: the text is decoded, broken into lines of glyph
 * indices, and each line is placed in the rectangle by its anchor. Best fit repeats the whole
 * layout at shrinking sizes, because line breaks move with the size. The cache keeps one layout
 * per label address and recomputes it when the key differs. Its get marks an entry as used and
 * sweep clears the marks, so a label stays cached only if asked for between sweeps.
 */
#include "platform/ui/text_layout.hpp"

#include <algorithm>

#include "platform/ui/font.hpp"
#include "platform/ui/utf8.hpp"

namespace platform {
namespace {

struct Line {
    std::vector<int> glyphs;
    float width = 0;
};

// Kerning counts between neighbours only, the same steps the pen takes in layoutAt, so centred and
// right-aligned lines end where this width says.
float runWidth(const Font& font, const std::vector<int>& glyphs, float size) {
    float w = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        w += font.advance(glyphs[i], size);
        if (i + 1 < glyphs.size()) w += font.kerning(glyphs[i], glyphs[i + 1], size);
    }
    return w;
}

// Breaks at spaces to fit maxWidth (a word longer than a line is broken between letters).
std::vector<Line> breakLines(const std::u32string& text, float size, bool wrap, float maxWidth) {
    const Font& font = Font::ui();
    const int space = font.glyphFor(U' ');
    std::vector<Line> lines;
    Line line;
    // Closes the line even when it is empty, so a blank line in the text keeps its height.
    auto finish = [&] {
        line.width = runWidth(font, line.glyphs, size);
        lines.push_back(std::move(line));
        line = {};
    };
    std::vector<int> word;
    auto placeWord = [&] {
        if (word.empty()) return;
        if (wrap && !line.glyphs.empty()) {
            // The joined run is measured whole, so the space and the kerning on both sides of it
            // count towards the width.
            std::vector<int> trial = line.glyphs;
            trial.push_back(space);
            trial.insert(trial.end(), word.begin(), word.end());
            if (runWidth(font, trial, size) > maxWidth) finish();
        }
        if (!line.glyphs.empty()) line.glyphs.push_back(space);
        for (int g : word) {
            // A line takes at least one glyph even when the rectangle is narrower than that glyph,
            // so breaking always moves forward.
            if (wrap && !line.glyphs.empty() && runWidth(font, line.glyphs, size) + font.advance(g, size) > maxWidth) finish();
            line.glyphs.push_back(g);
        }
        word.clear();
    };
    for (char32_t cp : text) {
        if (cp == U'\n') {
            placeWord();
            finish();
        } else if (cp == U' ' || cp == U'\t') {
            // An empty word is ignored by placeWord, so a run of spaces shrinks to one, and spaces
            // at either end of a line vanish.
            placeWord();
        } else if (cp != U'\r') {
            word.push_back(font.glyphFor(cp));
        }
    }
    placeWord();
    // Even empty text yields one line, which layoutAt relies on when it subtracts one from the
    // line count.
    finish();
    return lines;
}

TextLayout layoutAt(const Text& text, const std::u32string& codePoints, const UiRect& rect, float size) {
    const Font& font = Font::ui();
    TextLayout out;
    out.fontSize = size;
    const std::vector<Line> lines = breakLines(codePoints, size, text.wrap, rect.size().x);
    const float ascent = font.ascent(size), descent = font.descent(size);
    const float advance = font.lineHeight(size) * text.lineSpacing;
    const float height = float(lines.size() - 1) * advance + ascent - descent;
    out.lines = int(lines.size());
    for (const Line& l : lines) out.extent.x = std::max(out.extent.x, l.width);
    out.extent.y = height;
    out.fits = out.extent.x <= rect.size().x + 0.5f && out.extent.y <= rect.size().y + 0.5f;

    const int anchor = int(text.alignment);
    // MiddleRight is 5, giving column 2 and row 1.
    const int column = anchor % 3, row = anchor / 3;  // left/centre/right, upper/middle/lower
    float top = rect.max.y;
    if (row == 1) top = rect.center().y + height * 0.5f;
    if (row == 2) top = rect.min.y + height;
    float baseline = top - ascent;
    for (const Line& l : lines) {
        float x = rect.min.x;
        if (column == 1) x = rect.center().x - l.width * 0.5f;
        if (column == 2) x = rect.max.x - l.width;
        for (std::size_t i = 0; i < l.glyphs.size(); ++i) {
            out.glyphs.push_back({l.glyphs[i], {x, baseline}});
            x += font.advance(l.glyphs[i], size);
            if (i + 1 < l.glyphs.size()) x += font.kerning(l.glyphs[i], l.glyphs[i + 1], size);
        }
        baseline -= advance;
    }
    return out;
}

}  // namespace

TextLayout layoutText(const Text& text, const UiRect& rect) {
    const std::u32string codePoints = decodeUtf8(text.text);
    float size = std::max(1.0f, text.fontSize);
    TextLayout layout = layoutAt(text, codePoints, rect, size);
    if (!text.bestFit) return layout;
    // A minimum above the font size is lowered to it, so best fit never enlarges text.
    const float smallest = std::max(1.0f, std::min(text.minFontSize, size));
    while (!layout.fits && size > smallest) {
        // From 40 the sizes run 40, 36.8, 33.86 and so on; the last step lands exactly on the
        // smallest size, which ends the loop even if the text still does not fit.
        size = std::max(smallest, size * 0.92f);
        layout = layoutAt(text, codePoints, rect, size);
    }
    return layout;
}

}  // namespace platform

namespace platform {

const TextLayout& TextLayoutCache::get(const Text& t, const UiRect& rect) {
    // Holds every label field that layoutText reads; a new field that affects layout must be added
    // here or stale layouts will be returned.
    Key key{t.text, t.fontSize, t.minFontSize, t.lineSpacing, t.alignment, t.wrap, t.bestFit, rect};
    auto [it, added] = entries_.try_emplace(&t);
    Entry& e = it->second;
    if (added || !(e.key == key)) {
        e.layout = layoutText(t, rect);
        e.key = std::move(key);
    }
    e.used = true;
    // The reference points into the map: it survives other labels being added, but not a sweep
    // that drops this entry.
    return e.layout;
}

void TextLayoutCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace platform
