// The play effects of codes 264-500.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "duel/arm_words.h"
#include "duel/battle/player_attack_helpers.h"
#include "duel/decisions.h"
#include "duel/field/field_actions.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_arms.h"
#include "effects/play/play_tables.h"
#include "effects/play/target_arms.h"
#include "platform/ui.h"
#include "state/sides.h"

namespace vantor::play_effects {

namespace {

using battle::Clamp16;

bool HasMonster(const PileRef& pile) {
    for (int i = 1; i <= pile.Count(); ++i)
        if (Card(pile[i]).Class == kClassMonster) return true;
    return false;
}

// --- Revivals ----------------------------------------------------------------------------------

// The player raises a monster of its own Cemetery; the opponent then sets its newest one.
void BothRevive(PlayCall& c) {
    if (!Answered(c) || IsCemeteryRemovalBlocked(kPlayer, 265_fx)) return;
    if (HasMonster(CemeteryPile(kPlayer)) && OwnCemeteryPickerHasChoice(265_fx, true))
        ShowOwnCemeteryPicker(265_fx, true);
    const PileRef theirs = CemeteryPile(kOpponent);
    int newest = 0;
    for (int i = 1; i <= theirs.Count(); ++i)
        if (Card(theirs[i]).Class == kClassMonster) newest = i;
    if (CountMonsters(kOpponent) > 4 || newest == 0) return;
    const HeldCard chosen = HoldCard({kOpponent, PileKind::Cemetery, newest});
    Announce(chosen.card, "Your opponent chooses this card.");
    PlaceFrom(kOpponent, chosen, {.position = kDefencePosition, .faceDown = true});
}

// The card stays on the field bound to the monster it raises.
void ReviveAndAttach(PlayCall& c) {
    c.used = false;
    if (!Answered(c) || IsCemeteryRemovalBlocked(kPlayer, 266_fx)) {
        c.used = true;
        return;
    }
    DuelState& d = Duel();
    if (PlayedCardGone(c)) {  // nothing is left to bind the monster to
        Disarm();
        return;
    }
    if (CountMagicTraps(kPlayer) >= 5) {
        Refuse(c, "You already have five Magic/Trap cards on the Field.");
        return;
    }
    if (CountMonsters(kPlayer) >= 5) {
        Refuse(c, "You already have five Monsters on the Field.");
        return;
    }
    if (!OwnCemeteryPickerHasChoice(266_fx, true)) {
        Refuse(c, "You don't have any monsters in your Cemetery.");
        return;
    }
    PayLifeCost(kPlayer, c.param1);
    d.PendingEffect.ArmedCode = 266_fx;
    if (c.handIndex > 0)
        PutPlayedCardOnField(c);
    else if (c.mtSlot > 0)
        TurnHeldFaceUp(c.zoneCard);
    d.Play.EffectPlayingFlag = -1;
    ShowOwnCemeteryPicker(266_fx, true);
    d.Play.EffectPlayingFlag = 0;
}

// A Permanent Trap: it stays in its zone bound to the monster it raises.
void ReviveByTrap(PlayCall& c) {
    if (CountMonsters(kPlayer) >= 5) {
        Announce(0, "You already have five Monsters on the Field.");
        return;
    }
    c.used = false;
    if (!Answered(c, kRespondToTrap) || IsCemeteryRemovalBlocked(kPlayer, 267_fx)) {
        // The card itself, while it still stands: a card that came into its zone is not it.
        if (const int zone = MagicTrapZoneNow(c.zoneCard); zone > 0)
            DestroyMagicTrap(kPlayer, zone);
        Disarm();
        return;
    }
    if (PlayedCardGone(c)) {  // nothing is left to bind the monster to
        Disarm();
        return;
    }
    if (!OwnCemeteryPickerHasChoice(267_fx, true)) {
        Refuse(c, "You don't have any Monsters in your Cemetery.", "Effect");
        return;
    }
    Announce(0, "Choose a target.");
    ShowOwnCemeteryPicker(267_fx, true);
}

// --- Searches ----------------------------------------------------------------------------------

// Takes the held deck card into the hand; gone from the deck, nothing comes.
void DeckToHand(const HeldCard& held) {
    MoveCard(held, {kPlayer, Landing::Hand});
}
// The question walk over the cards of the player's pile that match, the copy answered Yes held
// across its question; nothing held when none matches.
HeldCard AskInPile(PileKind kind, const std::function<bool(int)>& matches) {
    const PileRef pile = PileOf(kPlayer, kind);
    return PileWalk(kPlayer, kind, [&](int i) -> std::optional<WalkQuestion> {
        if (!matches(pile[i])) return std::nullopt;
        return WalkQuestion{pile[i]};
    });
}

// The card found moves, whether it is card Param1 or only counts as it.
// The card found joins the hand as itself, also a copy that only counts as card Param1: handing
// over card Param1 instead would turn one card into another.
void NamedCardToHand(PlayCall& c) {
    if (Answered(c)) {
        const int position = FindInDeck(kPlayer, c.param1);
        if (position == 0)
            Announce(0, "You have no legal cards in your deck.", "Can't");
        else
            DeckToHand(HoldCard({kPlayer, PileKind::Deck, position}));
    }
    ShuffleDeck(kPlayer);
}

// The player chooses before the answer; a negation leaves the card in the Cemetery.
void CemeterySubTypeToHand(PlayCall& c) {
    const auto matches = [&](int card) { return Card(card).SubType == c.param1; };
    // The copy chosen, held across its question and the answer: gone, no other copy comes in
    // its place.
    const HeldCard chosen = AskInPile(PileKind::Cemetery, matches);
    if (chosen.card == 0) {
        Refuse(c, "You don't have any legal cards in your Cemetery.");
        return;
    }
    if (!Answered(c) || IsCemeteryRemovalBlocked(kPlayer, 393_fx)) return;
    MoveCard(chosen, {kPlayer, Landing::Hand});
}

void KeywordCardToHand(PlayCall& c) {
    if (!Answered(c)) return;
    const HeldCard chosen =
        AskInPile(PileKind::Deck, [&](int card) { return NameContains(Card(card), c.text1); });
    if (chosen.card == 0)
        Announce(0, "You don't have any legal targets left in your deck.", "Can't");
    else
        DeckToHand(chosen);
}

void SubTypeMonsterToHand(PlayCall& c) {
    const auto matches = [&](int card) {
        const CardRecord& r = Card(card);
        return r.SubType == c.param1 && r.Level <= c.param2;
    };
    bool any = false;
    const PileRef deck = DeckPile(kPlayer);
    for (int i = 1; i <= deck.Count() && !any; ++i) any = matches(deck[i]);
    if (!any)
        Announce(0, "You don't have any legal targets left in your deck.", "Can't");
    else if (Answered(c))
        DeckToHand(AskInPile(PileKind::Deck, matches));
    ShuffleDeck(kPlayer);
}

void SubKindCardToHand(PlayCall& c) {
    const HeldCard chosen =
        AskInPile(PileKind::Deck, [&](int card) { return Card(card).SubKind == c.param1; });
    if (chosen.card == 0)
        Announce(0, "You don't have a legal target in your deck.", "Can't");
    else
        DeckToHand(chosen);
    ShuffleDeck(kPlayer);
}

// --- Field-wide effects and sacrifices ---------------------------------------------------------

int ZoneCard(int side, int slot) {
    return MonsterAt(side, slot).CardNumber;
}

// Each side gives up a monster: the player chooses, the opponent its weakest.
void MutualSacrifice(PlayCall& c) {
    if (CountMonsters(kOpponent) < 1) {
        Refuse(c, "Your opponent does not have any monsters on the Field.");
        return;
    }
    if (CountMonsters(kPlayer) < 1) {
        Refuse(c, "You do not have any monsters on the Field.");
        return;
    }
    const int own = QuestionWalk(5, [](int s) -> std::optional<WalkQuestion> {
        if (ZoneCard(kPlayer, s) == 0) return std::nullopt;
        return WalkQuestion{ZoneCard(kPlayer, s), "Choose this card?"};
    });
    DestroyMonster(kPlayer, own);
    int weakest = 0;
    for (int s = 1; s <= 5; ++s) {
        const MonsterSlot& m = MonsterAt(kOpponent, s);
        if (m.CardNumber != 0 &&
            (weakest == 0 || m.CurrentAttack < MonsterAt(kOpponent, weakest).CurrentAttack))
            weakest = s;
    }
    if (weakest == 0) return;
    Announce(ZoneCard(kOpponent, weakest), "Your opponent sacrifices this card.");
    DestroyMonster(kOpponent, weakest);
}

// One coin per occupied zone, the opponent's first; heads destroys.
void CoinPerMonster(PlayCall& c) {
    if (!Answered(c)) return;
    for (int side : {kOpponent, kPlayer})
        for (int s = 1; s <= 5; ++s) {
            const MonsterSlot& m = MonsterAt(side, s);
            if (m.CardNumber == 0) continue;
            ShowCard(side == kOpponent && m.FaceDown != 0 ? -1 : m.CardNumber);
            const bool heads = FlipCoin(kPlayer) == 1;
            if (heads) {
                Announce(0, Whose(side) + "Monster is destroyed!");
                DestroyMonster(side, s);
            }
            ShowCard(0);
        }
}

// ATK doubles for the turn, up to 35000; the monsters go at the end of the turn.
void DoubleForTheTurn(PlayCall& c) {
    if (!Answered(c)) return;
    for (int s = 1; s <= 5; ++s) {
        MonsterSlot& m = MonsterAt(kPlayer, s);
        if (m.CardNumber == 0 || m.FaceDown != 0 || m.SubType != c.param1) continue;
        const long long atk = m.CurrentAttack;
        m.TurnAttackBonus = Clamp16(2 * atk > 35000 ? 35000 - atk : m.TurnAttackBonus + atk);
        m.EndTurnFate = 1;
    }
}

// Sacrifices chosen one walk at a time; each mills one card of the class from the opponent's
// deck.
void SacrificesForMill(PlayCall& c) {
    const auto legal = [](int s) {
        const int card = ZoneCard(kPlayer, s);
        return card != 0 && !IsTokenCard(card);
    };
    const auto count = [&legal] {
        int n = 0;
        for (int s = 1; s <= 5; ++s) n += legal(s) ? 1 : 0;
        return n;
    };
    if (count() == 0) {
        Announce(0, "You can't activate that card.", "Can't");
        return;
    }
    if (!Answered(c, kRespondToTrap)) return;
    // Counted again: an answer may have taken monsters away, and a count of monsters no longer
    // there would ask for a Sacrifice forever.
    int n = count();
    int sacrificed = 0;
    const Offer walk{.count = 5,
                     .candidate = legal,
                     .shown = [](int s) { return ZoneCard(kPlayer, s); },
                     .question = [](int) { return std::string("Sacrifice this card?"); }};
    while (n > 0) {
        OfferEach(walk, [&](int s) {
            DestroyMonsterByEffect(kPlayer, s, Cause::ByEffect);
            ++sacrificed;
            --n;
        });
        if (n <= 0) break;
        if (AskYesNo(0, "Would you like to sacrifice any more Monsters?")) continue;
        if (sacrificed > 0) break;
        Announce(0, "You must sacrifice at least one legal Monster.", "Can't");
    }
    DuelState& d = Duel();
    int m = 0;
    for (int i = 1; i <= d.OppDeckCount; ++i) m += Card(d.OppDeck[i]).Class == c.param1 ? 1 : 0;
    if (m == 0) Announce(0, "Your opponent has no legal targets in his or her deck.", "Can't");
    for (int i = 0; i < sacrificed && m > 0; ++i, --m) {
        int r = 0;
        do {
            r = RandomPick(d.OppDeckCount);
        } while (Card(d.OppDeck[r]).Class != c.param1);
        const HeldCard card = HoldCard({kOpponent, PileKind::Deck, r});
        Announce(card.card, "Your opponent puts this card into the Cemetery.");
        MoveCard(card, {kOpponent, Landing::Cemetery});
    }
    ShuffleDeck(kOpponent);
}

// --- Hands, decks and Life Points --------------------------------------------------------------

// Each player takes one card from the other's hand; the played card leaves first.
void SwapHandCards(PlayCall& c) {
    DuelState& d = Duel();
    if (d.PlayerHandCount < 2) {
        Refuse(c, "You wouldn't have any other cards in your hand.");
        return;
    }
    if (d.OppHandCount < 1) {
        Refuse(c, "Your opponent doesn't have any other cards in hand.");
        return;
    }
    LeaveEarly(c);
    Disarm();
    if (d.PlayerHandCount < 1) return;
    const int theirs = QuestionWalk(HandPile(kOpponent), [](int) { return true; });
    const int r = RandomPick(d.PlayerHandCount);
    // Both held as their copies across the box.
    const HeldCard taken = HoldCard({kOpponent, PileKind::Hand, theirs});
    const HeldCard given = HoldCard({kPlayer, PileKind::Hand, r});
    Announce(given.card, "Your opponent chooses this card.");
    // Both leave their hands before either lands: what answers a card joining a hand must not
    // find the other still in the hand it left.
    const bool tookTheirs = TakeOutNow(taken);
    const bool gaveMine = TakeOutNow(given);
    if (tookTheirs) AddCardToHand(kPlayer, taken.card, Added::Answerable);
    if (gaveMine) AddCardToHand(kOpponent, given.card, Added::Answerable);
}

// Both sides trade deck and Cemetery; a deck takes at most its 40 cards.
void DeckCemeteryExchange(PlayCall& c) {
    if (Duel().PlayerCemeteryCount < c.param1) {
        Refuse(c, "You can't activate that card yet.");
        return;
    }
    PayLifeCost(kPlayer, c.param2);
    ExchangeDeckAndCemetery(kPlayer);
    ExchangeDeckAndCemetery(kOpponent);
}

// The card shuffles itself into the deck; a full deck sends it to the Cemetery.
void IntoTheDeck(PlayCall& c) {
    c.used = false;
    if (c.handIndex > 0) {
        // Under a full deck there is no room: the card goes to the Cemetery instead.
        if (!MoveCard(c.held, {kPlayer, Landing::DeckBottom}))
            MoveCard(c.held, {kPlayer, Landing::Cemetery});
    } else if (c.mtSlot > 0) {
        ClearMagicTrapSlot(kPlayer, c.mtSlot);
        RefreshBoard(Redraw::MagicTrapZones);
        PutOnDeckBottom(kPlayer, c.card);
    }
    ShuffleDeck(kPlayer);
    Disarm();
}

// The Permanent Magic goes to the Cemetery for damage by the Standby Phases it has counted.
void CountedBurn(PlayCall& c) {
    c.used = false;
    const int slot = c.mtSlot > 0 ? c.mtSlot : Duel().CurrentMTSlot;
    if (slot < 1 || slot > 5) return;
    const MagicTrapSlot& z = MagicTrapAt(kPlayer, slot);
    const int card = z.CardNumber;
    const long long amount = static_cast<long long>(z.Param2) * c.param1;
    ShowCard(card);
    DestroyMagicTrap(kPlayer, slot);
    Disarm();
    DealDamage(kOpponent, Clamp16(amount));
    Announce(card, "You do " + std::to_string(Clamp16(amount)) + " damage to your opponent!");
    ShowCard(0);
}

void BurnByOwnLife(PlayCall& c) {
    if (Answered(c)) DealDamage(kOpponent, Duel().PlayerLP <= c.param2 ? c.param3 : c.param1);
}

// Both hands fill up to Param1; the played card still counts in the player's.
void DrawHandsUp(PlayCall& c) {
    if (!Answered(c)) return;
    DuelState& d = Duel();
    const int own = c.param1 - d.PlayerHandCount + 1, other = c.param1 - d.OppHandCount;
    if (own > 0) DrawCards(kPlayer, own);
    if (other > 0) DrawCards(kOpponent, other);
}

// --- Special Summons ---------------------------------------------------------------------------

bool FaceUpOnEitherSide(int card) {
    for (int side : {kPlayer, kOpponent})
        for (int s = 1; s <= 5; ++s) {
            const MonsterSlot& m = MonsterAt(side, s);
            if (m.CardNumber == card && m.FaceDown == 0) return true;
        }
    return false;
}

int CountIn(const PileRef& pile, const std::function<bool(int)>& matches) {
    int n = 0;
    for (int i = 1; i <= pile.Count(); ++i) n += matches(pile[i]) ? 1 : 0;
    return n;
}

// The played card goes before its summons, boosting as a played Magic card does.
void LeaveBeforeSummons(PlayCall& c) {
    if (c.handIndex > 0 || c.mtSlot > 0) BoostOnMagicPlayed(kBothSides);
    LeaveEarly(c);
}

// Asks about each legal card of the player's pile from the top until `limit` stand on the field:
// Yes/No until the first summon, Yes/No/Cancel after it. A pass of Noes starts again. `left`
// follows each card that left the pile for the field.
void SummonWalk(PileKind from, const std::function<bool(int)>& legal, int limit,
                const std::function<void()>& left) {
    const PileRef pile = PileOf(kPlayer, from);
    bool summoned = false;
    while (limit > 0) {
        bool asked = false;
        for (int i = 1; i <= pile.Count() && limit > 0;) {
            const int card = pile[i];
            if (!legal(card)) {
                ++i;
                continue;
            }
            asked = true;
            // The copy asked about, wherever a change of the pile during the question moves it.
            const HeldCard held = HoldCard({kPlayer, from, i});
            const int answer = AskButtons(card, "Special Summon this Monster?",
                                          summoned ? platform::vbYesNoCancel : platform::vbYesNo);
            if (answer == platform::vbCancel) return;
            if (answer != platform::vbYes) {
                ++i;
                continue;
            }
            if (FindFreeMonsterSlot(kPlayer) == 0) return;
            if (PlaceFrom(kPlayer, held, {.usesNormalSummon = true}) && left) left();
            summoned = true;
            --limit;
        }
        if (!asked) return;
    }
}

// Up to Param2 monsters of Sub-Type Param3 from the hand while card Param1 stands face-up.
void SummonSubTypeFromHand(PlayCall& c) {
    if (!FaceUpOnEitherSide(c.param1)) {
        Refuse(c, "There isn't a face-up [" + Card(c.param1).Name + "] on the Field.");
        return;
    }
    const auto legal = [&](int card) {
        return CanSpecialSummon(kPlayer, card) && Card(card).SubType == c.param3;
    };
    const int n = CountIn(HandPile(kPlayer), legal);
    if (n < 1) {
        Refuse(c, "You don't have any legal Monsters in your hand.");
        return;
    }
    if (!Answered(c)) return;
    LeaveBeforeSummons(c);
    SummonWalk(PileKind::Hand, legal, std::min(n, c.param2), nullptr);
    Disarm();
}

// The same from the Cemetery; each monster that leaves it wakes the player's Cemetery triggers.
void SummonSubTypeFromCemetery(PlayCall& c) {
    if (!FaceUpOnEitherSide(c.param1) || IsCemeteryRemovalBlocked(kPlayer, 408_fx)) {
        Refuse(c, "There isn't a face-up [" + Card(c.param1).Name + "] on the Field.");
        return;
    }
    const auto legal = [&](int card) { return Card(card).SubType == c.param3; };
    const int n = CountIn(CemeteryPile(kPlayer), legal);
    if (n < 1) {
        Refuse(c, "You don't have any legal Monsters in your Cemetery.");
        return;
    }
    if (!Answered(c)) return;
    LeaveBeforeSummons(c);
    SummonWalk(PileKind::Cemetery, legal, std::min(n, c.param2),
               [] { CemeteryLeaveTriggers(kPlayer, 215_fx); });
    Disarm();
}

// Places the card in the position the player chooses, unless no zone is free; true when placed.
bool PlaceChosen(int card) {
    if (FindFreeMonsterSlot(kPlayer) == 0) return false;
    const int position = ChooseDefenseMode(kPlayer, 0);
    PlaceMonster(kPlayer, card, {.position = position});
    return true;
}
// The same for the player's copy held in a pile: it leaves the pile before it is placed; gone
// meanwhile, no other copy is placed.
bool PlaceChosenFrom(const HeldCard& held) {
    if (held.card == 0 || FindFreeMonsterSlot(kPlayer) == 0) return false;
    const int position = ChooseDefenseMode(kPlayer, 0);
    return PlaceFrom(kPlayer, held, {.position = position});
}

// The opponent guesses which monster of the Cemetery is meant: right, it is removed from play.
void GuessedRevival(PlayCall& c) {
    const PileRef pile = CemeteryPile(kPlayer);
    int first = 0, last = 0, n = 0;
    for (int i = 1; i <= pile.Count(); ++i) {
        const int card = pile[i];
        if (Card(card).Class != kClassMonster || !CanSpecialSummon(kPlayer, card) ||
            !CanNormalSummon(card))
            continue;
        if (first == 0) first = i;
        last = i;
        ++n;
    }
    if (n == 0) {
        Refuse(c, "The Monster at the bottom of your Cemetery can't be Special Summoned.");
        return;
    }
    const int guess = RandomPick(n);
    // The monster meant, held across the guess's box.
    const HeldCard meant = HoldCard({kPlayer, PileKind::Cemetery, first});
    const int card = meant.card;
    if (guess == 1 || pile[first] == pile[last]) {
        Announce(card, "Your opponent says '[" + Card(card).Name + "]'.");
        MoveCard(meant, {kPlayer, Landing::Removed});
        return;
    }
    Announce(pile[last], "Your opponent says '[" + Card(pile[last]).Name + "]'.");
    ShowCard(card);
    PlaceChosenFrom(meant);
    ShowCard(0);
}

bool IsOneOfParams(const PlayCall& c, int card) {
    return card == c.param1 || card == c.param2 || card == c.param3;
}

// Half the Life Points first, then one pass over the deck for one of three cards.
void HalfForDeckSummon(PlayCall& c) {
    HalveLifePoints(kPlayer);
    const PileRef deck = DeckPile(kPlayer);
    const auto matches = [&](int card) { return IsOneOfParams(c, card); };
    // With nothing to call the card is spent on its cost alone, before any answer could take it.
    if (CountIn(deck, matches) == 0) {
        Announce(0, "You have no legal targets in your deck.", "Can't");
    } else if (Answered(c)) {
        for (int i = 1; i <= deck.Count(); ++i) {
            const HeldCard asked = HoldCard({kPlayer, PileKind::Deck, i});
            const int card = asked.card;
            if (!matches(card) || !AskYesNo(card, "Special Summon this card?")) continue;
            if (FindFreeMonsterSlot(kPlayer) == 0) break;
            const int position = ChooseDefenseMode(kPlayer, 0);
            PlaceFrom(kPlayer, asked, {.position = position, .usesNormalSummon = true});
            break;
        }
    }
    ShuffleDeck(kPlayer);
}

// Summons the chosen copy, held where it was chosen in the hand or the deck; it stays in its
// pile when no zone is free.
void SummonChosen(const HeldCard& ch) {
    ShowCard(ch.card);
    PlaceChosenFrom(ch);
    ShowCard(0);
}

// A monster is Sacrificed; then one of three cards comes from the hand or the deck.
void SacrificeForSummon(PlayCall& c) {
    if (CountMonsters(kPlayer) < 1) {
        Refuse(c, "You don't have a Monster on the Field.");
        return;
    }
    const int slot = QuestionWalk(5, [](int s) -> std::optional<WalkQuestion> {
        if (ZoneCard(kPlayer, s) == 0) return std::nullopt;
        return WalkQuestion{ZoneCard(kPlayer, s), "Sacrifice this Monster?"};
    });
    DestroyMonsterByEffect(kPlayer, slot, Cause::ByEffect);
    const auto matches = [&](int card) { return IsOneOfParams(c, card); };
    const PileRef hand = HandPile(kPlayer), deck = DeckPile(kPlayer);
    if (CountIn(hand, matches) + CountIn(deck, matches) == 0) return;
    if (!Answered(c)) {
        Announce(0, "You don't have any legal targets in your hand or deck.", "Can't");
        return;
    }
    if (CountIn(hand, matches) + CountIn(deck, matches) == 0) return;
    HeldCard ch;
    while (ch.card == 0) {
        // The card asked about is the one chosen, wherever an answer may have moved it.
        for (int i = 1; i <= hand.Count() && ch.card == 0; ++i)
            if (const HeldCard asked = HoldCard({kPlayer, PileKind::Hand, i});
                matches(asked.card) &&
                AskYesNo(asked.card, "Special Summon this card from your hand?"))
                ch = asked;
        for (int i = 1; i <= deck.Count() && ch.card == 0; ++i)
            if (const HeldCard asked = HoldCard({kPlayer, PileKind::Deck, i});
                matches(asked.card) &&
                AskYesNo(asked.card, "Special Summon this card from your deck?"))
                ch = asked;
    }
    LeaveEarly(c);
    Disarm();
    SummonChosen(ch);
}

// Card Param2 from the hand or the deck while card Param1 stands face-up; no answer is asked.
void NamedFromHandOrDeck(PlayCall& c) {
    if (!FaceUpOnEitherSide(c.param1)) {
        Refuse(c, "You don't have a legal target on the Field.");
        return;
    }
    const PileRef hand = HandPile(kPlayer), deck = DeckPile(kPlayer);
    int handAt = 0, deckAt = 0;
    for (int i = 1; i <= hand.Count() && handAt == 0; ++i) handAt = hand[i] == c.param2 ? i : 0;
    for (int i = 1; i <= deck.Count() && deckAt == 0; ++i) deckAt = deck[i] == c.param2 ? i : 0;
    if (handAt == 0 && deckAt == 0) {
        Announce(0, "You don't have any legal targets available.", "Can't");
        return;
    }
    // The copies found, held across the questions.
    const HeldCard inHand = HoldCard({kPlayer, PileKind::Hand, handAt});
    const HeldCard inDeck = HoldCard({kPlayer, PileKind::Deck, deckAt});
    HeldCard ch;
    while (ch.card == 0) {
        if (handAt > 0 && AskYesNo(c.param2, "Special Summon this Monster from your hand?"))
            ch = inHand;
        else if (deckAt > 0 && AskYesNo(c.param2, "Special Summon this Monster from your deck?"))
            ch = inDeck;
    }
    SummonChosen(ch);
}

bool MonsterZoneFull(PlayCall& c) {
    if (CountMonsters(kPlayer) < 5) return false;
    Refuse(c, "You don't have an empty Monster slot.");
    return true;
}

void TokenFromCard(PlayCall& c) {
    if (MonsterZoneFull(c) || !Answered(c)) return;
    ShowCard(c.param1);
    PlaceChosen(c.param1);
    ShowCard(0);
}

// Card Param2 after a monster of Level Param1 or more of the player's was destroyed this turn.
void AvengingSummon(PlayCall& c) {
    if (MonsterZoneFull(c)) return;
    if (Duel().PlayerHighestDestroyedLevel < c.param1) {
        Refuse(c, "A legal Monster has not gone to the Cemetery this turn.");
        return;
    }
    if (!Answered(c, kRespondToTrap)) return;
    const PileRef hand = HandPile(kPlayer), deck = DeckPile(kPlayer);
    const auto matches = [&](int card) { return card == c.param2; };
    if (CountIn(hand, matches) + CountIn(deck, matches) == 0) {
        Announce(0, "You don't have any legal targets in your hand or deck.", "Can't");
        return;
    }
    HeldCard ch;
    while (ch.card == 0) {
        for (int i = 1; i <= hand.Count() && ch.card == 0; ++i) {
            const HeldCard asked = HoldCard({kPlayer, PileKind::Hand, i});
            if (!matches(asked.card)) continue;
            if (!AskYesNo(asked.card, "Special Summon this card from your hand?")) break;
            ch = asked;
        }
        for (int i = 1; i <= deck.Count() && ch.card == 0; ++i) {
            const HeldCard asked = HoldCard({kPlayer, PileKind::Deck, i});
            if (!matches(asked.card)) continue;
            if (!AskYesNo(asked.card, "Special Summon this card from your deck?")) break;
            ch = asked;
        }
    }
    SummonChosen(ch);
}

// With every piece in the Cemetery, card Param1 comes from the hand.
void PiecesSummon(PlayCall& c) {
    if (MonsterZoneFull(c)) return;
    if (CountOmbrakPieces(kPlayer) < 5) {
        Refuse(c, "You don't have all of the parts of Ombrak in your Cemetery.");
        return;
    }
    const PileRef hand = HandPile(kPlayer);
    int last = 0;
    for (int i = 1; i <= hand.Count(); ++i)
        if (hand[i] == c.param1) last = i;
    if (last == 0) {
        Refuse(c, "You don't have [" + Card(c.param1).Name + "] in your hand.");
        return;
    }
    SummonChosen(HoldCard({kPlayer, PileKind::Hand, last}));
}

}  // namespace

FxRange<PlayHandler> PlayCodes0264To0500() {
    return {
        "play effects 264-500",
        264_fx,
        500_fx,
        {
            {265_fx, &BothRevive, nullptr},
            {266_fx, &ReviveAndAttach, nullptr},
            {267_fx, &ReviveByTrap, nullptr},
            {269_fx, &ArmOnceAnswered, nullptr},  // OwnTargetTable, OppTargetTable
            {274_fx, &NamedCardToHand, nullptr},
            {275_fx, &MutualSacrifice, nullptr},
            {276_fx, &ArmIfAnswered, nullptr},  // OwnTargetTable
            {279_fx, &CoinPerMonster, nullptr},
            {288_fx, &ArmForTarget, nullptr},  // OwnTargetTable, OppTargetTable
            {299_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {300_fx, &ArmForTarget, nullptr},  // OppTargetTable
            {306_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {309_fx, &DoubleForTheTurn, nullptr},
            {315_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {317_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {322_fx, &SwapHandCards, nullptr},
            {323_fx, &ArmForTarget, nullptr},  // OwnTargetTable, OppTargetTable
            {325_fx, &ArmForTarget, nullptr},  // OppMagicTrapTargetTable
            {333_fx, &SacrificesForMill, nullptr},
            {334_fx, &DeckCemeteryExchange, nullptr},
            {337_fx, &IntoTheDeck, nullptr},
            {359_fx, &ArmForTarget, nullptr},  // OppTargetTable
            {362_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {368_fx, &ArmForTarget, nullptr},  // OppMagicTrapTargetTable, OwnMagicTrapTargetTable,
                                               // BattleForm::FieldCardPic_MouseDown
            {393_fx, &CemeterySubTypeToHand, nullptr},
            {406_fx, &SummonSubTypeFromHand, nullptr},
            {408_fx, &SummonSubTypeFromCemetery, nullptr},
            {422_fx, &KeywordCardToHand, nullptr},
            {425_fx, &GuessedRevival, nullptr},
            {429_fx, &SubTypeMonsterToHand, nullptr},
            {430_fx, &HalfForDeckSummon, nullptr},
            {431_fx, &SacrificeForSummon, nullptr},
            {433_fx, &SubKindCardToHand, nullptr},
            {442_fx, &CountedBurn, nullptr},
            {443_fx, &BurnByOwnLife, nullptr},
            {457_fx, &DrawHandsUp, nullptr},
            {475_fx, &ArmForTarget, nullptr},  // OwnTargetTable
            {476_fx, &NamedFromHandOrDeck, nullptr},
            {479_fx, &TokenFromCard, nullptr},
            {498_fx, &AvengingSummon, nullptr},
            {500_fx, &PiecesSummon, nullptr},
        }};
}

}  // namespace vantor::play_effects
