// The on-summon effects of codes 780-1568, the player's and the computer's.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "board/board_access.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "duel/arm_words.h"
#include "duel/battle/battle.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/on_summon_arms.h"
#include "duel/summoning/on_summon_shapes.h"
#include "duel/summoning/summon_rule_arms.h"
#include "duel/summoning/summoning.h"
#include "duel/summoning/summoning_tables.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "state/game.h"

namespace vantor::summoning {

namespace {

using battle::AddTo;

constexpr const char* kCardActivated = "Your opponent's card's effect is activated!";

// Occupancy is tested first, so an empty zone is refused before its targeting rules are asked. The
// computer's handlers use this both to find a zone through FirstZone and to count how many targets
// exist, so both answers follow one rule.
bool TargetablePlayerMonster(int zone) {
    return Occupied(MonsterAt(kPlayer, zone)) &&
           CanTargetMonster(kPlayer, zone, kClassMonster, kOpponent);
}

// Takes the card out of its pile first, so that an answered placement sends it to the
// Cemetery instead of leaving a second copy behind; then places it in the position the
// computer picks.
void SummonFromCemetery(const HeldCard& chosen, int owner = kOwnedBySide) {
    const int card = chosen.card;
    // When the take-out fails the function returns before a position is chosen, so no monster is
    // placed for a card that was not removed from its pile.
    if (!TakeOutNow(chosen)) return;
    const int pos = ChooseDefenseMode(kOpponent, card);
    PlaceMonster(kOpponent, card, {.position = pos, .owner = owner});
}

// --- The computer's column ----------------------------------------------------------------------

void Opp780(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    int side = kPlayer;
    int zone = FirstZone(TargetablePlayerMonster);
    if (zone == 0) {
        side = kOpponent;
        zone = FirstZone([](int z) {
            return Occupied(MonsterAt(kOpponent, z)) &&
                   CanTargetMonster(kOpponent, z, kClassMonster, kOpponent);
        });
    }
    // No monster may be targeted: nothing is chosen rather than a choice without end.
    if (zone == 0) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    Announce(ShownMonster(side, zone),
             SideText(side, "Your opponent chooses this card of yours.",
                      "Your opponent chooses this card."),
             "Effect");
    // side and zone were settled together above, so the card announced and the card destroyed are
    // read from the same slot.
    DestroyMonster(side, zone);
}

// Needs the field card named by Param1 to be lying on the computer's side, which is Owner 0;
// Own801 is the mirror and wants Owner 1. The CardNo <= 0 test keeps an empty field slot from
// matching a Param1 of 0.
void Opp801(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    const FieldCardSlot& f = Duel().FieldCard;
    if (c.summonKind != 6 || f.CardNo <= 0 || f.CardNo != r.Param1 || f.Owner != 0) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    // The number of discards is capped by the hand: with Param3 at 2 and one card in hand, n
    // starts at 1. The hand is counted again on each turn of the loop because RandomPosition needs
    // at least one card to pick from.
    for (int n = std::min(r.Param3, HandCount(kPlayer)); n > 0 && HandCount(kPlayer) > 0; --n) {
        const HeldCard held =
            HoldCard({kPlayer, PileKind::Hand, RandomPosition(HandCount(kPlayer))});
        // The card is held before it is announced, and the move goes through that hold rather than
        // through the random position, which may no longer be right once the announcement has been
        // answered.
        Announce(held.card, "You discard this card.", "Effect");
        MoveCard(held, {kPlayer, Landing::Cemetery});
    }
}

// Only the player's Magic/Trap cards are counted and chosen here, while Own849 offers both sides.
// Without such a card the handler returns before announcing anything.
void Opp849(OnSummonCall& c) {
    if (c.summonKind != 7 || CountMagicTraps(kPlayer) < 1) return;
    Announce(c.cardNo, kCardActivated, "Effect");
    for (int n = std::min(Rec(c).Param1, CountMagicTraps(kPlayer)); n > 0; --n) {
        // The zone is searched afresh on each turn, because destroying one card can change which
        // zones are still occupied. The first occupied zone is taken, so cards go from the lowest
        // zone upwards.
        const int zone = FirstZone([](int z) { return Occupied(MagicTrapAt(kPlayer, z)); });
        if (zone == 0) break;  // nothing left to choose
        Announce(MagicTrapAt(kPlayer, zone).CardNumber, "Your opponent chooses this card of yours.",
                 "Effect");
        DestroyMagicTrap(kPlayer, zone);
    }
}

// The computer activates this whenever it can pay and the new monster is able to attack, since the
// bonus lasts in TurnAttackBonus and not in the base value. The cost must be strictly below its
// Life Points: a cost of 1000 is refused at 1000 and paid at 1001, leaving 1.
void Opp864(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    if (!KindIn(c, {3, 6}) || !Holds(c) || r.Param3 >= Duel().OppLP ||
        !CanAttack(kOpponent, c.slot))
        return;
    Announce(c.cardNo, kActivatesCard, "Effect");
    PayLifeCost(kOpponent, r.Param3);
    // Asked a second time because the payment lies between the first test and this write; the
    // bonus may only go to a slot that still holds the summoned monster.
    if (Holds(c)) AddTo(New(c).TurnAttackBonus, r.Param4);
    RefreshBoard();
}

void Opp879(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    // Skips do not add up: a count of 0 becomes 1, and a count already at 2 stays at 2.
    if (Duel().PlayerBattleSkips == 0) Duel().PlayerBattleSkips = 1;
}

// Discards random cards from the player's hand, up to Param1, and turns each discarded monster
// into damage of Param2 times its Level. The damage is dealt card by card and not as one sum at
// the end.
void Opp893(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    if (c.summonKind != 7 || HandCount(kPlayer) < 1) return;
    Announce(c.cardNo, kCardActivated, "Effect");
    for (int n = std::min(r.Param1, HandCount(kPlayer)); n > 0 && HandCount(kPlayer) > 0; --n) {
        const HeldCard held =
            HoldCard({kPlayer, PileKind::Hand, RandomPosition(HandCount(kPlayer))});
        const int card = held.card;
        Announce(card, "You discard this card!", "Effect");
        // With Param2 at 100, a Level 4 monster gives 400, and a card of another class gives 0 and
        // so no damage step. The product is formed as long long so that large values can't
        // overflow an int.
        const long long damage = Card(card).Class == kClassMonster
                                     ? static_cast<long long>(r.Param2) * Card(card).Level
                                     : 0;
        // The damage was worked out before this call and the card number copied, so nothing below
        // depends on where the discard has put the card.
        DiscardCard(held, kOpponent, Discarded::ByEffect);
        if (damage > 0) {
            Announce(0, "You receive " + std::to_string(damage) + " damage.", "Damage");
            // The cap of 1 << 30, or 1073741824, keeps the narrowing cast to int within range.
            InflictDamage(kPlayer, static_cast<int>(std::min<long long>(damage, 1 << 30)),
                          {.source = kOpponent, .unpreventable = true});
        }
    }
}

// Serves four codes and both sides, so the text is chosen by c.side. The counters are set to
// Param1 rather than raised by it: whatever number the slot held before is replaced.
void ArmCounters(OnSummonCall& c) {
    if (!KindIn(c, {1, 7}) || !Holds(c)) return;
    Announce(c.cardNo, MonsterTriggered(c.side), "Triggered Effect");
    New(c).Counters = Rec(c).Param1;
}

// Runs only while AltSummonFlag is -1, and without an announcement. Both base values are
// overwritten, not given a turn bonus, so the change has no matching undo here.
void Arm897(OnSummonCall& c) {
    if (!KindIn(c, {0, 1}) || Duel().Summoning.AltSummonFlag != -1 || !Holds(c)) return;
    MonsterSlot& m = New(c);
    m.BaseAttack = HalfToEven(m.BaseAttack);
    m.BaseDefense = HalfToEven(m.BaseDefense);
    RefreshBoard();
}

// Takes random cards from the computer's Cemetery, up to Param1, and puts them into its hand. The
// pile is counted again before each pick, so a Param1 of 3 with two cards there ends after two.
void Opp925(OnSummonCall& c) {
    if (c.summonKind < 1 || CemeteryCount(kOpponent) < 1) return;
    Announce(c.cardNo, kCardActivated, "Effect");
    const PileRef cemetery = CemeteryPile(kOpponent);
    for (int n = Rec(c).Param1; n > 0 && cemetery.Count() > 0; --n) {
        const HeldCard chosen =
            HoldCard({kOpponent, PileKind::Cemetery, RandomPosition(cemetery.Count())});
        const int card = chosen.card;
        Announce(card, "This card is put into your opponent's hand.", "Effect");
        // The check stands before the take-out, so a card that finds no room is still in the
        // Cemetery when the loop ends.
        if (HandPile(kOpponent).Full()) break;  // a full hand keeps the rest
        // A card that could not be taken out still uses up one of the n tries, because continue
        // goes through the loop's --n; that also keeps the loop from running on without end.
        if (!TakeOutNow(chosen)) continue;
        // Appended only after the take-out succeeded, which keeps one card from standing in both
        // piles.
        HandPile(kOpponent).Append(card);
    }
}

// Fetches the card numbered Param1 from the computer's deck into its hand. Unlike Own932, which
// tells the player that the search failed, this one ends silently when no copy is found.
void Opp932(OnSummonCall& c) {
    if (c.summonKind < 1) return;
    const int card = Rec(c).Param1;
    const HeldCard held =
        HoldCard({kOpponent, PileKind::Deck, LastExact(DeckPile(kOpponent), card)});
    // A search without a result shows up as a held card of 0, so this test must come before the
    // announcements, which would otherwise name a card that isn't there.
    if (held.card == 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect");
    Announce(card, "This card is put into your opponent's hand.", "Effect");
    MoveCard(held, {kOpponent, Landing::Hand});
    // The deck is shuffled after the move, so the search leaves no known order behind.
    ShuffleDeck(kOpponent);
}

// Clears zones 1 to 5 of the Magic/Trap rows on both sides, beginning with the side facing the
// summoner. The slot kFieldCardSlot is not visited, so the field card is left out of this loop.
void Arm951(OnSummonCall& c) {
    if (c.summonKind != 6) return;
    Announce(c.cardNo, MonsterActivated(c.side), "Effect");
    for (int side : {OtherSide(c.side), c.side})
        for (int z = 1; z <= 5; ++z)
            if (Occupied(MagicTrapAt(side, z))) DestroyMagicTrap(side, z);
}

// Destroys one face-down card, chosen in a fixed order: the player's monster, the player's
// Magic/Trap card, the computer's own Magic/Trap card, and last the computer's own monster. Own955
// lets the player choose freely among the same four groups.
void Opp955(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    const auto downMonster = [](int side) {
        return FirstZone([side](int z) {
            return Occupied(MonsterAt(side, z)) && MonsterAt(side, z).FaceDown == 1;
        });
    };
    const auto downCard = [](int side) {
        return FirstZone([side](int z) {
            return Occupied(MagicTrapAt(side, z)) && MagicTrapAt(side, z).FaceDown == 1;
        });
    };
    const int playerMonster = downMonster(kPlayer), playerCard = downCard(kPlayer);
    const int ownCard = downCard(kOpponent), ownMonster = downMonster(kOpponent);
    // Zones count from 1 and 0 means none found, so the sum is 0 exactly when all four searches
    // came back empty.
    if (playerMonster + playerCard + ownCard + ownMonster == 0) return;
    Announce(c.cardNo, kMonsterActivated, "Effect Activation");
    if (playerMonster > 0) {
        Announce(MonsterAt(kPlayer, playerMonster).CardNumber,
                 "Your opponent destroys this card of yours.", "Effect");
        DestroyMonster(kPlayer, playerMonster);
    } else if (playerCard > 0) {
        Announce(MagicTrapAt(kPlayer, playerCard).CardNumber,
                 "Your opponent destroys this card of yours.", "Effect");
        DestroyMagicTrap(kPlayer, playerCard);
    } else if (ownCard > 0) {
        // The computer's own face-down card is announced with -1 in place of its number, so the
        // player isn't told which card it was; the player's own cards above are shown by number.
        Announce(-1, "Your opponent destroys this Magic/Trap card of his or hers.", "Effect");
        DestroyMagicTrap(kOpponent, ownCard);
    } else {
        Announce(-1, "Your opponent destroys this card of his or hers.", "Effect");
        DestroyMonster(kOpponent, ownMonster);
    }
}

// Returns cards of one SubType from the computer's Cemetery to its hand. The number is the smaller
// of what lies there and Duel().EffectAmount, which must have been set before this handler runs:
// three matches with an EffectAmount of 2 give two cards.
void Opp960(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    const int subType = Rec(c).Param2;
    const PileRef cemetery = CemeteryPile(kOpponent);
    // Searches the whole pile and keeps the last match, which is 0 when there is none. It is
    // called anew for each card, since a move changes the positions in the pile.
    const auto last = [&] {
        int at = 0;
        for (int i = 1; i <= cemetery.Count(); ++i)
            if (Card(cemetery[i]).SubType == subType) at = i;
        return at;
    };
    int n = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) n += Card(cemetery[i]).SubType == subType ? 1 : 0;
    n = std::min(n, Duel().EffectAmount);
    if (n <= 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect");
    for (; n > 0; --n) {
        const HeldCard held = HoldCard({kOpponent, PileKind::Cemetery, last()});
        // Position 0 from last() ends up here as a held card of 0 and stops the loop before an
        // empty choice is announced.
        if (held.card == 0) break;
        Announce(held.card, "Your opponent chooses this card.", "Effect");
        MoveCard(held, {kOpponent, Landing::Hand});
    }
}

// Sends the player's monsters back to the hand, as many as Param1 allows and may be targeted. With
// three targets and a Param1 of 2, the two in the lowest zones go.
void Opp967(OnSummonCall& c) {
    if (c.summonKind != 2) return;
    int n = 0;
    for (int z = 1; z <= 5; ++z) n += TargetablePlayerMonster(z) ? 1 : 0;
    if (n == 0) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    for (n = std::min(n, Rec(c).Param1); n > 0; --n) {
        // Looked up again for each monster, because the count taken above may no longer hold once
        // one has left the field.
        const int zone = FirstZone(TargetablePlayerMonster);
        if (zone == 0) break;
        Announce(ShownMonster(kPlayer, zone), "Your opponent chooses this card of yours.",
                 "Effect");
        ReturnMonsterToHand(kPlayer, zone);
    }
}

// Gives a position counted from 1, so 0 is free to mean that the hand has no such piece. Own1029
// and Opp1029 both use it as their test for whether the cost can be paid.
int FirstPieceInHand(int side) {
    const PileRef hand = HandPile(side);
    for (int i = 1; i <= hand.Count(); ++i)
        if (IsOmbrakPiece(hand[i])) return i;
    return 0;
}

// The discard is the cost and the attack gain follows it. Each early return between the two leaves
// the base attack as it was.
void Opp1029(OnSummonCall& c) {
    if (c.summonKind <= 0 || FirstPieceInHand(kOpponent) == 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect Activation");
    // The piece is the first one of the hand as it stands after the announcement, held through
    // its own box: one that has left is not paid, and nothing is gained for it.
    const HeldCard piece = HoldCard({kOpponent, PileKind::Hand, FirstPieceInHand(kOpponent)});
    if (piece.card == 0) return;
    Announce(piece.card, "Your opponent discards this card.", "Effect");
    // The second announcement may also change the hand, so the held piece is located again and the
    // move uses this fresh position instead of the one first found.
    const int at = WhereNow(piece);
    if (at == 0) return;
    MoveCard(piece.card, {kOpponent, PileKind::Hand, at}, {kOpponent, Landing::Cemetery});
    // Raises the base attack, so the gain isn't tied to the turn. The slot is tested first, since
    // the discard lies between the summon and this write.
    if (Holds(c)) AddTo(New(c).BaseAttack, Rec(c).Param1);
    RefreshBoard();
}

// Works in two halves: first matching monsters are removed from the computer's Cemetery, then one
// card is destroyed for each that was really removed. The count of the first half carries over in
// removed, so a removal that fails buys nothing.
void Opp1061(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    if (c.summonKind != 7 || IsCemeteryRemovalBlocked(kOpponent, 1061_fx)) return;
    const PileRef cemetery = CemeteryPile(kOpponent);
    const auto fits = [&](int card) {
        return Card(card).Class == kClassMonster && Card(card).MainType == r.Param1;
    };
    int n = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) n += fits(cemetery[i]) ? 1 : 0;
    // The smallest of three limits applies. Four matching monsters, a Param2 of 3 and two
    // Magic/Trap cards of the player's give two removals, so the computer doesn't pay for more
    // than the player's cards counted here.
    n = std::min({n, r.Param2, CountMagicTraps(kPlayer)});
    if (n <= 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect Activation");
    int removed = 0;
    // i moves on only past a card that doesn't fit. After a removal the same position is read
    // again, because the next card may now stand there and would otherwise be skipped.
    for (int i = 1; i <= cemetery.Count() && removed < n;) {
        if (!fits(cemetery[i])) {
            ++i;
            continue;
        }
        const HeldCard held = HoldCard({kOpponent, PileKind::Cemetery, i});
        Announce(held.card, "Your opponent removes this card from the game!", "Effect");
        // Leaving on a failed move matters: the card would still fit at position i, and the loop
        // would try it again without end.
        if (!MoveCard(held, {kOpponent, Landing::Removed})) break;
        ++removed;
    }
    // For each removal the player's first Magic/Trap card is preferred, then the field card of
    // whichever side, and only then one of the computer's own. The zones are read anew each time,
    // so the order adapts as cards go.
    for (; removed > 0; --removed) {
        const int zone = FirstZone([](int z) { return Occupied(MagicTrapAt(kPlayer, z)); });
        const int own = FirstZone([](int z) { return Occupied(MagicTrapAt(kOpponent, z)); });
        if (zone > 0) {
            Announce(MagicTrapAt(kPlayer, zone).CardNumber,
                     "Your opponent destroys this card of yours!", "Effect");
            DestroyMagicTrap(kPlayer, zone);
        } else if (Duel().FieldCard.CardNo > 0) {
            Announce(Duel().FieldCard.CardNo, "Your opponent destroys the Field card!", "Effect");
            DestroyMagicTrap(0, kFieldCardSlot);
        } else if (own > 0) {
            Announce(ShownMagicTrap(kOpponent, own),
                     "Your opponent destroys this card in his or her Magic/Trap Zone!", "Effect");
            DestroyMagicTrap(kOpponent, own);
        } else {
            break;
        }
    }
}

// Looks through both Cemeteries for the strongest monster of SubType Param1 and summons it to the
// computer's field. A full field of five ends the effect before the search.
void Opp1072(OnSummonCall& c) {
    if (!KindIn(c, {1, 3}) || CountMonsters(kOpponent) >= 5) return;
    const int subType = Rec(c).Param1;
    int side = 0, at = 0, best = 0;
    for (int s : {kOpponent, kPlayer}) {
        const PileRef cemetery = CemeteryPile(s);
        for (int i = 1; i <= cemetery.Count(); ++i) {
            const CardRecord& r = Card(cemetery[i]);
            if (r.Class != kClassMonster || r.SubType != subType) continue;
            // The test for at == 0 lets the first match in even with an attack of 0. After that
            // only a strictly higher attack replaces it, so on a tie the computer's own Cemetery,
            // searched first, wins, and within a pile the lower position.
            if (at == 0 || r.Attack > best) side = s, at = i, best = r.Attack;
        }
    }
    if (at == 0) return;
    Announce(c.cardNo, kActivatesCard, "Effect Activation");
    const HeldCard chosen = HoldCard({side, PileKind::Cemetery, at});
    const int card = chosen.card;
    Announce(card,
             SideText(side, "Your opponent chooses this card from your Cemetery.",
                      "Your opponent chooses this card from his or her Cemetery."),
             "Effect");
    // A monster taken from the player's Cemetery is placed as owned by the other side, so that the
    // slot keeps the difference between who controls it and whose card it is.
    SummonFromCemetery(chosen, side == kPlayer ? kOwnedByOtherSide : kOwnedBySide);
}

// One card with three effects; Duel().ResponseEvent, set before this runs, says which applies.
// Event 1 revives a monster, event 2 deals damage, event 3 destroys a card, and another value does
// nothing.
void Opp1077(OnSummonCall& c) {
    if (c.summonKind != 6) return;
    switch (Duel().ResponseEvent) {
        case 1: {
            if (CountMonsters(kOpponent) >= 5) return;
            const PileRef cemetery = CemeteryPile(kOpponent);
            int at = 0;
            for (int i = 1; i <= cemetery.Count(); ++i) {
                const int card = cemetery[i];
                if (Card(card).Class != kClassMonster || !CanSpecialSummon(kOpponent, card))
                    continue;
                // Keeps the position of the strongest monster that may be summoned. Attacks of
                // 1200, 1800 and 1800 leave the second one chosen, because an equal value doesn't
                // replace it.
                if (at == 0 || Card(card).Attack > Card(cemetery[at]).Attack) at = i;
            }
            if (at == 0) return;
            // Held before the two announcements, so the card summoned is the one picked here even
            // if the Cemetery changes in between.
            const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, at});
            Announce(c.cardNo, kActivatesCard, "Effect Activation");
            Announce(chosen.card, "Your opponent Special Summon this card!", "Special Summon");
            SummonFromCemetery(chosen);
            return;
        }
        case 2:
            Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
            InflictDamage(kPlayer, Rec(c).Param1, {.source = kOpponent});
            return;
        case 3: {
            int monster = 0, card = 0;
            // The loop doesn't stop at a hit, so the highest matching zone is kept for each kind:
            // monsters in zones 2 and 4 give 4. A monster takes precedence over a Magic/Trap card
            // below.
            for (int z = 1; z <= 5; ++z) {
                if (TargetablePlayerMonster(z)) monster = z;
                if (Occupied(MagicTrapAt(kPlayer, z))) card = z;
            }
            if (monster == 0 && card == 0) return;
            Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
            if (monster > 0) {
                Announce(ShownMonster(kPlayer, monster),
                         "Your opponent chooses this Monster of yours.", "Effect");
                DestroyMonster(kPlayer, monster);
            } else {
                Announce(MagicTrapAt(kPlayer, card).CardNumber,
                         "Your opponent chooses this Magic/Trap card of yours.", "Effect");
                DestroyMagicTrap(kPlayer, card);
            }
            return;
        }
        default:
            return;
    }
}

// A copy found by the card's rules name is itself what is placed.
void SummonCopy(int card) {
    // Nothing here touches a pile. The callers take the card out first and skip this call when
    // that fails, otherwise the card would be on the field and in its pile at once.
    const int position = ChooseDefenseMode(kOpponent, card);
    PlaceMonster(kOpponent, card, {.position = position});
}

// Param2 names the card counted in the Cemetery and Param1 the card summoned. The count allows
// summons from hand and deck, and the passes end once it is used up, the field is full or the deck
// has no copy to give.
void Opp1124(OnSummonCall& c) {
    if (c.summonKind != 7 || !Holds(c)) return;
    const MonsterSlot& m = New(c);
    const int named = m.Param1;
    const int counted = m.Param2;
    Announce(m.CardNumber, kMonsterTriggered, "Triggered Effect");
    int n = 0;
    const PileRef cemetery = CemeteryPile(kOpponent);
    // The counted > 0 part keeps a Param2 of 0, meaning no card, from matching anything in the
    // pile.
    for (int i = 1; i <= cemetery.Count(); ++i) n += cemetery[i] == counted && counted > 0 ? 1 : 0;
    if (n == 0) {
        Announce(0, "You opponet has no legal cards in his or her Cemetery.", "Can't");
        return;
    }
    while (n > 0) {
        // A full field gives 0 here without searching the hand, so the summon step is skipped and
        // the check for a full field below ends the loop.
        const int h = CountMonsters(kOpponent) < 5 ? FindInHand(kOpponent, named) : 0;
        if (h > 0) {
            const HeldCard copy = HoldCard({kOpponent, PileKind::Hand, h});
            Announce(copy.card, "Your opponent Special Summons this card from his or her hand!",
                     "Special Summon");
            if (TakeOutNow(copy)) SummonCopy(copy.card);
            --n;
        }
        // A field filled by the hand copy ends the summons; the deck copy simply stays.
        const int d = CountMonsters(kOpponent) < 5 ? FindInDeck(kOpponent, named) : 0;
        if (CountMonsters(kOpponent) >= 5) {
            n = 0;
        } else if (d > 0) {
            const HeldCard copy = HoldCard({kOpponent, PileKind::Deck, d});
            Announce(copy.card,
                     "Your opponent Special Summons this card from your his or her deck!",
                     "Special Summon");
            if (TakeOutNow(copy)) SummonCopy(copy.card);
            --n;
        } else {
            Announce(0, "Your opponent has no legal cards in his or her hand and/or deck.",
                     "Can't");
            n = 0;
        }
        // Runs at the end of each pass, also one in which only the hand was used or nothing was
        // found.
        ShuffleDeck(kOpponent);
        if (CountMonsters(kOpponent) >= 5) n = 0;
    }
}

// Removes cards of class Param2 from the player's Cemetery, at most Param1 of them, and raises the
// monster's base attack by Param3 for each. Three matches, a Param1 of 2 and a Param3 of 300 give
// 600.
void Opp1205(OnSummonCall& c) {
    if (!KindIn(c, {1, 3}) || !Holds(c)) return;
    const MonsterSlot& m = New(c);
    const int cls = m.Param2;
    const PileRef cemetery = CemeteryPile(kPlayer);
    int n = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) n += Card(cemetery[i]).Class == cls ? 1 : 0;
    n = std::min(n, m.Param1);
    if (n <= 0) return;
    Announce(m.CardNumber, kActivatesCard, "Triggered Effect");
    DuelState& d = Duel();
    game().effects.PickResult2 = cls;
    // EffectAmount is the running count of removed cards, so it must start from 0; a value left by
    // an earlier effect would shorten the loop and swell the gain.
    d.EffectAmount = 0;
    for (int i = 1; i <= cemetery.Count() && d.EffectAmount < n;) {
        if (Card(cemetery[i]).Class != cls) {
            ++i;
            continue;
        }
        // i is not advanced on this path, for the next card may move into the freed position. The
        // break on a failed move keeps the same card from being tried for ever.
        const HeldCard held = HoldCard({kPlayer, PileKind::Cemetery, i});
        Announce(held.card, "Your opponent removes this card in your Cemetery from the game!",
                 "Effect");
        if (!MoveCard(held, {kPlayer, Landing::Removed})) break;
        ++d.EffectAmount;
    }
    // The removals may have changed the field, so the slot is tested again and read afresh through
    // New(c) before its base attack is raised.
    if (!Holds(c)) return;
    AddTo(New(c).BaseAttack, static_cast<long long>(New(c).Param3) * d.EffectAmount);
    RefreshBoard();
}

// Summons copies of the arriving card from the computer's deck until none is found or its field
// has five monsters. With two monsters already out and four copies in the deck, three are summoned
// and one stays.
void Opp1222(OnSummonCall& c) {
    if (c.summonKind != 3 || CountMonsters(kOpponent) >= 5) return;
    const int card = c.cardNo;
    int p = FindInDeck(kOpponent, card);
    if (p < 1) {
        Announce(0, "You have no legal cards in your deck.", "Can't");
        return;
    }
    Announce(Holds(c) ? New(c).CardNumber : card, kActivatesCard, "Triggered Effect");
    while (p > 0) {
        const HeldCard found = HoldCard({kOpponent, PileKind::Deck, p});  // or one counting as it
        Announce(found.card, "Your opponent Special Summons this card!", "Special Summon");
        if (TakeOutNow(found)) SummonCopy(found.card);
        // The field is checked before the next search, so no copy is announced that would have no
        // zone to go to.
        if (CountMonsters(kOpponent) > 4) break;
        p = FindInDeck(kOpponent, card);
    }
    ShuffleDeck(kOpponent);
}

// Works only when the new monster is the computer's sole monster. It then summons the first card
// in hand whose name holds the keyword, leaving out the card numbered Param1, and stops after that
// one.
void Opp1265(OnSummonCall& c) {
    if (c.summonKind != 1 || CountMonsters(kOpponent) != 1 || !Holds(c)) return;
    const MonsterSlot& m = New(c);
    const std::string keyword = m.TextParam1;
    const int self = m.Param1;
    const PileRef hand = HandPile(kOpponent);
    for (int i = 1; i <= hand.Count(); ++i) {
        const int card = hand[i];
        if (!NameContains(Card(card), keyword) || card == self ||
            !CanSpecialSummon(kOpponent, card))
            continue;
        // Held before the announcements, so a hand that shifts meanwhile can't cause a different
        // card to be taken out.
        const HeldCard copy = HoldCard({kOpponent, PileKind::Hand, i});
        Announce(m.CardNumber, kActivatesCard, "Triggered Effect");
        Announce(card, "Your opponent Special Summons this card!", "Special Summon");
        if (TakeOutNow(copy)) SummonCopy(card);
        return;
    }
}

// First clears the computer's field of monsters that are face-down or lack the keyword, then
// refills it from the Cemetery with keyword monsters. The keyword is finally stored in
// OppSummonKeyword, even when nothing was summoned.
void Opp1281(OnSummonCall& c) {
    if (c.summonKind != 6) return;
    // Copied into a local string because the clearing loop below may destroy monsters, and a
    // reference into the slot would then no longer show the same text. The card's record stands in
    // when the slot doesn't hold the monster.
    const std::string keyword = Holds(c) ? New(c).TextParam1 : Rec(c).TextParam1;
    const int most = Holds(c) ? New(c).Param2 : Rec(c).Param2;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(kOpponent, z);
        if (!Occupied(m)) continue;
        if (m.FaceDown != 0 || !NameContains(Card(m.CardNumber), keyword))
            DestroyMonster(kOpponent, z);
    }
    const PileRef cemetery = CemeteryPile(kOpponent);
    const auto fits = [&](int card) { return IsKeywordMonster(Card(card), keyword); };
    int n = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) n += fits(cemetery[i]) ? 1 : 0;
    // Counted after the clearing, so freed zones are included. Four fitting cards, a Param2 of 3
    // and three monsters left on the field give two summons.
    n = std::min({n, most, 5 - CountMonsters(kOpponent)});
    for (; n > 0 && CountMonsters(kOpponent) < 5; --n) {
        int at = 0;
        // Runs through to the end and so takes the last fitting card of the pile. The search is
        // repeated for each summon, since the one before removed a card.
        for (int i = 1; i <= cemetery.Count(); ++i)
            if (fits(cemetery[i])) at = i;
        if (at == 0) break;
        const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, at});
        Announce(chosen.card, "Your opponent Special Summons this card from his or her Cemetery!",
                 "Special Summon");
        SummonFromCemetery(chosen);
    }
    Duel().OppSummonKeyword = keyword;
}

