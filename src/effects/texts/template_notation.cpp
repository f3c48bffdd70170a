// Reads the template notation of the card texts (docs/card_texts.md) into segments.
#include <cctype>
#include <stdexcept>
#include <string>

#include "effects/texts/text_tables.h"

namespace vantor::card_texts {

namespace {

// Turns the text of a template table into rows of effect codes and segments. ParseTemplates goes
// line by line, reads the codes before the colon and gives the rest to a Reader, which calls
// itself for the groups of if and case tags and leaves the closing tag in ending_ for the caller
// to judge. Syntax errors leave through Fail as a Malformed exception, which ParseTemplates
// catches per line and records with its line number, so one bad row does not stop the rest.
// Parsing works on views into the input, which must stay alive during the call.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The noreturn mark lets functions with a result, such as ParseSource and ParseCompare, end in a
// call to Fail without a return after it.
[[noreturn]] void Fail(const std::string& what) {
    throw Malformed(what);
}

bool IsDigit(char c) {
    // The cast is required: isdigit is undefined for negative values, which a plain char may hold
    // for bytes above 127.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A whole number with an optional minus sign, within the 16-bit range of the card data.
int ParseInt(std::string_view s, const char* what) {
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    // At most five digits get through, so value stays at or below 99999 and cannot overflow a long
    // before the range check. A lone minus sign is refused here too, being empty once the sign is
    // removed.
    if (s.empty() || s.size() > 5) Fail(std::string(what) + " expected");
    long value = 0;
    for (char c : s) {
        if (!IsDigit(c)) Fail(std::string(what) + " expected");
        value = value * 10 + (c - '0');
    }
    // Tested before the sign is applied, so the range is symmetric: -32767 passes and -32768 is
    // refused.
    if (value > 32767) Fail(std::string(what) + " out of range");
    return static_cast<int>(negative ? -value : value);
}

// Splits at single blanks and refuses leading, trailing and doubled ones, as well as empty input.
// Callers may therefore read words[0] unchecked, and each word has at least one character.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t at = 0;
    // The bound includes s.size() on purpose: after a trailing blank, at equals the size, and the
    // extra round finds an empty word and fails.
    while (at <= s.size()) {
        const size_t blank = s.find(' ', at);
        const size_t end = blank == std::string_view::npos ? s.size() : blank;
        if (end == at) Fail("one blank between the words of a tag");
        words.push_back(s.substr(at, end - at));
        if (blank == std::string_view::npos) break;
        at = blank + 1;
    }
    return words;
}

// The two text fields are the exceptions. Conditions and phrase tables accept numeric fields only,
// and each rendering fits just one of the two sorts.
bool IsNumeric(Field f) {
    return f != Field::Name && f != Field::TextParam1;
}

// A source word: P1-P4, Key, one of the described card's fields, or a field of the card a
// parameter names ("P3.Level").
Source ParseSource(std::string_view word) {
    static const struct {
        const char* name;
        Field field;
    } kFields[] = {
        {"P1", Field::Param1},         {"P2", Field::Param2},      {"P3", Field::Param3},
        {"P4", Field::Param4},         {"Key", Field::TextParam1}, {"Name", Field::Name},
        {"Level", Field::Level},       {"Attack", Field::Attack},  {"Defense", Field::Defense},
        {"MainType", Field::MainType}, {"SubType", Field::SubType}};
    Source source;
    const size_t dot = word.find('.');
    if (dot != std::string_view::npos) {
        const std::string_view owner = word.substr(0, dot);
        if (owner.size() != 2 || owner[0] != 'P' || owner[1] < '1' || owner[1] > '4')
            Fail("\"" + std::string(word) + "\": P1-P4 expected before the dot");
        // For "P3.Level" this stores 3 and leaves "Level" to be looked up below; without a dot
        // namedBy is not set here.
        source.namedBy = owner[1] - '0';
        word.remove_prefix(dot + 1);
        if (word == "Name") Fail("a named card's name is written <Pn card>");
    }
    for (const auto& f : kFields) {
        if (word == f.name) {
            source.field = f.field;
            // Parameters and the key belong to the described card alone, so "P1.P2" and "P1.Key"
            // fail. Testing the first letter is enough, as P1-P4 are the only names in the table
            // that begin with P.
            if (source.namedBy > 0 && (word.front() == 'P' || word == "Key"))
                Fail("\"" + std::string(word) + "\" is not a field of a named card");
            return source;
        }
    }
    Fail("unknown source \"" + std::string(word) + "\"");
}

Compare ParseCompare(std::string_view word) {
    static const struct {
        const char* name;
        Compare compare;
    } kCompares[] = {{"=", Compare::Equal},   {"!=", Compare::NotEqual},
                     {">", Compare::Greater}, {">=", Compare::GreaterOrEqual},
                     {"<", Compare::Less},    {"<=", Compare::LessOrEqual}};
    for (const auto& c : kCompares)
        if (word == c.name) return c.compare;
    Fail("unknown comparison \"" + std::string(word) + "\"");
}

// The card-details forms: the values of a card, written out as placeholders. "self" is the
// described card, P1-P4 the card a parameter names.
void AppendDetails(std::vector<Segment>& out, std::string_view card, std::string_view form) {
    // 0 stands for the described card, as it does in a Source without a dot.
    int namedBy = 0;
    if (card != "self") {
        if (card.size() != 2 || card[0] != 'P' || card[1] < '1' || card[1] > '4')
            Fail("the " + std::string(form) + " details need P1-P4 or self");
        namedBy = card[1] - '0';
    }
    const auto at = [namedBy](Field f) { return Source{f, namedBy}; };
    // The segments shared by several forms are built once; the forms differ in their order, labels
    // and number of values. The numeric form builds its own type segments because it prints the
    // type numbers instead of their names.
    const Segment sub = Put(at(Field::SubType), Rendering::SubTypeName);
    const Segment main = Put(at(Field::MainType), Rendering::MainTypeName);
    const Segment level = Put(at(Field::Level)), attack = Put(at(Field::Attack)),
                  defense = Put(at(Field::Defense));
    std::vector<Segment> parts;
    if (form == "short") {
        parts = {Lit("("), sub,    Lit("/"), main,    Lit("/"), level,
                 Lit("/"), attack, Lit("/"), defense, Lit(")")};
    } else if (form == "short?") {
        parts = {Lit("("), sub, Lit("/"), main, Lit("/"), level, Lit("/?/?)")};
    } else if (form == "numeric") {
        parts = {Lit("("), Put(at(Field::SubType)),
                 Lit("/"), Put(at(Field::MainType)),
                 Lit("/"), level,
                 Lit("/"), attack,
                 Lit("/"), defense,
                 Lit(")")};
    } else if (form == "labelled") {
        parts = {sub,    Lit(" Sub-Type/"), main,   Lit(" Main-Type/LVL "), level, Lit("/ATK "),
                 attack, Lit("/DEF "),      defense};
    } else if (form == "long") {
        parts = {sub,    Lit(" Sub-Type/"),        main,   Lit(" Main-Type/Level "),
                 level,  Lit("/Attack strength "), attack, Lit("/Defense strength "),
                 defense};
    }
    // An unknown form would add nothing and raise no error, so callers have to ask IsDetailsForm
    // first, as Segments does.
    out.insert(out.end(), parts.begin(), parts.end());
}

// Keep this list equal to the forms in AppendDetails: a form missing here would be read as a
// rendering and refused by ParsePlaceholder.
bool IsDetailsForm(std::string_view word) {
    return word == "short" || word == "short?" || word == "numeric" || word == "labelled" ||
           word == "long";
}

Segment ParsePlaceholder(const std::vector<std::string_view>& words) {
    if (words.size() > 2) Fail("a placeholder is a source and at most one rendering");
    // "#25" names card 25 directly, whatever card is described. A lone "#" fails this test and is
    // then refused by ParseSource as an unknown source.
    if (words[0].size() > 1 && words[0][0] == '#') {
        if (words.size() != 1) Fail("a fixed card takes no rendering");
        const int card = ParseInt(words[0].substr(1), "a card number");
        if (card < 1) Fail("a fixed card number above 0 expected");
        return Put(Source{Field::Name, 0, card}, Rendering::Text);
    }
    const Source source = ParseSource(words[0]);
    const bool numeric = IsNumeric(source.field);
    // Without a rendering the field decides: "Level" prints as a number, "Name" as text.
    if (words.size() == 1) return Put(source, numeric ? Rendering::Number : Rendering::Text);
    static const struct {
        const char* name;
        Rendering rendering;
        bool onNumbers;
    } kRenderings[] = {
        {"num", Rendering::Number, true},        {"half", Rendering::Half, true},
        {"text", Rendering::Text, false},        {"trim", Rendering::TrimmedText, false},
        {"main", Rendering::MainTypeName, true}, {"sub", Rendering::SubTypeName, true},
        {"class", Rendering::ClassName, true},   {"kind", Rendering::SubKindName, true},
        {"ord", Rendering::Ordinal, true},       {"card", Rendering::CardName, true},
    };
    for (const auto& r : kRenderings) {
        if (words[1] != r.name) continue;
        // Keeps number renderings off text and the reverse: "Key trim" is accepted, while "Level
        // trim" and "Key half" fail.
        if (r.onNumbers != numeric)
            Fail("\"" + std::string(words[1]) + "\" does not render \"" + std::string(words[0]) +
                 "\"");
        return Put(source, r.rendering);
    }
    Fail("unknown rendering \"" + std::string(words[1]) + "\"");
}

// A recursive reader of one template: literal text, escapes and tags.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Reads segments up to the end of the text or to a closing tag, which it leaves in ending_.
    std::vector<Segment> Segments(bool inGroup) {
        std::vector<Segment> out;
        std::string literal;
        // Literal characters are collected and stored as one segment when a tag or the end
        // arrives. Flushing before the tag's segment is added keeps the output in reading order;
        // the clear gives the moved-from string a defined state.
        const auto flush = [&] {
            if (!literal.empty()) out.push_back(Lit(std::move(literal)));
            literal.clear();
        };
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\\') {
                // Escape and Tag move pos_ past what they read, so only the plain-character branch
                // advances it itself.
                literal += Escape();
            } else if (c == '>') {
                Fail("a \">\" outside a tag; write \\>");
            } else if (c == '<') {
                const std::string_view body = Tag();
                const std::vector<std::string_view> words = Words(body);
                if (words[0] == "else" || words[0] == "end" || words[0] == "when") {
                    // At the top level nobody would look at ending_, so a stray closing tag has to
                    // fail here.
                    if (!inGroup) Fail("<" + std::string(body) + "> outside a group");
                    flush();
                    ending_ = body;
                    return out;
                }
                flush();
                if (words[0] == "if") {
                    // The nested call reads the whole group up to its end tag and leaves pos_
                    // behind it, so this loop simply continues with the text after the group.
                    out.push_back(Conditional(words));
                } else if (words[0] == "case") {
                    out.push_back(Case(words));
                } else if (words.size() == 2 && IsDetailsForm(words[1])) {
                    AppendDetails(out, words[0], words[1]);
                } else {
                    out.push_back(ParsePlaceholder(words));
                }
            } else {
                literal += c;
                ++pos_;
            }
        }
        if (inGroup) Fail("a group without its <end>");
        flush();
        ending_ = {};
        return out;
    }

