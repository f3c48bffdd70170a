// The card window: what it shows of a card from a list, from a zone of the board or face-down,
// every label and the text box with its notes checked for each case.
#include "effects/texts/display_form.h"

#include <functional>
#include <ostream>
#include <string>

#include "board/zones.h"
#include "platform/files.h"
#include "support/board_fixture.h"

namespace vantor::testing {
namespace {

// The top byte is red, so 0xFFFF00 is yellow. In the byte order of a Windows COLORREF, where red
// is the lowest byte, yellow and cyan would change places.
constexpr uint32_t kWhite = 0xFFFFFF, kGreen = 0x00FF00, kYellow = 0xFFFF00, kCyan = 0x00FFFF;

// Cards of the cases.
constexpr int kDrake = 1;    // Air Dragon, Level 7, 2400 / 2000, "Gain 500 Life Points."
constexpr int kGale = 2;     // Instant Magic, "Draw 2 cards."
constexpr int kOther = 3;    // a monster zone neighbour
constexpr int kToken = 4;    // a Token that copies (code 552)
constexpr int kFusion = 5;   // fusion of the Drake, the Gale and any monster
constexpr int kValley = 6;   // Field Magic
constexpr int kTwin = 7;     // counts as the Drake for the rules
constexpr int kPlain = 8;    // a normal monster with a rules name
constexpr int kMarked = 20;  // rewritten by the mark and value cases

// Everything the window shows.
struct View {
    // The member order matters: Open and the expected values fill a View by position, and most
    // neighbours are strings, so a swap still compiles and shows up as wrong labels.
    std::string caption, name;
    uint32_t nameColour = kWhite;
    std::string kind, types, level, attack, defense, text, origin, picture;
    // Compares every member, which lets a single EXPECT_EQ check the whole window, including the
    // labels that must stay empty.
    bool operator==(const View&) const = default;
};

// GoogleTest uses this to print both views when they differ. std::hex stays on the stream until
// changed, hence the std::dec straight after the colour.
std::ostream& operator<<(std::ostream& out, const View& v) {
    return out << "{caption \"" << v.caption << "\", name \"" << v.name << "\", colour " << std::hex
               << v.nameColour << std::dec << ", kind \"" << v.kind << "\", types \"" << v.types
               << "\", level \"" << v.level << "\", attack \"" << v.attack << "\", defense \""
               << v.defense << "\", text \"" << v.text << "\", origin \"" << v.origin
               << "\", picture \"" << v.picture << "\"}";
}

class DisplayFormTest : public BoardTest {
public:
    DisplayFormTest() {
        // The path ends in a slash because Pic appends the bare picture name to it.
        g.settings.CardPicPath = folder.Path() + "/CARD_PIC/";
        // The four NP_ pictures are expected for cards whose record names none, chosen by the kind
        // of card. The tests compare paths, so the contents need not be an image.
        for (const char* name :
             {"BACK.JPG", "NP_NOR.JPG", "NP_EFF.JPG", "NP_FUS.JPG", "NP_MAG.JPG", "DRAKE.JPG"})
            folder.Write(std::string("CARD_PIC/") + name, "picture");
    }

