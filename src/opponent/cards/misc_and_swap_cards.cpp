// Cards that put monsters onto the computer's field, and its swap summon in the Battle Phase.
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/monster/monster_effects.h"
#include "opponent/cards/card_play_tables.h"
#include "opponent/cards/card_plays.h"
#include "opponent/cards/hand_block_frame.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace card_plays {
namespace {

const std::string kPlays = "Your opponent plays this card!";
const std::string kActivates = "Your opponent activates this card!";
const std::string kSpecialSummonsCard = "Your opponent Special Summons this card!";
const std::string kSpecialSummonsMonster = "Your opponent Special Summons this Monster!";
constexpr int kLowestKeywordLevel = 6;  // 1547 needs a Cemetery card above it

bool ZoneFree() {
    return CountMonsters(kOpponent) < 5;
}

// A card taken out of a pile for the computer's field. When an answer has filled the last zone
// meanwhile it goes to the Cemetery, so that no card is lost.
void SummonTaken(int card, int position, int kind = kSummonByEffect) {
    if (card <= 0) return;
    if (!ZoneFree()) {
        SendToCemetery(kOpponent, card);
        return;
    }
    PlaceMonster(kOpponent, card, {.position = position, .summonKind = kind});
}

// A Token made by the card: with no free zone it is simply not made.
void SummonToken(int card, int position) {
    if (card <= 0 || !ZoneFree()) return;
    PlaceMonster(kOpponent, card, {.position = position});
}

// The position in the pile holding exactly the card: `at` when it still does, else the first
// such position; 0 when the card has left the pile.
int StillIn(const PileRef& pile, int at, int card) {
    if (card <= 0) return 0;
    if (at >= 1 && at <= pile.Count() && pile[at] == card) return at;
    for (int i = 1; i <= pile.Count(); ++i)
        if (pile[i] == card) return i;
    return 0;
}

// The play guards of a card in the computer's Magic/Trap zone: asked with the zone, so that a
// Set card needs a turn in play.
bool ZoneGuardsOpen(int card, int zone) {
    DuelState& d = Duel();
    FindEffectOnField(kBothSides, 162_fx, kZoneMagicTraps);
    if (d.FoundEffect == 0) FindEffectOnField(kBothSides, 434_fx, kZoneBoth);
    return CanActivateCard(kOpponent, Card(card).Class, zone) && d.FoundEffect == 0;
}

HandPlay Play(std::string_view title, bool showHand = false) {
    HandPlay how;
    how.title = title;
    how.text = kPlays;
    how.showHand = showHand;
    how.refresh = false;
    return how;
}

// --- 479: a Token in attack position ---------------------------------------------------------

void TokenCard(CardPlayCall&) {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        if (!IsMagicOf(i, 479_fx) || !HandGuardsOpen(i) || !ZoneFree()) return false;
        PlayHandCard(i, Play("Card Play"),
                     [](const CardRecord& r) { SummonToken(r.Param1, kAttackPosition); });
        return true;
    });
}

// --- 1074: a Cemetery card removed from play for a Token ---------------------------------------

void RemoveForToken(CardPlayCall&) {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        if (IsEffectOnField(kPlayer, 769_fx, kZoneMonsters) || !IsMagicOf(i, 1074_fx)) return false;
        if (!HandGuardsOpen(i)) return false;
        const int at = FindInCemetery(kOpponent, OppHandRecord(i).Param1);
        if (at <= 0 || !ZoneFree()) return false;
        // Held across the play's window: gone from the Cemetery, no other copy is removed instead.
        const HeldCard removed = HoldCard({kOpponent, PileKind::Cemetery, at});
        PlayHandCard(
            i, Play("Card Play"),
            [](const CardRecord& r) {
                Announce(r.Param2, kSpecialSummonsMonster, "Special Summon");
                SummonToken(r.Param2, ChooseDefenseMode(kOpponent, r.Param2));
            },
            [removed](const CardRecord&) {
                Announce(removed.card,
                         "Your opponent removes this card in his or her Cemetery from the game.",
                         "Effect");
                MoveCard(removed, {kOpponent, Landing::Removed});
            });
        return true;
    });
}

// --- 329, then 481, 728 and 942: Set traps that become monsters -------------------------------

bool IsTrapMonsterOf(int row, int code) {
    if (row == 329_fx) return code == 329_fx;
    return code == 481_fx || code == 728_fx || code == 942_fx;
}

