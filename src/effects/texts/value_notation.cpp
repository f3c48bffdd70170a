// Reads the notation of the card-value terms into steps and conditions.
#include <cctype>
#include <climits>
#include <stdexcept>
#include <string>

#include "effects/texts/text_tables.h"

namespace vantor::card_texts {

namespace {

// Parses the lines of the value-term data into terms and the codes that carry them.
// ParseValueTerms cuts each line at the bar; ReadTerm splits the left side into steps and chains
// of conditions, ReadCodes expands the right side, and a Reader consumes each smallest piece. A
// syntax error at any depth is thrown as Malformed, a type of its own so that ParseValueTerms can
// catch just these and add the line number.
struct Malformed : std::logic_error {
    using std::logic_error::logic_error;
};

// The casts matter because isspace is undefined for a negative char, which a byte above 127 can
// be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Splits at every occurrence of the separator.
std::vector<std::string_view> Split(std::string_view s, std::string_view separator) {
    // The parts are views into the caller's text, which must outlive them. Empty pieces are kept:
    // "a,,b" gives three parts and an empty text gives one, so ReadTerm can read clauses[0]
    // without a check.
    std::vector<std::string_view> parts;
    for (size_t at = s.find(separator); at != std::string_view::npos; at = s.find(separator)) {
        parts.push_back(s.substr(0, at));
        s.remove_prefix(at + separator.size());
    }
    parts.push_back(s);
    return parts;
}

// A recursive-descent reader of one step or test; every method skips blanks first.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() {
        Blanks();
        return pos_ == text_.size();
    }
    // A failed match moves past blanks only, so callers can try one token after another at the
    // same place.
    bool Take(std::string_view token) {
        Blanks();
        // Near the end substr returns a shorter view, which simply compares unequal.
        if (text_.substr(pos_, token.size()) != token) return false;
        pos_ += token.size();
        return true;
    }
    void Expect(std::string_view token) {
        if (!Take(token)) Fail("\"" + std::string(token) + "\" expected");
    }
    bool AtDigit() {
        Blanks();
        return pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]));
    }
    long long Integer() {
        if (!AtDigit()) Fail("a number expected");
        long long value = 0;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
            // Tested after each digit, so the value cannot overflow however long the number is:
            // 1000000 passes, 1000001 fails.
            if (value > 1000000) Fail("a number out of range");
        }
        return value;
    }
    int Param() {
        Expect("P");
        const long long n = Integer();
        if (n < 1 || n > 4) Fail("P1-P4 expected");
        return static_cast<int>(n);
    }

    // step := [sign] product ["/" integer]
    ValueStep Step() {
        ValueStep step;
        // "-P1/2" gives sign -1, amount P1 and divisor 2. The sign belongs to the step because
        // Integer reads digits only.
        if (Take("-")) {
            step.sign = -1;
        } else {
            Take("+");
        }
        step.amount = Product();
        if (Take("/")) {
            step.divisor = Integer();
            if (step.divisor < 1) Fail("a divisor of 0");
        }
        return step;
    }

    // product := factor ("*" factor)*
    ValueExpr Product() {
        ValueExpr first = Factor();
        // A lone factor is returned unwrapped, so a Product node has at least two parts.
        if (!Take("*")) return first;
        ValueExpr product;
        product.kind = ValueExpr::Kind::Product;
        product.parts.push_back(std::move(first));
        do {
            product.parts.push_back(Factor());
        } while (Take("*"));
        return product;
    }

    // factor := integer | Pn | Atk(Pn|self) | Def(Pn|self) | "(" sum ")"
    ValueExpr Factor() {
        ValueExpr e;
        if (AtDigit()) {
            e.constant = Integer();
        } else if (Take("Atk(") || Take("Def(")) {
            // Both tokens are four characters long, so four back from the position is their first
            // letter, A or D.
            e.kind = text_[pos_ - 4] == 'A' ? ValueExpr::Kind::Attack : ValueExpr::Kind::Defense;
            e.param = Take("self") ? 0 : Param();
            Expect(")");
        } else if (Take("(")) {
            e.kind = ValueExpr::Kind::Sum;
            // Signs and parts grow together, one sign for each term: "(P1*2-3)" gives the parts
            // P1*2 and 3 with the signs 1 and -1. A leading minus is accepted, a leading plus is
            // not.
            int sign = Take("-") ? -1 : 1;
            for (;;) {
                e.signs.push_back(sign);
                e.parts.push_back(Product());
                if (Take("+")) {
                    sign = 1;
                } else if (Take("-")) {
                    sign = -1;
                } else {
                    break;
                }
            }
            Expect(")");
        } else {
            // The last choice, so text that starts no known factor fails here with "P" expected.
            e.kind = ValueExpr::Kind::Param;
            e.param = Param();
        }
        return e;
    }

    // test := "Pn" ("=" | ">=" | "<=") integer | integer "<=" "Pn" "<=" integer
    void Test(ValueCondition& c) {
        // The first character decides the form: "2<=P1<=5" starts with a digit and gives low 2,
        // high 5.
        if (AtDigit()) {
            c.low = Integer();
            Expect("<=");
            c.param = Param();
            Expect("<=");
            c.high = Integer();
            return;
        }
        c.param = Param();
        if (Take(">=")) {
            c.low = Integer();
            // An open side becomes the limit of the type, so that every test is stored as one
            // inclusive range.
            c.high = LLONG_MAX;
        } else if (Take("<=")) {
            c.low = LLONG_MIN;
            c.high = Integer();
        } else {
            Expect("=");
            c.low = c.high = Integer();
        }
    }

    // Public because the functions below report leftover text through it; the message quotes what
    // is still unread.
    [[noreturn]] void Fail(const std::string& what) {
        throw Malformed(what + " at \"" + std::string(text_.substr(pos_)) + "\"");
    }