// Marks the monster through SendAtEndTurn whatever the kind of summon. Arm1291 and Arm1292 set the
// same mark, but only when a stored code shows that their own effect brought the monster.
void Arm1290(OnSummonCall& c) {
    if (Holds(c)) New(c).SendAtEndTurn = 1;
}

void Arm1291(OnSummonCall& c) {
    DuelState& d = Duel();
    if (d.PendingEffect.ArmedCode != 1291_fx) return;
    if (Holds(c)) New(c).SendAtEndTurn = 1;
    // Cleared even when the slot no longer holds the monster, so the waiting code can't mark a
    // later summon by mistake.
    d.PendingEffect.ArmedCode = 0;
}

void Arm1292(OnSummonCall& c) {
    DuelState& d = Duel();
    if (d.Summoning.SummonScratch != 1292_fx) return;
    if (Holds(c)) New(c).SendAtEndTurn = 1;
    // SummonScratch is used up here in the same way: it is reset whether or not a monster was
    // marked.
    d.Summoning.SummonScratch = 0;
}

void Opp1299(OnSummonCall& c) {
    // The count is the arrival's, taken once: a 1299 that came another way destroys nothing.
    int left = std::exchange(Duel().Summoning.RowCleared1299, 0);
    // Limited to what the player has in both rows: a count of 4 against two monsters and one trap
    // becomes 3.
    left = std::min(left, CountMonsters(kPlayer) + CountMagicTraps(kPlayer));
    if (left < 1) return;
    Announce(Holds(c) ? ShownMonster(kOpponent, c.slot) : c.cardNo, kMonsterTriggered,
             "Triggered Effect");
    const FieldCardSlot& f = Duel().FieldCard;
    for (; left > 0; --left) {
        // Monsters are taken before Magic/Trap cards, and the search starts over for each card. A
        // monster that may not be targeted is passed by, though it was included in the limit
        // above.
        int zone = FirstZone(TargetablePlayerMonster);
        if (zone > 0) {
            Announce(ShownMonster(kPlayer, zone), "Your opponent chooses this card of yours.",
                     "Effect");
            DestroyMonster(kPlayer, zone);
            continue;
        }
        zone = FirstZone([](int z) { return Occupied(MagicTrapAt(kPlayer, z)); });
        // The player's field card comes last, only once his row is empty. Owner 1 is required, so
        // the computer's own field card is not taken. f is a reference and therefore shows the
        // slot as it is now.
        if (zone == 0 && f.CardNo > 0 && f.Owner == 1) zone = kFieldCardSlot;
        if (zone == 0) {
            left = 0;  // nothing of the player's left to choose
            break;
        }
        Announce(zone == kFieldCardSlot ? f.CardNo : MagicTrapAt(kPlayer, zone).CardNumber,
                 "Your opponent chooses this card of yours.", "Effect");
        DestroyMagicTrap(kPlayer, zone);
    }
}

