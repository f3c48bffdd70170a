// The shapes of the on-summon pass that both sides' columns share.
#include "duel/summoning/on_summon_shapes.h"

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "platform/ui.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::summoning {

void AnswerWithSetCards(int side, const SetCardAnswer& a) {
    for (int k = 1; k <= 5; ++k) {
        const MagicTrapSlot& mt = MagicTrapAt(side, k);
        if (mt.CardNumber <= 0 || mt.EffectCode != a.code || (a.setOnly && mt.FaceDown != 1) ||
            !CanActivateCard(side, Card(mt.CardNumber).Class, k) || (a.fits && !a.fits(k)))
            continue;
        const int card = mt.CardNumber;
        bool yes = true;
        if (side == kOpponent) {
            Announce(card, a.announcement, a.title);
        } else {
            yes = AskYesNo(card, a.question, "Confirmation",
                           a.defaultNo ? platform::vbDefaultButton2 : 0);
        }
        ShowCard(0);
        if (yes) {
            // The answering card itself: its window may destroy it and bring a copy into its zone.
            // Its effect reads the card as it stood, and acts on its zone only while it is there.
            const HeldMagicTrap answer = HoldMagicTrap(side, k);
            const MagicTrapSlot stood = mt;
            if (a.before) a.before(k);
            if (a.cost) PayLifeCost(side, a.cost(k));
            CheckTrapResponse(OtherSide(side), a.window ? a.window(k) : kRespondToTrap, 0);
            bool handled = false;
            if (Duel().EffectNegated == 0 && a.apply)
                handled = a.apply(MagicTrapZoneNow(answer), stood);
            // The card leaves its zone once, whatever the answer did meanwhile.
            if (!handled && MagicTrapZoneNow(answer) != 0) DestroyMagicTrap(side, k);
        }
        if (!a.everyCard) return;
    }
}

int WeakestByAtkDef(int side) {
    int best = 0;
    long long lowest = 0;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(side, s);
        if (!Occupied(m)) continue;
        const long long sum = static_cast<long long>(m.CurrentAttack) + m.CurrentDefense;
        if (best == 0 || sum < lowest) {
            best = s;
            lowest = sum;
        }
    }
    return best;
}

int ShownMonster(int side, int zone) {
    const MonsterSlot& m = MonsterAt(side, zone);
    return side == kOpponent && m.FaceDown != 0 ? -1 : m.CardNumber;
}

int ShownMagicTrap(int side, int zone) {
    const MagicTrapSlot& m = MagicTrapAt(side, zone);
    return side == kOpponent && m.FaceDown != 0 ? -1 : m.CardNumber;
}

Found FindInHandDeckCemetery(int side, int card) {
    if (card <= 0) return {};
    const PileRef hand = HandPile(side);
    for (int i = 1; i <= hand.Count(); ++i)
        if (hand[i] == card) return {Pile::Hand, i};
    const PileRef deck = DeckPile(side);
    for (int i = 1; i <= deck.Count(); ++i)
        if (deck[i] == card) return {Pile::Deck, i};
    const PileRef cemetery = CemeteryPile(side);
    for (int i = 1; i <= cemetery.Count(); ++i)
        if (cemetery[i] == card) return {Pile::Cemetery, i};
    return {};
}

InPile Where(int side, const Found& found) {
    const PileKind kind = found.pile == Pile::Hand   ? PileKind::Hand
                          : found.pile == Pile::Deck ? PileKind::Deck
                                                     : PileKind::Cemetery;
    return {side, kind, found.position};
}

void SummonForPlayer(const HeldCard& held, bool usesNormalSummon) {
    if (FindFreeMonsterSlot(kPlayer) == 0) return;
    const int position = ChooseDefenseMode(kPlayer, 0);
    PlaceFrom(kPlayer, held, {.position = position, .usesNormalSummon = usesNormalSummon});
}

