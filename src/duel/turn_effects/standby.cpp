// The Standby Phase: the fixed order of both halves and the steps of monsters in the Monster
// zones. The Magic/Trap, field and Cemetery steps live in standby_cards_*.cpp.
#include "duel/turn_effects/standby.h"

#include <algorithm>
#include <iterator>

#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/arm_words.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "duel/turn_effects/common.h"
#include "duel/turn_effects/turn_effects.h"
#include "effects/monster/monster_effects.h"

namespace vantor {

using namespace turn_effects;

namespace {

// Passes 0 as the card, because Step4 and Step14 put the card up with ShowCard before the call and
// follow it with ShowCard(0).
void GainMessage(int side, long long amount) {
    Announce(0, GainsText(side, amount), "Gain Life");
}

// A forced choice among the side's face-up monsters that pass `ok`: the player is asked per
// candidate until one is taken, the opponent takes the first. 0 when there is no candidate.
template <class Pred>
int ChooseOwnMonster(int side, Pred ok) {
    // This test comes first because the player's loop below has no exit but a yes. With no
    // candidate it would run for ever.
    bool any = false;
    for (int s = 1; s <= 5; ++s) any = any || (FaceUp(MonsterAt(side, s)) && ok(s));
    if (!any) return 0;
    // The lowest zone wins. With candidates in zones 2 and 4, the opponent takes 2.
    if (side == kOpponent) {
        for (int s = 1; s <= 5; ++s)
            if (FaceUp(MonsterAt(kOpponent, s)) && ok(s)) {
                Announce(MonsterAt(kOpponent, s).CardNumber, "Your opponent chooses this Monster.");
                return s;
            }
    }
    // Refusing every candidate starts again at zone 1, so the player can put the choice off but
    // not escape it. `ok` must keep accepting the same zones between rounds.
    for (;;)
        for (int s = 1; s <= 5; ++s)
            if (FaceUp(MonsterAt(kPlayer, s)) && ok(s) &&
                AskYesNo(MonsterAt(kPlayer, s).CardNumber, "Choose this Monster?"))
                return s;
}

// The opponent's half skips this step, since the effect rests on a yes from the player.
void Step2(StandbyCall& c) {
    if (!c.player) return;
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kPlayer, s);
        // Looked up again for each zone, because the effect of an earlier 339 monster may have
        // changed the opponent's side. The question stands last in the condition below, so no box
        // opens when the effect has no face-up monster across the field.
        bool oppFaceUp = false;
        for (int t = 1; t <= 5; ++t) oppFaceUp = oppFaceUp || FaceUp(MonsterAt(kOpponent, t));
        if (FaceUp(m) && m.EffectCode == 339_fx && m.EffectUsed == 0 && oppFaceUp &&
            AskYesNo(m.CardNumber, "Would you like to activate this Monster's effect?"))
            MonsterEffect(kPlayer, 339_fx, s, 0, MonsterAt(kPlayer, s).CardNumber);
    }
}

// These gains go into BaseAttack, not TurnAttackBonus, so they add up from one Standby to the
// next. A 724 monster with Param1 200 that passes three of them in Position 0 has gained 600 and
// its GrowthCount has risen by 3. In Position 1 it gains nothing and is not announced.
void Step3(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m)) continue;
        if (m.EffectCode == 377_fx || m.EffectCode == 501_fx ||
            (m.EffectCode == 724_fx && m.Position == 0)) {
            Announce(m.CardNumber, MonsterActivated(c.side));
            if (m.EffectCode == 377_fx) m.BaseAttack += m.Param1;
            if (m.EffectCode == 501_fx) m.BaseAttack += m.Param2;
            if (m.EffectCode == 724_fx) {
                ++m.GrowthCount;
                m.BaseAttack += m.Param1;
            }
        }
    }
}

