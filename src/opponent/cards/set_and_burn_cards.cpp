// The computer's Set Traps and the Magic cards that take the player's Life Points.
#include <memory>
#include <string>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "opponent/cards/card_plays.h"
#include "opponent/cards/hand_block_frame.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor {
namespace card_plays {
namespace {

// Plays the computer's damage cards from two places: Magic/Trap cards lying in its zones go
// through ZoneSteps, and hand cards go through BurnScan, or through ScanTries with PlayHandCard
// where a play needs values of its own. Each handler tests whether its card is worth playing
// before anything is announced, then reads the amounts from the card's Param fields when the
// effect runs. A figure that must be fixed earlier is stored by a cost step in a shared value
// which the effect reads later. ActivateSetBlocks pairs each effect code with its handler, and
// oppActivateSetCards is the entry that runs the table.
bool PlayerHasMonster() {
    return CountMonsters(kPlayer) >= 1;
}

// A Trap lying in the computer's zones: activated where it lies, destroyed afterwards.
void ZoneSteps(int code, int faceDown, bool needsPlayerMonster,
               const std::function<bool(const MagicTrapSlot&)>& worth,
               const std::function<void(const MagicTrapSlot&)>& effect) {
    // The conditions are asked again for each zone, because an earlier card's effect or the
    // player's answer may have changed the board. faceDown selects the cards by their state: 1 for
    // Set cards, 0 for face-up ones.
    for (int zone = 1; zone <= 5; ++zone) {
        if (needsPlayerMonster && !PlayerHasMonster()) continue;
        const MagicTrapSlot& z = MagicTrapAt(kOpponent, zone);
        if (!Occupied(z) || z.FaceDown != faceDown) continue;
        if (!CanActivateCard(kOpponent, Card(z.CardNumber).Class, zone)) continue;
        if (z.EffectCode != code || !worth(z)) continue;
        // A copy, since z refers to the live slot, which may be emptied or refilled while the
        // player answers. The effect works on the values the card had when it was activated.
        const MagicTrapSlot played = z;
        // A card that came into the zone in the window (a copy among them) is not the one played.
        const HeldMagicTrap held = HoldMagicTrap(kOpponent, zone);
        Announce(played.CardNumber, "Your opponent activates this card!", "Card Activation");
        if (PlayerLetsItRun(Card(played.CardNumber).Class)) effect(played);
        // Runs after a negated effect too, so the card is used up either way. It is left alone
        // only when the held card no longer lies in this zone.
        if (MagicTrapZoneNow(held) == zone) DestroyMagicTrap(kOpponent, zone);
    }
}

// Rolls one die at a time and brings the total into range through Clamp16. With times at 0 or
// below nothing is rolled and the sum is 0.
int SumOfRolls(int times) {
    long long sum = 0;
    for (int n = 1; n <= times; ++n) sum += RollDie(kOpponent, 6);
    return Clamp16(sum);
}

// A burn card played from the hand in the common frame, for tries scans.
void BurnScan(int tries, int code, const HandPlay& how,
              const std::function<bool(const CardRecord&)>& worth,
              const std::function<void(const CardRecord&)>& effect) {
    // The guards and the code are tested before worth, so worth sees only records of the wanted
    // card. A started play counts as an action whether or not its effect ran, hence the fixed true
    // after the comma.
    ScanTries(tries, TryEnd::AfterWholeHand, [&](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, code) || !worth(OppHandRecord(i))) return false;
        return PlayHandCard(i, how, effect), true;
    });
}

// For cards that need no condition beyond the guards and the code test in BurnScan.
bool Always(const CardRecord&) {
    return true;
}

HandPlay EarlyExit() {
    HandPlay how;
    how.earlyExit = true;
    return how;
}