void SummonTokenForPlayer(int token) {
    if (FindFreeMonsterSlot(kPlayer) == 0) return;
    const int position = ChooseDefenseMode(kPlayer, 0);
    if (FindFreeMonsterSlot(kPlayer) == 0) return;
    PlaceMonster(kPlayer, token, {.position = position});
}

bool AskCardEffect(int shown) {
    return AskYesNo(shown, "Would you like to activate this card's effect?");
}

int RandomPosition(int count) {
    return game().rng.RandomInt(count);
}

namespace {

// Each copy leaves its pile before it reaches the Cemetery: a Cemetery trigger that calls a
// copy from the hand or deck (868) must not find the card itself, nor the walk then blank the
// neighbour that took its place. The copies counted first bound the walk.
void RemoveCopiesFrom(int side, bool hand, int card, const std::string& text) {
    const PileRef pile = hand ? HandPile(side) : DeckPile(side);
    int copies = 0;
    for (int i = 1; i <= pile.Count(); ++i) copies += pile[i] == card;
    for (; copies > 0; --copies) {
        const int at = hand ? FirstExactCopyInHand(side, card) : FirstExactCopyInDeck(side, card);
        if (at == 0) return;
        const HeldCard held = HoldCard({side, hand ? PileKind::Hand : PileKind::Deck, at});
        Announce(card, text, "Effect");
        MoveCard(held, {side, Landing::Cemetery});
    }
}

}  // namespace

void RemoveCopies(int side, int card, const std::string& handText, const std::string& deckText) {
    if (card <= 0) return;
    RemoveCopiesFrom(side, true, card, handText);
    RemoveCopiesFrom(side, false, card, deckText);
}

namespace {

// The card shown with a trigger's box. After the player's summon the computer's triggers are
// announced over the card just summoned, as that monster's own effects that act without asking
// are; the player's own cards, and every card after the computer's summon, show themselves.
int ShownWithTrigger(int first, int side, int summoned, int own) {
    return first == kPlayer && side == kOpponent ? summoned : own;
}

}  // namespace

void CountNormalSummon(int first, int summoned) {
    for (int z = 1; z <= 5; ++z) {
        for (int side : {first, OtherSide(first)}) {
            MagicTrapSlot& mt = MagicTrapAt(side, z);
            if (!FaceUpMagicTrap(side, z, 1254_fx)) continue;
            ++mt.Counters;
            Announce(ShownWithTrigger(first, side, summoned, mt.CardNumber), CardTriggered(side),
                     "Triggered Effect");
            ShowCard(0);
        }
    }
}

void ReverseSummonTriggers(int first, int summoned) {
    const int mainType = Card(summoned).MainType;
    for (int side : {first, OtherSide(first)}) {
        const int other = OtherSide(side);
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(side, z);
            if (!FaceUpMonster(side, z, 1215_fx) || m.Param1 != mainType) continue;
            const int damage = m.Param2;
            Announce(ShownWithTrigger(first, side, summoned, m.CardNumber), MonsterTriggered(side),
                     "Triggered Effect");
            ShowCard(0);
            // The 1215 monster itself: the window may bring another into its zone.
            const HeldMonster source = HoldMonster(side, z);
            CheckTrapResponse(other, kRespondToMonster, kNoSummon);
            if (Duel().EffectNegated != 0) {
                if (source.Stands()) DestroyMonster(side, z);
            } else {
                InflictDamage(other, damage, {.source = side});
            }
        }
    }
}

void UseUpSummonMarkers(int card) {
    DuelState& d = Duel();
    const int code = Card(card).EffectCode;
    if (code == 1291_fx && d.PendingEffect.ArmedCode == 1291_fx) d.PendingEffect.ArmedCode = 0;
    if (code == 1292_fx && d.Summoning.SummonScratch == 1292_fx) d.Summoning.SummonScratch = 0;
    d.Summoning.AltSummonFlag = 0;
}

}  // namespace vantor::summoning
