// How the computer puts its own cards onto the board: a monster from the hand, and a card bound
// to a monster into its Magic/Trap zones.
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/summoning/summoning.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {

// Puts the computer's cards on the board: one function moves a monster from the hand to a Monster
// zone, the other fills a Magic/Trap zone and binds it to a monster. Both return without a change
// or a message when the card number is not positive or the zones are full, so a caller that must
// know has to look at the board. The summon kind set beforehand in OppSummonKind picks the
// wording, goes to PlaceMonster and is then reset to 0 for the next summon.
void oppPutMonsterOnField(int handSlot, int position, int faceDown, int force) {
    DuelState& d = Duel();
    if (force != 1 && d.OppNormalSummoned != 0) return;
    if (CountMonsters(kOpponent) >= 5) return;
    if (handSlot < 1 || handSlot > d.OppHandCount) return;
    const int card = d.OppHand[handSlot];
    if (card <= 0) return;
    TakeOutNow(HoldCopy(card, {kOpponent, PileKind::Hand, handSlot}));
    ShowOppHandDebug();
    std::string text = "Your opponent ";
    if (faceDown != 0) {
        text += "Sets this card.";
    } else {
        text += d.OpponentTurn.OppSummonKind == 3 ? "Special Summons this card!"
                                                  : "Normal Summons this card!";
    }
    // A Set passes -1 in place of the card number, so the announcement is not told which card it
    // is.
    Announce(faceDown != 0 ? -1 : card, text, "Summon");
    PlaceMonster(kOpponent, card,
                 {.position = position,
                  .faceDown = faceDown != 0,
                  .usesNormalSummon = force == 0,
                  .summonKind = d.OpponentTurn.OppSummonKind});
    d.OpponentTurn.OppSummonKind = 0;
}

void oppPlaceMTCard(int card, int target) {
    if (card <= 0 || CountMagicTraps(kOpponent) >= 5) return;
    const int n = FindFreeMagicTrapSlot(kOpponent);
    if (n < 1 || n > 5) return;
    DuelState& d = Duel();
    MagicTrapSlot& z = MagicTrapAt(kOpponent, n);
    z.CardNumber = card;
    z.Id = LandingId(card, kOpponent);
    z.FaceDown = 0;
    BindTo(z, kOpponent, target);
    FillSlotFromRecord(z, Card(card));
    // The 148 card keeps one of its two boosts, as the caller chose.
    if (z.EffectCode == 148_fx) {
        // The caller's choice must be in PickResult2 before the call: 1 clears Param3, any other
        // value clears Param2.
        if (game().effects.PickResult2 == 1) {
            z.Param3 = 0;
        } else {
            z.Param2 = 0;
        }
    }
    // Targets 1-5 are the computer's own Monster zones and 7-11 the player's plus 6, so target 9
    // turns up the player's zone 3.
    if (target >= 1 && target <= 5) MonsterAt(kOpponent, target).FaceDown = 0;
    if (target >= 7 && target <= 11) MonsterAt(kPlayer, target - 6).FaceDown = 0;
    RefreshBoard(Redraw::MagicTrapZones);
    d.AttackDeclared = 0;
    z.PlacedThisTurn = 1;
    z.UnionEquipped = 0;
    RefreshPlayButtons();
    const int armed = d.PendingEffect.ArmedCode;
    if (armed == 266_fx || armed == 300_fx || armed == 606_fx || armed == 980_fx || armed == 981_fx)
        NoteOppZoneCard(n);
}

}  // namespace vantor