// The monster stands on the other side, but the life goes to the Standby side: a 114 monster feeds
// its controller's opponent.
void Step4(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(c.other, s);
        if (!FaceUp(m) || m.EffectCode != 114_fx) continue;
        const int amount = m.Param1;
        ShowCard(m.CardNumber);
        GainLifePoints(c.side, amount);
        GainMessage(c.side, amount);
        ShowCard(0);
    }
}

// Param3 works as a one-time permit. The draw needs it at 1 and it is set to 0 afterwards, so the
// next Standby draws nothing unless other code sets it to 1 again.
void Step5(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m) || m.EffectCode != 774_fx || m.Param3 != 1) continue;
        Announce(m.CardNumber, MonsterActivated(c.side));
        DrawCards(c.side, MonsterAt(c.side, s).Param2);
        MonsterAt(c.side, s).Param3 = 0;
    }
}

void Step6(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(c.other, s);
        if (!FaceUp(m) || m.EffectCode != 1340_fx || m.Position != 1) continue;
        const int n = m.Param1;
        if (c.player) {
            // The player decides alone whether to draw. The opponent follows a rule: the deck must
            // hold more than n cards, so that one is left. With n = 1 it draws from a deck of 2
            // but not from a deck of 1.
            if (AskYesNo(m.CardNumber, "Would you like to draw a card by this card's effect?"))
                DrawCards(kPlayer, n);
        } else if (DeckCount(kOpponent) > n) {
            Announce(m.CardNumber, "Your opponent draws a card through this card's effect.");
            DrawCards(kOpponent, n);
        }
    }
}

void Step7(StandbyCall& c) {
    // The monsters of both sides act in either half, those of the Standby side first.
    for (int side : {c.side, c.other}) {
        for (int s = 1; s <= 5; ++s) {
            MonsterSlot& m = MonsterAt(side, s);
            if (!FaceUp(m) || m.EffectCode != 601_fx) continue;
            Announce(m.CardNumber, MonsterActivated(side));
            // The keyword and the bonus are copied before the choice opens its boxes, so the
            // choice works with the values the monster had when it was announced.
            const std::string keyword = m.TextParam1;
            const int bonus = m.Param4;
            // The 601 monster may be chosen itself if its own name holds the keyword. With no
            // fitting face-up monster the result is 0 and the bonus is dropped, although the
            // activation was announced.
            const int chosen = ChooseOwnMonster(
                side, [&](int t) { return NameHas(MonsterAt(side, t).CardNumber, keyword); });
            if (chosen) MonsterAt(side, chosen).TurnAttackBonus += bonus;
        }
    }
}

// Clears the counter of face-up 1495 monsters. One lying face-down keeps its Param3.
void Step8(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s)
        if (FaceUp(MonsterAt(c.side, s)) && MonsterAt(c.side, s).EffectCode == 1495_fx)
            MonsterAt(c.side, s).Param3 = 0;
}

// The bonus goes into TurnAttackBonus, and += lets several 705 monsters strengthen the same
// target: two with Param1 300 on one monster give it 600.
void Step9(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m) || m.EffectCode != 705_fx) continue;
        const int bonus = m.Param1;
        if (c.player) {
            if (!AskYesNo(m.CardNumber, "Would you like to activate this card's effect?")) continue;
        } else {
            Announce(m.CardNumber, "Your opponent activates this card's effect!",
                     "Effect Activation");
        }
        // The predicate accepts every face-up monster, the 705 monster included, so it can serve
        // as its own target when it stands alone.
        const int chosen = ChooseOwnMonster(c.side, [](int) { return true; });
        if (chosen) MonsterAt(c.side, chosen).TurnAttackBonus += bonus;
    }
}

// No question is asked on either side. The effect itself runs in MonsterEffect, with this zone as
// its source.
void Step10(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s)
        if (FaceUp(MonsterAt(c.side, s)) && MonsterAt(c.side, s).EffectCode == 444_fx)
            MonsterEffect(c.side, 444_fx, s, 0, MonsterAt(c.side, s).CardNumber);
}

