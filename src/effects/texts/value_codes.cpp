// The card-value terms of the effect codes, read from the compiled-in term data.
#include <stdexcept>

#include "effects/texts/text_tables.h"
#include "platform/resources.h"

namespace vantor::card_texts {

namespace {

const std::vector<ValueTermLine>& TermLines() {
    static const std::vector<ValueTermLine> lines = [] {
        const auto text = platform::Resource("values/value_terms.txt");
        if (!text) throw std::logic_error("the value terms (values/value_terms.txt) are missing");
        return ParseValueTerms(*text);
    }();
    return lines;
}

}  // namespace

FxRange<ValueRow> ValueCodes() {
    FxRange<ValueRow> range{"value terms 1-1568", 1_fx, 1568_fx, {}};
    for (const ValueTermLine& line : TermLines())
        for (int code : line.codes) range.rows.push_back({code, &line.term, nullptr});
    return range;
}

}  // namespace vantor::card_texts