// Chooses the player's strongest monster and hands its zone to SecondStage. It runs only if some
// card in the player's Cemetery could be summoned; otherwise it ends unannounced.
void Opp1310(OnSummonCall& c) {
    if (c.summonKind != 3) return;
    bool revivable = false;
    const PileRef cemetery = CemeteryPile(kPlayer);
    for (int i = 1; i <= cemetery.Count(); ++i)
        revivable = revivable || CanSpecialSummon(kPlayer, cemetery[i]);
    if (!revivable) return;
    int zone = 0;
    for (int z = 1; z <= 5; ++z) {
        if (!TargetablePlayerMonster(z) || MonsterAt(kPlayer, z).CurrentAttack <= 0) continue;
        // Only a strictly higher attack replaces the zone found so far, so of two monsters at 1500
        // the one in the lower zone is chosen.
        if (zone == 0 ||
            MonsterAt(kPlayer, z).CurrentAttack > MonsterAt(kPlayer, zone).CurrentAttack)
            zone = z;
    }
    // Every targetable monster at 0 ATK: none is chosen rather than a choice without end.
    if (zone == 0) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    Announce(ShownMonster(kPlayer, zone), "Your opponent chooses this card of yours.", "Effect");
    SecondStage(c, kPlayer, zone, 0);
}