void Step14(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m)) continue;
        // -1 means that no code matched. A gain of 0 is still shown and announced, so the test
        // below is >= 0 and not > 0.
        long long amount = -1;
        if (m.EffectCode == 229_fx && m.Position == 0) amount = m.Param1;
        if (m.EffectCode == 286_fx && m.Position == 1) amount = m.Param1;
        // The gain grows with the side's monsters: 3 monsters and Param1 300 give 900. One factor
        // is widened before the multiplication so that the product is formed in long long.
        if (m.EffectCode == 785_fx)
            amount = static_cast<long long>(CountMonsters(c.side)) * m.Param1;
        if (amount >= 0) {
            ShowCard(m.CardNumber);
            GainLifePoints(c.side, static_cast<int>(amount));
            GainMessage(c.side, amount);
            ShowCard(0);
        }
        // Kept apart from `amount` because this gain needs at least one counted piece and has its
        // own boxes, which carry the card. Two pieces at Param1 500 give 1000.
        if (m.EffectCode == 1023_fx && CountOmbrakPiecesEx(c.side) > 0) {
            const long long gain = static_cast<long long>(CountOmbrakPiecesEx(c.side)) * m.Param1;
            const int card = m.CardNumber;
            if (c.player)
                Announce(card, "Your Monster's effect is triggered!", "Triggered Effect");
            else
                Announce(card, "Your opponent's Monster's effect is activated!");
            GainLifePoints(c.side, static_cast<int>(gain));
            Announce(card, GainsText(c.side, gain));
        }
    }
}

// These monsters hurt their own controller: c.side is both the victim and the source of the
// damage. The two codes keep the amount in different fields, 273 in Param1 and 379 in Param2.
void Step16(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m) || (m.EffectCode != 273_fx && m.EffectCode != 379_fx)) continue;
        const int amount = m.EffectCode == 273_fx ? m.Param1 : m.Param2;
        const int card = m.CardNumber;
        Announce(card, Whose(c.side) + CardName(card) + " does " + std::to_string(amount) +
                           SideText(c.side, " damage to you!", " damage to your opponent!"));
        InflictDamage(c.side, amount, {.source = c.side});
    }
}

// The damage goes to the other side. Codes 374 and 623 deal a fixed Param1 with no chance to
// answer, while 1129 opens a response window first and scales with the victim's monsters.
void Step18(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m)) continue;
        const int card = m.CardNumber;
        if (m.EffectCode == 374_fx || m.EffectCode == 623_fx) {
            const int amount = m.Param1;
            Announce(card,
                     Whose(c.side) + CardName(card) + " does " + std::to_string(amount) +
                         SideText(c.side, " damage to your opponent!", " damage to you!"),
                     "Triggered Effect");
            InflictDamage(c.other, amount, {.source = c.side});
        } else if (m.EffectCode == 1129_fx) {
            Announce(card, CardTriggered(c.side), "Gain Life");
            // The monster itself, with the value it stood with: the window may take it away and
            // bring another into its zone.
            const HeldMonster source = HoldMonster(c.side, s);
            // Read before the window, because `m` refers to the zone and would afterwards show
            // whatever stands there.
            const int each = m.Param1;
            CheckTrapResponse(c.other, kRespondToMonster, kNoSummon);
            // A negated effect costs the monster its place, but one that came into the zone during
            // the window is spared by the Stands test. Without a negation the damage is dealt even
            // if the source has left.
            if (Duel().EffectNegated) {
                if (source.Stands()) DestroyMonster(c.side, s);
            } else {
                // Counted after the window, so monsters lost or gained through the answer matter.
                // If 3 stood before and 2 remain, 500 each makes 1000. The total is capped at
                // 32767.
                const long long amount = static_cast<long long>(CountMonsters(c.other)) * each;
                InflictDamage(c.other, static_cast<int>(std::min(amount, 32767LL)),
                              {.source = c.side});
            }
        }
    }
}

