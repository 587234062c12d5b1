// SPDX-License-Identifier: GPL-3.0-or-later
// RLE, the run-length text most Life programs and wikis share patterns in: "#" lines,
// a header "x = W, y = H, rule = R", then runs of "b" (dead) and "o" (alive) with "$"
// ending rows and "!" ending the pattern.
#include <algorithm>
#include <charconv>
#include <optional>

#include "storage/PatternFile.h"
#include "storage/PatternText.h"

namespace diveved::storage {

using namespace pattern_text;

namespace {

// The limit is checked after every digit, so count stays below 2^31 before each multiply by ten
// and can never overflow int64_t.
constexpr int64_t countLimit = int64_t(1) << 31;  // runs of this length or more are refused
// This is the widest RLE body line RunWriter produces.
constexpr size_t lineLimit = 70;

// rule views the input text, so a Header must not outlive the text it was parsed from.
struct Header {
    int64_t width = 0;
    int64_t height = 0;
    std::optional<std::string_view> rule;
};

// Reads "NAME = VALUE" where VALUE is an integer, leaving `line` after the value.
std::optional<int64_t> sizeField(std::string_view& line, char name) {
    // The name letter is lowered before it is compared, so "X = 3" is read like "x = 3"; callers
    // pass the lowercase letter.
    line = trimmed(line);
    if (line.empty() || std::tolower(line.front()) != name) return std::nullopt;
    line = trimmed(line.substr(1));
    if (line.empty() || line.front() != '=') return std::nullopt;
    line = trimmed(line.substr(1));
    int64_t value = 0;
    // from_chars takes an optional minus sign and then digits; a value out of range fails. For "x
    // = 3, y = 4", line is ", y = 4" after this call.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc()) return std::nullopt;
    line.remove_prefix(size_t(end - line.data()));
    return value;
}

// Fields must come in the order x, y and then an optional rule. The rule is the rest of the line
// after "=", trimmed, and parseRule judges it later.
LifeResult<Header> parseHeader(std::string_view line) {
    const auto bad = [] {
        return LifeResult<Header>::failure(LifeError::pattern(TRANSLATABLE(
            "LifeError",
            "The RLE header is not of the form “x = width, y = height, rule = rule”.")));
    };
    Header header;
    const auto width = sizeField(line, 'x');
    line = trimmed(line);
    if (!width || !line.starts_with(',')) return bad();
    line.remove_prefix(1);
    const auto height = sizeField(line, 'y');
    if (!height) return bad();
    // Negative sizes get their own message, separate from the error about the header's form.
    if (*width < 0 || *height < 0) {
        return LifeResult<Header>::failure(
            LifeError::pattern(TRANSLATABLE("LifeError", "The RLE header gives a negative size.")));
    }
    header.width = *width;
    header.height = *height;
    line = trimmed(line);
    // A header without a rule leaves header.rule empty, so readRle falls back to a "#r" line.
    if (line.empty()) return LifeResult<Header>::success(header);
    if (!line.starts_with(',')) return bad();
    line = trimmed(line.substr(1));
    // "rule" is matched case-sensitively, unlike x and y.
    if (line.size() < 4 || line.substr(0, 4) != "rule") return bad();
    line = trimmed(line.substr(4));
    if (!line.starts_with('=')) return bad();
    header.rule = trimmed(line.substr(1));
    return LifeResult<Header>::success(header);
}

// The comment lines before the header: name, rule, comments; positions are not kept,
// since the cells keep their places relative to each other.
void readCommentLine(std::string_view line, PatternFile& pattern,
                     std::optional<std::string_view>& oldRule) {
    // "#CXRLE" lines are dropped entirely and never become comments.
    if (line.starts_with("#CXRLE")) return;
    // The tag is the character after "#". A line that is just "#" gets a space as its tag and so
    // becomes an empty comment.
    const char tag = line.size() > 1 ? line[1] : ' ';
    // min keeps substr within the line when the line is a single "#".
    const std::string_view text = trimmed(line.substr(std::min<size_t>(2, line.size())));
    // A later "#N" line replaces an earlier one.
    if (tag == 'N') {
        pattern.name = text;
    } else if (tag == 'r') {
        oldRule = text;
    } else if (tag == 'C' || tag == 'c') {
        pattern.comments.emplace_back(text);
    } else if (tag != 'R' && tag != 'P') {
        pattern.comments.emplace_back(trimmed(line.substr(1)));
    }
}

LifeError unexpected(char c, int64_t line) {
    return LifeError::pattern(
        {TRANSLATABLE("LifeError", "The RLE pattern has an unexpected character “%1” on line %2."),
         {UserText::verbatim(std::string(1, c)), UserText::verbatim(std::to_string(line))}});
}

// Reads the runs up to "!" into the pattern's cells.
std::optional<LifeError> readBody(std::string_view body, int64_t lineNumber, PatternFile& pattern) {
    // x and y are the next cell's place. count collects digits, counting says whether any digit
    // has been read, and lineStart marks the first character of a body line. spaceAfterCount
    // rejects a count split by whitespace. width is the rightmost end of a live run.
    int64_t x = 0, y = 0, count = 0, width = 0;
    bool counting = false, lineStart = true, spaceAfterCount = false;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        // A "#" that starts a line skips to just before its line break, so the break itself is
        // read next and keeps lineStart and lineNumber right. With no line break, i ends at the
        // last index and the loop ends.
        if (lineStart && c == '#') {
            i = std::min(body.find('\n', i), body.size()) - 1;
            continue;
        }
        // Only a line break sets lineStart, so a "#" after leading spaces is an unexpected
        // character.
        lineStart = c == '\n';
        if (c >= '0' && c <= '9') {
            // Whitespace between a count and its tag is accepted ("2 o" is two live cells), but
            // digits after such whitespace ("1 2o") are refused.
            if (spaceAfterCount) {
                return LifeError::pattern(
                    {TRANSLATABLE(
                         "LifeError",
                         "The RLE pattern has a count split by a space or line break on line %1."),
                     {UserText::verbatim(std::to_string(lineNumber))}});
            }
            count = count * 10 + (c - '0');
            if (count >= countLimit)
                return LifeError::pattern(
                    TRANSLATABLE("LifeError", "The RLE pattern has a run of 2^31 or more cells."));
            counting = true;
            continue;
        }
        if (isSpace(c)) {
            lineNumber += c == '\n';
            // Whitespace before any digit leaves this false, so spaces between tokens are always
            // accepted.
            spaceAfterCount = counting;
            continue;
        }
        const bool hadCount = counting;
        spaceAfterCount = false;
        // A tag without a count is a run of 1, and "0o" is refused just below.
        const int64_t run = counting ? count : 1;
        if (counting && count == 0)
            return LifeError::pattern(
                TRANSLATABLE("LifeError", "The RLE pattern has a run of zero cells."));
        count = 0;
        counting = false;
        switch (c) {
            case 'b':
            case '.':
                x += run;
                break;
            case 'o':
            case 'A':
                // The budget check comes before any push, so a huge run fails without allocating.
                // The subtraction cannot go negative because the cells never exceed the budget.
                if (run > patternCellBudget - int64_t(pattern.cells.size())) return tooManyCells();
                for (int64_t k = 0; k < run; ++k) pattern.cells.push_back({x + k, y});
                x += run;
                // Only live runs widen the pattern, so trailing dead cells in a row are ignored.
                width = std::max(width, x);
                break;
            // A count on "$" skips empty rows; "2$" moves from row 0 to row 2 at x 0.
            case '$':
                y += run;
                x = 0;
                break;
            // Reading stops at "!", so nothing after it is ever looked at. Cells were appended
            // with y never decreasing, so the last cell gives the height, and trailing "$" runs
            // add nothing.
            case '!':
                // A count right before "!", as in "3!", counts as an unfinished run.
                if (hadCount)
                    return LifeError::pattern(
                        TRANSLATABLE("LifeError", "The RLE pattern ends inside a run."));
                pattern.width = width;
                pattern.height = pattern.cells.empty() ? 0 : pattern.cells.back().y + 1;
                return std::nullopt;
            // Any other tag is refused, including letters of other states than "A".
            default:
                return unexpected(c, lineNumber);
        }
    }
    // The text ran out without "!", and a pending count gets the more specific message.
    if (counting)
        return LifeError::pattern(TRANSLATABLE("LifeError", "The RLE pattern ends inside a run."));
    return LifeError::pattern(
        TRANSLATABLE("LifeError", "The RLE pattern ends before its closing “!”."));
}

}  // namespace