// Stores the card number in the standby field of the side that summoned. There is one such field
// per side, so a second summon of this kind overwrites the first.
void Arm1341(OnSummonCall& c) {
    if (c.summonKind != 6) return;
    (c.side == kPlayer ? Duel().PlayerStandbyCard : Duel().OppStandbyCard) = c.cardNo;
}

// No target is picked at this point, so SecondStage receives zeros for side, zone and the last
// argument.
void Arm1403(OnSummonCall& c) {
    if (c.summonKind != 2) return;
    Announce(c.cardNo, MonsterTriggered(c.side), "Triggered Effect");
    SecondStage(c, 0, 0, 0);
}

// Shared by codes 1406, 1407, 1408 and 1430. It finds the strongest card in the computer's
// Cemetery with SubType Param2 and a Level of at most Param1, and passes its position on to
// SecondStage.
void Opp1406(OnSummonCall& c) {
    // Code 1430 answers to summon kind 4, the other three to kind 1. The code is read from the
    // record, since they come through the same function.
    const bool kind = Rec(c).EffectCode == 1430_fx ? c.summonKind == 4 : c.summonKind == 1;
    if (!kind) return;
    const CardRecord& r = Rec(c);
    const PileRef cemetery = CemeteryPile(kOpponent);
    int at = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) {
        const CardRecord& k = Card(cemetery[i]);
        // Cards with an attack of 0 or less are left out, so a Cemetery holding only those ends
        // the effect without an announcement.
        if (k.SubType != r.Param2 || k.Level > r.Param1 || k.Attack <= 0) continue;
        if (at == 0 || k.Attack > Card(cemetery[at]).Attack) at = i;
    }
    if (at == 0) return;
    Announce(c.cardNo, kMonsterTriggered, "Triggered Effect");
    Announce(cemetery[at], "Your opponent chooses this card.", "Effect");
    SecondStage(c, kOpponent, at, 0);
}

// --- The player's column ------------------------------------------------------------------------

// The first candidate the player accepts in one pass over the offer, 0 when he accepts none.
int AcceptedInOnePass(const Offer& offer) {
    // The loop runs only while chosen is 0, so no further question follows an acceptance. Each
    // candidate is tested just before it is asked about, which respects changes made by earlier
    // answers.
    int chosen = 0;
    for (int i = 1; i <= offer.count && chosen == 0; ++i)
        if (offer.candidate(i) &&
            AskYesNo(offer.shown(i), offer.question(i), offer.title, offer.icon))
            chosen = i;
    return chosen;
}
// Asks the player nothing. The handlers use it to decide whether an offer is worth announcing and,
// in loops, whether another pass could still lead to a choice.
bool AnyCandidate(const Offer& offer) {
    for (int i = 1; i <= offer.count; ++i)
        if (offer.candidate(i)) return true;
    return false;
}

// The Cemetery window of a side under the road's code, opened modally; the code is not left
// armed (the road's end arms again the code it found).
void OpenCemeteryWindow(const OwnCodeArmed& armed, int pickerSide) {
    // Arming again is needed on each call, since the previous window ended with the code disarmed.
    // Callers must put the window's filter, such as PickResult2 or NameKeyword, in place before
    // they call this.
    armed.Rearm();
    Duel().PickerSide = pickerSide;
    ShowCemeteryPicker();
    armed.Disarm();
}

// Closes the bracket that the question texts open: Zone(3) gives "3)", so the player reads "(Slot
// 3)".
std::string Zone(int zone) {
    return std::to_string(zone) + ")";
}

