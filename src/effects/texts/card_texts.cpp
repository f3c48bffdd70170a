// The card text builder: finds the effect code's template and renders it from the card table.
#include "effects/texts/card_texts.h"

#include "board/board_access.h"
#include "board/predicates.h"
#include "state/game.h"

namespace vantor {

namespace card_texts {

namespace {

bool InTable(long long card) {
    return card >= 0 && card <= kCardCount;
}

// The record whose field the source reads.
const CardRecord& RecordOf(const Source& s, const CardRecord& described) {
    if (s.fixedCard > 0) return CardOrEmpty(s.fixedCard);
    if (s.namedBy >= 1 && s.namedBy <= 4) return CardOrEmpty(ParamOf(described, s.namedBy));
    return described;
}

int NumberOf(const Source& s, const CardRecord& described) {
    const CardRecord& r = RecordOf(s, described);
    switch (s.field) {
        case Field::Param1:
            return r.Param1;
        case Field::Param2:
            return r.Param2;
        case Field::Param3:
            return r.Param3;
        case Field::Param4:
            return r.Param4;
        case Field::Level:
            return r.Level;
        case Field::Attack:
            return r.Attack;
        case Field::Defense:
            return r.Defense;
        case Field::MainType:
            return r.MainType;
        case Field::SubType:
            return r.SubType;
        case Field::TextParam1:
        case Field::Name:
            return 0;
    }
    return 0;
}

std::string TextOf(const Source& s, const CardRecord& described) {
    const CardRecord& r = RecordOf(s, described);
    if (s.field == Field::Name) return r.Name;
    if (s.field == Field::TextParam1) return r.TextParam1;
    return std::to_string(NumberOf(s, described));
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The shortest decimal of value / 2: 2000 gives 1000, 1001 gives 500.5, -1 gives -0.5.
std::string HalfText(long long value) {
    const long long magnitude = value < 0 ? -value : value;
    std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude / 2);
    if (magnitude % 2 != 0) text += ".5";
    return text;
}

std::string Render(const Segment& s, const CardRecord& described) {
    const int value = NumberOf(s.source, described);
    switch (s.rendering) {
        case Rendering::Number:
            return std::to_string(value);
        case Rendering::Half:
            return HalfText(value);
        case Rendering::Text:
            return TextOf(s.source, described);
        case Rendering::TrimmedText:
            return Trimmed(TextOf(s.source, described));
        case Rendering::MainTypeName:
            return MainOrSubTypeName(1, value);
        case Rendering::SubTypeName:
            return MainOrSubTypeName(2, value);
        case Rendering::ClassName:
            return CardClassName(value);
        case Rendering::SubKindName:
            return DescriptionSubKindName(value);
        case Rendering::Ordinal:
            return OrdinalText(value);
        case Rendering::CardName:
            return CardName(value);
    }
    return "";
}

bool Holds(Compare compare, int value, int constant) {
    switch (compare) {
        case Compare::Equal:
            return value == constant;
        case Compare::NotEqual:
            return value != constant;
        case Compare::Greater:
            return value > constant;
        case Compare::GreaterOrEqual:
            return value >= constant;
        case Compare::Less:
            return value < constant;
        case Compare::LessOrEqual:
            return value <= constant;
    }
    return false;
}

void Append(std::string& text, const std::vector<Segment>& segments, const CardRecord& described) {
    for (const Segment& s : segments) {
        switch (s.kind) {
            case Segment::Kind::Literal:
                text += s.text;
                break;
            case Segment::Kind::Placeholder:
                text += Render(s, described);
                break;
            case Segment::Kind::Conditional:
                Append(text,
                       Holds(s.compare, NumberOf(s.source, described), s.constant) ? s.then
                                                                                   : s.otherwise,
                       described);
                break;
            case Segment::Kind::Phrases: {
                const int value = NumberOf(s.source, described);
                for (const auto& [key, words] : s.phrases) {
                    if (key == value) {
                        text += words;
                        break;
                    }
                }
                break;
            }
        }
    }
}

// The text of a template table's code: the template rendered, or the default text.
std::string FromTable(const FxTable<TextRow>& table, int card) {
    const FxRow<TextRow>* row = table.Find(Card(card).EffectCode);
    return row ? RenderTemplate(*row->player, card) : kDefaultCardText;
}

}  // namespace

std::string RenderTemplate(const TextTemplate& text, int card) {
    std::string out;
    Append(out, text.segments, CardOrEmpty(card));
    return out;
}

}  // namespace card_texts

void GetCardDescription(int card) {
    std::string& out = game().effects.DescriptionText;
    if (!card_texts::InTable(card) || Card(card).EffectCode <= 0) {
        out.clear();
        return;
    }
    if (Card(card).EffectCode > 800) {
        GetCardDescription2(card);
        return;
    }
    std::string text = card_texts::FromTable(card_texts::DescriptionTable(), card);
    if (IsNoSpecialSummonCard(card)) text = kSpiritSentence + text;
    out = std::move(text);
}

void GetCardDescription2(int card) {
    std::string& out = game().effects.DescriptionText;
    if (!card_texts::InTable(card)) {
        out.clear();
        return;
    }
    std::string text = card_texts::FromTable(card_texts::Description2Table(), card);
    // No Spirit code lies above 800; the step stays so that the two halves agree.
    if (IsNoSpecialSummonCard(card)) text = kSpiritSentence + text;
    out = std::move(text);
}

}  // namespace vantor
