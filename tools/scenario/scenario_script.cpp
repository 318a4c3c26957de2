/*
 * Parses scenario text into a tree of Steps, one command per non-blank line, with each repeat step
 * holding the steps up to its matching end in its body. parseScript splits the lines, strips
 * comments and surrounding space, and hands each line to a Parser, which fills a Step or records a
 * ParseError against the current line. A stack of open repeat steps decides where each new step
 * goes. Limits on nesting, text size and error count are checked as lines arrive. Once the whole
 * file parses without error, Totals multiplies out the repetitions and refuses files that would
 * run too many steps or wait too long.
 */
#include "tools/scenario/scenario_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <limits>
#include <cstdlib>

#include "tools/scenario/scenario_limits.h"
#include "tools/scenario/scenario_text.h"

namespace kestrav::scenario {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "(" + std::to_string(...) at -O3.
std::string ControlRef::display() const {
    // Gives FORM.NAME, adding (INDEX) only for an array element, for example "Form1.Option1(0)".
    std::string out = form;
    out += '.';
    out += name;
    if (index >= 0) {
        out += '(';
        out += std::to_string(index);
        out += ')';
    }
    return out;
}

namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Cuts a comment: '#' at the start of a word, outside quoted text.
std::string_view withoutComment(std::string_view line) {
    // Inside quotes a backslash skips the next character, so \" does not end the quote. A '#'
    // counts only at the start or after a space: "wait 10 # pause" becomes "wait 10 ", while "#"
    // inside a word stays.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '#' && (i == 0 || isSpace(line[i - 1]))) {
            return line.substr(0, i);
        }
    }
    return line;
}

// Trims both sides, so rest always starts at the following word. When nothing is left the word is
// empty, and every caller treats an empty word as malformed.
std::string_view nextWord(std::string_view& rest) {
    rest = trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !isSpace(rest[end])) ++end;
    const auto word = rest.substr(0, end);
    rest = trim(rest.substr(end));
    return word;
}

bool isIdentifier(std::string_view s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// from_chars takes no leading '+' or space, the whole string must be consumed, and a value beyond
// long long fails, so "+5", "5ms" and "99999999999999999999" are all refused.
std::optional<long long> wholeNumber(std::string_view s) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Read with strtof in the "C" locale the tools run in: WebAssembly's libc++
// has no floating-point from_chars.
std::optional<float> singleNumber(std::string_view s) {
    // Characters are filtered first, so forms strtof would also take, such as "inf", "nan", hex
    // floats or leading spaces, are refused. The copy gives strtof a terminated string; ERANGE
    // refuses values it cannot hold.
    const bool plain = !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    });
    if (!plain) return std::nullopt;
    const std::string copy(s);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
    return value;
}

// "Option1(0)" or "Text1"
bool parseControlName(std::string_view s, ControlRef& ref) {
    // The index must be 0 to 32767 and written between the first '(' and a final ')': "Option1(0)"
    // gives index 0, while "Option1()" and "Option1(-1)" are refused.
    const auto open = s.find('(');
    if (open == std::string_view::npos) {
        ref.name = std::string(s);
        ref.index = -1;
        return isIdentifier(s);
    }
    if (s.back() != ')') return false;
    const auto index = wholeNumber(s.substr(open + 1, s.size() - open - 2));
    if (!index || *index < 0 || *index > 32767) return false;
    ref.name = std::string(s.substr(0, open));
    ref.index = int(*index);
    return isIdentifier(ref.name);
}

// "FORM.CONTROL" into ref.
bool parseControlRef(std::string_view s, ControlRef& ref) {
    // Splits at the first dot, so a second dot lands in the control name and makes it fail as an
    // identifier.
    const auto dot = s.find('.');
    if (dot == std::string_view::npos) return false;
    ref.form = std::string(s.substr(0, dot));
    return isIdentifier(ref.form) && parseControlName(s.substr(dot + 1), ref);
}

enum class ValueKind { Boolean, Whole, Single, Text };

// Decides how the expected value is read. Whether the control actually has the property is checked
// only when the step runs.
std::optional<ValueKind> propertyKind(std::string_view property) {
    if (property == "Visible" || property == "Enabled" || property == "Value") return ValueKind::Boolean;
    if (property == "BorderStyle" || property == "FillStyle" || property == "Interval") return ValueKind::Whole;
    if (property == "Left" || property == "Top") return ValueKind::Single;
    if (property == "Text") return ValueKind::Text;
    return std::nullopt;
}

