// Cards with which the computer takes the player's monsters, and cards with a choice of effects.
#include <algorithm>
#include <string>

#include "board/board_access.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "opponent/cards/card_play_tables.h"
#include "opponent/cards/card_plays.h"
#include "opponent/cards/hand_block_frame.h"
#include "opponent/turn/opponent_turn.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace card_plays {
namespace {

constexpr int kWithoutRetry = 1;
const std::string kPlays = "Your opponent plays this card!";

// --- Taking the player's monsters ----------------------------------------------------------

// The tests on the player's zone that a control card asks; each may have its own say (an
// answer of the targeted monster may ask the player), so callers ask every one they name.
bool MayTarget(int zone, int cardClass) {
    return CanTargetMonster(kPlayer, zone, cardClass, kOpponent);
}
bool MayTake(int zone) {
    return CanGainControl(kPlayer, zone);
}
bool Unaffected(int zone) {
    return CanBeAffected(kPlayer, zone, kClassMagic);
}
bool WouldNotAnswer(int zone) {
    return !TargetedResponses(kPlayer, zone);
}

bool RoomToTake() {
    return CountMonsters(kOpponent) < 5 && CountMonsters(kPlayer) > 0;
}

// Whether some occupied zone of the player passes; every occupied zone is asked.
bool AnyZonePasses(const std::function<bool(int)>& passes) {
    bool any = false;
    for (int s = 1; s <= 5; ++s)
        if (Occupied(MonsterAt(kPlayer, s)) && passes(s)) any = true;
    return any;
}

// What one zone answers to the strongest-target rule: whether it may become the choice by a
// higher ATK, and by an equal ATK and a higher DEF.
struct ZoneAnswer {
    bool byAttack = false;
    bool byDefence = false;
};

// The highest ATK wins, then the highest DEF, then the lowest zone; 0 when no zone passes.
int StrongestTarget(const std::function<ZoneAnswer(int)>& answer) {
    int chosen = 0, bestAtk = 0, bestDef = 0;
    for (int s = 1; s <= 5; ++s) {
        if (!Occupied(MonsterAt(kPlayer, s))) continue;
        const ZoneAnswer a = answer(s);
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (!Occupied(m)) continue;
        const bool higher = a.byAttack && (chosen == 0 || m.CurrentAttack > bestAtk);
        const bool deeper = a.byDefence && m.CurrentAttack == bestAtk && m.CurrentDefense > bestDef;
        if (!higher && !deeper) continue;
        chosen = s;
        bestAtk = m.CurrentAttack;
        bestDef = m.CurrentDefense;
    }
    return chosen;
}

// The player's monster in zone t comes over to the computer with its whole record. A binding
// card (300, 606) is put into the computer's zones first and stays bound to the monster.
void TakeControl(int t, int armedCode, int bindingCard, bool untilEndOfTurn) {
    DuelState& d = Duel();
    const MonsterSlot& m = MonsterAt(kPlayer, t);
    const int taken = m.CardNumber;
    const int position = m.Position;
    game().effects.PickResult2 = m.TurnsInPlay;
    d.PendingEffect.ArmedCode = armedCode;
    SaveMonsterSlot(kPlayer, t);
    if (bindingCard != 0) oppPlaceMTCard(bindingCard, 0);
    const Placing how{.position = position,
                      .untilEndOfTurn = untilEndOfTurn,
                      .summonKind = kNoSummon,
                      .bringsSavedRecord = true};
    if (MonsterAt(kPlayer, t).CardNumber == taken) PlaceAcross(kPlayer, t, how);
    d.PendingEffect.ArmedCode = 0;
    if (bindingCard != 0) NoteOppZoneCard(0);
}

void AnnounceTaking(int zone) {
    Announce(0,
             "Your opponent gains control of your " +
                 CardName(MonsterAt(kPlayer, zone).CardNumber) + "!",
             "Control");
}

// The card at the position goes to the Cemetery and out of the hand, where it now lies.
void Spend(int position, int card) {
    HandExit(position, card);
}

// 93: the strongest monster the player would not defend, until the end of the turn.
void BorrowStrongest(CardPlayCall&) {
    if (!RoomToTake()) return;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || Card(card).EffectCode != 93_fx) return false;
        const int cls = Card(card).Class;
        const bool some = AnyZonePasses([cls](int s) {
            const bool t1 = MayTarget(s, cls), t2 = MayTake(s), t3 = Unaffected(s);
            const bool t4 = WouldNotAnswer(s);
            return t1 && t2 && t3 && t4;
        });
        if (!some || !RoomToTake()) return false;
        const int t = StrongestTarget([cls](int s) {
            const bool t1 = MayTarget(s, cls), t4 = WouldNotAnswer(s);
            return ZoneAnswer{t1 && t4, t1};
        });
        bool stands = t != 0;
        if (stands) {
            const bool t2 = MayTake(t), t4 = WouldNotAnswer(t), t3 = Unaffected(t);
            stands = t2 && t4 && t3;
        }
        // A choice that fell through spends the card unannounced.
        if (stands) {
            const AimedMonster aimed = AimAt(kPlayer, t);
            Announce(card, kPlays, "Magic Card");
            // A monster that came into the zone during the window was never chosen.
            if (PlayerLetsItRun(kRespondToMagic) && aimed.Stands()) {
                MonsterSlot& m = MonsterAt(kPlayer, t);
                if (m.EffectCode == 514_fx && m.FaceDown == 1) {
                    m.FaceDown = 0;
                    RefreshBoard();
                    Announce(m.CardNumber, "Your Monster's effect is activated!", "Can't");
                } else if (CountMonsters(kOpponent) < 5) {
                    AnnounceTaking(t);
                    TakeControl(t, 93_fx, 0, true);
                }
            }
        }
        Spend(i, card);
        return true;
    });
}

