// The words and texts of a new game: content, written for this game.
#include "state/game.h"
#include "world/dialogue_commands.h"
#include "world/new_game.h"

namespace vantor {

namespace {

// The cards are fixed; the words are told by duelists around the city.
constexpr ReferenceWord kReferenceWords[] = {
    {"amber4", 3, "Tamsin Vore"},       {"brisk9", 1, "Oswin Tallow"},
    {"cobalt", 45, "Rhea Lindgard"},    {"dunmar", 135, "Garrick Holm"},
    {"ember7", 251, "Sella Marrow"},    {"fjord3", 185, "Bram Ostler"},
    {"gleam5", 397, "Ivo Kestrel"},     {"harrow", 18, "Nell Brackwater"},
    {"ivory1", 271, "Dace Penhallow"},  {"jasper", 359, "Wren Callis"},
    {"kettle", 11, "Otto Fairweather"}, {"lumen8", 494, "Philippa Crane"},
    {"mossy6", 517, "Harlan Quist"},    {"nettle", 492, "Juno Ashgrove"},
    {"onyx42", 438, "Tobiah Reed"},     {"pyre11", 352, "Lisbet Orme"},
    {"quartz", 432, "Fenwick Dray"},    {"rune77", 129, "Maelis Cord"},
    {"sable", 130, "Cass Varden"},      {"thorn2", 328, "Edda Morrow"},
    {"umbra9", 220, "Piers Hollin"},    {"vesper", 167, "Ysolde Marsh"},
    {"willow", 219, "Anselm Grey"},     {"xylem3", 378, "Kit Somerby"},
    {"yarrow", 225, "Brynn Tolliver"},  {"zephr5", 369, "Hadrian Lusk"},
    {"crypt0", 776, "Orla Venn"},       {"gale88", 510, "Silas Thorne"},
    {"lark61", 755, "Mireille Dusk"},
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run. A new
// word must be stored in lower case: GetReference lower-cases what the player typed and compares
// it exactly, so a capital in the table could never match. If a word stood twice, the first entry
// would win.
std::span<const ReferenceWord> ReferenceWords() {
    return kReferenceWords;
}

// Builds the lines without changing any state. Which input a page then waits for is set apart from
// its text, by kPageSteps in new_game_form.cpp, so moving a page means changing both.
std::array<std::string, 5> NewGamePageLines(int page, const std::string& playerName,
                                            int referenceCard, const std::string& referrer) {
    using namespace dialogue;
    switch (page) {
        case 1:
            return {"Welcome, traveller, to Harrowmere, the City of the Nine Lanterns!",
                    "I am Ilsabet, keeper of the Lantern Hall, where every duelist of the city "
                    "is first written into the ledger.",
                    "Click on this box whenever you are ready to go on.", "", ""};
        case 2:
            return {"Before anything else, I need your name for the ledger.",
                    "Type it into the box below, then press OK.", kEnableReferenceBox,
                    kYesCaptionOK, ""};
        case 3:
            // The greeting can use the name because YesButton_Click stores it in the profile
            // before it turns to this page.
            return {kDisableYesButton, kDisableReferenceBox, "Well met, " + playerName + "!",
                    "Your name is in the ledger now, and by nightfall every duelist in "
                    "Harrowmere will have heard it.",
                    "Click on this box to go on."};
        case 4:
            // The two answers part here: Yes leads to page 5, No goes straight to page 7.
            return {"Tell me: did another duelist give you a reference word?",
                    "The Hall gives a card to every newcomer who brings a friend's word.",
                    "If nobody gave you one, just click No.", kYesCaptionYes, kNoCaptionNo};
        case 5:
            // The box that took the name now takes the word. "Amber4" is found as "amber4", but
            // "amber4" with a space after it is not. Page 6 follows either way, which makes this
            // the one try.
            return {kEnableReferenceBox, kDisableNoButton, kYesCaptionOK,
                    "Type the word into the box and press OK. You have only one try, so "
                    "spell it with care!",
                    "Capitals make no difference, but a stray space does."};
        case 6:
            // A found word has a card number above 0: "cobalt" gives card 45 and Rhea Lindgard as
            // the referrer. With 0 the case goes on to the second return, the reply to an unknown
            // word.
            if (referenceCard > 0) {
                return {kDisableReferenceBox, kDisableYesButton, kDisableNoButton,
                        "Ah, a word from " + referrer + "! They left a card here for you.",
                        Card(referenceCard).Name +
                            " is yours now, and it will be the first card of your deck. Click "
                            "on this box to go on."};
            }
            return {kDisableReferenceBox, kDisableYesButton, kDisableNoButton,
                    "Hmm... I'm afraid no duelist of this city has given out that word.",
                    "Never mind: you will find cards enough on your own. Click on this box "
                    "to go on."};
        case 7:
            // Reached from page 6, or from page 4 by No. On both ways ReferenceCard is settled by
            // now, which matters because MakeNewDeck reads it to fill position 1.
            return {kDisableYesButton, kDisableNoButton, kMakeNewDeck,
                    "Your starter deck of forty cards is ready, saved as your first deck.",
                    "Click on this box and I will show you the map of the city. Good luck, "
                    "duelist!"};
        case 8:
            return {kGoToMap, "", "", "", ""};
        default:
            // Five empty strings. BuildDialogue turns away pages outside 1 to 8 before it asks for
            // lines.
            return {};
    }
}

}  // namespace vantor