// The error kind names "expect ended" accepts, listed again in that command's error message.
constexpr std::array errorKinds{"Overflow", "IndexOutOfRange", "DivisionByZero", "TypeMismatch", "InternalError"};

// Shared by every line of one parse; setLine must be called before parse so that failures are
// recorded against the right line. Every failure appends to the caller's error list and returns
// false.
class Parser {
public:
    explicit Parser(std::vector<ParseError>& errors) : errors_(errors) {}

    // Fills `step` from one command line; false (with an error) when malformed.
    bool parse(std::string_view line, Step& step) {
        std::string_view rest = line;
        const auto verb = nextWord(rest);
        if (verb == "regional") return regional(rest, step);
        if (verb == "type") {
            step.verb = Verb::Type;
            if (!target(nextWord(rest), step)) return false;
            // Everything after the target is the text argument, so its spaces are kept.
            return text(rest, step.text);
        }
        if (verb == "click") {
            step.verb = Verb::Click;
            return target(nextWord(rest), step) && nothingMore(rest);
        }
        if (verb == "press" || verb == "release") {
            step.verb = verb == "press" ? Verb::Press : Verb::Release;
            if (!target(nextWord(rest), step)) return false;
            const auto button = wholeNumber(nextWord(rest));
            // Only 1, 2 and 4 are accepted as button numbers.
            if (!button || (*button != 1 && *button != 2 && *button != 4))
                return fail("the mouse button is 1 (left), 2 (right) or 4 (middle)");
            step.number = *button;
            return nothingMore(rest);
        }
        if (verb == "close") {
            step.verb = Verb::Close;
            step.form = std::string(nextWord(rest));
            if (!isIdentifier(step.form)) return fail("close needs a form name");
            return nothingMore(rest);
        }
        if (verb == "wait") {
            step.verb = Verb::Wait;
            const auto ms = wholeNumber(nextWord(rest));
            // Each wait is bounded by the same limit as the file's total waiting, which Totals
            // checks after parsing.
            if (!ms || *ms < 0 || *ms > limits::VirtualTime)
                return fail("wait needs milliseconds, 0 to " + std::to_string(limits::VirtualTime));
            step.number = *ms;
            return nothingMore(rest);
        }
        if (verb == "restart") {
            step.verb = Verb::Restart;
            return nothingMore(rest);
        }
        if (verb == "repeat") {
            step.verb = Verb::Repeat;
            const auto count = wholeNumber(nextWord(rest));
            if (!count || *count < 0 || *count > limits::RepeatCount)
                return fail("repeat needs a count, 0 to " + std::to_string(limits::RepeatCount));
            // The body is filled by parseScript as the following lines arrive, up to the matching
            // end.
            step.number = *count;
            return nothingMore(rest);
        }
        if (verb == "expect") return expect(rest, step);
        return fail("unknown command " + describeWord(verb));
    }

    void setLine(int line) { line_ = line; }

private:
    bool fail(std::string message) {
        errors_.push_back({line_, std::move(message)});
        return false;
    }

    // True for an empty rest; otherwise records the leftover words as unexpected.
    bool nothingMore(std::string_view rest) {
        return rest.empty() || fail("unexpected " + describeWord(rest));
    }

    bool target(std::string_view word, Step& step) {
        return parseControlRef(word, step.control) ||
               fail("expected FORM.CONTROL or FORM.CONTROL(INDEX), got " + describeWord(word));
    }

    bool text(std::string_view rest, Text& out) {
        std::string error;
        auto parsed = parseTextArgument(rest, error);
        if (!parsed) return fail(error);
        out = std::move(*parsed);
        return true;
    }

    bool regional(std::string_view rest, Step& step) {
        step.verb = Verb::Regional;
        // Each separator must convert from UTF-8 to exactly one Text unit: "regional , ." sets
        // decimal ',' and group '.'.
        const auto decimal = utf8ToText(nextWord(rest));
        const auto group = utf8ToText(nextWord(rest));
        if (!decimal || !group || decimal->size() != 1 || group->size() != 1)
            return fail("regional needs a decimal and a group separator, one character each");
        step.decimal = (*decimal)[0];
        step.group = (*group)[0];
        return nothingMore(rest);
    }