void TrapMonsters(CardPlayCall& call) {
    if (CountMagicTraps(kOpponent) <= 0) return;
    for (int z = 1; z <= 5; ++z) {
        const MagicTrapSlot& slot = MagicTrapAt(kOpponent, z);
        const int card = slot.CardNumber;
        if (!Occupied(slot) || slot.FaceDown != 1) continue;
        if (!CanActivateCard(kOpponent, Card(card).Class, z)) continue;
        if (!IsTrapMonsterOf(call.code, slot.EffectCode) || !ZoneFree()) continue;
        const HeldMagicTrap held = HoldMagicTrap(kOpponent, z);
        Announce(card, kActivates, "Trap Activation");
        const bool runs = PlayerLetsItRun(kClassTrap);
        // An answer may have taken the card from its zone; then there is nothing left to turn,
        // and a copy Set there in the window is another card.
        if (MagicTrapZoneNow(held) != z) continue;
        if (!runs) {
            DestroyMagicTrap(kOpponent, z);
            continue;
        }
        ClearMagicTrapSlot(kOpponent, z);
        SummonTaken(card, kDefencePosition);
        RefreshBoard(Redraw::MagicTrapZones);
    }
}

// --- 70: a random hand card onto the field or into the Cemetery -------------------------------

void HandCycle(CardPlayCall&) {
    if (!ZoneFree()) return;
    ScanOppHand(1, ScanEnd::AtFirstAction, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 70_fx)) return false;
        const int card = OppHandCardAt(i);
        const int cost = Card(card).Param1;
        if (Duel().OppLP <= cost) return false;
        ShowCard(card);
        Announce(0, kPlays, "Magic Card");
        OppHandCardToCemetery(i, card);
        if (!PlayerLetsItRun(kClassMagic)) {
            ShowCard(0);
            return false;  // a negated card does not end the block
        }
        PayCost(cost);
        Announce(0, "It cycles through your opponent's hand!", "Effect");
        ShowCard(0);
        // The card was the last of the hand: there is nothing to cycle to.
        const int count = HandCount(kOpponent);
        if (count <= 0) return true;
        const int r = game().rng.RandomInt(count);
        const int chosen = OppHandCardAt(r);
        if (chosen <= 0) return true;
        const HeldCard held = HoldCopy(chosen, {kOpponent, PileKind::Hand, r});
        if (Card(chosen).Class == kClassMonster) {
            Announce(0, "It chooses a " + CardName(chosen) + "!  It is put onto the Field!",
                     "Effect");
            TakeOutNow(held);
            SummonTaken(chosen, kAttackPosition);
        } else {
            Announce(0,
                     "It chooses a " + CardName(chosen) + "!  It is placed in " +
                         "your opponent's Cemetery!",
                     "Effect");
            OppHandCardToCemetery(r, chosen);
        }
        return true;
    });
}

// --- 77: the first monster of the shuffled deck -----------------------------------------------

void DeckMonster(CardPlayCall&) {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 77_fx)) return false;
        const int card = OppHandCardAt(i);
        const int cost = Card(card).Param1;
        if (Duel().OppLP <= 2 * cost || !ZoneFree()) return false;
        Announce(card, kPlays, "Magic Card");
        OppHandCardToCemetery(i, card);
        ShuffleDeck(kOpponent);
        if (!PlayerLetsItRun(kClassMagic)) return true;
        PayCost(cost);
        const PileRef deck = DeckPile(kOpponent);
        for (int at = 1; at <= deck.Count(); ++at) {
            const int monster = deck[at];
            if (monster <= 0 || Card(monster).Class != kClassMonster) continue;
            TakeOutNow(HoldCopy(monster, {kOpponent, PileKind::Deck, at}));
            const CardRecord& m = Card(monster);
            SummonTaken(monster, m.Attack > m.Defense ? kAttackPosition : kDefencePosition);
            return true;
        }
        Announce(0, "Your opponent has no monsters left in the deck!", "Can't");
        return true;
    });
}

// --- 1070: a named monster from the deck for half the Life Points -----------------------------