// A face-up card of the computer's, monster or Magic/Trap, whose name holds the keyword.
bool KeywordOnOwnField(const std::string& keyword) {
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kOpponent, z);
        if (FaceUp(m) && NameContains(Card(m.CardNumber), keyword)) return true;
        const MagicTrapSlot& c = MagicTrapAt(kOpponent, z);
        if (FaceUp(c) && NameContains(Card(c.CardNumber), keyword)) return true;
    }
    return false;
}

// 300 and 606: the strongest face-up monster, for as long as the card stays bound to it.
void BindStrongest(CardPlayCall& call) {
    if (!RoomToTake()) return;
    const int code = call.code;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [code](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card)) return false;
        const CardRecord& r = Card(card);
        if (code == 606_fx && !KeywordOnOwnField(r.TextParam1)) return false;
        if (r.EffectCode != code) return false;
        const int cls = r.Class;
        const auto passes = [cls, code](int s) {
            const bool up = FaceUp(MonsterAt(kPlayer, s));
            const bool t1 = MayTarget(s, cls), t2 = MayTake(s);
            const bool t3 = code == 300_fx ? Unaffected(s) : true;
            return up && t1 && t2 && t3;
        };
        // The card stays on the field bound to its monster, so it needs a free zone.
        if (!AnyZonePasses(passes) || CountMonsters(kOpponent) == 5 ||
            CountMagicTraps(kOpponent) >= 5)
            return false;
        // The copy played: an answer may discard it, and a copy behind it is another card.
        const HeldCard played = OppHandCopy(i, card);
        Announce(card, kPlays, "Magic Card");
        int t = 0;
        if (PlayerLetsItRun(kRespondToMagic) && WhereNow(played) != 0) {
            t = StrongestTarget([&passes](int s) {
                const bool p = passes(s);
                return ZoneAnswer{p, p};
            });
        }
        if (t != 0 && CountMonsters(kOpponent) < 5 && CountMagicTraps(kOpponent) < 5) {
            AnnounceTaking(t);
            // The card leaves the hand before it is bound in its zone, where the monster's
            // arrival may be answered; gone from the hand, it binds nothing.
            if (TakeOutNow(played)) TakeControl(t, 300_fx, card, false);
        } else {
            Spend(i, card);
        }
        return true;
    });
}