    bool expect(std::string_view rest, Step& step) {
        const auto subject = nextWord(rest);
        if (subject == "running") {
            step.verb = Verb::ExpectRunning;
            return nothingMore(rest);
        }
        if (subject == "ended") {
            step.verb = Verb::ExpectEnded;
            step.name = std::string(nextWord(rest));
            if (!step.name.empty() && std::find(errorKinds.begin(), errorKinds.end(), step.name) == errorKinds.end())
                return fail("unknown error kind " + describeWord(step.name) +
                            " (Overflow, IndexOutOfRange, DivisionByZero, TypeMismatch, InternalError)");
            return nothingMore(rest);
        }
        // The subject's shape picks the expectation: no dot is a form state, one dot a public
        // member as in "Form1.Count", two or more a property, where the last dot splits
        // "Form1.Text1.Text" into the control "Form1.Text1" and the property "Text".
        const auto firstDot = subject.find('.');
        if (firstDot == std::string_view::npos) {
            step.form = std::string(subject);
            const auto state = nextWord(rest);
            if (!isIdentifier(step.form) || (state != "loaded" && state != "unloaded"))
                return fail("expected 'expect FORM loaded' or 'expect FORM unloaded'");
            step.verb = state == "loaded" ? Verb::ExpectLoaded : Verb::ExpectUnloaded;
            return nothingMore(rest);
        }
        const auto lastDot = subject.rfind('.');
        if (firstDot == lastDot) return member(subject, rest, step);

        step.verb = Verb::ExpectProperty;
        if (!target(subject.substr(0, lastDot), step)) return false;
        step.name = std::string(subject.substr(lastDot + 1));
        const auto kind = propertyKind(step.name);
        if (!kind)
            return fail("unknown property " + describeWord(step.name) +
                        " (Visible, Enabled, Value, Text, BorderStyle, FillStyle, Left, Top, Interval)");
        // For a text property nothing is taken from rest here, so text() below reads the whole
        // quoted argument.
        const auto value = nextWordOrText(rest, *kind);
        switch (*kind) {
            case ValueKind::Boolean:
                // Only exactly "True" or "False" is accepted; case matters.
                if (value != "True" && value != "False") return fail("expected True or False");
                step.expected = value == "True";
                return nothingMore(rest);
            case ValueKind::Whole: {
                const auto n = wholeNumber(value);
                if (!n) return fail("expected a whole number");
                step.expected = *n;
                return nothingMore(rest);
            }
            case ValueKind::Single: {
                const auto f = singleNumber(value);
                if (!f) return fail("expected a number");
                step.expected = *f;
                return nothingMore(rest);
            }
            case ValueKind::Text: {
                Text t;
                if (!text(rest, t)) return false;
                step.expected = std::move(t);
                return true;
            }
        }
        return false;
    }

    // For a text value the rest stays in place for text(); otherwise one word.
    static std::string_view nextWordOrText(std::string_view& rest, ValueKind kind) {
        return kind == ValueKind::Text ? std::string_view{} : nextWord(rest);
    }

    // The argument is always read as text. When it does not start with a quote it is also read as
    // a whole number, which stays empty if it is not one; expectMember uses the whole number for
    // Integer members and the text otherwise.
    bool member(std::string_view subject, std::string_view rest, Step& step) {
        step.verb = Verb::ExpectMember;
        const auto dot = subject.find('.');
        step.form = std::string(subject.substr(0, dot));
        step.name = std::string(subject.substr(dot + 1));
        if (!isIdentifier(step.form) || !isIdentifier(step.name)) return fail("expected FORM.MEMBER");
        if (!text(rest, step.text)) return false;
        if (trim(rest).front() != '"') step.whole = wholeNumber(trim(rest));
        return true;
    }

    std::vector<ParseError>& errors_;
    int line_ = 0;
};

}  // namespace

namespace {

// Clamps at the largest long long instead of overflowing, so 100000 nested sixteen times deep
// still yields a value that is past every limit.
long long saturatingMultiply(long long a, long long b) {
    if (a != 0 && b > std::numeric_limits<long long>::max() / a) return std::numeric_limits<long long>::max();
    return a * b;
}

// The steps performed and the time waited once repetitions are counted; the
// first step that takes either past its limit is reported.
struct Totals {
    long long steps = 0, time = 0;