void HalfLifeSummon(CardPlayCall&) {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        DuelState& d = Duel();
        if (!HandGuardsOpen(i) || d.OppNormalSummoned != 0 || !IsMagicOf(i, 1070_fx)) return false;
        const CardRecord& r = OppHandRecord(i);
        if (FindInCemetery(kOpponent, r.Param1) <= 0 || FindInDeck(kOpponent, r.Param2) <= 0)
            return false;
        const int cost = Half(d.OppLP);
        if (cost > 2000 || !ZoneFree()) return false;
        HandPlay how = Play("Card Activation");
        how.windowKind = r.Class;
        PlayHandCard(
            i, how,
            [](const CardRecord& played) {
                // The copy itself when the deck holds one, else the card counting as it: the
                // card that leaves the deck is the card placed.
                int at = FirstExactCopyInDeck(kOpponent, played.Param2);
                if (at <= 0) at = FindInDeck(kOpponent, played.Param2);
                if (at <= 0) return;
                const int monster = DeckPile(kOpponent)[at];
                TakeOutNow(HoldCopy(monster, {kOpponent, PileKind::Deck, at}));
                ShuffleDeck(kOpponent);
                SummonTaken(monster, ChooseDefenseMode(kOpponent, monster), kSummonOther);
                Duel().OppNormalSummoned = 1;
            },
            [cost](const CardRecord&) { PayCost(cost); });
        return true;
    });
}

// --- 6: the revive magic ----------------------------------------------------------------------

bool SomeMonsterRevivable() {
    for (int side : {kPlayer, kOpponent}) {
        const PileRef pile = CemeteryPile(side);
        for (int i = 1; i <= pile.Count(); ++i) {
            const int c = pile[i];
            if (c > 0 && CanSpecialSummon(kOpponent, c) && Card(c).Class == kClassMonster &&
                CanNormalSummon(c))
                return true;
        }
    }
    return false;
}

void ReviveMagic(CardPlayCall&) {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        if (!ZoneFree() || !SomeMonsterRevivable()) return false;
        if (!HandGuardsOpen(i) || IsCemeteryRemovalBlocked(kOpponent, 6_fx)) return false;
        if (!IsMagicOf(i, 6_fx)) return false;
        const int card = OppHandCardAt(i);
        OppPlayReviveMagic(i);
        return OppHandCardAt(i) != card;
    });
}

// --- 548 and 541: a monster of the Cemetery that cannot attack --------------------------------

// The lowest Cemetery position holding a monster that passes; 0 for none.
template <class Test>
int LowestInCemetery(Test test) {
    const PileRef pile = CemeteryPile(kOpponent);
    for (int c = 1; c <= pile.Count(); ++c)
        if (pile[c] > 0 && test(Card(pile[c]))) return c;
    return 0;
}

bool IsNormalMonster(const CardRecord& r) {
    return r.Class == kClassMonster && r.SubKind == 0;
}

// The monster at the Cemetery position comes back in defence position, unable to attack.
void ReviveUnableToAttack(int at) {
    const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, at});
    const int monster = chosen.card;
    Announce(monster, kSpecialSummonsCard, "Effect");
    Duel().PendingEffect.ArmedCode = 548_fx;
    if (WhereNow(chosen) > 0 && ZoneFree()) {
        TakeOutNow(chosen);
        SummonTaken(monster, kDefencePosition);
    }
}

void NormalRevival(CardPlayCall&) {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        if (!ZoneFree() || !HandGuardsOpen(i) || IsCemeteryRemovalBlocked(kOpponent, 548_fx))
            return false;
        const int at = LowestInCemetery(IsNormalMonster);
        if (at == 0 || !IsMagicOf(i, 548_fx)) return false;
        const int card = OppHandCardAt(i);
        OppPlayScope play("The computer's 548 card");
        Announce(card, kPlays, "Card Play");
        ReviveUnableToAttack(at);
        // The summon's pending code, given back before the card leaves.
        Duel().PendingEffect.ArmedCode = 0;
        HandExit(i, card);
        return true;
    });
}

void KeywordTrapRevival(CardPlayCall&) {
    for (int z = 1; z <= 5; ++z) {
        MagicTrapSlot& slot = MagicTrapAt(kOpponent, z);
        const int card = slot.CardNumber;
        if (!Occupied(slot) || !ZoneGuardsOpen(card, z)) continue;
        const CardRecord& r = Card(card);
        if (r.EffectCode != 541_fx) continue;
        const std::string keyword = r.TextParam1;
        auto named = [&keyword](const CardRecord& m) { return IsKeywordMonster(m, keyword); };
        const int at = LowestInCemetery(named);
        if (at == 0 || !ZoneFree()) continue;
        // Each card turned up is a play of its own, ended with its card.
        OppPlayScope play("The computer's 541 card");
        slot.FaceDown = 0;
        RefreshBoard(Redraw::MagicTrapZones);
        const HeldMagicTrap held = HoldMagicTrap(kOpponent, z);
        Announce(card, kActivates, "Card Play");
        ReviveUnableToAttack(at);
        if (MagicTrapZoneNow(held) == z) DestroyMagicTrap(kOpponent, z);
    }
}