// Offers the monsters of both sides and destroys the accepted one. The announcement comes before
// the offer, so it appears even if no monster may be targeted.
void Own780(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    // Codes: the computer's zone n as n, the player's as n + 5.
    const Offer offer{
        .count = 10,
        .candidate =
            [](int k) {
                // As an example, k = 3 is the computer's zone 3 and k = 8 the player's zone 3. The
                // same split is used in the shown card, the question and the destruction below,
                // and the four must stay in step.
                const int side = k <= 5 ? kOpponent : kPlayer, z = k <= 5 ? k : k - 5;
                return Occupied(MonsterAt(side, z)) &&
                       CanTargetMonster(side, z, kClassMonster, kPlayer);
            },
        .shown =
            [](int k) {
                return k <= 5 ? ShownMonster(kOpponent, k) : MonsterAt(kPlayer, k - 5).CardNumber;
            },
        .question =
            [](int k) {
                return k <= 5 ? "Choose this card of your opponent's? (Opponent slot " + Zone(k)
                              : "Choose this card of yours? (Your slot " + Zone(k - 5);
            },
    };
    Announce(c.cardNo, kOwnActivated, "Effect Activation");
    // No monster may be targeted: the choice ends without one.
    const int k = OfferUntilAccepted(offer);
    if (k > 0) DestroyMonster(k <= 5 ? kOpponent : kPlayer, k <= 5 ? k : k - 5);
}

// Mirrors Opp801 for the player: the field card named by Param1 must belong to him, which is Owner
// 1, and the computer then discards up to Param3 random cards.
void Own801(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    const FieldCardSlot& f = Duel().FieldCard;
    if (c.summonKind != 6 || f.CardNo <= 0 || f.CardNo != r.Param1 || f.Owner != 1) return;
    Announce(c.cardNo, kOwnActivated, "Effect Activation");
    for (int n = std::min(r.Param3, HandCount(kOpponent)); n > 0 && HandCount(kOpponent) > 0; --n) {
        const HeldCard held =
            HoldCard({kOpponent, PileKind::Hand, RandomPosition(HandCount(kOpponent))});
        Announce(held.card, "Your opponent discards this card.", "Effect");
        MoveCard(held, {kOpponent, Landing::Cemetery});
    }
}

// The player may destroy up to Param1 Magic/Trap cards from either side. total covers both rows,
// so his own cards count towards the limit and the effect can start when only he has any.
void Own849(OnSummonCall& c) {
    const int total = CountMagicTraps(kOpponent) + CountMagicTraps(kPlayer);
    if (c.summonKind != 7 || total < 1) return;
    Announce(c.cardNo, "Your card's effect is activated!", "Effect");
    const Offer offer{
        .count = 10,
        .candidate =
            [](int k) {
                return Occupied(MagicTrapAt(k <= 5 ? kOpponent : kPlayer, k <= 5 ? k : k - 5));
            },
        .shown =
            [](int k) {
                return k <= 5 ? ShownMagicTrap(kOpponent, k)
                              : MagicTrapAt(kPlayer, k - 5).CardNumber;
            },
        .question =
            [](int k) {
                return k <= 5 ? "Choose this card of your opponent's? (Slot " + Zone(k)
                              : std::string("Choose this card of yours?");
            },
    };
    // The passes end once nothing is left to choose.
    for (int n = std::min(Rec(c).Param1, total); n > 0 && AnyCandidate(offer);) {
        // With n at 2, an accepted card brings it to 1 and the question whether to go on follows;
        // a no sets it to 0. A pass in which everything was declined costs nothing, but the same
        // question then offers the way out.
        const int k = AcceptedInOnePass(offer);
        if (k > 0) {
            DestroyMagicTrap(k <= 5 ? kOpponent : kPlayer, k <= 5 ? k : k - 5);
            --n;
        }
        if (n >= 1 && AnyCandidate(offer) && !AskYesNo(0, "Destroy any more Magic/Trap cards?"))
            n = 0;
    }
}

// The question stands last in the condition, so it is put only when the summon kind fits and the
// cost is strictly below the player's Life Points. Declining leaves both the Life Points and the
// monster unchanged.
void Own864(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    if (!KindIn(c, {3, 6}) || r.Param3 >= Duel().PlayerLP ||
        !AskYesNo(c.cardNo, "Activate this card's effect?"))
        return;
    PayLifeCost(kPlayer, r.Param3);
    if (Holds(c)) AddTo(New(c).TurnAttackBonus, r.Param4);
    RefreshBoard();
}

void Own879(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    Announce(c.cardNo, kOwnTriggered, "Triggered Effect");
    // Like the computer's column, this raises only a count of 0, so a longer skip already in force
    // isn't shortened.
    if (Duel().OppBattleSkips == 0) Duel().OppBattleSkips = 1;
}

// The player's counterpart of Opp893: the computer's random discards are turned into damage one at
// a time.
void Own893(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    if (c.summonKind != 7 || HandCount(kOpponent) < 1) return;
    Announce(c.cardNo, "Your card's effect is activated!", "Effect");
    for (int n = std::min(r.Param1, HandCount(kOpponent)); n > 0 && HandCount(kOpponent) > 0; --n) {
        const HeldCard held =
            HoldCard({kOpponent, PileKind::Hand, RandomPosition(HandCount(kOpponent))});
        const int card = held.card;
        Announce(card, "Your opponent discards this card!", "Effect");
        // Taken while the card number is still at hand and before the discard. A Level 7 monster
        // with a Param2 of 200 gives 1400; a Magic or Trap card gives 0.
        const long long damage = Card(card).Class == kClassMonster
                                     ? static_cast<long long>(r.Param2) * Card(card).Level
                                     : 0;
        DiscardCard(held, kPlayer, Discarded::ByEffect);
        if (damage > 0) {
            Announce(0, "Your opponent receives " + std::to_string(damage) + " damage.", "Damage");
            // Bounded at 1 << 30 before the cast, as in Opp893, because the product may be larger
            // than an int can hold.
            InflictDamage(kOpponent, static_cast<int>(std::min<long long>(damage, 1 << 30)),
                          {.source = kPlayer, .unpreventable = true});
        }
    }
}

void Own925(OnSummonCall& c) {
    if (c.summonKind < 1 || CemeteryCount(kPlayer) < 1) return;
    Announce(c.cardNo, "Your card's effect is activated!", "Effect");
    const PileRef cemetery = CemeteryPile(kPlayer);
    // Cards are drawn at random from what is left in the Cemetery. n falls by one for each try, so
    // a card that comes back to the Cemetery doesn't keep the loop going.
    for (int n = Rec(c).Param1; n > 0 && cemetery.Count() > 0; --n) {
        const HeldCard held =
            HoldCard({kPlayer, PileKind::Cemetery, RandomPosition(cemetery.Count())});
        Announce(held.card, "This card is put into your hand.", "Effect");
        // The card comes to the hand as any card does there (a Fusion monster goes back to its
        // Fusion Deck, a full hand keeps it in the Cemetery).
        MoveCard(held, {kPlayer, Landing::Hand});
    }
}

// The player is asked before the deck is searched, so he may agree and then learn that no copy is
// there. In that case the deck is not shuffled, since nothing was taken.
void Own932(OnSummonCall& c) {
    if (c.summonKind < 1 ||
        !AskYesNo(c.cardNo, "Would you like to activate your card's effect?", "Effect"))
        return;
    const int card = Rec(c).Param1;
    const HeldCard held = HoldCard({kPlayer, PileKind::Deck, LastExact(DeckPile(kPlayer), card)});
    if (held.card == 0) {
        Announce(0, "You don't have any legal targets in your deck.", "Can't");
        return;
    }
    Announce(card, "This card is put into your hand.", "Effect");
    MoveCard(held, {kPlayer, Landing::Hand});
    ShuffleDeck(kPlayer);
}

void Own955(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    // Codes: the computer's monsters 1-5 and Magic/Trap cards 6-10, the player's 11-15, 16-20.
    const auto side = [](int k) { return k <= 10 ? kOpponent : kPlayer; };
    // For k = 8, zone gives 7 % 5 + 1 = 3 and monster gives 7 / 5 = 1, which is odd: the
    // computer's Magic/Trap zone 3. For k = 13, zone gives 3 again and 12 / 5 = 2 is even: the
    // player's monster in zone 3.
    const auto zone = [](int k) { return (k - 1) % 5 + 1; };
    const auto monster = [](int k) { return (k - 1) / 5 % 2 == 0; };
    const Offer offer{
        .count = 20,
        .candidate =
            [=](int k) {
                return monster(k) ? Occupied(MonsterAt(side(k), zone(k))) &&
                                        MonsterAt(side(k), zone(k)).FaceDown == 1
                                  : Occupied(MagicTrapAt(side(k), zone(k))) &&
                                        MagicTrapAt(side(k), zone(k)).FaceDown == 1;
            },
        .shown =
            [=](int k) {
                // The candidates are face-down, so the computer's are shown as -1 and their
                // numbers stay hidden from the player. His own cards are shown by number.
                if (side(k) == kOpponent) return -1;
                return monster(k) ? MonsterAt(kPlayer, zone(k)).CardNumber
                                  : MagicTrapAt(kPlayer, zone(k)).CardNumber;
            },
        .question =
            [=](int k) {
                if (k <= 5) return "Destroy this Monster card? (Opponent's slot " + Zone(zone(k));
                if (k <= 10)
                    return "Destroy this Magic/Trap card? (Oponent's slot " + Zone(zone(k));
                if (k <= 15) return std::string("Destroy this Monster card of yours?");
                return std::string("Destroy this Magic/Trap card of yours?");
            },
    };
    // Tested before the announcement, so the effect passes in silence when neither side has a
    // face-down card.
    if (!AnyCandidate(offer)) return;
    Announce(c.cardNo, kOwnActivated, "Effect Activation");
    const int k = OfferUntilAccepted(offer);
    if (k == 0) return;
    if (monster(k)) {
        DestroyMonster(side(k), zone(k));
    } else {
        DestroyMagicTrap(side(k), zone(k));
    }
}