// Param1 holds the Standbys left. From 2 it goes to 1, then to 0, where the marked monster is
// destroyed. The test for Param1 <= 0 keeps a finished countdown from going below 0 or firing
// twice.
void Step23(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m) || m.EffectCode != 378_fx || m.Param1 <= 0) continue;
        --m.Param1;
        Announce(m.CardNumber, Whose(c.side) + "Monster's countdown continues.");
        if (m.Param1 == 0) {
            Announce(m.CardNumber, SideText(c.side, "Your Monster's effect is triggered!",
                                            "Your opponent's Monster's effect is activated!"));
            // The monster it marked, not one that came into that zone since.
            const int target = MarkedZone(m, m.Param2, c.side);
            // A result outside 1 to 5, or a zone that is now empty, ends the countdown without a
            // destruction.
            if (target >= 1 && target <= 5 && Occupied(MonsterAt(c.other, target)))
                DestroyMonster(c.other, target);
        }
    }
}

void Step24(StandbyCall& c) {
    const FieldCardSlot& field = Duel().FieldCard;
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(c.side, s);
        // The range covers 597 to 603 with both ends included, so a 601 monster that handed out
        // its bonus in step 7 also owes its upkeep here.
        if (!FaceUp(m) || m.EffectCode < 597 || m.EffectCode > 603) continue;
        // A 611 field card waives the cost for monsters whose name holds its keyword. They neither
        // pay nor risk destruction.
        if (field.CardNo > 0 && field.EffectCode == 611_fx &&
            NameHas(m.CardNumber, field.TextParam1))
            continue;
        const int cost = m.Param1;
        // Life is read afresh for each monster, so zone order matters: with 1000 life and two
        // costs of 600, the first is paid and the second monster is destroyed. A cost equal to the
        // life left is still paid.
        if (LifePoints(c.side) < cost) {
            Announce(m.CardNumber,
                     SideText(c.side, "This card is destroyed.",
                              "This card of your opponent's is destroyed."),
                     "Triggered Effect");
            DestroyMonster(c.side, s);
        } else {
            Announce(
                m.CardNumber,
                SideText(c.side, "You automatically pay the maintenance cost for this card.",
                         "Your opponent automatically pays the maintenance cost for this card."),
                "Triggered Effect");
            PayLifeCost(c.side, cost);
            // Noted for the player only. The flag lives in the call object, which the later steps
            // of this half receive too.
            if (c.player) c.paidCost = true;
        }
    }
}

// Unlike step 24, this upkeep leaves the player a choice: a no destroys the monster.
void Step26(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m) || m.EffectCode != 480_fx) continue;
        const int cost = m.Param1;
        if (c.player) {
            if (AskYesNo(m.CardNumber,
                         "You must pay " + std::to_string(cost) +
                             " Life Points to keep this card on the Field.  Do you want "
                             "to?"))
                PayLifeCost(kPlayer, cost);
            else
                DestroyMonster(kPlayer, s);
        } else if (Duel().OppLP >= 2 * cost) {
            // The opponent pays only when at least the same cost would remain afterwards. At a
            // cost of 500 it pays with 1000 life, but gives the monster up at 999.
            Announce(0,
                     "Your opponent pays " + std::to_string(cost) + " Life Points to keep " +
                         CardName(m.CardNumber) + " in play!",
                     "Life Payment");
            PayLifeCost(kOpponent, cost);
        } else {
            DestroyMonster(kOpponent, s);
        }
    }
}