// --- 697: the highest Level of a Sub-Type from the deck ---------------------------------------

bool DeckFits(int card, int subType, int level) {
    const CardRecord& m = Card(card);
    return m.Class == kClassMonster && m.SubType == subType && m.Level == level &&
           CanSpecialSummon(kOpponent, card);
}

// The topmost deck monster of the highest Level up to `top`; 0 when none is left.
int HighestInDeck(int top, int subType) {
    const PileRef deck = DeckPile(kOpponent);
    // The passes end at Level 1: a window that took every candidate leaves nothing to find.
    for (int level = top; level >= 1; --level)
        for (int at = 1; at <= deck.Count(); ++at)
            if (deck[at] > 0 && DeckFits(deck[at], subType, level)) return at;
    return 0;
}

void LevelFromDeck(CardPlayCall&) {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 697_fx) || !ZoneFree()) return false;
        if (Duel().OppPhase != Phase::Main1) return false;
        const CardRecord& r = OppHandRecord(i);
        if (HighestInDeck(r.Param1, r.Param2) == 0) return false;
        PlayHandCard(i, Play("Card Activation"), [](const CardRecord& played) {
            const int at = HighestInDeck(played.Param1, played.Param2);
            if (at == 0) return;
            const HeldCard chosen = HoldCard({kOpponent, PileKind::Deck, at});
            const int monster = chosen.card;
            Announce(monster, "Your opponent chooses this card.", "Effect");
            // A copy that left the deck under the box is not replaced by another.
            if (TakeOutNow(chosen)) SummonTaken(monster, kAttackPosition);
            if (Duel().OppBattleSkips == 0) Duel().OppBattleSkips = 1;
        });
        return true;
    });
}

// --- 1545: a Cemetery monster that calls its card from the deck -------------------------------

void CemeteryCall(CardPlayCall&) {
    const int bound = CemeteryCount(kOpponent);
    for (int c = 1; c <= bound; ++c) {
        const PileRef pile = CemeteryPile(kOpponent);
        const int card = c <= pile.Count() ? pile[c] : 0;
        if (card <= 0 || Card(card).EffectCode != 1545_fx) continue;
        if (FindInDeck(kOpponent, Card(card).Param1) <= 0) continue;
        const HeldCard held = HoldCard({kOpponent, PileKind::Cemetery, c});
        Announce(card, "Your opponent activates this card's effect!", "Effect");
        // Removing itself is the price: a card that left the Cemetery under the box calls
        // nothing.
        if (!MoveCard(held, {kOpponent, Landing::Removed})) continue;
        ResolveMonsterEffect(kOpponent, card, {.targetSide = kOpponent});
    }
}

// --- 1547: a keyword monster from the deck, of up to half a Cemetery Level --------------------

void KeywordHalfLevel(CardPlayCall&) {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 1547_fx) || !ZoneFree()) return false;
        const std::string keyword = OppHandRecord(i).TextParam1;
        auto& fx = game().effects;
        DuelState& d = Duel();
        fx.PickResult2 = kLowestKeywordLevel;
        int fromCemetery = 0;
        const PileRef cemetery = CemeteryPile(kOpponent);
        for (int c = 1; c <= cemetery.Count(); ++c) {
            const int card = cemetery[c];
            if (card > 0 && NameContains(Card(card), keyword) &&
                Card(card).Level > fx.PickResult2) {
                fromCemetery = card;
                fx.PickResult2 = Card(card).Level;
            }
        }
        if (fromCemetery == 0) return false;
        d.EffectAmount = 0;
        fx.PickResult2 = Half(fx.PickResult2);
        int at = 0;
        const PileRef deck = DeckPile(kOpponent);
        for (int p = 1; p <= deck.Count(); ++p) {
            const int card = deck[p];
            if (card <= 0 || !NameContains(Card(card), keyword)) continue;
            const int level = Card(card).Level;
            if (level <= fx.PickResult2 && level > d.EffectAmount) {
                at = p;
                d.EffectAmount = level;
            }
        }
        if (at == 0) return false;
        // The deck's copy is held across the play's window: gone, no other copy comes instead.
        const HeldCard chosen = HoldCard({kOpponent, PileKind::Deck, at});
        PlayHandCard(i, Play("Card Activation"), [fromCemetery, chosen](const CardRecord&) {
            const int monster = chosen.card;
            Announce(fromCemetery, "Your opponent chooses this card from his or her Cemetery.",
                     "Effect");
            if (!TakeOutNow(chosen)) return;
            Announce(monster, kSpecialSummonsMonster, "Special Summon");
            Duel().PendingEffect.ArmedCode = 1547_fx;
            SummonTaken(monster, ChooseDefenseMode(kOpponent, monster));
            Duel().PendingEffect.ArmedCode = 0;
        });
        return true;
    });
}

