#include "board/predicates.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "board/queries.h"
#include "board/zones.h"
#include "effects/texts/card_texts.h"
#include "state/game.h"

namespace vantor {

namespace {

int CodeOf(int card) {
    return Card(card).EffectCode;
}

bool OneOf(int value, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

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

bool IsToonCard(int card) {
    return OneOf(CodeOf(card), {128, 380, 418, 419, 420, 421});
}

bool IsNoSpecialSummonCard(int card) {
    const int code = CodeOf(card);
    return InRange(code, 484, 491) || code == 518;
}

bool IsUnionCard(int card) {
    return OneOf(CodeOf(card), {412, 413, 435, 436, 555, 557, 572, 885});
}

bool IsEndPhaseFusionReturnCard(int card) {
    return OneOf(CodeOf(card), {1365, 1366});
}

bool IsGuardianCard(int card) {
    return InRange(CodeOf(card), 576, 581);
}

bool IsFusionSubstitute(int card) {
    return OneOf(CodeOf(card), {809, 950});
}

bool IsStandardFusion(int card) {
    return !OneOf(CodeOf(card), {414, 415, 416, 1006, 1007});
}

bool AllowsFusionSubstitute(int card) {
    return !OneOf(CodeOf(card), {1161, 1162, 1244});
}

bool IsTargetingEffect(int effectCode) {
    return !OneOf(effectCode,
                  {4,   5,   24,  25,  29,  30,  39,  43,  59,  61,  71,  72,  79,  83,  103, 113,
                   120, 211, 214, 220, 221, 248, 275, 276, 279, 284, 285, 333, 336, 365, 708, 764});
}

bool IsMagicTrapDestroyEffect(int effectCode) {
    return OneOf(effectCode, {19, 20, 35, 206, 368, 644});
}

bool IsTokenCard(int card) {
    if (card == 1087 || card == 1088) return true;
    return OneOf(CodeOf(card), {42, 480, 552, 553, 648, 665, 731, 1274, 1275});
}

bool IsOmbrakPiece(int card) {
    return card >= 7 && card <= 11;
}

bool CanNormalSummon(int card) {
    return Card(card).Class == kClassMonster && !OneOf(CodeOf(card), {383, 865, 866, 880});
}

bool IsReverseEffectCard(int card) {
    const bool listed = OneOf(CodeOf(card), {40,  75,  78,  100, 142, 143, 159, 186, 190, 210, 226,
                                             238, 239, 242, 251, 252, 268, 278, 291, 293, 304, 350,
                                             351, 352, 440, 441, 452, 567, 838, 918, 919, 970});
    // The rules text is composed on every call: callers rely on it being left behind.
    GetCardDescription(card);
    const bool reverseText = Lower(game().effects.DescriptionText.substr(0, 8)) == "reverse:";
    return listed || reverseText;
}

bool IsSummonableMonster(int side, int card) {
    const CardRecord& r = Card(card);
    if (side == kOpponent && r.EffectCode == 920) {
        const FieldCardSlot& field = Duel().FieldCard;
        return field.CardNo == r.Param1 || Card(field.CardNo).RulesName == r.Param1;
    }
    bool answer = r.Class == kClassMonster;
    if (side != kOpponent) return answer;
    if (OneOf(r.SubKind, {2, 3, 10, 12})) answer = false;
    const int c = r.EffectCode;
    if (OneOf(c,
              {18,  25,  31,   56,   113,  134,  184,  207,  314,  331,  400,  474,  482, 483, 496,
               499, 501, 726,  735,  786,  801,  802,  837,  844,  864,  867,  871,  872, 965, 985,
               993, 994, 1031, 1033, 1069, 1076, 1167, 1211, 1215, 1268, 1281, 1341, 1553}) ||
        InRange(c, 338, 342) || InRange(c, 713, 716) || InRange(c, 1035, 1041) ||
        InRange(c, 1218, 1220))
        answer = false;
    return answer;
}

bool CanAttackAgain(const MonsterSlot& monster) {
    const CardRecord& r = Card(monster.CardNumber);
    switch (r.EffectCode) {
        case 482:
        case 1360:
            return true;
        case 850:
        case 887:
        case 957:
            return CountFaceUpMonstersBy(kBothSides, 1, r.Param3) > 0;
        default:
            return false;
    }
}

bool NameContains(const CardRecord& record, const std::string& text) {
    return Lower(record.Name).find(Lower(text)) != std::string::npos;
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
    if (which == 1) return InRange(value, 1, 7) ? kMainTypes[value - 1] : "<Unknown Main-Type>";
    if (which == 2) return InRange(value, 1, 21) ? kSubTypes[value - 1] : "<Unknown Sub-Type>";
    return "";
}

std::string OrdinalText(int n) {
    if (!InRange(n, 1, 40)) return "";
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
    return PictureOrPlaceholder(card, Card(card).Picture, false);
}

std::string CardSmallPictureFile(int card) {
    return PictureOrPlaceholder(card, Card(card).SmallPicture, true);
}

}  // namespace vantor