// Step 28: a monster exchanged for the card its Param4 names, from the hand or the deck.
void Exchange(StandbyCall& c, int s) {
    MonsterSlot& m = MonsterAt(c.side, s);
    // Read now, because the monster that names the card is destroyed before the card is looked
    // for.
    const int card = m.Param4;
    if (c.player) {
        if (!AskYesNo(m.CardNumber, "Would you like to activate this card's effect?")) {
            // Refusing also uses up an earned exchange: a 954 or 1152 monster needs EffectUsed at
            // 1 again before Step28 offers it once more.
            m.EffectUsed = 0;
            return;
        }
    } else {
        // The opponent checks for a copy before giving up its monster. With none in hand or deck
        // nothing is announced and the monster stays.
        if (FirstExactCopyInHand(kOpponent, card) == 0 &&
            FirstExactCopyInDeck(kOpponent, card) == 0)
            return;
        Announce(m.CardNumber, "Your opponent activates this card's effect!");
    }
    // The destruction comes before the summon so that the old monster's zone is free for the new
    // one, even when all five were filled.
    DestroyMonsterByEffect(c.side, s, Cause::ByEffect);
    if (c.player) {
        if (FirstExactCopyInHand(kPlayer, card) == 0 && FirstExactCopyInDeck(kPlayer, card) == 0) {
            Announce(0, "You have no legal Monsters in your hand or deck.", "Can't");
            return;
        }
        PlayerSummonCopy(card, "Special Summon this card from your hand?",
                         "Special Summon this card from your deck?");
        return;
    }
    // Searched again after the destruction, since the earlier search kept no positions. The hand
    // goes before the deck, and h = 0 means that it holds no copy.
    const int h = FirstExactCopyInHand(kOpponent, card);
    const int k = h ? 0 : FirstExactCopyInDeck(kOpponent, card);
    // Held before the announcement, so that PlaceFrom works from this very card and not from a
    // bare position in the pile.
    const HeldCard copy =
        h ? HoldCard({kOpponent, PileKind::Hand, h}) : HoldCard({kOpponent, PileKind::Deck, k});
    Announce(card, h ? "Your opponent Special Summons this card from his or her hand."
                     : "Your opponent Special Summons this card from his or her deck.");
    PlaceFrom(kOpponent, copy);
}

void Step28(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m)) continue;
        const int code = m.EffectCode;
        const bool listed = code == 838_fx || code == 842_fx || code == 883_fx || code == 953_fx ||
                            code == 995_fx || code == 996_fx;
        // These two codes must first have earned the exchange, shown by EffectUsed at 1. The six
        // listed above are offered it in each Standby of their controller.
        const bool earned = (code == 954_fx || code == 1152_fx) && m.EffectUsed == 1;
        if (listed || earned) Exchange(c, s);
    }
}

void Step31(StandbyCall& c) {
    PileRef cem = CemeteryPile(c.side);
    for (int s = 1; s <= 5; ++s) {
        // Room is looked at before each revival: the zones a first 202 monster filled leave the
        // second one's pick in the Cemetery.
        if (CountMonsters(c.side) >= 5) return;
        const MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m) || m.EffectCode != 202_fx) continue;
        // The drawing loop below ends only on an accepted card, and a monster is one. Without this
        // check, a Cemetery with no fitting card would keep it turning for ever.
        bool anyMonster = false;
        for (int i = 1; i <= cem.Count(); ++i)
            anyMonster = anyMonster || Card(cem[i]).Class == kClassMonster;
        if (!anyMonster) continue;
        const int wantedSubType = m.Param1;
        int r = 0;
        for (;;) {
            // Draws over the whole Cemetery and simply draws again after a miss, so each accepted
            // card has the same chance, wherever it lies.
            r = game().rng.RandomInt(cem.Count());
            const CardRecord& rec = Card(cem[r]);
            if (rec.Class == kClassMonster || rec.SubType == wantedSubType) break;
        }
        // The card picked is the one summoned, held across its box.
        const HeldCard picked = HoldCard({c.side, PileKind::Cemetery, r});
        const int card = picked.card;
        if (c.player) {
            Announce(card, "This card is Special Summoned!");
            // The player picks the position. The opponent goes by the printed values: 1200/1500 is
            // placed in position 1, while a tie such as 1000/1000 gives 0.
            PlaceFrom(kPlayer, picked, {.position = ChooseDefenseMode(kPlayer, 0)});
        } else {
            ShowCard(card);
            PlaceFrom(kOpponent, picked,
                      {.position = Card(card).Attack < Card(card).Defense ? 1 : 0});
            ShowCard(0);
        }
        // Run after the placement, when the card has left the Cemetery, and once for each revival.
        CemeteryLeaveTriggers(c.side, 215_fx);
    }
}