// --- 761: a monster that has attacked, Sacrificed for a named one -----------------------------

enum class Source { kNone, kDeck, kHand, kCemetery };

struct Found {
    Source source = Source::kNone;
    HeldCard held;  // the copy found, taken after the answers and the Sacrifice
};

Found FindSwapSource(int card) {
    if (const int at = StillIn(DeckPile(kOpponent), 0, card))
        return {Source::kDeck, HoldCard({kOpponent, PileKind::Deck, at})};
    if (const int at = StillIn(HandPile(kOpponent), 0, card))
        return {Source::kHand, HoldCard({kOpponent, PileKind::Hand, at})};
    if (!IsCemeteryRemovalBlocked(kOpponent, 761_fx))
        if (const int at = StillIn(CemeteryPile(kOpponent), 0, card))
            return {Source::kCemetery, HoldCard({kOpponent, PileKind::Cemetery, at})};
    return {};
}

int AttackedSacrifice(int card) {
    for (int m = 1; m <= 5; ++m) {
        const MonsterSlot& slot = MonsterAt(kOpponent, m);
        if (FaceUp(slot) && slot.CardNumber == card && slot.AttackedThisTurn == 1) return m;
    }
    return 0;
}

// Takes the card out of its source, wherever the answers and the Sacrifice have moved it.
// Gone from its pile meanwhile, it is not taken: another copy of it is another card.
bool TakeFromSource(const Found& found) {
    if (found.source == Source::kNone || !TakeOutNow(found.held)) return false;
    if (found.source == Source::kDeck) ShuffleDeck(kOpponent);
    return true;
}

void SwapSummon(CardPlayCall&) {
    ScanOppHand(1, ScanEnd::AfterAllPasses, [](int i) {
        if (!HandGuardsOpen(i) || IsEffectOnField(kPlayer, 769_fx, kZoneMonsters)) return false;
        if (!IsMagicOf(i, 761_fx)) return false;
        const int card = OppHandCardAt(i);
        const CardRecord& r = Card(card);
        const int sacrifice = AttackedSacrifice(r.Param1);
        if (sacrifice == 0) return false;
        const Found found = FindSwapSource(r.Param2);
        if (found.source == Source::kNone) return false;
        const int wanted = r.Param2;
        Announce(card, kPlays, "Card Activation");
        Announce(MonsterAt(kOpponent, sacrifice).CardNumber,
                 "Your opponent sacrifices this Monster.", "Sacrifice");
        DestroyMonsterByEffect(kOpponent, sacrifice, Cause::ByEffect);
        bool runs = false;
        runs = PlayerLetsItRun(r.Class);
        HandExit(i, card);
        if (!runs || !TakeFromSource(found)) return true;
        Announce(wanted, kSpecialSummonsCard, "Special Summon");
        SummonTaken(wanted, ChooseDefenseMode(kOpponent, wanted));
        return true;
    });
}

}  // namespace

// The 481 row serves 728 and 942 too; the 1074 block is one function in both lists.
FxOrderedList<CardPlayBlock> MiscBlocks() {
    return {"other cards",
            {{479_fx, nullptr, &TokenCard},
             {1074_fx, nullptr, &RemoveForToken},
             {329_fx, nullptr, &TrapMonsters},
             {481_fx, nullptr, &TrapMonsters},
             {70_fx, nullptr, &HandCycle},
             {77_fx, nullptr, &DeckMonster},
             {1070_fx, nullptr, &HalfLifeSummon},
             {6_fx, nullptr, &ReviveMagic},
             {548_fx, nullptr, &NormalRevival},
             {541_fx, nullptr, &KeywordTrapRevival},
             {697_fx, nullptr, &LevelFromDeck},
             {1545_fx, nullptr, &CemeteryCall},
             {1547_fx, nullptr, &KeywordHalfLevel}}};
}

FxOrderedList<CardPlayBlock> SwapSummonBlocks() {
    return {"swap summon cards",
            {{761_fx, nullptr, &SwapSummon}, {1074_fx, nullptr, &RemoveForToken}}};
}

}  // namespace card_plays

void oppMiscCards() {
    card_plays::RunBlocks(card_plays::MiscTable());
}

void oppSwapSummonCard() {
    card_plays::RunBlocks(card_plays::SwapSummonTable());
}

}  // namespace vantor