// Opens one Cemetery window for each card the player may take back, the number being the smaller
// of the matching cards and EffectAmount. The question to activate comes only if that number is
// above 0.
void Own960(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    const int subType = Rec(c).Param2;
    const PileRef cemetery = CemeteryPile(kPlayer);
    int n = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) n += Card(cemetery[i]).SubType == subType ? 1 : 0;
    n = std::min(n, Duel().EffectAmount);
    if (n <= 0 || !AskCardEffect(c.cardNo)) return;
    const OwnCodeArmed armed(960_fx);
    for (; n > 0; --n) {
        // Set again for each window, as this field also carries results back from windows and may
        // not hold the SubType any more.
        game().effects.PickResult2 = subType;
        OpenCemeteryWindow(armed, kPlayer);
    }
}

// The player's version of Opp967: he picks which of the computer's monsters return to the hand, up
// to Param1.
void Own967(OnSummonCall& c) {
    if (c.summonKind != 2) return;
    const auto targetable = [](int z) {
        return Occupied(MonsterAt(kOpponent, z)) &&
               CanTargetMonster(kOpponent, z, kClassMonster, kPlayer);
    };
    int n = 0;
    for (int z = 1; z <= 5; ++z) n += targetable(z) ? 1 : 0;
    if (n == 0) return;
    Announce(c.cardNo, kOwnTriggered, "Triggered Effect");
    for (n = std::min(n, Rec(c).Param1); n > 0; --n) {
        // The offer is built anew on each turn and tests the zones as they are then, so a monster
        // already returned isn't offered again.
        const int zone = OfferUntilAccepted({
            .candidate = targetable,
            .shown = [](int z) { return ShownMonster(kOpponent, z); },
            .question =
                [](int z) { return "Choose this card? (Opponent's Monster Slot " + Zone(z); },
        });
        if (zone == 0) break;
        ReturnMonsterToHand(kOpponent, zone);
    }
}

// Adds Param1 of the slot to the base attack of the same monster. It serves both columns, hence
// the text chosen by c.side.
void Arm989(OnSummonCall& c) {
    if (c.summonKind != 6 || !Holds(c)) return;
    Announce(c.cardNo, MonsterActivated(c.side), "Effect");
    AddTo(New(c).BaseAttack, New(c).Param1);
    RefreshBoard();
}

// Rewards an otherwise empty side: the count of monsters must be 1, the new one itself, and no
// Magic/Trap card may lie in that side's row. The side then draws Param1 cards.
void Arm1009(OnSummonCall& c) {
    if (c.summonKind < 1 || CountMonsters(c.side) != 1 || CountMagicTraps(c.side) != 0) return;
    Announce(c.cardNo,
             SideText(c.side, kOwnTriggered, "Your oponent's Monster's effect is triggered!"),
             "Triggered Effect");
    DrawCards(c.side, Rec(c).Param1);
}

// The piece test comes before the question, so a player without one in hand isn't asked. The hand
// window then runs modally under code 1029.
void Own1029(OnSummonCall& c) {
    if (c.summonKind <= 0 || FirstPieceInHand(kPlayer) == 0 || !AskCardEffect(c.cardNo)) return;
    {
        // The window's code goes with it; a play that waited for its click gets its own back.
        const OwnCodeArmed armed(1029_fx);
        FormOf<frmHand>().ShowModal();
        if (Holds(c)) AddTo(New(c).BaseAttack, Rec(c).Param1);
    }
    // Stands outside the inner block, so the redraw happens after the guard for the window's code
    // has been released.
    RefreshBoard();
}

// Cemetery windows come first, then one destruction is offered for each window counted in removed.
// Unlike the computer's version, cards on both sides count towards the limit and the player
// chooses each target.
void Own1061(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    if (c.summonKind != 7 || IsCemeteryRemovalBlocked(kPlayer, 1061_fx)) return;
    const PileRef cemetery = CemeteryPile(kPlayer);
    int count = 0;
    for (int i = 1; i <= cemetery.Count(); ++i)
        count += Card(cemetery[i]).Class == kClassMonster && Card(cemetery[i]).MainType == r.Param1;
    if (count <= 0) return;
    // Five matching monsters, a Param2 of 3 and two Magic/Trap cards on the field together allow
    // two windows.
    int n = std::min({count, r.Param2, CountMagicTraps(kOpponent) + CountMagicTraps(kPlayer)});
    if (!AskCardEffect(c.cardNo)) return;
    int removed = 0;
    const OwnCodeArmed armed(1061_fx);
    // Disarmed at once, because OpenCemeteryWindow arms the code for each window; between the
    // windows, while questions are asked, it stays off.
    armed.Disarm();
    while (n > 0) {
        game().effects.PickResult2 = r.Param1;
        OpenCemeteryWindow(armed, kPlayer);
        --n;
        ++removed;
        if (n > 0 && !AskYesNo(0, "Would you like to remove any more cards?")) n = 0;
    }
    // Codes: the computer's zone n as n, the player's as n + 5, the field card as 11.
    const Offer offer{
        .count = 11,
        .candidate =
            [](int k) {
                // The field card is offered whichever side owns it, since its Owner isn't looked
                // at here. It has a code of its own because it lies outside the two rows of five.
                if (k == 11) return Duel().FieldCard.CardNo > 0;
                return Occupied(MagicTrapAt(k <= 5 ? kOpponent : kPlayer, k <= 5 ? k : k - 5));
            },
        .shown =
            [](int k) {
                if (k == 11) return Duel().FieldCard.CardNo;
                return k <= 5 ? ShownMagicTrap(kOpponent, k)
                              : MagicTrapAt(kPlayer, k - 5).CardNumber;
            },
        .question =
            [](int k) {
                if (k == 11) return std::string("Destroy the Field card?");
                return k <= 5 ? "Destroy this card? (Opponent's Slot " + Zone(k)
                              : "Destroy this card? (Your Slot " + Zone(k - 5);
            },
    };
    for (; removed > 0; --removed) {
        const int k = OfferUntilAccepted(offer);
        if (k == 0) break;
        if (k == 11) {
            DestroyMagicTrap(0, kFieldCardSlot);
        } else {
            DestroyMagicTrap(k <= 5 ? kOpponent : kPlayer, k <= 5 ? k : k - 5);
        }
    }
}

// Needs a free monster zone before the player is asked at all. He chooses between the two
// Cemeteries, his own being offered first, and the window then opens on the one he accepted.
void Own1072(OnSummonCall& c) {
    if (!KindIn(c, {1, 3}) || CountMonsters(kPlayer) > 4 || !AskCardEffect(c.cardNo)) return;
    const int subType = Rec(c).Param1;
    // Both Cemeteries are tested for what the player could summon, so CanSpecialSummon gets
    // kPlayer even when the pile is the computer's.
    const auto holds = [subType](int side) {
        const PileRef cemetery = CemeteryPile(side);
        for (int i = 1; i <= cemetery.Count(); ++i)
            if (Card(cemetery[i]).SubType == subType && CanSpecialSummon(kPlayer, cemetery[i]))
                return true;
        return false;
    };
    int source = 0;
    if (holds(kPlayer) && AskYesNo(0, "Would you like to Special Summon from your Cemetery?"))
        source = kPlayer;
    // Reached with source still 0 when the player's Cemetery had nothing fitting or he declined
    // it, so a refusal leads on to the second offer.
    if (source == 0 && holds(kOpponent) &&
        AskYesNo(0, "Would you like to Special Summon from your opponent's Cemetery?"))
        source = kOpponent;
    if (source == 0) {
        Announce(0, "There are no legal cards in either Cemetery.", "Can't");
        return;
    }
    const OwnCodeArmed armed(1072_fx);
    game().effects.PickResult2 = subType;
    OpenCemeteryWindow(armed, source);
    // The picker's side was set for this one window and is returned to 0, so it doesn't stay
    // pointed at the computer's Cemetery.
    Duel().PickerSide = 0;
}

// Answers the same three events as Opp1077, but the player chooses the monster to revive and the
// card to destroy, and the revival may be declined.
void Own1077(OnSummonCall& c) {
    if (c.summonKind != 6) return;
    switch (Duel().ResponseEvent) {
        case 1: {
            if (CountMonsters(kPlayer) >= 5) return;
            const PileRef cemetery = CemeteryPile(kPlayer);
            bool any = false;
            // Looks ahead for at least one monster that may be summoned, so the player isn't asked
            // about a window with nothing to pick.
            for (int i = 1; i <= cemetery.Count(); ++i)
                any = any || (Card(cemetery[i]).Class == kClassMonster &&
                              CanSpecialSummon(kPlayer, cemetery[i]));
            if (any &&
                AskYesNo(0, "Would you like to Special Summon a Monster from your Cemetery?")) {
                const OwnCodeArmed armed(1077_fx);
                OpenCemeteryWindow(armed, kPlayer);
            }
            return;
        }
        case 2:
            Announce(c.cardNo, kOwnTriggered, "Triggered Effect");
            InflictDamage(kOpponent, Rec(c).Param1, {.source = kPlayer});
            return;
        case 3: {
            // Codes: the computer's monster in zone n as n, its Magic/Trap card as n + 5.
            const Offer offer{
                .count = 10,
                .candidate =
                    [](int k) {
                        // Monsters must be open to targeting, Magic/Trap cards need only be there.
                        // With k = 8 the card in the computer's Magic/Trap zone 3 is meant.
                        return k <= 5 ? Occupied(MonsterAt(kOpponent, k)) &&
                                            CanTargetMonster(kOpponent, k, kClassMonster, kPlayer)
                                      : Occupied(MagicTrapAt(kOpponent, k - 5));
                    },
                .shown =
                    [](int k) {
                        return k <= 5 ? ShownMonster(kOpponent, k)
                                      : ShownMagicTrap(kOpponent, k - 5);
                    },
                .question =
                    [](int k) {
                        return k <= 5
                                   ? "Choose this Monster card? (Opponent's Slot " + Zone(k)
                                   : "Choose this Magic/Trap card? (Opponent's Slot " + Zone(k - 5);
                    },
            };
            if (!AnyCandidate(offer)) return;
            Announce(c.cardNo, kOwnTriggered, "Triggered Effect");
            const int k = OfferUntilAccepted(offer);
            if (k == 0) return;
            if (k <= 5) {
                DestroyMonster(kOpponent, k);
            } else {
                DestroyMagicTrap(kOpponent, k - 5);
            }
            return;
        }
        default:
            return;
    }
}