// 1490: a monster discarded from the hand borrows the strongest player's monster of its two
// Sub-Types until the end of the turn.
void DiscardToBorrow(CardPlayCall&) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [](int i) {
        const int card = OppHandCardAt(i);
        const CardRecord& r = Card(card);
        if (r.EffectCode != 1490_fx || CountMonsters(kOpponent) >= 5) return false;
        int chosen = 0, best = 0;
        for (int s = 1; s <= 5; ++s) {
            const bool targetable = CanTargetMonster(kPlayer, s, kClassMonster, kOpponent);
            const MonsterSlot& m = MonsterAt(kPlayer, s);
            if (!targetable || !FaceUp(m) || (m.SubType != r.Param1 && m.SubType != r.Param2))
                continue;
            if (m.CurrentAttack > best) {
                best = m.CurrentAttack;
                chosen = s;
            }
        }
        if (chosen == 0) return false;
        Announce(card, "Your opponent discards this card to activate its effect!", "Effect");
        OppHandCardToCemetery(i, card);
        const MonsterSlot& m = MonsterAt(kPlayer, chosen);
        if (!Occupied(m) || CountMonsters(kOpponent) >= 5) return true;
        Announce(m.CardNumber, "Your opponent chooses this card of yours.", "Effect");
        TakeControl(chosen, 1490_fx, 0, true);
        return true;
    });
}

// --- Deck searches and choices of two effects ------------------------------------------------

bool InOwnCemetery(int card) {
    return CopiesInCemetery(kOpponent, card) > 0;
}

// The first deck position, from the top, of a card the search card may fetch; 0 for none.
int FirstFetchable(int code, const CardRecord& searcher) {
    const PileRef deck = DeckPile(kOpponent);
    for (int d = 1; d <= deck.Count(); ++d) {
        const int card = deck[d];
        if (card <= 0) continue;
        const CardRecord& c = Card(card);
        const bool fits = code == 429_fx
                              ? c.SubType == searcher.Param1 && c.Level <= searcher.Param2
                              : NameContains(c, searcher.TextParam1);
        if (fits) return d;
    }
    return 0;
}

// The deck card at the position goes to the computer's hand.
void Fetch(int position) {
    const int card = DeckPile(kOpponent)[position];
    MoveCard(card, {kOpponent, PileKind::Deck, position}, {kOpponent, Landing::Hand});
}

void SearchOnce(int code) {
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [code](int i) {
        const int card = OppHandCardAt(i);
        const CardRecord& r = Card(card);
        if (r.EffectCode != code) return false;
        const bool plays = FirstFetchable(code, r) != 0;
        if (plays) {
            Announce(card, kPlays, "Card Play");
            if (PlayerLetsItRun(kRespondToMagic)) {
                if (const int d = FirstFetchable(code, r)) {
                    Announce(DeckPile(kOpponent)[d], "Your opponent chooses this card.", "Effect");
                    Fetch(d);
                }
            }
            HandExit(i, card);
        }
        // The deck is shuffled after every card looked at, played or not.
        ShuffleDeck(kOpponent);
        return plays;
    });
}

// 429 looks twice, so that a second card moved up during the first pass is found.
void SearchTwice(CardPlayCall& call) {
    SearchOnce(call.code);
    SearchOnce(call.code);
}

void SearchByName(CardPlayCall& call) {
    SearchOnce(call.code);
}

// The last deck position holding the card, 0 when there is none or a copy is already in hand.
int FirstEffectSource(int wanted) {
    const PileRef hand = HandPile(kOpponent);
    for (int p = 1; p <= hand.Count(); ++p)
        if (hand[p] == wanted) return 0;
    const PileRef deck = DeckPile(kOpponent);
    for (int d = deck.Count(); d >= 1; --d)
        if (deck[d] == wanted) return d;
    return 0;
}

bool SecondEffectPossible(int code) {
    switch (code) {
        case 717_fx:
            return FindFirstFaceUpMonster(kPlayer) != 0;
        case 718_fx:
        case 719_fx:
            return HandCount(kPlayer) > 0;
        case 720_fx:
            return FindFirstFaceUpMonster(kOpponent) != 0;
        default:
            return false;
    }
}

void ChangeBaseAttack(MonsterSlot& m, int by) {
    m.BaseAttack = Clamp16(static_cast<long long>(m.BaseAttack) + by);
}