private:
    // Only the space is skipped, so a tab inside a step is an error, though Trim drops one at
    // either end of a line.
    void Blanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    std::string_view text_;
    size_t pos_ = 0;
};

ValueStep ReadStep(std::string_view text) {
    Reader r(text);
    ValueStep step = r.Step();
    // Without this check "P1 P2" would be read as P1 and the rest silently lost.
    if (!r.AtEnd()) r.Fail("the end of the step expected");
    return step;
}

ValueCondition ReadCondition(std::string_view text) {
    // The separator includes its blanks, so the word needs a space on both sides.
    const std::vector<std::string_view> parts = Split(text, " if ");
    if (parts.size() != 2)
        throw Malformed("\"<step> if <test>\" expected in \"" + std::string(text) + "\"");
    ValueCondition c;
    c.step = ReadStep(parts[0]);
    Reader r(parts[1]);
    r.Test(c);
    if (!r.AtEnd()) r.Fail("the end of the test expected");
    return c;
}

ValueTerm ReadTerm(std::string_view text) {
    ValueTerm term;
    term.notation = std::string(Trim(text));
    const std::vector<std::string_view> clauses = Split(text, ";");
    // "P1,P2/2;5 if P3=1 else 3 if P3=2" gives two steps and one chain of two conditions. The
    // first clause must hold at least one step, since an empty piece fails in Factor.
    for (std::string_view step : Split(clauses[0], ",")) term.steps.push_back(ReadStep(step));
    for (size_t i = 1; i < clauses.size(); ++i) {
        std::vector<ValueCondition> chain;
        for (std::string_view alternative : Split(clauses[i], " else "))
            chain.push_back(ReadCondition(alternative));
        term.chains.push_back(std::move(chain));
    }
    return term;
}

std::vector<int> ReadCodes(std::string_view text) {
    std::vector<int> codes;
    for (std::string_view item : Split(text, ",")) {
        Reader r(item);
        const long long first = r.Integer();
        const long long last = r.Take("-") ? r.Integer() : first;
        if (!r.AtEnd()) r.Fail("a code or a range of codes expected");
        // Checked before the expansion, so a bad range adds no codes; "3-5,9" gives 3, 4, 5 and 9.
        if (first < 1 || last > kLastEffectCode || first > last)
            r.Fail("codes within 1-" + std::to_string(kLastEffectCode) + " expected");
        for (long long code = first; code <= last; ++code) codes.push_back(static_cast<int>(code));
    }
    return codes;
}

}  // namespace

std::vector<ValueTermLine> ParseValueTerms(std::string_view text) {
    std::vector<ValueTermLine> lines;
    int number = 0;
    for (std::string_view line : Split(text, "\n")) {
        // Counted before blank and comment lines are skipped, so that the number in a message
        // matches the data.
        ++number;
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        try {
            const std::vector<std::string_view> columns = Split(line, "|");
            if (columns.size() != 2) throw Malformed("\"<term> | <codes>\" expected");
            lines.push_back({ReadTerm(columns[0]), ReadCodes(columns[1])});
        } catch (const Malformed& e) {
            // One malformed line ends the whole read, and no partial list is returned.
            throw std::logic_error("value terms, line " + std::to_string(number) + ": " + e.what());
        }
    }
    return lines;
}

}  // namespace vantor::card_texts
