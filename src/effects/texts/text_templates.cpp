// The template files of the card texts, compiled in and read once, as the rows of the two tables.
#include "effects/texts/text_tables.h"
#include "platform/resources.h"

namespace vantor::card_texts {

namespace {

// Turns the two compiled-in template files into table rows. Each file is parsed on first use and
// kept in a static, and the rows point at the templates inside it. A missing resource does not
// stop the program here: it gives no rows and one problem, which TemplateProblems reports.
ParsedTemplates ReadTemplateFile(const char* path, int first, int last) {
    const auto text = platform::Resource(path);
    if (!text) return ParsedTemplates{{}, {std::string(path) + ": missing"}};
    return ParseTemplates(path, *text, first, last);
}

// The rows keep addresses inside file.rows, so the file must outlive the range and its rows must
// not move; a temporary would leave the pointers dangling. A line with codes 3 and 7 gives two
// rows with the same template pointer.
FxRange<TextRow> RangeOf(const char* name, int first, int last, const ParsedTemplates& file,
                         std::source_location where = std::source_location::current()) {
    FxRange<TextRow> range{name, first, last, {}, where};
    for (const TemplateLine& row : file.rows)
        for (int code : row.codes) range.rows.push_back({code, &row.text, nullptr});
    return range;
}

}  // namespace

const ParsedTemplates& TemplateFile0001To0800() {
    static const ParsedTemplates file =
        ReadTemplateFile("texts/effect_texts_0001_0800.txt", 1, 800);
    return file;
}

const ParsedTemplates& TemplateFile0801To1568() {
    static const ParsedTemplates file =
        ReadTemplateFile("texts/effect_texts_0801_1568.txt", 801, 1568);
    return file;
}

std::vector<std::string> TemplateProblems() {
    // A copy, so that appending the second file's problems leaves the cached first list as it was.
    std::vector<std::string> all = TemplateFile0001To0800().problems;
    const auto& more = TemplateFile0801To1568().problems;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

FxRange<TextRow> TextCodes0001To0800() {
    return RangeOf("text templates 1-800", 1_fx, 800_fx, TemplateFile0001To0800());
}

FxRange<TextRow> TextCodes0801To1568() {
    return RangeOf("text templates 801-1568", 801_fx, 1568_fx, TemplateFile0801To1568());
}

}  // namespace vantor::card_texts
