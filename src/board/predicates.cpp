/*
 * Answers yes-or-no questions about cards and turns kinds, types and numbers into display words
 * and picture file names. The card predicates take a card number, fetch its record with Card and
 * compare the effect code, kind or number with a fixed list or range, so a card joins a rule by
 * having its code in that list. The questions about a zone compare the effect code held in the
 * slot instead. IsReverseEffectCard also leaves composed text behind in the shared game state. The
 * three picture functions share one helper that falls back from a card's own picture to a
 * placeholder.
 */
#include "board/predicates.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "board/board_access.h"
#include "board/queries.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "effects/texts/card_texts.h"
#include "state/game.h"

namespace vantor {

namespace {

int CodeOf(int card) {
    return Card(card).EffectCode;
}

// Both ends count as inside, which the code ranges and the table look-ups below rely on.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can be.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Tries the card back for card 0, then the card's own picture, then a placeholder chosen by class
// and, for monsters, by kind. A small picture for a monster of SubKind 12 without its own file
// becomes NP_FUS plus _S.JPG. A class or monster kind without a placeholder gives an empty name,
// so callers must be ready for one.
std::string PictureOrPlaceholder(int card, const std::string& picture, bool small) {
    if (card == 0) return small ? "BACK_S.JPG" : "BACK.JPG";
    if (!picture.empty()) return picture;
    const CardRecord& r = Card(card);
    std::string base;
    if (r.Class == kClassMonster) {
        switch (r.SubKind) {
            case 0:
                base = "NP_NOR";
                break;
            case 1:
                base = "NP_EFF";
                break;
            case 2:
            case 12:
                base = "NP_FUS";
                break;
            case 3:
            case 10:
                base = "NP_RIT";
                break;
            default:
                return "";
        }
    } else if (r.Class == kClassMagic) {
        base = "NP_MAG";
    } else if (r.Class == kClassTrap) {
        base = "NP_TRA";
    } else {
        return "";
    }
    return base + (small ? "_S.JPG" : ".JPG");
}

}  // namespace

bool ReadySetCard(int side, int zone, int code) {
    // The test for a card number above 0 comes first so that an empty zone reaches neither the
    // card table nor CanActivateCard. The effect code is the slot's, while the class comes from
    // the card's record.
    const MagicTrapSlot& mt = MagicTrapAt(side, zone);
    return mt.CardNumber > 0 && mt.FaceDown == 1 && mt.EffectCode == code &&
           CanActivateCard(side, Card(mt.CardNumber).Class, zone) != 0;
}

bool FaceUpMonster(int side, int zone, int code) {
    const MonsterSlot& m = MonsterAt(side, zone);
    return FaceUp(m) && m.EffectCode == code;
}

bool FaceUpMagicTrap(int side, int zone, int code) {
    const MagicTrapSlot& mt = MagicTrapAt(side, zone);
    return FaceUp(mt) && mt.EffectCode == code;
}

bool IsToonCard(int card) {
    return IsOneOf(CodeOf(card), {128_fx, 380_fx, 418_fx, 419_fx, 420_fx, 421_fx});
}

bool IsNoSpecialSummonCard(int card) {
    const int code = CodeOf(card);
    // Codes 484 through 491 form one block and 518 stands apart from it.
    return InRange(code, 484_fx, 491_fx) || code == 518_fx;
}

bool IsUnionCard(int card) {
    return IsOneOf(CodeOf(card), {412_fx, 413_fx, 435_fx, 436_fx, 555_fx, 557_fx, 572_fx, 885_fx});
}

bool IsEndPhaseFusionReturnCard(int card) {
    return IsOneOf(CodeOf(card), {1365_fx, 1366_fx});
}

bool IsGuardianCard(int card) {
    return InRange(CodeOf(card), 576_fx, 581_fx);
}

bool IsFusionSubstitute(int card) {
    return IsOneOf(CodeOf(card), {809_fx, 950_fx});
}

bool IsStandardFusion(int card) {
    // A list of exceptions: any card outside it passes, even one that is no Fusion Monster. Use
    // IsFusionMonster to settle that question.
    return !IsOneOf(CodeOf(card), {414_fx, 415_fx, 416_fx, 1006_fx, 1007_fx});
}

bool AllowsFusionSubstitute(int card) {
    // Also true by default, so a card refuses substitutes only when its code is listed here.
    return !IsOneOf(CodeOf(card), {1161_fx, 1162_fx, 1244_fx});
}

bool IsTargetingEffect(int effectCode) {
    // The listed codes are those that do not target. A code added elsewhere in the program counts
    // as targeting until it is entered here.
    return !IsOneOf(effectCode, {4_fx,   5_fx,   24_fx,  25_fx,  29_fx,  30_fx,  39_fx,  43_fx,
                                 59_fx,  61_fx,  71_fx,  72_fx,  79_fx,  83_fx,  103_fx, 113_fx,
                                 120_fx, 211_fx, 214_fx, 220_fx, 221_fx, 248_fx, 275_fx, 276_fx,
                                 279_fx, 284_fx, 285_fx, 333_fx, 336_fx, 365_fx, 708_fx, 764_fx});
}

bool IsMagicTrapDestroyEffect(int effectCode) {
    return IsOneOf(effectCode, {19_fx, 20_fx, 35_fx, 206_fx, 368_fx, 644_fx});
}

bool IsTokenCard(int card) {
    // These two cards are recognised by card number, before their effect codes are looked at.
    if (card == 1087 || card == 1088) return true;
    return IsOneOf(CodeOf(card),
                   {42_fx, 480_fx, 552_fx, 553_fx, 648_fx, 665_fx, 731_fx, 1274_fx, 1275_fx});
}

bool IsOmbrakPiece(int card) {
    // CountOmbrakPieces subtracts 7 from these numbers to index five flags, so this range and that
    // array must change together.
    return card >= 7 && card <= 11;
}

bool CanNormalSummon(int card) {
    return Card(card).Class == kClassMonster &&
           !IsOneOf(CodeOf(card), {383_fx, 865_fx, 866_fx, 880_fx});
}

bool IsReverseEffectCard(int card) {
    const bool listed =
        IsOneOf(CodeOf(card), {40_fx,  75_fx,  78_fx,  100_fx, 142_fx, 143_fx, 159_fx, 186_fx,
                               190_fx, 210_fx, 226_fx, 238_fx, 239_fx, 242_fx, 251_fx, 252_fx,
                               268_fx, 278_fx, 291_fx, 293_fx, 304_fx, 350_fx, 351_fx, 352_fx,
                               440_fx, 441_fx, 452_fx, 567_fx, 838_fx, 918_fx, 919_fx, 970_fx});
    // The rules text is composed on every call: callers rely on it being left behind.
    GetCardDescription(card);
    // The description must already be composed, since this reads what the call above stored. The
    // prefix is eight characters long; a shorter text gives a shorter substring, which simply does
    // not match.
    const bool reverseText = Lower(game().effects.DescriptionText.substr(0, 8)) == "reverse:";
    return listed || reverseText;
}

bool IsSummonableMonster(int side, int card) {
    const CardRecord& r = Card(card);
    // For the opponent, an effect-920 card is decided here alone: the field card must have the
    // number in Param1 or count as it through its RulesName. The class, kind and code tests below
    // are then skipped.
    if (side == kOpponent && r.EffectCode == 920_fx) {
        const FieldCardSlot& field = Duel().FieldCard;
        return field.CardNo == r.Param1 || Card(field.CardNo).RulesName == r.Param1;
    }
    bool answer = r.Class == kClassMonster;
    // For any side but the opponent, being a monster is enough; the refusals below apply to the
    // opponent only.
    if (side != kOpponent) return answer;
    // The Fusion and Ritual kinds, with or without an effect, are refused.
    if (IsOneOf(r.SubKind, {2, 3, 10, 12})) answer = false;
    const int c = r.EffectCode;
    if (IsOneOf(c, {18_fx,   25_fx,   31_fx,   56_fx,   113_fx,  134_fx,  184_fx,  207_fx,  314_fx,
                    331_fx,  400_fx,  474_fx,  482_fx,  483_fx,  496_fx,  499_fx,  501_fx,  726_fx,
                    735_fx,  786_fx,  801_fx,  802_fx,  837_fx,  844_fx,  864_fx,  867_fx,  871_fx,
                    872_fx,  965_fx,  985_fx,  993_fx,  994_fx,  1031_fx, 1033_fx, 1069_fx, 1076_fx,
                    1167_fx, 1211_fx, 1215_fx, 1268_fx, 1281_fx, 1341_fx, 1553_fx}) ||
        InRange(c, 338_fx, 342_fx) || InRange(c, 713_fx, 716_fx) || InRange(c, 1035_fx, 1041_fx) ||
        InRange(c, 1218_fx, 1220_fx))
        answer = false;
    return answer;
}

bool CanAttackAgain(const MonsterSlot& monster) {
    const CardRecord& r = Card(monster.CardNumber);
    switch (r.EffectCode) {
        case 482_fx:
        case 1360_fx:
            return true;
        // These codes need a face-up monster on either side whose main type equals the card's
        // Param3. The monster asked about is counted too if it matches.
        case 850_fx:
        case 887_fx:
        case 957_fx:
            return CountFaceUpMonstersBy(kBothSides, TypeField::MainType, r.Param3) > 0;
        default:
            return false;
    }
}

bool NameContains(const CardRecord& record, const std::string& text) {
    // Compared letter by letter, without lower-case copies: the continuous-effect pass and the
    // computer's attacks ask this on every refresh.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    const std::string& name = record.Name;
    if (text.size() > name.size()) return false;
    // Tries each start at which the text still fits. For "bird" in "Dark Bird" the starts run from
    // 0 to 5, and the match is found at 5. An empty text matches any name, so a blank keyword
    // would select every card.
    for (size_t at = 0; at + text.size() <= name.size(); ++at) {
        size_t i = 0;
        while (i < text.size() && lower(name[at + i]) == lower(text[i])) ++i;
        if (i == text.size()) return true;
    }
    return false;
}

bool IsKeywordMonster(const CardRecord& record, const std::string& keyword) {
    return record.Class == kClassMonster && NameContains(record, keyword);
}

bool IsFusionMonster(int card) {
    const int k = Card(card).SubKind;
    return k == 2 || k == 12;
}

std::string CardClassName(int cardClass) {
    switch (cardClass) {
        case 1:
            return "Monster";
        case 2:
            return "Magic";
        case 3:
            return "Trap";
        default:
            return "";
    }
}

std::string SubKindName(int card, int subKind) {
    switch (subKind) {
        // Kind 0 is shared by monsters, Magic and Trap cards, so only here is the card's class
        // needed; the other kinds name themselves.
        case 0:
            switch (Card(card).Class) {
                case 1:
                    return "Normal Monster";
                case 2:
                    return "Normal Magic";
                case 3:
                    return "Normal Trap";
                default:
                    return "";
            }
        case 1:
            return "Effect Monster";
        case 2:
            return "Fusion Monster";
        case 3:
            return "Ritual Monster";
        case 4:
            return "Instant Magic";
        case 5:
            return "Equipment Magic";
        case 6:
            return "Permanent Magic";
        case 7:
            return "Ritual Magic";
        case 8:
            return "Permanent Trap";
        case 9:
            return "Equipment Trap";
        case 10:
            return "Ritual/Effect Monster";
        case 11:
            return "Field Magic";
        case 12:
            return "Fusion/Effect Monster";
        case 13:
            return "Counter Trap";
        default:
            return "";
    }
}

// Differs from SubKindName in wording for kinds 10, 11 and 12, and gives nothing for kinds 0 and
// 13, so the two are not interchangeable.
std::string DescriptionSubKindName(int subKind) {
    switch (subKind) {
        case 1:
            return "Effect Monster";
        case 2:
            return "Fusion Monster";
        case 3:
            return "Ritual Monster";
        case 4:
            return "Instant Magic";
        case 5:
            return "Equipment Magic";
        case 6:
            return "Permanent Magic";
        case 7:
            return "Ritual Magic";
        case 8:
            return "Permanent Trap";
        case 9:
            return "Equipment Trap";
        case 10:
            return "Effect and Ritual Monster";
        case 11:
            return "Field Card";
        case 12:
            return "Effect and Fusion Monster";
        default:
            return "";
    }
}

std::string MainOrSubTypeName(int which, int value) {
    static const char* const kMainTypes[] = {"Earth", "Water", "Fire", "Air",
                                             "Light", "Dark",  "God"};
    static const char* const kSubTypes[] = {
        "Dragon",           "Magic User", "Undead", "Warrior",    "Animal Warrior",
        "Animal",           "Bird",       "Demon",  "Angel",      "Insect",
        "Dinosaur",         "Reptile",    "Fish",   "Sea Dragon", "Machine",
        "Electric",         "Water",      "Fire",   "Rock",       "Plant",
        "Illusionary Beast"};
    // Values start at 1 and the tables at 0: main type 3 reads entry 2, "Fire". The limits 7 and
    // 21 are the table lengths and must grow with them.
    if (which == 1) return InRange(value, 1, 7) ? kMainTypes[value - 1] : "<Unknown Main-Type>";
    if (which == 2) return InRange(value, 1, 21) ? kSubTypes[value - 1] : "<Unknown Sub-Type>";
    return "";
}

std::string OrdinalText(int n) {
    if (!InRange(n, 1, 40)) return "";
    // The default also covers 11, 12 and 13, which is why the exceptions are listed number by
    // number instead of taken from the last digit: 12 gives "12th", 22 gives "22nd".
    const char* suffix = "th";
    if (n == 1 || n == 21 || n == 31)
        suffix = "st";
    else if (n == 2 || n == 22 || n == 32)
        suffix = "nd";
    else if (n == 3 || n == 23 || n == 33)
        suffix = "rd";
    return std::to_string(n) + suffix;
}

std::string CardPictureFile(int card) {
    // The record is read before the helper tests for card 0, so this relies on Card accepting 0.
    return PictureOrPlaceholder(card, Card(card).Picture, false);
}

std::string CardSmallPictureFile(int card) {
    return PictureOrPlaceholder(card, Card(card).SmallPicture, true);
}

std::string CardPlaceholderFile(int card, bool small) {
    return PictureOrPlaceholder(card, "", small);
}

}  // namespace vantor