    // Runs before each case, because the cases write into the card records as well as the board:
    // without it the RulesName of 5000 or the nine materials of one case would stay on the record
    // for those after it.
    void DefineCards() {
        // Blanks the whole records first, since fields such as Picture, Material and RulesName are
        // set outside the CardDefs, and most of these cards are expected to have them empty.
        for (int card : {kDrake, kGale, kOther, kToken, kFusion, kValley, kTwin, kPlain})
            g.cards[card] = CardRecord{};
        Define(kDrake, CardDef{.effect = 1,
                               .atk = 2400,
                               .def = 2000,
                               .p1 = 500,
                               .name = "Storm Drake",
                               .subType = 1,
                               .mainType = 4,
                               .level = 7,
                               .subKind = 1});
        g.cards[kDrake].Rarity = 2;
        g.cards[kDrake].Origin = 1;
        // The one record here with a picture of its own; the other cards fall back on the NP_
        // pictures.
        g.cards[kDrake].Picture = "DRAKE.JPG";
        Define(kGale, CardDef{.cls = kClassMagic,
                              .effect = 3,
                              .p1 = 2,
                              .name = "Sudden Gale",
                              .level = 0,
                              .subKind = 4});
        g.cards[kGale].Rarity = 1;
        // Gives "Based on the Animated Series Card". The capitals differ from those of Origin 1,
        // "Based On The Comic Card", and the comparison is exact, so do not level them out.
        g.cards[kGale].Origin = 3;
        Define(kOther, CardDef{.atk = 1000, .name = "Moss Golem", .subType = 19, .mainType = 1});
        g.cards[kOther].Rarity = 1;
        // P1 of code 552 is the number of the zone that is copied, on the other side of the field.
        // Cases that need another zone set Param1 of the slot instead.
        Define(kToken, CardDef{.effect = 552,
                               .p1 = 1,
                               .name = "Mirror Token",
                               .subType = 8,
                               .mainType = 6,
                               .level = 1,
                               .subKind = 1});
        g.cards[kToken].Rarity = 1;
        g.cards[kToken].Origin = 2;
        Define(kFusion, CardDef{.atk = 2800,
                                .def = 2100,
                                .name = "Gale Wyrm",
                                .subType = 1,
                                .mainType = 4,
                                .level = 8,
                                .subKind = 2});
        g.cards[kFusion].Rarity = 3;
        // Origin 4 yields an empty label, the same as a record whose Origin was left blank.
        g.cards[kFusion].Origin = 4;
        // Materials count from index 1. A positive entry is a card number, shown by its name in
        // brackets, and -9999 reads as [Any Monster].
        g.cards[kFusion].MaterialCount = 3;
        g.cards[kFusion].Material[1] = kDrake;
        g.cards[kFusion].Material[2] = kGale;
        g.cards[kFusion].Material[3] = -9999;
        Define(kValley, CardDef{.cls = kClassMagic,
                                .effect = 2,
                                .p1 = 300,
                                .name = "Moss Valley",
                                .level = 0,
                                .subKind = 11});
        g.cards[kValley].Rarity = 8;
        // Differs from the Drake in P1, 100 against 500, so the text shows that RulesName lends
        // the name and not the rules text.
        Define(kTwin, CardDef{.effect = 1,
                              .atk = 2400,
                              .def = 2000,
                              .p1 = 100,
                              .name = "Storm Drake (twin)",
                              .subType = 1,
                              .mainType = 4,
                              .level = 7,
                              .subKind = 1});
        g.cards[kTwin].Rarity = 1;
        g.cards[kTwin].RulesName = kDrake;
        Define(kPlain,
               CardDef{.atk = 500, .name = "Plain Drake", .subType = 1, .mainType = 4, .level = 2});
        g.cards[kPlain].Rarity = 1;
        g.cards[kPlain].RulesName = kDrake;
    }

    // Opens the window on a fresh board, as the callers do: they show it for the card and the
    // record they ask for.
    View Open(int card, int menuSide = 0, int menuSlot = 0) {
        // Brings the form back to its design state, so labels written for the case before cannot
        // pass for the work of this call. The cases without a usable card depend on it: they
        // expect the design's caption "Card Name".
        FormOf<DisplayForm>().Unload();
        // Side 0 stands for a list, 1 for the player and 2 for the opponent. Slots 1 to 5 are the
        // monster zones, the Magic/Trap zones follow, so that 7 is the second of them, and -1 is
        // the Field card.
        ShowCardWindow(card, {menuSide, menuSlot});
        DisplayForm& w = FormOf<DisplayForm>();
        return {w.Caption,
                w.DisplayNamePanel.Caption,
                w.DisplayNamePanel.ForeColor,
                w.DisplayCardTypePanel.Caption,
                w.DisplayMonsterTypesPanel.Caption,
                w.DisplayLevelPanel.Caption,
                w.DisplayAttackPanel.Caption,
                w.DisplayDefensePanel.Caption,
                w.DisplayEffectText.Text,
                w.lblOrigin.Caption,
                w.PictureBox.Picture};
    }