void SecondEffect(int code, const CardRecord& r) {
    switch (code) {
        case 717_fx: {
            const int t = FindFirstFaceUpMonster(kPlayer);
            Announce(MonsterAt(kPlayer, t).CardNumber,
                     "Your opponent chooses this Monster of yours.", "Choice");
            if (!PlayerLetsItRun(r.Class)) return;
            // The first face-up monster now; with none left nothing is destroyed.
            if (const int now = FindFirstFaceUpMonster(kPlayer)) DestroyMonster(kPlayer, now);
            return;
        }
        case 718_fx: {
            if (!PlayerLetsItRun(r.Class)) return;
            const int n = std::min(HandCount(kPlayer), r.Param2);
            for (int k = 1; k <= n && HandCount(kPlayer) > 0; ++k) {
                const HeldCard discarded =
                    HoldCard({kPlayer, PileKind::Hand, game().rng.RandomInt(HandCount(kPlayer))});
                Announce(discarded.card, "You discard this card from your hand.", "Effect");
                MoveCard(discarded, {kPlayer, Landing::Cemetery});
            }
            return;
        }
        case 719_fx:
            if (!PlayerLetsItRun(r.Class)) return;
            for (int s = 1; s <= 5; ++s) {
                if (FaceUp(MonsterAt(kPlayer, s)))
                    ChangeBaseAttack(MonsterAt(kPlayer, s), -r.Param2);
                if (FaceUp(MonsterAt(kOpponent, s)))
                    ChangeBaseAttack(MonsterAt(kOpponent, s), -r.Param2);
            }
            RefreshBoard();
            return;
        case 720_fx:
            if (!PlayerLetsItRun(r.Class)) return;
            for (int s = 1; s <= 5; ++s)
                if (FaceUp(MonsterAt(kOpponent, s)))
                    ChangeBaseAttack(MonsterAt(kOpponent, s), r.Param2);
            RefreshBoard();
            return;
        default:
            return;
    }
}

// The play and the chosen effect, the card shown in its window through both boxes.
void AnnounceChoice(int card, const std::string& chosen) {
    ShowCard(card);
    Announce(0, kPlays, "Card Activation");
    Announce(0, chosen, "Card Activation");
    ShowCard(0);
}

// Fetch the card Param1 from the deck; failing that, once it lies in the Cemetery, the
// card's other effect.
void ChooseEffect(CardPlayCall& call) {
    const int code = call.code;
    ScanOppHand(kWithoutRetry, ScanEnd::AfterAllPasses, [code](int i) {
        const int card = OppHandCardAt(i);
        if (!OppGateOpen(card) || Card(card).EffectCode != code) return false;
        const CardRecord& r = Card(card);
        const int found = FirstEffectSource(r.Param1);
        if (found > 0) {
            AnnounceChoice(card, "The first effect is chosen.");
            // The copy found, wherever a draw during the window moved the deck.
            const HeldCard copy = HoldCard({kOpponent, PileKind::Deck, found});
            if (PlayerLetsItRun(r.Class)) MoveCard(copy, {kOpponent, Landing::Hand});
        } else {
            if (!InOwnCemetery(r.Param1) || !SecondEffectPossible(code)) return false;
            AnnounceChoice(card, "The second effect is chosen.");
            SecondEffect(code, r);
        }
        HandExit(i, card);
        return true;
    });
}

}  // namespace

FxOrderedList<CardPlayBlock> ControlBlocks() {
    return {"control cards",
            {{93_fx, nullptr, &BorrowStrongest},
             {300_fx, nullptr, &BindStrongest},
             {606_fx, nullptr, &BindStrongest},
             {1490_fx, nullptr, &DiscardToBorrow}}};
}

// 429 is one row, its block scanned twice.
FxOrderedList<CardPlayBlock> ChoiceBlocks() {
    return {"choice cards",
            {{429_fx, nullptr, &SearchTwice},
             {717_fx, nullptr, &ChooseEffect},
             {718_fx, nullptr, &ChooseEffect},
             {719_fx, nullptr, &ChooseEffect},
             {720_fx, nullptr, &ChooseEffect},
             {1313_fx, nullptr, &SearchByName}}};
}

}  // namespace card_plays

void oppControlCards() {
    card_plays::RunBlocks(card_plays::ControlTable());
}

void oppChoiceCards() {
    card_plays::RunBlocks(card_plays::ChoiceTable());
}

}  // namespace vantor