// The loop before the body reads "#" lines and skips blank lines. When the text has a header, it
// also skips prose until the header parses. Without a header, the first other line is where the
// body starts.
LifeResult<PatternFile> readRle(std::string_view text) {
    using Result = LifeResult<PatternFile>;
    if (text.size() > patternByteLimit) return Result::failure(tooLarge());
    PatternFile pattern;
    std::optional<std::string_view> oldRule;
    std::optional<Header> header;
    int64_t lineNumber = 0;
    // Lines before the header: comments, and prose when the text was copied from a page.
    std::string_view rest = text;
    // hasRleHeader looks at the whole text, so a header-less paste is not searched line by line
    // for one.
    const bool hasHeader = hasRleHeader(text);
    while (!rest.empty()) {
        // takeLine consumes from a copy, so when the loop breaks at a body line, rest still starts
        // at that line.
        std::string_view after = rest;
        const std::string_view line = takeLine(after);
        if (line.starts_with('#')) {
            readCommentLine(line, pattern, oldRule);
        } else if (!hasHeader && !trimmed(line).empty()) {
            // This is header-less RLE: the first non-comment, non-blank line begins the runs.
            break;
        } else if (hasHeader && !trimmed(line).empty()) {
            const auto parsed = parseHeader(line);
            if (parsed.ok()) {
                header = *parsed;
                rest = after;
                ++lineNumber;
                break;
            }
            // A line that isRleHeader recognises but parseHeader cannot read is reported as a bad
            // header rather than skipped as prose.
            if (isRleHeader(line)) return Result::failure(parsed.error());
        }
        rest = after;
        // lineNumber counts the lines consumed before the body.
        ++lineNumber;
    }
    // The header's rule wins over a "#r" line. With neither, pattern.rule keeps LifeRule's
    // default.
    const auto rule = header && header->rule ? header->rule : oldRule;
    if (rule) {
        auto parsed = parseRule(*rule);
        if (!parsed.ok()) return Result::failure(parsed.error());
        pattern.rule = *parsed;
    }
    // lineNumber + 1 is the 1-based line on which the body starts, which the body's error messages
    // report.
    if (const auto failure = readBody(rest, lineNumber + 1, pattern)) {
        return Result::failure(*failure);
    }
    if (header) {
        // Cells reaching past the declared box are refused, but a larger box is accepted.
        if (pattern.width > header->width || pattern.height > header->height) {
            return Result::failure(LifeError::pattern(
                {TRANSLATABLE("LifeError",
                              "The RLE pattern's cells reach beyond the size its header "
                              "gives (x = %1, y = %2)."),
                 {UserText::verbatim(std::to_string(header->width)),
                  UserText::verbatim(std::to_string(header->height))}}));
        }
        // The header's size replaces the size measured from the cells. For example, "x = 5, y = 5"
        // with one cell at (0, 0) gives a width and height of 5.
        pattern.width = header->width;
        pattern.height = header->height;
    }
    return Result::success(std::move(pattern));
}