// The player's Cemetery is counted for the decision and again for the damage, so the amount
// follows its size when the effect runs. With Param1 at 100 and 15 cards it is 1500.
void SetTrapCemeteryBurn(CardPlayCall&) {
    ZoneSteps(
        861_fx, 1, true, [](const MagicTrapSlot&) { return CemeteryCount(kPlayer) >= 15; },
        [](const MagicTrapSlot& z) {
            DamagePlayer(static_cast<long long>(z.Param1) * CemeteryCount(kPlayer), kLifeDamage);
        });
}

// The only card of this code rolls Param2 dice: its three dice times its hundred.
void SetTrapDiceBurn(CardPlayCall&) {
    // The computer's hand must hold exactly Param1 cards; one more or one fewer keeps the Trap
    // Set.
    ZoneSteps(
        1134_fx, 1, true, [](const MagicTrapSlot& z) { return HandCount(kOpponent) == z.Param1; },
        [](const MagicTrapSlot& z) {
            // Rolls of 4, 2 and 5 sum to 11, which at a Param3 of 100 deals 1100.
            DamagePlayer(static_cast<long long>(z.Param3) * SumOfRolls(z.Param2), kLifeDamage);
        });
}

void FixedBurn(CardPlayCall&) {
    BurnScan(3, 2_fx, EarlyExit(), Always,
             [](const CardRecord& r) { DamagePlayer(r.Param1, kLifeCost); });
}

void BurnAndHeal(CardPlayCall&) {
    BurnScan(3, 794_fx, EarlyExit(), Always, [](const CardRecord& r) {
        DamagePlayer(r.Param1, kLifeCost);
        // The gain is the printed Param1, not the Life Points the player really lost.
        GainLifePoints(kOpponent, r.Param1);
    });
}

void BurnWhilePlayerAbove(CardPlayCall&) {
    // The comparison is strict: with Param2 at 3000 the card is held back at 3000 Life Points and
    // played at 3001.
    BurnScan(
        3, 1022_fx, EarlyExit(), [](const CardRecord& r) { return Duel().PlayerLP > r.Param2; },
        [](const CardRecord& r) { DamagePlayer(r.Param1, kLifeCost); });
}

void BurnByHandLevel(CardPlayCall&) {
    // Asked once before the scans; the level itself is looked up in the effect, from the hand as
    // it stands then.
    if (HandCount(kPlayer) < 1) return;
    BurnScan(3, 695_fx, HandPlay{}, Always, [](const CardRecord& r) {
        int level = 0;
        const PileRef hand = HandPile(kPlayer);
        for (int i = 1; i <= hand.Count(); ++i) {
            const int card = hand[i];
            // Empty positions and cards that are not monsters are passed over, so a hand of Magic
            // and Trap cards leaves level at 0.
            if (card > 0 && Card(card).Class == kClassMonster && Card(card).Level > level)
                level = Card(card).Level;
        }
        // Only the highest level counts, not the sum: levels 4, 7 and 3 with Param1 at 100 deal
        // 700.
        if (level > 0) DamagePlayer(static_cast<long long>(r.Param1) * level, kLifeDamage);
    });
}

// The last of the computer's face-up monsters of that number still free to attack.
int ReadyMonsterOf(int card) {
    // Zones count from 1, so 0 is free to mean that no such monster is ready.
    int source = 0;
    for (int zone = 1; zone <= 5; ++zone) {
        const MonsterSlot& m = MonsterAt(kOpponent, zone);
        if (FaceUp(m) && m.CardNumber == card && m.AttackedThisTurn == 0) source = zone;
    }
    return source;
}