void Step32(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(c.side, s);
        // Room is tested for each monster, as every placement may take a zone: with four monsters
        // on the side, two of them 667, the first fills the last zone and the second does nothing.
        if (!FaceUp(m) || m.EffectCode != 667_fx || CountMonsters(c.side) >= 5) continue;
        Announce(m.CardNumber, MonsterActivated(c.side));
        MonsterAt(c.side, s).Param1 =
            PlaceMonster(c.side, MonsterAt(c.side, s).Param1, {.position = kDefencePosition});
    }
}

void Step33(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m) || m.EffectCode != 673_fx) continue;
        // Taken before the destruction empties the zone. The old monster goes first, so its
        // successor finds room on a full side.
        const int next = m.Param1;
        Announce(m.CardNumber, MonsterActivated(c.side));
        DestroyMonsterByEffect(c.side, s, Cause::ByEffect);
        PlaceMonster(c.side, next,
                     {.position = c.player ? ChooseDefenseMode(kPlayer, 0) : kAttackPosition});
    }
}

void Step38(StandbyCall& c) {
    if (!c.player) return;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kPlayer, s);
        if (!FaceUp(m) || m.EffectCode != 940_fx) continue;
        // The choice further down accepts no final refusal, so it must have something to offer.
        // This is asked before the activation question, and again for each 940 monster, because an
        // earlier one may have destroyed the last hidden card.
        auto anyHidden = [] {
            for (int t = 1; t <= 5; ++t)
                if ((Occupied(MonsterAt(kOpponent, t)) && MonsterAt(kOpponent, t).FaceDown == 1) ||
                    (Occupied(MagicTrapAt(kOpponent, t)) &&
                     MagicTrapAt(kOpponent, t).FaceDown == 1))
                    return true;
            return false;
        };
        if (!anyHidden()) continue;
        if (!AskYesNo(m.CardNumber, "Would you like to activate this card's effect?")) continue;
        // Once the player has agreed, the monster zones and then the Magic/Trap zones are offered
        // in turn until one card is destroyed. `done` stops both inner loops, so a single
        // activation takes a single card.
        for (bool done = false; !done;) {
            for (int t = 1; t <= 5 && !done; ++t)
                if (Occupied(MonsterAt(kOpponent, t)) && MonsterAt(kOpponent, t).FaceDown == 1 &&
                    AskYesNo(-1, "Destroy this card? (Opponent's Monster Slot " +
                                     std::to_string(t) + ")")) {
                    DestroyMonster(kOpponent, t);
                    done = true;
                }
            for (int t = 1; t <= 5 && !done; ++t)
                if (Occupied(MagicTrapAt(kOpponent, t)) &&
                    MagicTrapAt(kOpponent, t).FaceDown == 1 &&
                    AskYesNo(-1, "Destroy this card? (Opponent's Magic/Trap Slot " +
                                     std::to_string(t) + ")")) {
                    DestroyMagicTrap(kOpponent, t);
                    done = true;
                }
        }
    }
}