private:
    // The escape for a line break yields two characters, CR and LF. The one for a blank allows a
    // row to end in a space, which ParseTemplate refuses when it is written plainly.
    std::string Escape() {
        if (pos_ + 1 >= text_.size()) Fail("a \\ at the end of the row");
        const char c = text_[pos_ + 1];
        pos_ += 2;
        switch (c) {
            case '<':
            case '>':
            case '\\':
                return std::string(1, c);
            case 'n':
                return "\r\n";
            case 's':
                return " ";
            default:
                Fail(std::string("unknown escape \\") + c);
        }
    }

    std::string_view Tag() {
        const size_t close = text_.find('>', pos_ + 1);
        // A comparison ">" or ">=" belongs to an <if>: its tag ends at the ">" after the number.
        size_t end = close;
        const bool condition = text_.substr(pos_, 4) == "<if ";
        if (condition) {
            // Skips the blank after the source and the one after the comparison, then looks for
            // the closing bracket. In a condition such as P1 > 5, the first bracket is the
            // comparison, and searching from the second blank finds the real end. If either blank
            // is missing, the first bracket found stays the end.
            size_t blank = text_.find(' ', pos_ + 4);
            if (blank != std::string_view::npos) blank = text_.find(' ', blank + 1);
            if (blank != std::string_view::npos) end = text_.find('>', blank);
        }
        if (end == std::string_view::npos) Fail("a tag without its \">\"");
        const std::string_view body = text_.substr(pos_ + 1, end - pos_ - 1);
        // A condition is exempt because its comparison may itself be a less-than sign; elsewhere
        // one inside a tag points to an unclosed tag.
        if (!condition && body.find('<') != std::string_view::npos) Fail("a \"<\" inside a tag");
        if (body.empty()) Fail("an empty tag");
        pos_ = end + 1;
        return body;
    }

    Segment Conditional(const std::vector<std::string_view>& words) {
        if (words.size() != 4) Fail("a condition is <if source comparison number>");
        const Source source = ParseSource(words[1]);
        if (!IsNumeric(source.field)) Fail("a condition tests a number");
        const Compare compare = ParseCompare(words[2]);
        const int constant = ParseInt(words[3], "a number");
        // Reads up to the tag that closes this branch. Groups nested in it consume their own end
        // tags, so ending_ afterwards belongs to this condition. It must be tested before Segments
        // is called again, which overwrites it.
        std::vector<Segment> then = Segments(true), otherwise;
        if (ending_ == "else") {
            otherwise = Segments(true);
            // A second else lands here, as does a when tag.
            if (ending_ != "end") Fail("<" + std::string(ending_) + "> after <else>");
        } else if (ending_ != "end") {
            Fail("<" + std::string(ending_) + "> inside <if>");
        }
        return If(source, compare, constant, std::move(then), std::move(otherwise));
    }

    Segment Case(const std::vector<std::string_view>& words) {
        if (words.size() != 2) Fail("a phrase table is <case source>");
        const Source source = ParseSource(words[1]);
        if (!IsNumeric(source.field)) Fail("a phrase table chooses by a number");
        // This call also moves the reader to the first when tag. Nothing may stand before that
        // tag, not even a blank, because it would belong to no value.
        if (!Segments(true).empty()) Fail("words before the first <when>");
        std::vector<std::pair<int, std::string>> phrases;
        while (ending_ != "end") {
            // These words are views into the template text, not into ending_, so they would
            // survive the nested Segments call that replaces ending_.
            const std::vector<std::string_view> when = Words(ending_);
            if (when[0] != "when" || when.size() != 2) Fail("<when number> expected");
            const int value = ParseInt(when[1], "a number");
            // The phrases stay in written order and a repeated value is refused, so a value
            // selects at most one phrase.
            for (const auto& [key, text] : phrases)
                if (key == value) Fail("a value twice in a phrase table");
            std::vector<Segment> body = Segments(true);
            std::string words_;
            for (const Segment& s : body) {
                // Escapes have already become literal text and are allowed; placeholders and
                // nested groups yield other kinds of segment and fail.
                if (s.kind != Segment::Kind::Literal) Fail("a phrase is literal text only");
                words_ += s.text;
            }
            phrases.emplace_back(value, std::move(words_));
        }
        if (phrases.empty()) Fail("a phrase table without <when>");
        return Phrases(source, std::move(phrases));
    }

    std::string_view text_;
    size_t pos_ = 0;
    // The body of the tag that closed the latest group, or empty after the end of the text. Each
    // nested group replaces it.
    std::string_view ending_;
};