void BurnByOwnMonster(CardPlayCall&) {
    ScanTries(1, TryEnd::AfterWholeHand, [](int i) {
        if (!PlayerHasMonster()) return false;
        // Only the effect code is compared, not the class, which is why windowKind is taken from
        // the card's own record below.
        if (!HandGuardsOpen(i) || OppHandRecord(i).EffectCode != 856_fx) return false;
        const int source = ReadyMonsterOf(OppHandRecord(i).Param1);
        if (source == 0) return false;
        HandPlay how;
        how.title = "Card Activation";
        how.text = "Your opponent activates this card!";
        how.windowKind = OppHandRecord(i).Class;
        how.showHand = false;
        PlayHandCard(i, how, [source](const CardRecord& r) {
            DamagePlayer(MonsterAt(kOpponent, source).BaseAttack, kLifeDamage);
            // Every face-up copy of the monster gives up its attack, not just the one whose ATK
            // was used. ReadyMonsterOf therefore finds no source among them for a further card
            // that names the same monster.
            for (int zone = 1; zone <= 5; ++zone) {
                MonsterSlot& m = MonsterAt(kOpponent, zone);
                if (FaceUp(m) && m.CardNumber == r.Param1) m.AttackedThisTurn = 1;
            }
        });
        return true;
    });
}

// Looks at the five zones only. A field card alone does not make DestroyClassAndBurn worth
// playing, although its effect takes the field card as well.
bool PlayerHasFaceUpOfClass(int cardClass) {
    for (int zone = 1; zone <= 5; ++zone) {
        const MagicTrapSlot& z = MagicTrapAt(kPlayer, zone);
        if (FaceUp(z) && Card(z.CardNumber).Class == cardClass) return true;
    }
    return false;
}

void DestroyClassAndBurn(CardPlayCall&) {
    if (CountMagicTraps(kPlayer) < 1) return;
    BurnScan(
        3, 644_fx, HandPlay{.title = "Card Activation", .showHand = false, .armedCode = 644_fx},
        [](const CardRecord& r) { return PlayerHasFaceUpOfClass(r.Param1); },
        [](const CardRecord& r) {
            int count = 0;
            for (int zone = 1; zone <= 5; ++zone) {
                const MagicTrapSlot& z = MagicTrapAt(kPlayer, zone);
                if (!FaceUp(z) || Card(z.CardNumber).Class != r.Param1) continue;
                ++count;
                // Armed anew for each destruction and cleared right after it, so that the code
                // does not stay armed from one destroyed card to the next.
                Duel().PendingEffect.ArmedCode = 644_fx;
                DestroyMagicTrap(kPlayer, zone);
                Duel().PendingEffect.ArmedCode = 0;
            }
            // The player's field card is destroyed and counted whatever its class; one owned by
            // the computer stays.
            const FieldCardSlot& field = Duel().FieldCard;
            if (field.CardNo > 0 && field.Owner == 1) {
                ++count;
                DestroyMagicTrap(kPlayer, kFieldCardSlot);
            }
            // Two cards from the zones and the field card make a count of 3, which at a Param2 of
            // 300 deals 900. If the window left nothing to destroy, no damage is dealt.
            if (count > 0) DamagePlayer(static_cast<long long>(r.Param2) * count, kLifeDamage);
        });
}

void BurnAndPlayerDraws(CardPlayCall&) {
    BurnScan(3, 690_fx, HandPlay{}, Always, [](const CardRecord& r) {
        // Param1 is the damage and Param2 the number of cards drawn; the damage comes before the
        // draw.
        DamagePlayer(r.Param1, kLifeCost);
        DrawCards(kPlayer, r.Param2);
    });
}

// Half its own Life Points, paid before the window, against the player's.
void HalfLifeBurn(CardPlayCall&) {
    ScanTries(3, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 689_fx)) return false;
        // Played only when half of its own Life Points covers all of the player's: 4000 against
        // 2000 passes, 4000 against 2001 does not. Dividing by 2.0 keeps the half point of an odd
        // total in the comparison.
        if (Duel().OppLP / 2.0 < Duel().PlayerLP) return false;
        // Shared by the two closures below: the cost step writes it and the effect reads it.
        auto half = std::make_shared<int>(0);
        PlayHandCard(
            i, HandPlay{}, [half](const CardRecord&) { DamagePlayer(*half, kLifeCost); },
            [half](const CardRecord&) {
                *half = Half(Duel().OppLP);
                // The half is stored before it is paid. Worked out again afterwards it would be
                // too small: from 8000 the cost is 4000, and half of what remains is only 2000.
                PayCost(*half);
            });
        return true;
    });
}