    // times is the product of the enclosing repeat counts. Each non-repeat step adds times to
    // steps; a repeat itself adds nothing, and a count of 0 makes its body add nothing. For repeat
    // 1000 inside repeat 1000 around "wait 5", times is 1,000,000 and the wait adds 5,000,000 ms,
    // over the hour, so the error names the wait's line.
    bool add(const std::vector<Step>& body, long long times, std::vector<ParseError>& errors) {
        for (const Step& step : body) {
            if (step.verb == Verb::Repeat) {
                if (!add(step.body, saturatingMultiply(times, step.number), errors)) return false;
                continue;
            }
            steps += times;
            if (step.verb == Verb::Wait) time += saturatingMultiply(times, step.number);
            if (steps > limits::StepsRun) {
                errors.push_back({step.line, "the file runs more than " + std::to_string(limits::StepsRun) +
                                                 " steps, repetitions counted"});
                return false;
            }
            if (time > limits::VirtualTime) {
                errors.push_back({step.line, "the file waits more than " + std::to_string(limits::VirtualTime) +
                                                 " ms in all, repetitions counted"});
                return false;
            }
        }
        return true;
    }
};

}  // namespace

std::vector<Step> parseScript(std::string_view source, std::vector<ParseError>& errors) {
    std::vector<Step> steps;
    // Steps are only appended to the innermost open block's body, and no pointer in open points
    // into that body, so growing it never moves a step that open refers to.
    std::vector<Step*> open;  // the repeat blocks being filled, innermost last
    Parser parser(errors);
    int lineNumber = 0;
    std::size_t textLength = 0;
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);  // a UTF-8 byte-order mark
    const std::size_t errorsBefore = errors.size();
    // Counts only errors added by this call. Once 20 are listed, one more saying the rest was not
    // read is added and parsing stops.
    auto tooMany = [&] {
        if (errors.size() - errorsBefore < limits::ErrorsListed) return false;
        errors.push_back({lineNumber, "too many errors; the rest of the file was not read"});
        return true;
    };
    while (!source.empty()) {
        const auto newline = source.find('\n');
        std::string_view line = source.substr(0, newline);
        source = newline == std::string_view::npos ? std::string_view{} : source.substr(newline + 1);
        ++lineNumber;
        line = trim(withoutComment(line));
        if (line.empty()) continue;
        // Checked before each non-blank line, so the errors of the lines before are counted; an
        // abandoned parse returns no steps.
        if (tooMany()) return {};
        parser.setLine(lineNumber);

        // Chosen before "end" is handled; an "end" pops the innermost open block and adds no step.
        auto& into = open.empty() ? steps : open.back()->body;
        if (line == "end") {
            if (open.empty())
                errors.push_back({lineNumber, "'end' without 'repeat'"});
            else
                open.pop_back();
            continue;
        }
        Step step;
        step.line = lineNumber;
        // A malformed line is skipped and parsing goes on, so several errors can be reported at
        // once.
        if (!parser.parse(line, step)) continue;
        textLength += step.text.size();
        if (const Text* expected = std::get_if<Text>(&step.expected)) textLength += expected->size();
        if (textLength > limits::TotalTextLength) {
            errors.push_back({lineNumber, "the file's texts come to more than " +
                                              std::to_string(limits::TotalTextLength) + " characters"});
            return {};
        }
        // Checked before the new repeat is pushed: with 16 blocks already open a 17th is refused,
        // so 16 levels are allowed.
        if (step.verb == Verb::Repeat && open.size() >= std::size_t(limits::NestingDepth)) {
            errors.push_back({lineNumber, "repeat blocks nest at most " + std::to_string(limits::NestingDepth) +
                                              " deep"});
            return {};
        }
        into.push_back(std::move(step));
        if (into.back().verb == Verb::Repeat) open.push_back(&into.back());
    }
    // Each unclosed repeat is reported at its own line, still within the error cap.
    for (const Step* unclosed : open) {
        if (tooMany()) return {};
        errors.push_back({unclosed->line, "'repeat' without 'end'"});
    }
    // The empty-file check and the totals run only when this parse added no error; an empty file
    // is reported at the last line read.
    if (errors.size() == errorsBefore) {
        if (steps.empty()) errors.push_back({lineNumber, "the file holds no command"});
        Totals totals;
        totals.add(steps, 1, errors);
    }
    return steps;
}

}  // namespace kestrav::scenario