// "92, 93" into its codes.
std::vector<int> ParseCodes(std::string_view s) {
    std::vector<int> codes;
    size_t at = 0;
    while (true) {
        const size_t comma = s.find(',', at);
        const std::string_view item =
            s.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        codes.push_back(ParseInt(item, "an effect code"));
        if (comma == std::string_view::npos) break;
        // Also refuses a comma at the end. For "92, 93" the comma is at 2 and the next code starts
        // at 4; a second blank would reach ParseInt and fail there.
        if (comma + 1 >= s.size() || s[comma + 1] != ' ') Fail("a blank after each comma");
        at = comma + 2;
    }
    return codes;
}

TextTemplate ParseTemplate(std::string_view text) {
    for (char c : text) {
        // A tab would fail the range test below as well; testing it first gives it a message of
        // its own.
        if (c == '\t') Fail("a tab");
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
            Fail("a control character or non-ASCII");
    }
    if (!text.empty() && text.back() == ' ') Fail("a blank at the end of the row; write \\s");
    Reader reader(text);
    return TextTemplate{reader.Segments(false)};
}

}  // namespace

ParsedTemplates ParseTemplates(std::string_view file, std::string_view text, int first, int last) {
    ParsedTemplates out;
    // One flag for each code from first to last, both included: 801 to 803 needs three. The caller
    // must not pass a last below first.
    std::vector<bool> taken(static_cast<size_t>(last - first + 1), false);
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Empty lines and lines starting with # are skipped after being counted, so reported line
        // numbers match the file.
        if (line.empty() || line.front() == '#') continue;
        try {
            // The first colon ends the codes, so the template itself may contain more of them.
            const size_t colon = line.find(':');
            if (colon == std::string_view::npos) Fail("\"<codes>: <template>\" expected");
            TemplateLine row;
            row.line = lineNumber;
            row.codes = ParseCodes(line.substr(0, colon));
            std::string_view body = line.substr(colon + 1);
            // Nothing after the colon is allowed and gives a template without segments. Otherwise
            // exactly one blank is removed, and further blanks belong to the text.
            if (!body.empty()) {
                if (body.front() != ' ') Fail("one blank after the colon");
                body.remove_prefix(1);
            }
            for (int code : row.codes) {
                // The range test must come before the lookup in taken, whose index is code minus
                // first.
                if (code < first || code > last)
                    Fail("code " + std::to_string(code) + " outside " + std::to_string(first) +
                         "-" + std::to_string(last));
                if (taken[static_cast<size_t>(code - first)])
                    Fail("code " + std::to_string(code) + " has a row already");
            }
            row.text = ParseTemplate(body);
            // Codes are marked only once the whole row has parsed, so a row that failed leaves its
            // codes free for a later line.
            for (int code : row.codes) taken[static_cast<size_t>(code - first)] = true;
            out.rows.push_back(std::move(row));
        } catch (const Malformed& e) {
            out.problems.push_back(std::string(file) + " line " + std::to_string(lineNumber) +
                                   ": " + e.what());
        }
    }
    return out;
}

}  // namespace vantor::card_texts