// The top card of its deck goes to its Cemetery, shown to the player.
int MillOwnTop() {
    // Position 1 is the top of the deck. The result is the number of the card that went to the
    // Cemetery, or 0 when the deck was empty or the card could not be moved.
    const PileRef deck = DeckPile(kOpponent);
    if (deck.Count() < 1) return 0;
    // The card shown is the one that goes; once it has left the deck, nothing goes.
    const HeldCard top = HoldCard({kOpponent, PileKind::Deck, 1});
    Announce(top.card, "This card is put into your opponent's Cemetery.", "Effect");
    return MoveCard(top, {kOpponent, Landing::Cemetery}) ? top.card : 0;
}

void MillAndBurn(CardPlayCall&) {
    const HandPlay how{.title = "Effect", .showHand = false};
    // This scan wants at least two cards in the deck and lets the class of the top card pick the
    // amount.
    BurnScan(
        3, 686_fx, how, [](const CardRecord&) { return DeckCount(kOpponent) >= 2; },
        [](const CardRecord& r) {
            const int top = MillOwnTop();
            const int cls = top > 0 ? Card(top).Class : 0;
            // A top card of no class among the three deals nothing.
            const int amount = cls == kClassMonster ? r.Param1
                               : cls == kClassMagic ? r.Param2
                               : cls == kClassTrap  ? r.Param3
                                                    : 0;
            DamagePlayer(amount, kLifeDamage);
        });
    // A second scan for the same code, for copies still in hand after the first. It asks for two
    // pieces instead of two deck cards, so it can also play with a nearly empty deck.
    BurnScan(
        3, 686_fx, how, [](const CardRecord&) { return CountOmbrakPiecesEx(kOpponent) >= 2; },
        [](const CardRecord& r) {
            // The result is not used: the damage is dealt even when no card could be moved. The
            // pieces are counted after this step, so the amount follows the state the move leaves
            // behind.
            MillOwnTop();
            DamagePlayer(static_cast<long long>(r.Param1) * CountOmbrakPiecesEx(kOpponent),
                         kLifeDamage);
        });
}

void BurnWhileLow(CardPlayCall&) {
    // The limit is inclusive: with Param2 at 1000 the card is played at 1000 Life Points and held
    // back at 1001. The damage comes from Param3.
    BurnScan(
        3, 443_fx, EarlyExit(), [](const CardRecord& r) { return Duel().OppLP <= r.Param2; },
        [](const CardRecord& r) { DamagePlayer(r.Param3, kLifeCost); });
}

void DiceBurn(CardPlayCall&) {
    BurnScan(3, 205_fx, HandPlay{}, Always, [](const CardRecord& r) {
        // Param1 is the number of dice, so rolls of 6, 2 and 3 give 1100. Clamping before the
        // announcement makes the text and the damage name the same figure.
        const int amount = Clamp16(100LL * SumOfRolls(r.Param1));
        Announce(0, "It does " + std::to_string(amount) + " damage to you!", "Damage");
        DamagePlayer(amount, kLifeDamage);
    });
}

void BurnByPlayerHand(CardPlayCall&) {
    ScanTries(3, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 38_fx) || HandCount(kPlayer) < 2) return false;
        // Keeps the hand count from the cost step until the effect. Cards the player spends in the
        // window still count: five cards at a Param1 of 200 deal 1000 even if one was used to
        // answer.
        auto held = std::make_shared<int>(0);
        PlayHandCard(
            i, EarlyExit(),
            [held](const CardRecord& r) {
                DamagePlayer(static_cast<long long>(r.Param1) * *held, kLifeDamage);
            },
            [held](const CardRecord&) { *held = HandCount(kPlayer); });
        return true;
    });
}