    // Resolves the joined string through the platform helper, since the window is expected to hold
    // the resolved path.
    std::string Pic(const std::string& name) const {
        return platform::ResolvePath(g.settings.CardPicPath + name);
    }

    // The view of the Storm Drake from a list; cases change what differs.
    View Drake() const {
        // Holds the printed values of the record and the yellow of Rarity 2. Zone cases overwrite
        // the fields that the zone supplies, so each of them states just its difference.
        return {"Storm Drake",
                "Storm Drake",
                kYellow,
                "Effect Monster Card",
                "Air / \r\nDragon",
                "Level:\r\n7",
                "Attack:\r\n2400",
                "Defense:\r\n2000",
                "Gain 500 Life Points.",
                "Based On The Comic Card",
                Pic("DRAKE.JPG")};
    }
};

struct ViewCase {
    const char* what;
    std::function<View(DisplayFormTest&)> act;  // arranges the board and opens the window
    // A function and not a ready View, so that it is built after the records are defined and can
    // use Pic and Drake of the running fixture.
    std::function<View(DisplayFormTest&)> expected;
};

TEST_F(DisplayFormTest, EachCardShowsWhatItsSourceGives) {
    // Begins with two spaces because it follows the full stop after the slot number directly.
    const std::string cloneNote =
        "  If that Monster is destroyed and goes to a Cemetery, this Token is destroyed.";
    // The rules text of the copying Token's code, which the copy note follows.
    const std::string tokenText =
        "This card is a Token.  When it leaves the Field, it vanishes "
        "instead of going to a Cemetery.";
    const ViewCase cases[] = {
        {"a monster from a list", [](auto& t) { return t.Open(kDrake); },
         [](auto& t) { return t.Drake(); }},
        {"face-down", [](auto& t) { return t.Open(-1); },
         [](auto& t) {
             // Nothing of a real card may show: types, level, values and origin are blank, the
             // colour is plain white and the picture is the card back.
             return View{"???",
                         "???",
                         kWhite,
                         "",
                         "",
                         "",
                         "",
                         "",
                         "This card is currently face-down.",
                         "",
                         t.Pic("BACK.JPG")};
         }},
        {"a Magic card: kind, picture, text and origin only", [](auto& t) { return t.Open(kGale); },
         [](auto& t) {
             return View{"Sudden Gale",
                         "Sudden Gale",
                         kWhite,
                         "Instant Magic Card",
                         "",
                         "",
                         "",
                         "",
                         "Draw 2 cards.",
                         "Based on the Animated Series Card",
                         t.Pic("NP_MAG.JPG")};
         }},
        {"a raised monster in a zone shows its current values",
         [](auto& t) {
             MonsterSlot& m = t.PutMonster(kPlayer, 3, kDrake);
             // Raised from the printed 2400, and the Defense below lowered from 2000, so each
             // label tells whether it came from the zone or from the record.
             m.CurrentAttack = 2900;
             m.CurrentDefense = 1500;
             m.Level = 9;      // a zone's own Level
             m.Param1 = 9999;  // a zone's parameters never reach the text
             return t.Open(kDrake, 1, 3);
         },
         [](auto& t) {
             View v = t.Drake();
             v.level = "Level:\r\n9";
             v.attack = "Attack:\r\n2900";
             v.defense = "Defense:\r\n1500";
             return v;
         }},
        {"the same monster from a list shows its printed values",
         [](auto& t) {
             t.PutMonster(kPlayer, 3, kDrake).CurrentAttack = 2900;
             // Side 0 decides: although zone 3 holds the raised monster, the slot number must be
             // ignored for a card from a list.
             return t.Open(kDrake, 0, 3);
         },
         [](auto& t) { return t.Drake(); }},
        {"the opponent's zone",
         [](auto& t) {
             t.PutMonster(kOpponent, 5, kDrake).CurrentAttack = 100;
             // The same slot that PutMonster has just filled, now reached by its index. A Defense
             // of 0 must be shown as 0 and not left blank.
             t.Duel().OppMonsters[5].CurrentDefense = 0;
             return t.Open(kDrake, 2, 5);
         },
         [](auto& t) {
             View v = t.Drake();
             v.attack = "Attack:\r\n100";
             v.defense = "Defense:\r\n0";
             return v;
         }},
        {"a Magic card in a Magic/Trap zone",
         [](auto& t) {
             // Code 60 would show X000 on a monster. A Magic card shows no Attack or Defense, so
             // the code must leave both labels empty here.
             t.PutMagicTrap(kPlayer, 2, kGale).EffectCode = 60;
             return t.Open(kGale, 1, 7);
         },
         [](auto& t) {
             return View{"Sudden Gale",
                         "Sudden Gale",
                         kWhite,
                         "Instant Magic Card",
                         "",
                         "",
                         "",
                         "",
                         "Draw 2 cards.",
                         "Based on the Animated Series Card",
                         t.Pic("NP_MAG.JPG")};
         }},
        {"a Token copying another card",
         [](auto& t) {
             // ClonedCard replaces the rules text alone: the window shows "Draw 2 cards." of the
             // Gale, while name, types and picture stay those of the Token.
             t.PutMonster(kPlayer, 1, kToken).ClonedCard = kGale;
             // The note takes its monster from the opposing zone whose number is in Param1, here
             // 1, and not from ClonedCard, so it names the Moss Golem and not the Gale.
             t.PutMonster(kOpponent, 1, kOther);
             return t.Open(kToken, 1, 1);
         },
         [=](auto& t) {
             return View{"Mirror Token",
                         "Mirror Token",
                         kWhite,
                         "Effect Monster Card",
                         "Dark / \r\nDemon",
                         "Level:\r\n1",
                         "Attack:\r\n0",
                         "Defense:\r\n0",
                         "Draw 2 cards. This Monster is a clone of your opponent's [Moss Golem] in "
                         "Slot 1." +
                             cloneNote,
                         "Ryz's PC Game Original Card",
                         t.Pic("NP_EFF.JPG")};
         }},
        {"the opponent's Token copies the player's zone",
         [](auto& t) {
             // Overrides the P1 of 1 from the card record, so the note must read zone 2. No
             // ClonedCard is set, which leaves the Token's own text in front of the note.
             t.PutMonster(kOpponent, 4, kToken).Param1 = 2;
             // Copying goes across the field: a Token on the opponent's side copies the player's
             // zone, and the note then says "your" instead of "your opponent's".
             t.PutMonster(kPlayer, 2, kDrake);
             return t.Open(kToken, 2, 4);
         },
         [=](auto& t) {
             return View{"Mirror Token",
                         "Mirror Token",
                         kWhite,
                         "Effect Monster Card",
                         "Dark / \r\nDemon",
                         "Level:\r\n1",
                         "Attack:\r\n0",
                         "Defense:\r\n0",
                         tokenText + " This Monster is a clone of your [Storm Drake] in Slot 2." +
                             cloneNote,
                         "Ryz's PC Game Original Card",
                         t.Pic("NP_EFF.JPG")};
         }},
        {"a copied zone number outside the zones gives an empty name",
         [](auto& t) {
             // 9 lies beyond the five monster zones. The lookup has to give an empty name instead
             // of reading past them, while the note still prints the number as it stands.
             t.PutMonster(kPlayer, 1, kToken).Param1 = 9;
             return t.Open(kToken, 1, 1);
         },
         [=](auto& t) {
             return View{"Mirror Token",
                         "Mirror Token",
                         kWhite,
                         "Effect Monster Card",
                         "Dark / \r\nDemon",
                         "Level:\r\n1",
                         "Attack:\r\n0",
                         "Defense:\r\n0",
                         tokenText + " This Monster is a clone of your opponent's [] in Slot 9." +
                             cloneNote,
                         "Ryz's PC Game Original Card",
                         t.Pic("NP_EFF.JPG")};
         }},
        {"a Token from a list has no copy note", [](auto& t) { return t.Open(kToken); },
         [=](auto& t) {
             // The P1 of 1 in the record must not be taken for a copied zone: a card in a list
             // copies nothing, so the text box stops after the rules text.
             return View{"Mirror Token",
                         "Mirror Token",
                         kWhite,
                         "Effect Monster Card",
                         "Dark / \r\nDemon",
                         "Level:\r\n1",
                         "Attack:\r\n0",
                         "Defense:\r\n0",
                         tokenText,
                         "Ryz's PC Game Original Card",
                         t.Pic("NP_EFF.JPG")};
         }},
        {"the Field card after a dismissed menu",
         [](auto& t) {
             // Makes a wrong lookup visible: the capacity of 3 would add a counter note if the
             // window took zone 2 from MenuSide and MenuSlot instead of the slot it was given.
             t.PutMonster(kPlayer, 2, kDrake).MagicCounterCapacity = 3;
             FieldCardSlot& field = t.Duel().FieldCard;
             field.CardNo = kValley;
             field.Owner = 1;
             field.EffectCode = 60;  // the values a zone's code would hide stay empty anyway
             field.Param1 = 9;
             t.Duel().MenuSide = kPlayer;  // left set by a dismissed menu of monster zone 2
             t.Duel().MenuSlot = 2;
             return t.Open(kValley, 1, -1);
         },
         [](auto& t) {
             // The damage of 300 comes from the card record, although the field slot holds a
             // Param1 of 9. Rarity 8 leaves the name white.
             return View{"Moss Valley",
                         "Moss Valley",
                         kWhite,
                         "Field Magic Card",
                         "",
                         "",
                         "",
                         "",
                         "Do 300 damage to your opponent's Life.",
                         "",
                         t.Pic("NP_MAG.JPG")};
         }},
        {"no counter note on a Magic/Trap zone",
         [](auto& t) {
             // Monster zone 2 and the second Magic/Trap zone share a number. If slot 7 were turned
             // into 2 and then used to look among the monsters, the Drake's two counters would
             // appear under the Gale.
             MonsterSlot& m = t.PutMonster(kPlayer, 2, kDrake);
             m.MagicCounterCapacity = 3;
             m.MagicCounters = 2;
             t.PutMagicTrap(kPlayer, 2, kGale);
             return t.Open(kGale, 1, 7);
         },
         [](auto& t) {
             return View{"Sudden Gale",
                         "Sudden Gale",
                         kWhite,
                         "Instant Magic Card",
                         "",
                         "",
                         "",
                         "",
                         "Draw 2 cards.",
                         "Based on the Animated Series Card",
                         t.Pic("NP_MAG.JPG")};
         }},
        {"a counter note on a monster able to hold counters, also with none",
         [](auto& t) {
             // The capacity decides whether the note appears, not the number of counters: with
             // room for 999 and none placed, the note is still expected, with a 0.
             t.PutMonster(kPlayer, 2, kDrake).MagicCounterCapacity = 999;
             // Both current values are set to the printed ones so that the labels equal those of
             // Drake() and the note is the one difference.
             t.Duel().PlayerMonsters[2].CurrentAttack = 2400;
             t.Duel().PlayerMonsters[2].CurrentDefense = 2000;
             return t.Open(kDrake, 1, 2);
         },
         [](auto& t) {
             View v = t.Drake();
             v.text += "\r\n { There are currently 0 Magic Counter(s) on this card. }";
             return v;
         }},
        {"materials, then the rules text", [](auto& t) { return t.Open(kFusion); },
         [](auto& t) {
             // The materials end in one line break and the rules text in another. This card has no
             // rules text, which leaves the two breaks side by side.
             return View{"Gale Wyrm",
                         "Gale Wyrm",
                         kCyan,
                         "Fusion Monster Card",
                         "Air / \r\nDragon",
                         "Level:\r\n8",
                         "Attack:\r\n2800",
                         "Defense:\r\n2100",
                         "[Storm Drake] + [Sudden Gale] + [Any Monster]\r\n\r\n",
                         "",
                         t.Pic("NP_FUS.JPG")};
         }},
        {"materials of every kind, at most five",
         [](auto& t) {
             CardRecord& r = t.g.cards[kFusion];
             // Nine are announced, but the window must stop after the fifth, the last one filled
             // below.
             r.MaterialCount = 9;
             // A negative entry names a Sub-Type by its positive number: -4 is Warrior and -20 is
             // Plant. -30 matches no Sub-Type and leaves nothing at all between the plus signs,
             // whereas the card numbers 5000 and 0 keep their brackets around an empty name.
             r.Material[1] = -4;
             r.Material[2] = -30;
             r.Material[3] = 5000;
             r.Material[4] = 0;
             r.Material[5] = -20;
             return t.Open(kFusion);
         },
         [](auto& t) {
             return View{"Gale Wyrm",
                         "Gale Wyrm",
                         kCyan,
                         "Fusion Monster Card",
                         "Air / \r\nDragon",
                         "Level:\r\n8",
                         "Attack:\r\n2800",
                         "Defense:\r\n2100",
                         "[Warrior Sub-Type Monster] +  + [] + [] + [Plant Sub-Type Monster]"
                         "\r\n\r\n",
                         "",
                         t.Pic("NP_FUS.JPG")};
         }},
        {"the rules name stands before everything",
         [](auto& t) {
             t.g.cards[kTwin].MaterialCount = 1;
             // With a material as well, the text shows the order of all three parts: the sentence
             // on the rules name, the materials with a line break, then the rules text with
             // another.
             t.g.cards[kTwin].Material[1] = kGale;
             return t.Open(kTwin);
         },
         [](auto& t) {
             return View{"Storm Drake (twin)",
                         "Storm Drake (twin)",
                         kWhite,
                         "Effect Monster Card",
                         "Air / \r\nDragon",
                         "Level:\r\n7",
                         "Attack:\r\n2400",
                         "Defense:\r\n2000",
                         "For the rules, this card's name is [Storm Drake]. [Sudden Gale]\r\n"
                         "Gain 100 Life Points.\r\n",
                         "",
                         t.Pic("NP_EFF.JPG")};
         }},
        {"a rules name outside the table gives an empty name",
         [](auto& t) {
             // 5000 is no card of the table, so the brackets stay empty. Without materials the
             // rules text follows on the same line, and no line break is added at the end.
             t.g.cards[kTwin].RulesName = 5000;
             return t.Open(kTwin);
         },
         [](auto& t) {
             return View{"Storm Drake (twin)",
                         "Storm Drake (twin)",
                         kWhite,
                         "Effect Monster Card",
                         "Air / \r\nDragon",
                         "Level:\r\n7",
                         "Attack:\r\n2400",
                         "Defense:\r\n2000",
                         "For the rules, this card's name is []. Gain 100 Life Points.",
                         "",
                         t.Pic("NP_EFF.JPG")};
         }},
        {"a rules name with SubKind 0 gives no note", [](auto& t) { return t.Open(kPlain); },
         [](auto& t) {
             // RulesName is set on this card too, but a normal monster gets no sentence about it,
             // and since the card has no effect text either, the box stays empty.
             return View{"Plain Drake",
                         "Plain Drake",
                         kWhite,
                         "Normal Monster Card",
                         "Air / \r\nDragon",
                         "Level:\r\n2",
                         "Attack:\r\n500",
                         "Defense:\r\n0",
                         "",
                         "",
                         t.Pic("NP_NOR.JPG")};
         }},
        {"DisplayCard 0 keeps the design and the last text",
         [](auto& t) {
             // The text box is expected to show what the shared description holds, so these words
             // reveal whether the window asked for a new text although there is no card.
             t.g.effects.DescriptionText = "left over";
             return t.Open(0);
         },
         [](auto&) {
             return View{"", "Card Name", kWhite, "", "", "", "", "", "left over", "", ""};
         }},
        {"a card number outside the table shows nothing either",
         [](auto& t) {
             t.g.effects.DescriptionText = "left over";
             // The first number past the table. It must behave like card 0 and not read a record
             // that does not exist.
             return t.Open(kCardCount + 1);
         },
         [](auto&) {
             return View{"", "Card Name", kWhite, "", "", "", "", "", "left over", "", ""};
         }},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each act counts on a fresh board and fresh records: the case before may have left
        // monsters, a Field card and menu values behind.
        ClearBoard();
        DefineCards();
        const View got = c.act(*this);
        EXPECT_EQ(got, c.expected(*this));
    }
}

// Values, rarity colours and the marks follow the record; values by effect code the view fields.
TEST_F(DisplayFormTest, TheLabelsFollowRarityMarksAndTheSpecialValues) {
    // The first five rows vary the Rarity with code 0, the others keep Rarity 1 and vary the code,
    // so a failing row points at one of the two. Code 60 hides both values as X000, 596 hides the
    // Attack alone, and 1067 shows a question mark for both.
    const struct {
        const char* what;
        int rarity, code;
        uint32_t colour;
        std::string types, attack, defense;
    } cases[] = {
        {"Rarity 0", 0, 0, kGreen, "Fire / \r\nWarrior", "Attack:\r\n1700", "Defense:\r\n900"},
        {"Rarity 1", 1, 0, kWhite, "Fire / \r\nWarrior", "Attack:\r\n1700", "Defense:\r\n900"},
        {"Rarity 2", 2, 0, kYellow, "Fire / \r\nWarrior", "Attack:\r\n1700", "Defense:\r\n900"},
        {"Rarity 3", 3, 0, kCyan, "Fire / \r\nWarrior", "Attack:\r\n1700", "Defense:\r\n900"},
        {"Rarity 8", 8, 0, kWhite, "Fire / \r\nWarrior", "Attack:\r\n1700", "Defense:\r\n900"},
        {"code 60", 1, 60, kWhite, "Fire / \r\nWarrior", "Attack:\r\nX000", "Defense:\r\nX000"},
        {"code 596", 1, 596, kWhite, "Fire / \r\nWarrior", "Attack:\r\n?", "Defense:\r\n900"},
        {"code 1067", 1, 1067, kWhite, "Fire / \r\nWarrior", "Attack:\r\n?", "Defense:\r\n?"},
        {"Toon", 1, 128, kWhite, "Fire / \r\nWarrior / Toon", "Attack:\r\n1700", "Defense:\r\n900"},
        {"Spirit", 1, 518, kWhite, "Fire / \r\nWarrior / Spirit", "Attack:\r\n1700",
         "Defense:\r\n900"},
        {"Union", 1, 885, kWhite, "Fire / \r\nWarrior / Union", "Attack:\r\n1700",
         "Defense:\r\n900"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Define(kMarked, CardDef{.effect = c.code,
                                .atk = 1700,
                                .def = 900,
                                .name = "Marked",
                                .subType = 4,
                                .mainType = 3,
                                .level = 4,
                                .subKind = 1});
        g.cards[kMarked].Rarity = c.rarity;
        // Opened from a list, where no zone supplies a code, so both the marks and the special
        // values come from the record here.
        const View v = Open(kMarked);
        EXPECT_EQ(v.nameColour, c.colour);
        EXPECT_EQ(v.types, c.types);
        // Neither the Rarity nor one of these codes may change the Level.
        EXPECT_EQ(v.level, "Level:\r\n4");
        EXPECT_EQ(v.attack, c.attack);
        EXPECT_EQ(v.defense, c.defense);
    }
    // The marks follow the card record, not the code a zone holds.
    Define(kMarked, CardDef{.effect = 128,
                            .atk = 1700,
                            .def = 900,
                            .name = "Marked",
                            .subType = 4,
                            .mainType = 3,
                            .level = 4,
                            .subKind = 1});
    // Record and zone now disagree: the record holds 128, a Toon, and the zone 518, a Spirit. The
    // types label must go by the record.
    PutMonster(kPlayer, 1, kMarked).EffectCode = 518;
    EXPECT_EQ(Open(kMarked, 1, 1).types, "Fire / \r\nWarrior / Toon");
    // ... and the special values the zone's code.
    Duel().PlayerMonsters[1].EffectCode = 1067;
    // The record still holds 128, for which the Toon row above expects an Attack of 1700, so the
    // question mark must come from the 1067 in the zone.
    EXPECT_EQ(Open(kMarked, 1, 1).attack, "Attack:\r\n?");
}

}  // namespace
}  // namespace vantor::testing