void Step39(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(c.side, s);
        if (!FaceUp(m) || m.EffectCode != 1551_fx) continue;
        const int card = m.CardNumber;
        // The player is simply asked. The opponent first makes sure that the card named by Param1
        // lies in its Cemetery or deck, and otherwise lets the effect pass.
        if (c.player) {
            if (AskYesNo(card, "Would you like to activate this card's effect?"))
                ResolveMonsterEffect(kPlayer, card, {.sourceSlot = s});
        } else if (FindInCemetery(kOpponent, m.Param1) > 0 ||
                   FirstExactCopyInDeck(kOpponent, m.Param1) > 0) {
            Announce(card, "Your opponent activates this card's effect!", "Confirmation");
            ResolveMonsterEffect(kOpponent, card, {.sourceSlot = s});
        }
    }
}

void Step46(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(c.side, s);
        // Param3 is the last turn on which the boost is given: at Param3 3 it still comes with
        // TurnsInPlay at 3 and stops at 4. EffectUsed must be 1 as well.
        if (!FaceUp(m) || m.EffectCode != 107_fx || m.EffectUsed != 1 || m.Param3 < m.TurnsInPlay)
            continue;
        const int subType = m.Param1, boost = m.Param2;
        for (int n = 1; n <= 5; ++n)
            for (int side : {kPlayer, kOpponent}) {
                MonsterSlot& t = MonsterAt(side, n);
                // Occupied, not FaceUp, so face-down monsters grow too, on both sides of the
                // field. The 107 monster is included if its own subtype matches. The boost goes
                // into the base values and adds up: two Standbys at 200 make 400.
                if (Occupied(t) && t.SubType == subType) {
                    t.BaseAttack += boost;
                    t.BaseDefense += boost;
                }
            }
    }
}

// Redraws the board after the changes made so far. The unused parameter is there so that the
// function fits the kSteps table.
void Step47(StandbyCall&) {
    RefreshBoard();
}

// Step 49: a 211 monster stays only when its controller sacrifices another monster.
void Step49(StandbyCall& c) {
    for (int s = 1; s <= 5; ++s) {
        // Occupied, not FaceUp: the demand also holds for a face-down 211 monster.
        if (!Occupied(MonsterAt(c.side, s)) || MonsterAt(c.side, s).EffectCode != 211_fx) continue;
        const int card = MonsterAt(c.side, s).CardNumber;
        // The other side may first turn up a set 168 card. The search after it leaves its result
        // in FoundEffect, and a 168 found there rules out the sacrifice, so the monster is lost.
        // No other search may come between the two.
        TriggerSetCards(c.other, 168_fx, 0, SetOffer::First);
        FindEffectOnField(kBothSides, 168_fx, kZoneMagicTraps);
        bool kept = false;
        // A Sacrifice needs another monster of S itself, not a zone blocked by the other side.
        bool other = false;
        for (int t = 1; t <= 5; ++t) other = other || (t != s && Occupied(MonsterAt(c.side, t)));
        if (Duel().FoundEffect == 0 && CountMonsters(c.side) > 1 && other) {
            if (c.player) {
                if (AskYesNo(card, "Your " + CardName(card) +
                                       " requires you to sacrifice a monster. " +
                                       "Would you like to?")) {
                    int chosen = 0;
                    // After the yes there is no way back: the zones are offered until one is
                    // taken. `other` guarantees that there is one to offer, and face-down monsters
                    // are asked about with -1 instead of their number.
                    while (!chosen)
                        for (int t = 1; t <= 5 && !chosen; ++t)
                            if (t != s && Occupied(MonsterAt(kPlayer, t)) &&
                                AskYesNo(MonsterAt(kPlayer, t).FaceDown
                                             ? -1
                                             : MonsterAt(kPlayer, t).CardNumber,
                                         "Sacrifice this monster?"))
                                chosen = t;
                    DestroyMonsterByEffect(kPlayer, chosen, Cause::ByEffect);
                    kept = true;
                }
            } else {
                // The opponent gives up its weakest other monster by current attack. The strict <
                // keeps the lower zone on a tie: with 1500, 800 and 800 in zones 1 to 3, it is
                // zone 2.
                int chosen = 0;
                for (int t = 1; t <= 5; ++t)
                    if (t != s && Occupied(MonsterAt(kOpponent, t)) &&
                        (!chosen || MonsterAt(kOpponent, t).CurrentAttack <
                                        MonsterAt(kOpponent, chosen).CurrentAttack))
                        chosen = t;
                Announce(card, "Your chooses to keep this card on the Field!");
                Announce(MonsterAt(kOpponent, chosen).CardNumber,
                         "Your opponent sacrifices this Monster.");
                DestroyMonster(kOpponent, chosen);
                kept = true;
            }
        }
        if (kept) continue;
        // Losing the monster sets the same flag as paying an upkeep in step 24. A sacrifice that
        // keeps it does not.
        if (c.player) c.paidCost = true;
        Announce(card, Whose(c.side) + CardName(card) + " is destroyed!");
        // The answer to the demand may already have removed the monster, so the zone must still
        // hold this card number before it is destroyed.
        if (Occupied(MonsterAt(c.side, s)) && MonsterAt(c.side, s).CardNumber == card)
            DestroyMonster(c.side, s);
    }
}