void BurnByCopies(CardPlayCall&) {
    ScanTries(1, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 152_fx)) return false;
        // Read before the play, because the card leaves its hand position and the effect needs the
        // number to count copies in both Cemeteries.
        const int card = OppHandCardAt(i);
        // Stays at -1 when the effect does not run, which tells a negated play from one that dealt
        // 0.
        auto amount = std::make_shared<int>(-1);
        PlayHandCard(i, HandPlay{.title = "Card Play", .showHand = false},
                     [card, amount](const CardRecord& r) {
                         *amount = Clamp16(r.Param1 + static_cast<long long>(r.Param2) *
                                                          CopiesInCemetery(kBothSides, card));
                         DamagePlayer(*amount, kLifeDamage);
                     });
        // Announced after the play has finished, and only if the effect ran. With Param1 at 300,
        // Param2 at 100 and two copies, the text says 500.
        if (*amount >= 0)
            Announce(0, "It does " + std::to_string(*amount) + " damage to you!", "Magic Card");
        return true;
    });
}

void BurnBothSides(CardPlayCall&) {
    // Param2 is what the computer loses itself, so it plays the card only with at least six times
    // that much: 3000 Life Points for a loss of 500.
    BurnScan(
        2, 37_fx, HandPlay{}, [](const CardRecord& r) { return Duel().OppLP >= 6LL * r.Param2; },
        [](const CardRecord& r) {
            // The player is hit first, before the computer takes its own share.
            DamagePlayer(r.Param1, kLifeDamage);
            InflictDamage(kOpponent, r.Param2, {.source = kOpponent});
        });
}

void DiscardToBurn(CardPlayCall&) {
    ScanTries(2, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 1045_fx)) return false;
        const CardRecord& r = OppHandRecord(i);
        const int discard = LastOwnCopy(r.Param1, r.Param2, i);
        // With nothing to discard the play is not begun and the card stays in the hand.
        if (discard == 0) return false;
        PlayWithOwnDiscard(i, discard,
                           [](const CardRecord& rec) { DamagePlayer(rec.Param3, kLifeDamage); });
        return true;
    });
}

// Searches from the bottom of the deck towards the top, so the piece lying deepest is found first;
// 0 means there is none.
int LastPieceInDeck() {
    const PileRef deck = DeckPile(kOpponent);
    for (int i = deck.Count(); i >= 1; --i)
        if (IsOmbrakPiece(deck[i])) return i;
    return 0;
}

void PiecesToBurn(CardPlayCall&) {
    ScanTries(1, TryEnd::AfterWholeHand, [](int i) {
        if (OppHandRecord(i).EffectCode != 1052_fx || !HandGuardsOpen(i)) return false;
        // One piece is enough to start the play, even when Param1 asks for more.
        if (LastPieceInDeck() == 0) return false;
        HandPlay how{.title = "Card Activation", .showHand = false};
        how.windowKind = kClassMagic;
        PlayHandCard(i, how, [](const CardRecord& r) {
            for (int n = 1; n <= r.Param1; ++n) {
                // Searched again on each turn, since every piece that leaves changes the deck's
                // positions.
                const int at = LastPieceInDeck();
                // Once the pieces run out, the remaining turns do nothing. With Param1 at 3 and
                // two pieces in the deck, two are moved and Param2 is still dealt in full, once.
                if (at == 0) continue;
                const HeldCard piece = HoldCard({kOpponent, PileKind::Deck, at});
                Announce(piece.card, "Your opponent chooses this card.", "Effect");
                MoveCard(piece, {kOpponent, Landing::Cemetery});
            }
            DamagePlayer(r.Param2, kLifeDamage);
        });
        return true;
    });
}

