#include "board/screen/duel_screen.h"

#include <array>
#include <charconv>
#include <string_view>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/windows/battle_form.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/texts/display_form.h"
#include "platform/files.h"
#include "state/game.h"

namespace vantor {

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kBlue = 0x0000FF;

// The monster in a zone, and its name; a zone number outside 1-5 holds no card.
int MonsterCardAt(int side, int slot) {
    return slot < 1 || slot > 5 ? 0 : MonsterAt(side, slot).CardNumber;
}
const std::string& MonsterNameAt(int side, int slot) {
    return CardName(MonsterCardAt(side, slot));
}

// The board is redrawn after nearly every step of a duel. Its texts are composed in buffers
// kept from one redraw to the next and copied only where they changed, so that redrawing an
// unchanged board allocates nothing.
void AppendNumber(std::string& out, int n) {
    char digits[16];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

void ShowText(std::string& shown, std::string_view text) {
    if (shown != text) shown = text;
}

void ShowCount(std::string& shown, std::string_view label, int n) {
    char digits[16];
    const std::string_view number(digits,
                                  std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    if (shown.size() == label.size() + number.size() && shown.starts_with(label) &&
        shown.ends_with(number))
        return;
    shown.assign(label);
    shown.append(number);
}

// The small picture of a card in the program's card_pic folder, composed in one kept buffer:
// the board redraws its piles on every refresh.
const std::string& PileFile(int card) {
    static std::string path;  // the game's buffer, written before each read
    path = platform::ProgramFolder();
    path += "\\card_pic\\";
    path += CardSmallPictureFile(card);
    return path;
}

// What a zone's controls were last drawn from. The board is redrawn many times a step, and only
// these values, the board's load and the picture lookups decide what the zone shows, so a zone
// whose inputs are unchanged is left as it stands. (A Magic/Trap zone's target is its link.)
struct ZoneInputs {
    uint64_t boardLoad = 0;
    uint64_t pictureLookups = 0;
    int card = 0, faceDown = 0, turns = 0, magicCapacity = 0, magicCounters = 0, aCounters = 0,
        counters = 0, linkedSlot = 0, linkedCard = 0, position = 0, attack = 0, defense = 0;
    bool operator==(const ZoneInputs&) const = default;
};

// What a row of zones of both sides was last drawn from, and from which picture folder: another
// folder draws them all again.
class DrawnRow {
public:
    void Follow(const std::string& pictureFolder) {
        if (from_ == pictureFolder) return;
        from_ = pictureFolder;
        zones_ = {};
    }
    ZoneInputs& Of(int side, int n) { return zones_[(side - 1) * 5 + n - 1]; }

private:
    std::array<ZoneInputs, 10> zones_;
    std::string from_;
};

void DrawMonsterZone(int side, int n, platform::PictureBox& pic, platform::Label& stat,
                     uint64_t boardLoad, ZoneInputs& drawn) {
    const MonsterSlot& m = MonsterAt(side, n);
    // The monster it is attached to, where it stands now; none once that monster has left.
    const int linked = m.LinkedSlot > 0 ? LinkedZone(m, side) : 0;
    const ZoneInputs now{boardLoad,
                         platform::PictureLookupsGeneration(),
                         m.CardNumber,
                         m.FaceDown,
                         m.TurnsInPlay,
                         m.MagicCounterCapacity > 0,
                         m.MagicCounters,
                         m.ACounters,
                         m.Counters,
                         linked,
                         MonsterCardAt(side, linked),
                         m.Position,
                         m.CurrentAttack,
                         m.CurrentDefense};
    if (now == drawn) return;
    drawn = now;
    if (m.CardNumber <= 0) {
        stat.Caption.clear();
        pic.ToolTipText.clear();
        pic.Picture.clear();
        return;
    }
    if (m.FaceDown == 1)
        LoadCardPicFile(pic, "BACK_S.JPG");
    else
        LoadCardPicFile(pic, CardSmallPictureFile(m.CardNumber));
    if (side == kOpponent && m.FaceDown != 0) {
        pic.ToolTipText.clear();
    } else {
        static std::string tip;  // the game's buffer, written before each read
        tip = CardName(m.CardNumber);
        tip += ", Turns in play: ";
        AppendNumber(tip, m.TurnsInPlay);
        if (m.MagicCounterCapacity > 0) {
            tip += ", Current Magic Counters: ";
            AppendNumber(tip, m.MagicCounters);
        }
        if (m.ACounters > 0) {
            tip += ", Current A Counters: ";
            AppendNumber(tip, m.ACounters);
        }
        if (m.Counters > 0) {
            tip += ", Current Counters: ";
            AppendNumber(tip, m.Counters);
        }
        if (linked > 0) {
            tip += ", Linked to [";
            tip += MonsterNameAt(side, linked);
            tip += "] (Slot ";
            AppendNumber(tip, linked);
            tip += ")";
        }
        ShowText(pic.ToolTipText, tip);
    }
    if (m.Position == 0) {
        ShowCount(stat.Caption, "A ", m.CurrentAttack);
    } else if (side == kOpponent && m.FaceDown == 1) {
        ShowText(stat.Caption, "D ????");
    } else {
        ShowCount(stat.Caption, "D ", m.CurrentDefense);
    }
}

void DrawMagicTrapZone(int side, int n, platform::PictureBox& pic, uint64_t boardLoad,
                       ZoneInputs& drawn) {
    const MagicTrapSlot& z = MagicTrapAt(side, n);
    // The monster the card is bound to, while it stands: a newcomer in its zone is not named.
    const int target = HolderTarget(z, side) != 0 ? HolderZone(z, side).CardNumber : 0;
    const ZoneInputs now{.boardLoad = boardLoad,
                         .pictureLookups = platform::PictureLookupsGeneration(),
                         .card = z.CardNumber,
                         .faceDown = z.FaceDown,
                         .turns = z.TurnsInPlay,
                         .counters = z.Counters,
                         .linkedSlot = z.Target,
                         .linkedCard = target};
    if (now == drawn) return;
    drawn = now;
    if (z.CardNumber < 1) {
        pic.ToolTipText.clear();
        pic.Picture.clear();
        return;
    }
    if (side == kOpponent && z.FaceDown == 1) {
        pic.ToolTipText.clear();
        LoadCardPicFile(pic, "BACK_S.JPG");
        return;
    }
    if (z.FaceDown == 1)
        LoadCardPicFile(pic, "BACK_S.JPG");
    else
        LoadCardPicFile(pic, CardSmallPictureFile(z.CardNumber));
    static std::string tip;  // the game's buffer, written before each read
    tip = CardName(z.CardNumber);
    tip += ", Turns in play: ";
    AppendNumber(tip, z.TurnsInPlay);
    if (z.Counters > 0) {
        tip += ", Counters: ";
        AppendNumber(tip, z.Counters);
    }
    if (z.Target > 0) {
        tip += " (";
        tip += CardName(target);
        tip += ")";
    }
    ShowText(pic.ToolTipText, tip);
}

bool PlayerZoneHolds(int card) {
    for (int n = 1; n <= 5; ++n) {
        if (Duel().PlayerMonsters[n].CardNumber == card) return true;
    }
    return false;
}

bool PlayerFaceUpHolds(int card) {
    for (int n = 1; n <= 5; ++n) {
        const auto& m = Duel().PlayerMonsters[n];
        if (m.CardNumber == card && m.FaceDown == 0) return true;
    }
    return false;
}

// Story unlocks earned on the board; setting a word that is already set changes nothing.
void CheckStoryUnlocks() {
    auto& d = Duel();
    auto& flags = game().profile.ProgressFlags;
    auto& markers = game().profile.UnlockMarkers;
    if (d.FieldCard.CardNo == 958 && d.FieldCard.Owner == 1 && game().world.CurrentOpponent == 33 &&
        PlayerZoneHolds(961)) {
        markers[1] = kMarkerWord11;
        flags[11] = 1;
    }
    int pieces = 0;
    for (int card : {361, 574, 628}) {
        if (PlayerFaceUpHolds(card)) ++pieces;
    }
    if (pieces == 3) {
        markers[3] = kMarkerWord13;
        flags[13] = 1;
    }
    if (markers[8] == kMarkerStage1 && PlayerZoneHolds(45)) markers[8] = kMarkerStage2;
    if (markers[8] == kMarkerStage2 && PlayerZoneHolds(1491)) {
        markers[8] = kMarkerWord19;
        flags[19] = 1;
    }
}

void DrawPileTop(platform::PictureBox& pic, int top, int& remembered) {
    if (top != remembered) LoadPicture(pic, PileFile(top));
}

}  // namespace

// Touching the board's controls loads the window, as any reference to a window does; but
// once its duel is decided a closed board stays closed: a redraw of the close's own road or of
// the game after it must not bring it back hidden, playing the duel's music over whatever comes
// next and keeping the next duel's board from loading afresh.
BattleForm& Board() {
    auto& board = FormOf<BattleForm>();
    if (!board.Loaded() && Duel().DuelOver != 0) return board;
    board.Load();
    return board;
}

void LoadPicture(platform::PictureBox& picture, const std::string& path) {
    if (path.empty()) {
        picture.Picture.clear();
        return;
    }
    // An unchanged picture is not assigned again, so a front end has nothing to redraw.
    const std::string* file = platform::FindPictureFile(path);
    if (file && picture.Picture != *file) picture.Picture = *file;
}

void LoadCardPicture(platform::PictureBox& picture, int card, bool small) {
    // The card's own picture, else its placeholder; each path composed in one kept buffer.
    static std::string path;  // the game's buffer, written before each read
    const auto load = [&picture](const std::string& name) {
        if (name.empty()) return false;
        path = game().settings.CardPicPath;
        path += name;
        if (!platform::FindPictureFile(path)) return false;
        LoadPicture(picture, path);
        return true;
    };
    if (load(small ? CardSmallPictureFile(card) : CardPictureFile(card)) ||
        load(CardPlaceholderFile(card, small)))
        return;
    picture.Picture.clear();
}

std::string CardPicFile(const std::string& fileName) {
    return game().settings.CardPicPath + fileName;
}

void LoadCardPicFile(platform::PictureBox& picture, std::string_view fileName) {
    static std::string path;  // the game's buffer, written before each read
    path = game().settings.CardPicPath;
    path += fileName;
    LoadPicture(picture, path);
}

namespace {
constexpr std::string_view kSmallCardBack = "\\card_pic\\back_s.jpg";
}  // namespace

std::string SmallCardBack() {
    return platform::AppPath(std::string(kSmallCardBack));
}

void LoadSmallCardBack(platform::PictureBox& picture) {
    static std::string path;  // the game's buffer, written before each read
    path = platform::ProgramFolder();
    path += kSmallCardBack;
    LoadPicture(picture, path);
}

void ShowCemeteryTop(int side) {
    BattleForm& b = FormOf<BattleForm>();
    // A closed board has nothing to draw on; it draws its piles when it opens.
    if (!b.Loaded()) return;
    const PileRef cemetery = CemeteryPile(side);
    const int count = cemetery.Count();
    const int top = count > 0 ? cemetery[count] : 0;
    const std::string& small = Card(top).SmallPicture;
    if (small.empty()) return;
    static std::string path;  // the game's buffer, written before each read
    path = platform::ProgramFolder();
    path += "\\card_pic\\";
    path += small;
    LoadPicture(OfSide(side, b.picYourCemetery, b.picOppCemetery), path);
}

void RefreshBoard(Redraw what) {
    auto& g = game();
    auto& d = g.duel;
    auto& state = g.screen.RefreshState;
    if (what == Redraw::MagicTrapZones) RefreshMagicTrapZones();
    RecalculateMonsterStats();
    ShowLifePoints();
    ShowHandList();
    // Only the outermost refresh runs the upkeep and lifts the guard: a refresh nested in the
    // upkeep must not start it again while a card it is removing still stands.
    if (state[0] == 0) {
        // Lowered however the upkeep ends, a duel it decides among them.
        struct Upkeep {
            int& guard;
            explicit Upkeep(int& g) : guard(g) { guard = -1; }
            ~Upkeep() { guard = 0; }
        } upkeep(state[0]);
        CheckFieldConditions();
    }

    BattleForm& b = Board();
    if (g.settings.DebugMode > 0) {
        b.lblDebugCount.Caption = "Mon " + std::to_string(CountMonsters(kPlayer)) + " / " +
                                  std::to_string(CountMonsters(kOpponent)) + "\r\n" + "M/T " +
                                  std::to_string(CountMagicTraps(kPlayer)) + " / " +
                                  std::to_string(CountMagicTraps(kOpponent));
    }
    CheckStoryUnlocks();

    const int yourCem = d.PlayerCemetery[d.PlayerCemeteryCount];
    const int oppCem = d.OppCemetery[d.OppCemeteryCount];
    DrawPileTop(b.picYourCemetery, yourCem, state[1]);
    DrawPileTop(b.picOppCemetery, oppCem, state[2]);
    state[1] = yourCem;
    state[2] = oppCem;
    const int yourRem = d.PlayerRemoved[d.PlayerRemovedCount];
    const int oppRem = d.OppRemoved[d.OppRemovedCount];
    DrawPileTop(b.picYourRemoved, yourRem, state[3]);
    DrawPileTop(b.picOppRemoved, oppRem, state[4]);
    state[3] = yourRem;
    state[4] = oppRem;

    if (d.PlayerCemeteryCount == 0) b.picYourCemetery.Picture.clear();
    if (d.OppCemeteryCount == 0) b.picOppCemetery.Picture.clear();
    if (d.PlayerRemovedCount == 0) b.picYourRemoved.Picture.clear();
    if (d.OppRemovedCount == 0) b.picOppRemoved.Picture.clear();
    if (d.PlayerFusionCount > 0)
        LoadSmallCardBack(b.picYourFusion);
    else
        b.picYourFusion.Picture.clear();
    if (d.OppFusionCount > 0)
        LoadSmallCardBack(b.picOppFusion);
    else
        b.picOppFusion.Picture.clear();

    // The pile tips change only with the counts, or when the board was loaded afresh.
    static std::array<long long, 9> tipsShown{};  // the game's cache, keyed by the board's load
    const std::array<long long, 9> tips{static_cast<long long>(b.LoadGeneration()),
                                        d.PlayerDeckCount,
                                        d.PlayerCemeteryCount,
                                        d.OppDeckCount,
                                        d.OppCemeteryCount,
                                        d.PlayerFusionCount,
                                        d.OppFusionCount,
                                        d.PlayerRemovedCount,
                                        d.OppRemovedCount};
    if (tips == tipsShown) return;
    tipsShown = tips;
    ShowCount(b.picYourDeck.ToolTipText, "Cards In Your Deck: ", d.PlayerDeckCount);
    ShowCount(b.picYourCemetery.ToolTipText, "Cards In Your Cemetery: ", d.PlayerCemeteryCount);
    ShowCount(b.picOppDeck.ToolTipText, "Cards In Opponent's Deck: ", d.OppDeckCount);
    ShowCount(b.picOppCemetery.ToolTipText, "Cards In Opponent's Cemetery: ", d.OppCemeteryCount);
    ShowCount(b.picYourFusion.ToolTipText, "Cards In Your Fusion Deck: ", d.PlayerFusionCount);
    ShowCount(b.picOppFusion.ToolTipText,
              "Cards In Your Opponent's Fusion Deck: ", d.OppFusionCount);
    ShowCount(b.picYourRemoved.ToolTipText, "Cards In Your Removed Pile: ", d.PlayerRemovedCount);
    ShowCount(b.picOppRemoved.ToolTipText,
              "Cards In Your Opponent's Removed Pile: ", d.OppRemovedCount);
}

void RefreshMonsterZones() {
    if (Duel().DuelResult != kDuelRunning) return;
    BattleForm& b = Board();
    static DrawnRow drawn;  // the game's cache, keyed by the board's load and the folder
    drawn.Follow(game().settings.CardPicPath);
    const uint64_t load = b.LoadGeneration();
    for (int n = 1; n <= 5; ++n) {
        DrawMonsterZone(kPlayer, n, b.YourMonPic[n - 1], b.YourMonStatPanel[n - 1], load,
                        drawn.Of(kPlayer, n));
        DrawMonsterZone(kOpponent, n, b.OppMonPic[n - 1], b.OppMonStatPanel[n - 1], load,
                        drawn.Of(kOpponent, n));
    }
}

void RefreshMagicTrapZones() {
    auto& d = Duel();
    if (d.DuelResult != kDuelRunning) return;
    BattleForm& b = Board();
    static DrawnRow drawn;  // the game's cache, keyed by the board's load and the folder
    drawn.Follow(game().settings.CardPicPath);
    const uint64_t load = b.LoadGeneration();
    for (int n = 1; n <= 5; ++n) {
        DrawMagicTrapZone(kPlayer, n, b.YourMTPic[n - 1], load, drawn.Of(kPlayer, n));
        DrawMagicTrapZone(kOpponent, n, b.OppMTPic[n - 1], load, drawn.Of(kOpponent, n));
    }
    if (d.FieldCard.CardNo < 1) {
        b.FieldCardPic.Picture.clear();
        b.FieldCardPic.ToolTipText.clear();
        return;
    }
    LoadPicture(b.FieldCardPic, PileFile(d.FieldCard.CardNo));
    static std::string tip;  // the game's buffer, written before each read
    tip = CardName(d.FieldCard.CardNo);
    if (d.FieldCard.Counters >= 1) {
        tip += ", Counters: ";
        AppendNumber(tip, d.FieldCard.Counters);
    }
    ShowText(b.FieldCardPic.ToolTipText, tip);
}

void ShowLifePoints() {
    auto colour = [](int lp) -> uint32_t {
        if (lp >= 1 && lp <= 2000) return kRed;
        if (lp >= 2001 && lp <= 4000) return kMagenta;
        if (lp >= 4001 && lp <= 6000) return kBlue;
        return platform::kBlack;
    };
    BattleForm& b = Board();
    const auto& d = Duel();
    b.YourLPPanel.ForeColor = colour(d.PlayerLP);
    ShowCount(b.YourLPPanel.Caption, "", d.PlayerLP);
    b.OppLPPanel.ForeColor = colour(d.OppLP);
    ShowCount(b.OppLPPanel.Caption, "", d.OppLP);
}

void ShowHandList() {
    const auto& d = Duel();
    static std::string text;  // the game's buffer, written before each read
    text.clear();
    for (int i = 1; i <= d.PlayerHandCount && i <= kHandSize; ++i) {
        if (i > 1) text += ", ";
        text += CardName(d.PlayerHand[i]);
    }
    ShowText(Board().Text1.Text, text);
}

void RefreshPlayButtons() {
    const auto& d = Duel();
    BattleForm& b = Board();
    const int c =
        d.CurrentIndex >= 0 && d.CurrentIndex <= kHandSize ? d.PlayerHand[d.CurrentIndex] : 0;
    const CardRecord& card = Card(c);
    switch (card.Class) {
        case kClassMonster:
            b.PlayButton.Enabled = true;
            b.PlayButton2.Enabled = true;
            b.PlayButton.Caption = "Summon In Attack Mode";
            b.PlayButton2.Caption = "Set In Defense Mode";
            break;
        case kClassMagic:
            b.PlayButton.Enabled = true;
            b.PlayButton2.Enabled = true;
            b.PlayButton.Caption = "Activate Card";
            b.PlayButton2.Caption = "Set Card";
            break;
        case kClassTrap:
            b.PlayButton.Enabled = false;
            b.PlayButton2.Enabled = true;
            b.PlayButton.Caption = "Activate Card";
            b.PlayButton2.Caption = "Set Card";
            break;
        default:
            break;
    }
    if (card.SubKind == 11) b.PlayButton2.Enabled = false;
    if (d.PlayerHandCount == 0) {
        b.PlayButton.Enabled = false;
        b.PlayButton2.Enabled = false;
    }
}

void EnableDuelButtons(int flag) {
    if (flag != 0 && flag != 1) return;
    BattleForm& b = Board();
    b.PlayButton.Enabled = flag == 1;
    b.PlayButton2.Enabled = flag == 1;
    b.DoneButton.Enabled = flag == 1;
}

void ShowCard(int card) {
    if (card != 0) {
        ShowCardWindow(card);
    } else {
        FormOf<DisplayForm>().Unload();
    }
}

void ShowOppHandDebug() {
    const auto& d = Duel();
    std::string text;
    if (game().settings.DebugMode > 0) {
        for (int i = 1; i <= d.OppHandCount && i <= kHandSize; ++i) {
            text += std::to_string(d.OppHand[i]) + ", ";
        }
    }
    Board().DialogueBox.Text = text;
}

}  // namespace vantor