// Step 56: both sides' 1032 monsters, after either half.
void Step56(const StandbyCall& c) {
    // The monsters are always taken player first, whichever half is running. It is the victims
    // below that follow the Standby side.
    for (int side : {kPlayer, kOpponent}) {
        for (int s = 1; s <= 5; ++s) {
            const MonsterSlot& m = MonsterAt(side, s);
            if (!FaceUp(m) || m.EffectCode != 1032_fx) continue;
            const int x = m.Param3, n = m.Param2;
            // The damage is credited to the side OwnerOf gives, which need not be the side the
            // monster stands on.
            const int owner = OwnerOf(side, m);
            Announce(m.CardNumber, CardActivated(side));
            for (int victim : {c.side, c.other}) {
                // Each side is judged by its own count, so both, one or neither may be hit. With n
                // = 3, a side with 2 pieces takes x and a side with 3 takes nothing.
                if (CountOmbrakPiecesEx(victim) < n) InflictDamage(victim, x, {.source = owner});
            }
        }
    }
}

using StandbyStep = void (*)(StandbyCall&);

// Steps 1 to 55 in number order: kSteps[n - 1] is step n. Step 56 follows the whole half.
constexpr StandbyStep kSteps[] = {
    Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10, Step11,
    Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20, Step21, Step22,
    Step23, Step24, Step25, Step26, Step27, Step28, Step29, Step30, Step31, Step32, Step33,
    Step34, Step35, Step36, Step37, Step38, Step39, Step40, Step41, Step42, Step43, Step44,
    Step45, Step46, Step47, Step48, Step49, Step50, Step51, Step52, Step53, Step54, Step55};
// The array takes its size from the list, so a step left out or entered twice stops the build
// here. Two steps in swapped places would not be noticed.
static_assert(std::size(kSteps) == 55);

}  // namespace

// Runs one side's whole half. The steps share a single call object and the live board, so each
// sees what the earlier ones left, and moving a step changes results. A value that is not a side
// does nothing.
void StandbyEffects(int side) {
    if (!IsSide(side)) return;
    // Done before the steps, because step 31 draws its card from this generator.
    game().rng.Randomize();
    // Made new for each call, so paidCost and answered start false and nothing carries over from
    // the other side's half.
    StandbyCall call;
    call.side = side;
    call.other = OtherSide(side);
    call.player = side == kPlayer;
    for (int step = 1; step <= 55; ++step) {
        // The opponent's half runs step 11 after step 13.
        if (!call.player && step == 11) continue;
        kSteps[step - 1](call);
        // The opponent's order is therefore 10, 12, 13, 11, 14. The skip above and this late call
        // belong together: without the skip step 11 would run twice, without the call not at all.
        if (!call.player && step == 13) Step11(call);
    }
    Step56(call);
}

}  // namespace vantor
