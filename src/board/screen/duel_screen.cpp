#include "board/screen/duel_screen.h"

#include "board/board_access.h"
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

// Name of the monster in a zone; a zone number outside 1-5 names no card.
std::string MonsterNameAt(int side, int slot) {
    if (slot < 1 || slot > 5) return std::string();
    return CardName(MonsterAt(side, slot).CardNumber);
}

std::string PileFile(int card) {
    return platform::AppPath("\\card_pic\\" + CardSmallPictureFile(card));
}

void DrawMonsterZone(int side, int n, platform::PictureBox& pic, platform::Label& stat) {
    const MonsterSlot& m = MonsterAt(side, n);
    if (m.CardNumber <= 0) {
        stat.Caption.clear();
        pic.ToolTipText.clear();
        pic.Picture.clear();
        return;
    }
    LoadPicture(pic, m.FaceDown == 1 ? CardPicFile("BACK_S.JPG")
                                     : CardPicFile(CardSmallPictureFile(m.CardNumber)));
    if (side == 2 && m.FaceDown != 0) {
        pic.ToolTipText.clear();
    } else {
        std::string tip =
            CardName(m.CardNumber) + ", Turns in play: " + std::to_string(m.TurnsInPlay);
        if (m.MagicCounterCapacity > 0)
            tip += ", Current Magic Counters: " + std::to_string(m.MagicCounters);
        if (m.ACounters > 0) tip += ", Current A Counters: " + std::to_string(m.ACounters);
        if (m.Counters > 0) tip += ", Current Counters: " + std::to_string(m.Counters);
        if (m.LinkedSlot > 0) {
            tip += ", Linked to [" + MonsterNameAt(side, m.LinkedSlot) + "] (Slot " +
                   std::to_string(m.LinkedSlot) + ")";
        }
        pic.ToolTipText = tip;
    }
    if (m.Position == 0) {
        stat.Caption = "A " + std::to_string(m.CurrentAttack);
    } else if (side == 2 && m.FaceDown == 1) {
        stat.Caption = "D ????";
    } else {
        stat.Caption = "D " + std::to_string(m.CurrentDefense);
    }
}