// For each copy of Param2 in his Cemetery the player may summon one card named by Param1, from the
// hand first and otherwise from the deck. Refusing the deck copy, running out of copies or filling
// the field ends it.
void Own1124(OnSummonCall& c) {
    if (c.summonKind != 7) return;
    // Both numbers are copied before any summon, so the later passes don't depend on the slot
    // still holding this monster.
    const int named = Holds(c) ? New(c).Param1 : Rec(c).Param1;
    const int counted = Holds(c) ? New(c).Param2 : Rec(c).Param2;
    Announce(Holds(c) ? New(c).CardNumber : c.cardNo, kOwnTriggered, "Triggered Effect");
    int n = 0;
    const PileRef cemetery = CemeteryPile(kPlayer);
    for (int i = 1; i <= cemetery.Count(); ++i) n += counted > 0 && cemetery[i] == counted ? 1 : 0;
    if (n < 1) {
        Announce(0, "You don't have any legal cards in your Cemetery.", "Can't");
        return;
    }
    while (n > 0) {
        bool summoned = false;
        // The card found (which may only count as the named one) is the one placed.
        const int h = FindInHand(kPlayer, named);
        if (h > 0) {
            const HeldCard held = HoldCard({kPlayer, PileKind::Hand, h});
            if (AskYesNo(held.card, "Special Summon this card from your hand?")) {
                SummonForPlayer(held);
                summoned = true;
                --n;
            }
        }
        // A hand summon already used this pass, so the deck is left alone until the next. With a
        // count of 2, one copy in hand and one in the deck, the first pass summons from the hand
        // and the second from the deck.
        const int d = summoned ? 0 : FindInDeck(kPlayer, named);
        if (d > 0) {
            const HeldCard held = HoldCard({kPlayer, PileKind::Deck, d});
            if (AskYesNo(held.card, "Special Summon this card from your deck?")) {
                SummonForPlayer(held);
                --n;
            } else {
                n = 0;
            }
        } else if (!summoned) {
            // Nothing found, or only a hand copy declined: nothing else is left to offer.
            if (h == 0) Announce(0, "You have no legal cards left in your hand or deck.", "Can't");
            n = 0;
        }
        ShuffleDeck(kPlayer);
        if (CountMonsters(kPlayer) >= 5) n = 0;
    }
}

// The player names a Main-Type, the face-up monsters of that type on both sides are destroyed, and
// afterwards both sides are offered summons. In the table this code has no handler for the
// computer.
void Own1147(OnSummonCall& c) {
    if (c.summonKind != 6) return;
    Announce(Holds(c) ? New(c).CardNumber : c.cardNo, "Your Monster's Effect is triggered!",
             "Triggered Effect");
    const OwnCodeArmed armed(1147_fx);
    FormOf<frmSelect>().ShowModal();
    armed.Disarm();
    // Read as soon as the window has closed and kept in a local, because PickResult2 is shared and
    // the summon offers below may use it for something else.
    const int mainType = game().effects.PickResult2;
    if (Holds(c)) New(c).Param2 = mainType;
    for (int side : {kOpponent, kPlayer}) {
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(side, z);
            // A monster that took on another's values counts by the Main-Type it has now.
            if (!FaceUp(m) || m.MainType != mainType) continue;
            OfferSummonFromHandOrDeck(side, 1147_fx, Pairs::Count);
            // The slot is looked at again after the call before it, so nothing is destroyed if the
            // monster has meanwhile left or been turned down.
            if (FaceUp(MonsterAt(side, z))) DestroyMonster(side, z);
        }
    }
    // The offers wait until both rows have been cleared, so the zones freed by the destruction are
    // there to use; a summon made during the loop could itself be caught by it.
    OfferSummonFromHandOrDeck(kOpponent, 0, Pairs::Offer);
    OfferSummonFromHandOrDeck(kPlayer, 0, Pairs::Offer);
}

// Acts on any kind of summon, but only when the monster stands in attack position; one already in
// defence is neither announced nor changed.
void Arm1149(OnSummonCall& c) {
    if (!Holds(c) || New(c).Position != kAttackPosition) return;
    Announce(ShownMonster(c.side, c.slot), Whose(c.side) + "Monster's Effect is triggered!",
             "Triggered Effect");
    New(c).Position = kDefencePosition;
    RefreshBoard();
}

// Like Opp1205, but the player takes cards out of the computer's Cemetery through the window and
// may stop after each one. The gain is Param3 for each step counted in EffectAmount: 200 and three
// steps give 600.
void Own1205(OnSummonCall& c) {
    if (!KindIn(c, {1, 3}) || !Holds(c)) return;
    const MonsterSlot& m = New(c);
    const int cls = m.Param2;
    const PileRef cemetery = CemeteryPile(kOpponent);
    int n = 0;
    for (int i = 1; i <= cemetery.Count(); ++i) n += Card(cemetery[i]).Class == cls ? 1 : 0;
    n = std::min(n, m.Param1);
    if (n <= 0 || !AskCardEffect(m.CardNumber)) return;
    DuelState& d = Duel();
    const OwnCodeArmed armed(1205_fx);
    // Only the window itself runs with the code armed, so it is switched off until
    // OpenCemeteryWindow turns it on.
    armed.Disarm();
    game().effects.PickResult2 = cls;
    d.EffectAmount = 0;
    while (n > 0) {
        OpenCemeteryWindow(armed, kOpponent);
        --n;
        ++d.EffectAmount;
        if (n > 0 && !AskYesNo(0, "Would you like to remove any more cards?")) n = 0;
    }
    // The windows and questions lie between the first test and this write, so the slot must be
    // tested again before its attack is raised.
    if (!Holds(c)) return;
    AddTo(New(c).BaseAttack, static_cast<long long>(New(c).Param3) * d.EffectAmount);
    RefreshBoard();
}

// Summons copies of the new monster from the player's deck, one by one, with a question before
// each further one. The first needs no second question, as agreeing to the effect covers it.
void Own1222(OnSummonCall& c) {
    if (c.summonKind != 3 || CountMonsters(kPlayer) >= 5 ||
        !AskCardEffect(Holds(c) ? New(c).CardNumber : c.cardNo))
        return;
    const int named = Holds(c) ? New(c).CardNumber : c.cardNo;
    int at = FindInDeck(kPlayer, named);
    if (at < 1) {
        Announce(0, "You have no legal cards in your deck.", "Can't");
        // Here the deck is shuffled even though no copy was found, as it also is at the normal
        // end.
        ShuffleDeck(kPlayer);
        return;
    }
    while (at > 0) {
        // The card found (which may only count as this one) is the one placed.
        SummonForPlayer(HoldCard({kPlayer, PileKind::Deck, at}));
        // The field is checked before the next search, so the player isn't asked about another
        // summon when all five zones are taken.
        if (CountMonsters(kPlayer) > 4) break;
        at = FindInDeck(kPlayer, named);
        if (at > 0 && !AskYesNo(0, "Would you like to Special Summon another Monster?")) break;
    }
    ShuffleDeck(kPlayer);
}

// Offers one keyword card from the hand when the new monster is the player's only one. keyword and
// self are copied from the slot first, because the questions that follow may change the field.
void Own1265(OnSummonCall& c) {
    if (c.summonKind != 1 || CountMonsters(kPlayer) != 1 || !Holds(c) ||
        !AskCardEffect(New(c).CardNumber))
        return;
    const std::string keyword = New(c).TextParam1;
    const int self = New(c).Param1;
    const auto fits = [&](int card) {
        return card > 0 && NameContains(Card(card), keyword) && card != self &&
               CanSpecialSummon(kPlayer, card);
    };
    const PileRef hand = HandPile(kPlayer);
    bool any = false;
    for (int i = 1; i <= hand.Count(); ++i) any = any || fits(hand[i]);
    if (!any) {
        Announce(0, "You have no legal cards in your hand.", "Can't");
        return;
    }
    HeldCard asked;  // from its question on: an answer may move the hand meanwhile
    const int at = OfferUntilAccepted({
        .count = hand.Count(),
        .candidate = [&](int i) { return i <= hand.Count() && fits(hand[i]); },
        .shown =
            [&](int i) {
                // The card on show is held here, so SummonForPlayer receives that very card and
                // not whatever stands at position i after the answer.
                asked = HoldCard({kPlayer, PileKind::Hand, i});
                return hand[i];
            },
        .question = [](int) { return std::string("Special Summon this card?"); },
    });
    if (at == 0) return;
    SummonForPlayer(asked);
}