// The player's face-up monster of the highest ATK from 2000 up, the lower zone on a tie.
int StrongestTarget() {
    // 0 until a zone qualifies. A monster at exactly 2000 counts and one at 1999 does not, and
    // monsters the card cannot target are left out before their ATK is compared.
    int target = 0;
    for (int zone = 1; zone <= 5; ++zone) {
        if (!CanTargetMonster(kPlayer, zone, kClassMagic, kOpponent)) continue;
        const MonsterSlot& m = MonsterAt(kPlayer, zone);
        if (!FaceUp(m) || m.BaseAttack < 2000) continue;
        if (target == 0 || m.BaseAttack > MonsterAt(kPlayer, target).BaseAttack) target = zone;
    }
    return target;
}

void BurnByPlayerMonster(CardPlayCall&) {
    ScanTries(2, TryEnd::AfterWholeHand, [](int i) {
        if (!HandGuardsOpen(i) || !IsMagicOf(i, 727_fx) || !PlayerHasMonster()) return false;
        const int target = StrongestTarget();
        if (target == 0) return false;
        PlayHandCard(i, HandPlay{.title = "Card Activation", .showHand = false, .target = target},
                     [target](const CardRecord&) {
                         // An ATK of 2400 deals 1200.
                         DamagePlayer(Half(MonsterAt(kPlayer, target).BaseAttack), kLifeDamage);
                         // All the computer's monsters, face-down ones included, lose their attack
                         // for the turn. This belongs to the effect, so a negated play leaves them
                         // free to attack.
                         for (int zone = 1; zone <= 5; ++zone) {
                             MonsterSlot& m = MonsterAt(kOpponent, zone);
                             if (Occupied(m)) m.AttackedThisTurn = 1;
                         }
                     });
        return true;
    });
}

// The one handler here for cards already lying face up, and it needs no monster on the player's
// side. It waits until the computer's Cemetery holds Param1 cards, deals Param2, and ZoneSteps
// then destroys the card.
void FaceUpTrapBurn(CardPlayCall&) {
    ZoneSteps(
        640_fx, 0, false,
        [](const MagicTrapSlot& z) { return CemeteryCount(kOpponent) >= z.Param1; },
        [](const MagicTrapSlot& z) { DamagePlayer(z.Param2, kLifeDamage); });
}

}  // namespace

FxOrderedList<CardPlayBlock> ActivateSetBlocks() {
    // Each handler ignores its call argument and tests its own literal code, so the number in a
    // row and the one inside its handler must be changed together.
    return {"Set and burn cards",
            {{861_fx, nullptr, &SetTrapCemeteryBurn},
             {1134_fx, nullptr, &SetTrapDiceBurn},
             {2_fx, nullptr, &FixedBurn},
             {794_fx, nullptr, &BurnAndHeal},
             {1022_fx, nullptr, &BurnWhilePlayerAbove},
             {695_fx, nullptr, &BurnByHandLevel},
             {856_fx, nullptr, &BurnByOwnMonster},
             {644_fx, nullptr, &DestroyClassAndBurn},
             {690_fx, nullptr, &BurnAndPlayerDraws},
             {689_fx, nullptr, &HalfLifeBurn},
             {686_fx, nullptr, &MillAndBurn},
             {443_fx, nullptr, &BurnWhileLow},
             {205_fx, nullptr, &DiceBurn},
             {38_fx, nullptr, &BurnByPlayerHand},
             {152_fx, nullptr, &BurnByCopies},
             {37_fx, nullptr, &BurnBothSides},
             {1045_fx, nullptr, &DiscardToBurn},
             {1052_fx, nullptr, &PiecesToBurn},
             {727_fx, nullptr, &BurnByPlayerMonster},
             {640_fx, nullptr, &FaceUpTrapBurn}}};
}

}  // namespace card_plays

void oppActivateSetCards() {
    card_plays::RunBlocks(card_plays::ActivateSetTable());
}

}  // namespace vantor