namespace {

// Appends runs to RLE lines of at most 70 characters, never splitting a run.
class RunWriter {
public:
    // lineStart_ begins at the string's current length, so the header written before the runs does
    // not count against the first line. The writer holds a reference, so the string must outlive
    // it.
    explicit RunWriter(std::string& out) : out_(out), lineStart_(out.size()) {}

    // A token is the length, left out when it is 1, followed by the tag. A token that would take
    // the line past 70 characters starts a new line, so no token is split. For example, at 68
    // characters "12o" (3 characters) would reach 71, so a line break comes first.
    void run(int64_t length, char tag) {
        char token[24];
        char* end = token;
        // An int64_t has at most 19 digits, which leaves room in the token for the tag.
        if (length > 1) end = std::to_chars(token, token + 20, length).ptr;
        *end++ = tag;
        const size_t size = size_t(end - token);
        if (out_.size() - lineStart_ + size > lineLimit) {
            out_ += '\n';
            lineStart_ = out_.size();
        }
        out_.append(token, size);
    }

private:
    std::string& out_;
    size_t lineStart_;
};

}  // namespace

// Cells are written as maximal horizontal runs: a "$" run to reach the row, a "b" run for the gap
// and an "o" run for the cells. For example, the cells (0, 0), (1, 0), (3, 0) and (0, 2) give
// "2obo2$o!". The header repeats the pattern's width and height as they are.
std::string writeRle(const PatternFile& pattern) {
    std::vector<engine::Cell> sortedCells;
    // Sorted cells are written in place, and only unsorted ones are copied.
    const std::vector<engine::Cell>* cells = &pattern.cells;
    if (!std::is_sorted(cells->begin(), cells->end(), engine::rowMajorLess)) {
        sortedCells = pattern.cells;
        std::sort(sortedCells.begin(), sortedCells.end(), engine::rowMajorLess);
        cells = &sortedCells;
    }
    std::string out;
    // This is a capacity estimate only; the string grows past it as needed.
    out.reserve(cells->size() * 3 + 256);
    if (!pattern.name.empty()) out.append("#N ").append(oneLine(pattern.name)).append("\n");
    for (const std::string& comment : pattern.comments)
        out.append("#C ").append(oneLine(comment)).append("\n");
    out += "x = " + std::to_string(pattern.width) + ", y = " + std::to_string(pattern.height) +
           ", rule = " + ruleText(pattern.rule) + "\n";
    RunWriter writer(out);
    int64_t x = 0, y = 0;
    for (size_t i = 0; i < cells->size();) {
        const engine::Cell first = (*cells)[i];
        // "$" resets x to 0, so the gap before the row's first cell is measured from the left
        // edge.
        if (first.y > y) {
            writer.run(first.y - y, '$');
            y = first.y;
            x = 0;
        }
        if (first.x > x) writer.run(first.x - x, 'b');
        size_t end = i + 1;
        // The run grows while the next cell is on the same row and directly to the right of the
        // previous one.
        while (end < cells->size() && (*cells)[end].y == y &&
               (*cells)[end].x == first.x + int64_t(end - i)) {
            ++end;
        }
        writer.run(int64_t(end - i), 'o');
        x = first.x + int64_t(end - i);
        i = end;
    }
    // "!" goes through the writer, so it too respects the line limit.
    writer.run(1, '!');
    out += '\n';
    return out;
}

}  // namespace diveved::storage