void DrawMagicTrapZone(int side, int n, platform::PictureBox& pic) {
    const MagicTrapSlot& z = MagicTrapAt(side, n);
    if (z.CardNumber < 1) {
        pic.ToolTipText.clear();
        pic.Picture.clear();
        return;
    }
    if (side == 2 && z.FaceDown == 1) {
        pic.ToolTipText.clear();
        LoadPicture(pic, CardPicFile("BACK_S.JPG"));
        return;
    }
    LoadPicture(pic, z.FaceDown == 1 ? CardPicFile("BACK_S.JPG")
                                     : CardPicFile(CardSmallPictureFile(z.CardNumber)));
    std::string tip = CardName(z.CardNumber) + ", Turns in play: " + std::to_string(z.TurnsInPlay);
    if (z.Counters > 0) tip += ", Counters: " + std::to_string(z.Counters);
    if (z.Target > 0) {
        // 1-5 a monster of the zone's own side, 6 and above the other side's zone Target - 6.
        const int other = side == 1 ? 2 : 1;
        tip +=
            " (" +
            (z.Target <= 5 ? MonsterNameAt(side, z.Target) : MonsterNameAt(other, z.Target - 6)) +
            ")";
    }
    pic.ToolTipText = tip;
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
// once its duel is decided a closed board stays closed: the redraws that still follow the end
// of a duel must not bring it back hidden, playing the duel's music over whatever comes next
// and keeping the next duel's board from loading afresh.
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

void LoadCardPicture(platform::PictureBox& picture, int card) {
    for (const std::string& name : {CardPictureFile(card), CardPlaceholderFile(card, false)}) {
        if (name.empty() || !platform::FindPictureFile(CardPicFile(name))) continue;
        LoadPicture(picture, CardPicFile(name));
        return;
    }
    picture.Picture.clear();
}

std::string CardPicFile(const std::string& fileName) {
    return game().settings.CardPicPath + fileName;
}

std::string SmallCardBack() {
    return platform::AppPath("\\card_pic\\back_s.jpg");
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
    LoadPicture(OfSide(side, b.picYourCemetery, b.picOppCemetery),
                platform::AppPath("\\card_pic\\" + small));
}

void RefreshBoard(int redrawMonsters, int redrawMagicTraps) {
    auto& g = game();
    auto& d = g.duel;
    auto& state = g.screen.RefreshState;
    if (redrawMonsters == 1) RefreshMonsterZones();
    if (redrawMagicTraps == 1) RefreshMagicTrapZones();
    RecalculateMonsterStats();
    ShowLifePoints();
    ShowHandList();
    // Only the outermost refresh runs the upkeep and lifts the guard: a refresh nested in the
    // upkeep must not start it again while a card it is removing still stands.
    if (state[0] == 0) {
        state[0] = -1;
        CheckFieldConditions();
        state[0] = 0;
    }

    BattleForm& b = Board();
    if (g.settings.DebugMode > 0) {
        b.lblDebugCount.Caption = "Mon " + std::to_string(CountMonsters(1)) + " / " +
                                  std::to_string(CountMonsters(2)) + "\r\n" + "M/T " +
                                  std::to_string(CountMagicTraps(1)) + " / " +
                                  std::to_string(CountMagicTraps(2));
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
    LoadPicture(b.picYourFusion, d.PlayerFusionCount > 0 ? SmallCardBack() : std::string());
    LoadPicture(b.picOppFusion, d.OppFusionCount > 0 ? SmallCardBack() : std::string());

    b.picYourDeck.ToolTipText = "Cards In Your Deck: " + std::to_string(d.PlayerDeckCount);
    b.picYourCemetery.ToolTipText =
        "Cards In Your Cemetery: " + std::to_string(d.PlayerCemeteryCount);
    b.picOppDeck.ToolTipText = "Cards In Opponent's Deck: " + std::to_string(d.OppDeckCount);
    b.picOppCemetery.ToolTipText =
        "Cards In Opponent's Cemetery: " + std::to_string(d.OppCemeteryCount);
    b.picYourFusion.ToolTipText =
        "Cards In Your Fusion Deck: " + std::to_string(d.PlayerFusionCount);
    b.picOppFusion.ToolTipText =
        "Cards In Your Opponent's Fusion Deck: " + std::to_string(d.OppFusionCount);
    b.picYourRemoved.ToolTipText =
        "Cards In Your Removed Pile: " + std::to_string(d.PlayerRemovedCount);
    b.picOppRemoved.ToolTipText =
        "Cards In Your Opponent's Removed Pile: " + std::to_string(d.OppRemovedCount);
}

void RefreshMonsterZones() {
    if (Duel().DuelResult != 0) return;
    BattleForm& b = Board();
    for (int n = 1; n <= 5; ++n) {
        DrawMonsterZone(1, n, b.YourMonPic[n - 1], b.YourMonStatPanel[n - 1]);
        DrawMonsterZone(2, n, b.OppMonPic[n - 1], b.OppMonStatPanel[n - 1]);
    }
}

void RefreshMagicTrapZones() {
    auto& d = Duel();
    if (d.DuelResult != 0) return;
    BattleForm& b = Board();
    for (int n = 1; n <= 5; ++n) {
        DrawMagicTrapZone(1, n, b.YourMTPic[n - 1]);
        DrawMagicTrapZone(2, n, b.OppMTPic[n - 1]);
    }
    if (d.FieldCard.CardNo < 1) {
        b.FieldCardPic.Picture.clear();
        b.FieldCardPic.ToolTipText.clear();
        return;
    }
    LoadPicture(b.FieldCardPic, PileFile(d.FieldCard.CardNo));
    std::string tip = CardName(d.FieldCard.CardNo);
    if (d.FieldCard.Counters >= 1) tip += ", Counters: " + std::to_string(d.FieldCard.Counters);
    b.FieldCardPic.ToolTipText = tip;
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
    b.YourLPPanel.Caption = std::to_string(d.PlayerLP);
    b.OppLPPanel.ForeColor = colour(d.OppLP);
    b.OppLPPanel.Caption = std::to_string(d.OppLP);
}

void ShowHandList() {
    const auto& d = Duel();
    std::string text;
    for (int i = 1; i <= d.PlayerHandCount && i <= kHandSize; ++i) {
        if (i > 1) text += ", ";
        text += CardName(d.PlayerHand[i]);
    }
    Board().Text1.Text = text;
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
        Duel().DisplayCard = card;
        FormOf<DisplayForm>().Show();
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