// Kind 3 only records the keyword in PlayerSummonKeyword. Kind 6 first clears the player's field
// of face-down monsters and those without the keyword, offers Cemetery windows to refill it, and
// then records the keyword too.
void Own1281(OnSummonCall& c) {
    if (!KindIn(c, {3, 6})) return;
    const std::string keyword = Holds(c) ? New(c).TextParam1 : Rec(c).TextParam1;
    if (c.summonKind == 6) {
        const int most = Holds(c) ? New(c).Param2 : Rec(c).Param2;
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(kPlayer, z);
            if (Occupied(m) && (m.FaceDown != 0 || !NameContains(Card(m.CardNumber), keyword)))
                DestroyMonster(kPlayer, z);
        }
        const PileRef cemetery = CemeteryPile(kPlayer);
        int n = 0;
        for (int i = 1; i <= cemetery.Count(); ++i)
            n += NameContains(Card(cemetery[i]), keyword) ? 1 : 0;
        // Counted after the clearing: six cards with the keyword, a Param2 of 5 and one monster
        // left on the field allow four windows.
        n = std::min({n, most, 5 - CountMonsters(kPlayer)});
        const OwnCodeArmed armed(1281_fx);
        armed.Disarm();
        for (; n > 0 && CountMonsters(kPlayer) < 5; --n) {
            // The keyword is handed to the window through shared play state, so it is written
            // again before each opening.
            Duel().Play.NameKeyword = keyword;
            OpenCemeteryWindow(armed, kPlayer);
        }
    }
    Duel().PlayerSummonKeyword = keyword;
}

// Destroys face-up cards of one class in both Magic/Trap rows, the other side's first. The class
// comes from the slot's Param1 and is copied before the loop, as the destructions may reach the
// monster itself.
void Arm1284(OnSummonCall& c) {
    if (c.summonKind != 7 || !Holds(c)) return;
    const int cls = New(c).Param1;
    Announce(New(c).CardNumber, MonsterTriggered(c.side), "Triggered Effect");
    for (int side : {OtherSide(c.side), c.side})
        for (int z = 1; z <= 5; ++z)
            if (FaceUp(MagicTrapAt(side, z)) && Card(MagicTrapAt(side, z).CardNumber).Class == cls)
                DestroyMagicTrap(side, z);
}

void Own1299(OnSummonCall& c) {
    // Read and set to 0 in one step, before any return, so that a count meant for this arrival
    // can't serve a later one.
    int left = std::exchange(Duel().Summoning.RowCleared1299, 0);
    // A count of 5 against one monster and two Magic/Trap cards becomes 3. The computer's field
    // card isn't added here, though it may be chosen in place of one of them.
    left = std::min(left, CountMonsters(kOpponent) + CountMagicTraps(kOpponent));
    if (left < 1) return;
    Announce(Holds(c) ? New(c).CardNumber : c.cardNo, kOwnTriggered, "Triggered Effect");
    // Codes: the computer's monster in zone n as n, its Magic/Trap card as n + 5, its field
    // card as 11 (offered only when nothing else was chosen in the pass).
    const Offer offer{
        .count = 10,
        .candidate =
            [](int k) {
                return k <= 5 ? Occupied(MonsterAt(kOpponent, k)) &&
                                    CanTargetMonster(kOpponent, k, kClassMonster, kPlayer)
                              : Occupied(MagicTrapAt(kOpponent, k - 5));
            },
        .shown =
            [](int k) {
                return k <= 5 ? ShownMonster(kOpponent, k) : ShownMagicTrap(kOpponent, k - 5);
            },
        .question =
            [](int k) {
                return k <= 5 ? "Choose this Monster of your opponent's? (Slot " + Zone(k)
                              : "Choose this Magic/Trap of your opponent's? (Slot " + Zone(k - 5);
            },
    };
    // Owner 0 is the computer, so the player's own field card is not offered. Written as a
    // function because the slot must be read anew on each pass.
    const auto field = [] { return Duel().FieldCard.CardNo > 0 && Duel().FieldCard.Owner == 0; };
    while (left > 0) {
        // Nothing of the computer's left to choose: the effect ends.
        if (!AnyCandidate(offer) && !field()) {
            left = 0;
            break;
        }
        // A pass over the two rows comes first; the field card is asked about only if it brought
        // no choice. left drops only for a card really chosen, so declining everything costs
        // nothing and the last question lets the player stop.
        int k = AcceptedInOnePass(offer);
        if (k == 0 && field() &&
            AskYesNo(Duel().FieldCard.CardNo, "Destroy this Field card of your opponent's?"))
            k = 11;
        if (k > 0) {
            if (k <= 5) {
                DestroyMonster(kOpponent, k);
            } else if (k <= 10) {
                DestroyMagicTrap(kOpponent, k - 5);
            } else {
                DestroyMagicTrap(kOpponent, kFieldCardSlot);
            }
            --left;
        }
        if (left >= 1 && !AskYesNo(0, "Would you like to destroy another card?")) left = 0;
    }
}

// Both conditions are tested before the announcement: the computer's Cemetery must hold something
// it could summon, and at least one of its monsters must be open to targeting. The chosen zone
// goes to SecondStage.
void Own1310(OnSummonCall& c) {
    if (c.summonKind != 3) return;
    const auto targetable = [](int z) {
        return Occupied(MonsterAt(kOpponent, z)) &&
               CanTargetMonster(kOpponent, z, kClassMonster, kPlayer);
    };
    bool revivable = false;
    const PileRef cemetery = CemeteryPile(kOpponent);
    for (int i = 1; i <= cemetery.Count(); ++i)
        revivable = revivable || CanSpecialSummon(kOpponent, cemetery[i]);
    if (!revivable || FirstZone(targetable) == 0) return;
    Announce(c.cardNo, kOwnTriggered, "Triggered Effect");
    const int zone = OfferUntilAccepted({
        .candidate = targetable,
        .shown = [](int z) { return ShownMonster(kOpponent, z); },
        .question = [](int z) { return "Choose this Monster? (Opponent's Slot " + Zone(z); },
    });
    if (zone > 0) SecondStage(c, kOpponent, zone, 0);
}

// The player's side of codes 1406, 1407, 1408 and 1430, with kind 4 for 1430 and kind 1 for the
// rest. He picks the Cemetery card in a window and its position goes to SecondStage.
void Own1406(OnSummonCall& c) {
    const CardRecord& r = Rec(c);
    const bool kind = r.EffectCode == 1430_fx ? c.summonKind == 4 : c.summonKind == 1;
    if (!kind) return;
    const PileRef cemetery = CemeteryPile(kPlayer);
    bool any = false;
    for (int i = 1; i <= cemetery.Count(); ++i)
        any = any || (Card(cemetery[i]).SubType == r.Param2 && Card(cemetery[i]).Level <= r.Param1);
    if (!any) return;
    Announce(c.cardNo, kOwnTriggered, "Triggered Effect");
    DuelState& d = Duel();
    const OwnCodeArmed armed(1406_fx);
    // The window gets its limits through shared fields: the highest Level in PickResult2 and the
    // SubType in EffectAmount. After a pick the first of them carries the chosen position instead.
    game().effects.PickResult2 = r.Param1;
    d.EffectAmount = r.Param2;
    d.PickerSide = kPlayer;
    // Opened directly and not through OpenCemeteryWindow, which disarms the code before it
    // returns; here Unspent must be read first to learn whether a card was picked.
    ShowCemeteryPicker();
    // Only a pick ends the code and names a Cemetery position; a window left without one keeps
    // the level limit there, which is no position.
    const bool picked = !armed.Unspent();
    if (picked) SecondStage(c, kPlayer, game().effects.PickResult2, 0);
    armed.Disarm();
    // Reset so that neither the position nor a Level limit left from a window without a pick is
    // taken for a result later.
    game().effects.PickResult2 = 0;
}

}  // namespace

// Each row gives a code, the player's handler and the computer's handler. Arm handlers stand in
// both columns and tell the sides apart by c.side, and 1147 has a null entry for the computer, so
// a caller must allow for that. Not each code in the range has a row. A new code must lie between
// the two bounds given here.
FxRange<OnSummonHandler> OnSummonCodes0780To1568() {
    return {"on-summon effects 780-1568",
            780_fx,
            1568_fx,
            {
                {780_fx, &Own780, &Opp780},
                {801_fx, &Own801, &Opp801},
                {849_fx, &Own849, &Opp849},
                {864_fx, &Own864, &Opp864},
                {879_fx, &Own879, &Opp879},
                {893_fx, &Own893, &Opp893},
                {896_fx, &ArmCounters, &ArmCounters},
                {897_fx, &Arm897, &Arm897},
                {925_fx, &Own925, &Opp925},
                {932_fx, &Own932, &Opp932},
                {951_fx, &Arm951, &Arm951},
                {955_fx, &Own955, &Opp955},
                {960_fx, &Own960, &Opp960},
                {967_fx, &Own967, &Opp967},
                {989_fx, &Arm989, &Arm989},
                {1009_fx, &Arm1009, &Arm1009},
                {1014_fx, &ArmCounters, &ArmCounters},
                {1029_fx, &Own1029, &Opp1029},
                {1061_fx, &Own1061, &Opp1061},
                {1072_fx, &Own1072, &Opp1072},
                {1077_fx, &Own1077, &Opp1077},
                {1124_fx, &Own1124, &Opp1124},
                {1147_fx, &Own1147, nullptr},
                {1149_fx, &Arm1149, &Arm1149},
                {1168_fx, &ArmCounters, &ArmCounters},
                {1205_fx, &Own1205, &Opp1205},
                {1222_fx, &Own1222, &Opp1222},
                {1230_fx, &ArmCounters, &ArmCounters},
                {1265_fx, &Own1265, &Opp1265},
                {1281_fx, &Own1281, &Opp1281},
                {1284_fx, &Arm1284, &Arm1284},
                {1290_fx, &Arm1290, &Arm1290},
                {1291_fx, &Arm1291, &Arm1291},
                {1292_fx, &Arm1292, &Arm1292},
                {1299_fx, &Own1299, &Opp1299},
                {1310_fx, &Own1310, &Opp1310},
                {1341_fx, &Arm1341, &Arm1341},
                {1403_fx, &Arm1403, &Arm1403},
                {1406_fx, &Own1406, &Opp1406},
                {1407_fx, &Own1406, &Opp1406},
                {1408_fx, &Own1406, &Opp1406},
                {1430_fx, &Own1406, &Opp1406},
            }};
}

}  // namespace vantor::summoning
