// Special Summons that use up the clicked own monster: as a material handed to the summon
// routines, or given up so that another monster comes from the hand, the deck, the Cemetery or
// the Fusion Deck.
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "cards/effect_codes.h"
#include "duel/decisions.h"
#include "duel/field/click_frame.h"
#include "duel/field/field_actions.h"
#include "duel/field/field_tables.h"
#include "duel/field/own_target_arms.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "effects/play/pick_arms.h"
#include "effects/play/pick_windows.h"
#include "effects/play/play_effects.h"
#include "platform/form.h"
#include "platform/ui.h"
#include "state/summon_kinds.h"

namespace vantor::field_actions {

void FusionMaterial(OwnMonsterClickCall& c) {
    SelectFusionMaterials(1, c.slot);
}

void RitualSacrifice(OwnMonsterClickCall& c) {
    SelectRitualSacrifices(1, c.slot);
}

void RemovedMaterial(OwnMonsterClickCall& c) {
    SelectRemoveFusionMaterials(1, c.slot);
}

void ReturnedMaterial(OwnMonsterClickCall& c) {
    SelectReturnFusionMaterials(1, c.slot);
}

namespace {

enum class Pile { Hand, Deck, Cemetery };

PileRef PileOf(Pile pile) {
    switch (pile) {
        case Pile::Hand:
            return HandPile(kPlayer);
        case Pile::Deck:
            return DeckPile(kPlayer);
        case Pile::Cemetery:
            break;
    }
    return CemeteryPile(kPlayer);
}

PileKind KindOf(Pile pile) {
    switch (pile) {
        case Pile::Hand:
            return PileKind::Hand;
        case Pile::Deck:
            return PileKind::Deck;
        case Pile::Cemetery:
            break;
    }
    return PileKind::Cemetery;
}

// A copy of the card the player may summon: which pile and where; once accepted, held by its
// identity, as the windows before its summon may move its pile.
struct Copy {
    Pile pile = Pile::Hand;
    int position = 0;
    HeldCard held{};
};

Copy Accepted(Copy copy) {
    copy.held = HoldCard({kPlayer, KindOf(copy.pile), copy.position});
    return copy;
}

// Every copy of the card in the piles, in their order; the player accepts one, the passes
// repeating until he does.
Copy AskEveryCopy(int card, const std::vector<Pile>& piles,
                  const std::vector<std::string>& questions) {
    std::vector<Copy> copies;
    std::vector<std::string> asked;
    for (std::size_t p = 0; p < piles.size(); ++p) {
        const PileRef pile = PileOf(piles[p]);
        for (int i = 1; i <= pile.Count(); ++i) {
            if (pile[i] != card) continue;
            copies.push_back({piles[p], i});
            asked.push_back(questions[p]);
        }
    }
    const int chosen = OfferUntilAccepted({.count = static_cast<int>(copies.size()),
                                           .candidate = [](int) { return true; },
                                           .shown = [card](int) { return card; },
                                           .question = [&asked](int i) { return asked[i - 1]; }});
    return chosen > 0 ? Accepted(copies[chosen - 1]) : Copy{};
}

// The first copy in each pile only; a No moves on to the next pile.
Copy AskFirstCopies(int card, const std::vector<Pile>& piles,
                    const std::vector<std::string>& questions) {
    std::vector<Copy> copies;
    std::vector<std::string> asked;
    for (std::size_t p = 0; p < piles.size(); ++p) {
        const PileRef pile = PileOf(piles[p]);
        for (int i = 1; i <= pile.Count(); ++i) {
            if (pile[i] != card) continue;
            copies.push_back({piles[p], i});
            asked.push_back(questions[p]);
            break;
        }
    }
    const int chosen = OfferUntilAccepted({.count = static_cast<int>(copies.size()),
                                           .candidate = [](int) { return true; },
                                           .shown = [card](int) { return card; },
                                           .question = [&asked](int i) { return asked[i - 1]; }});
    return chosen > 0 ? Accepted(copies[chosen - 1]) : Copy{};
}

// A monster placed by an effect: its position asked, the summon not the Normal Summon.
void PlaceByEffect(int card, int summonKind = kSummonByEffect) {
    const int position = ChooseDefenseMode(kPlayer, card);
    PlaceMonster(kPlayer, card, {.position = position, .summonKind = summonKind});
}

// The same for a card that lies in a pile: it leaves the pile as it lands. A card no longer
// there is not asked about; the copy found is held across the question.
void PlaceByEffectFrom(int card, InPile from, int summonKind = kSummonByEffect) {
    const HeldCard held = HoldCopy(card, from);
    if (held.card == 0) return;
    const int position = ChooseDefenseMode(kPlayer, card);
    PlaceFrom(kPlayer, held, {.position = position, .summonKind = summonKind});
}

// The accepted copy leaves its pile and is placed. It is found where it lies now (the played
// card may have left the hand since); once it has gone, no other copy comes in its place.
void SummonCopy(int card, const Copy& copy, bool shuffleDeck = false) {
    if (copy.position <= 0 || FindFreeMonsterSlot(kPlayer) == 0) return;
    const int at = WhereNow(copy.held);
    if (at == 0) return;
    const InPile from{kPlayer, KindOf(copy.pile), at};
    if (copy.pile != Pile::Deck || !shuffleDeck) {
        PlaceByEffectFrom(card, from);
        return;
    }
    // The deck is shuffled between the take-out and the landing.
    if (!TakeOutNow(copy.held)) return;
    ShuffleDeck(kPlayer);
    PlaceByEffect(card);
}

bool InPiles(int card, const std::vector<Pile>& piles) {
    for (Pile p : piles) {
        const PileRef pile = PileOf(p);
        for (int i = 1; i <= pile.Count(); ++i)
            if (pile[i] == card) return true;
    }
    return false;
}

bool Summonable(int card) {
    return card > 0 && Card(card).Class == kClassMonster && CanSpecialSummon(kPlayer, card);
}

bool AnySummonable(const PileRef& pile) {
    for (int i = 1; i <= pile.Count(); ++i)
        if (Summonable(pile[i])) return true;
    return false;
}

}  // namespace

// The clicked monster calls a card by its Param4; given up, that card comes from the hand or
// the deck.
void SummonCalledCard(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    const MonsterSlot& m = Clicked(c);
    if (RefusedTarget(NameContains(Card(m.CardNumber), d.Summoning.PlayKeyword) && m.Param4 != 0,
                      "That card is invalid.", "Can't"))
        return;
    const int card = m.Param4;
    CompletePendingEffect();
    DestroyMonsterByEffect(kPlayer, c.slot, Cause::ByEffect);
    const std::vector<Pile> piles{Pile::Hand, Pile::Deck};
    if (!InPiles(card, piles)) {
        Announce(0, "You don't have a legal card in your hand or deck.", "Can't");
        return;
    }
    CheckTrapResponse(kOpponent, 2, 0);
    if (d.EffectNegated == 1) return;
    const Copy copy = AskEveryCopy(
        card, piles,
        {"Special Summon this card from your hand?", "Special Summon this card from your deck?"});
    SummonCopy(card, copy);
}

// The named monster given up for Param2's monster from the hand, the deck or the Cemetery.
void SummonInPlaceOfNamed(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    if (Clicked(c).CardNumber != PlayedParam1()) return;
    const int card = PlayedParam2();
    DestroyMonster(kPlayer, c.slot);
    const std::vector<Pile> piles{Pile::Hand, Pile::Deck, Pile::Cemetery};
    Copy copy;
    if (InPiles(card, piles)) {
        copy = AskFirstCopies(
            card, piles,
            {"Special Summon this card from your hand?", "Special Summon this card from your deck?",
             "Special Summon this card from your Cemetery?"});
    } else {
        Announce(0, "You don't have any legal targets available.", "Can't");
    }
    const bool fromCemetery = copy.position > 0 && copy.pile == Pile::Cemetery;
    CompletePendingEffect();
    SummonCopy(card, copy);
    // The Cemetery's leave triggers draw once the monster stands on the field, after its own
    // on-summon pass, as for every summon out of a Cemetery.
    if (fromCemetery) CemeteryLeaveTriggers(kPlayer, 215_fx);
    d.PendingEffect.ArmedCode = 0;
}

// The monster recorded at arming given up for the card recorded with it.
void SummonInPlaceOfRecorded(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    if (Clicked(c).CardNumber != game().effects.PickResult2) {
        Announce(0, "You can't choose that Monster.", "Can't");
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    const int card = d.EffectAmount;
    DestroyMonsterByEffect(kPlayer, c.slot, Cause::ByEffect);
    CompletePendingEffect();
    std::vector<Pile> piles{Pile::Hand, Pile::Deck};
    std::vector<std::string> questions{"Special Summon this card from your hand?",
                                       "Special Summon this card from your deck?"};
    if (!IsCemeteryRemovalBlocked(kPlayer, 761_fx)) {
        piles.push_back(Pile::Cemetery);
        questions.emplace_back("Special Summon this card from your Cemetery?");
    }
    if (!InPiles(card, piles)) {
        Announce(0, "You have no legal cards in your hand, deck or Cemetery.", "Can't");
        return;
    }
    SummonCopy(card, AskEveryCopy(card, piles, questions), true);
    d.PendingEffect.ArmedCode = 0;
}

// The named monster given up for Param2's monster, from the hand or the deck.
void SummonFromHandOrDeckInPlace(OwnMonsterClickCall& c) {
    // The played card leaves the hand without the hand being shown from its first card again.
    if (Clicked(c).CardNumber != PlayedParam1()) return;
    const int card = PlayedParam2();
    DestroyMonsterByEffect(kPlayer, c.slot, Cause::SacrificeSummon);
    const int inHand = FindInHand(kPlayer, card);
    const int inDeck = FindInDeck(kPlayer, card);
    if (inHand <= 0 && inDeck <= 0) {
        Announce(0, "You don't have any legal targets available.", "Can't");
        CompletePendingEffect(false);
        return;
    }
    const int chosen = OfferUntilAccepted(
        {.count = 2,
         .candidate = [&](int i) { return (i == 1 ? inHand : inDeck) > 0; },
         .shown = [card](int) { return card; },
         .question =
             [](int i) {
                 return std::string(i == 1 ? "Special Summon this Monster from your hand?\""
                                           : "Special Summon this Monster from your deck?\"");
             }});
    const int shown = chosen == 1 ? HandPile(kPlayer)[inHand] : DeckPile(kPlayer)[inDeck];
    // The copy accepted, held by its identity: the played card leaving the hand moves it, and
    // another copy is another card.
    const HeldCard accepted = HoldCard(chosen == 1 ? InPile{kPlayer, PileKind::Hand, inHand}
                                                   : InPile{kPlayer, PileKind::Deck, inDeck});
    CompletePendingEffect(false);
    if (chosen == 0 || FindFreeMonsterSlot(kPlayer) == 0) return;
    const int at = WhereNow(accepted);
    if (at == 0) return;
    PlaceByEffectFrom(shown, {kPlayer, accepted.pile, at}, kSummonOther);
}

// The Permanent Magic card and the named monster go; a monster comes through a pick window.
void SummonThroughPickWindows(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    auto& fx = game().effects;
    const int zone = d.CurrentMTSlot;
    const int named = zone >= 1 && zone <= 5 ? MagicTrapAt(kPlayer, zone).Param1 : 0;
    if (RefusedTarget(Clicked(c).CardNumber == named, "That Monster is invalid.", "Can't")) return;
    DestroyMonsterByEffect(kPlayer, c.slot, Cause::AsCost);
    if (zone >= 1 && zone <= 5) SendMagicTrapToCemetery(kPlayer, zone);
    const bool hand = AnySummonable(HandPile(kPlayer));
    const bool deck = AnySummonable(DeckPile(kPlayer));
    const bool fusion = AnySummonable(FusionPile(kPlayer));
    if (!hand && !deck && !fusion) {
        Announce(0, "You have no legal targets to Special Summon.", "Can't");
    } else {
        // The passes repeat while every offer is declined; a window closed without a choice
        // ends them with nothing summoned.
        int card = 0;
        InPile from{kPlayer, PileKind::Hand, 0};
        bool opened = false;
        while (card == 0 && !opened) {
            auto offer = [&](bool holds, const char* text, auto show, PileKind kind) {
                if (card != 0 || opened || !holds || !AskYesNo(0, text)) return;
                opened = true;
                fx.PickResult2 = 0;
                d.PendingEffect.ArmedCode = 209_fx;
                show();
                const PileRef pile = vantor::PileOf(kPlayer, kind);
                const int at = fx.PickResult2;
                if (at < 1 || at > pile.Count() || !Summonable(pile[at])) return;
                card = pile[at];
                from = {kPlayer, kind, at};
            };
            offer(
                hand, "Would you like to Special Summon a Monster from your hand?",
                [] { FormOf<frmHand>().ShowModal(); }, PileKind::Hand);
            offer(
                deck, "Would you like to Special Summon a Monster from your deck?",
                [] { ShowDeckFormModal(); }, PileKind::Deck);
            offer(
                fusion, "Would you like to Special Summon a Monster from your Fusion Deck?",
                [] { FormOf<frmFusionDeck>().ShowModal(); }, PileKind::FusionDeck);
        }
        if (card != 0) PlaceByEffectFrom(card, from);
    }
    d.PendingEffect.ArmedCode = 0;
    d.CurrentMTSlot = 0;
}

// A Fusion Deck monster of the clicked monster's Level in its place, chosen in the window.
void SummonFusionOfSameLevel(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    auto& fx = game().effects;
    const int level = Clicked(c).Level;
    bool any = false;
    const PileRef fusion = FusionPile(kPlayer);
    for (int i = 1; i <= fusion.Count() && !any; ++i)
        any = Card(fusion[i]).Level == level && CanSpecialSummon(kPlayer, fusion[i]);
    if (!any) {
        Announce(0, "You don't have any legal cards in your Fusion Deck.", "Can't");
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    fx.PickResult2 = level;
    // The monster clicked, not its zone: one that an answer brought into the zone is not the
    // price, and without the price nothing is summoned.
    const HeldMonster given = HoldMonster(kPlayer, c.slot);
    DisposeOfClickedPlay(false);
    CheckTrapResponse(kOpponent, 2, 0);
    if (d.EffectNegated == 1 || !given.Stands()) {
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    DestroyMonsterByEffect(kPlayer, c.slot, Cause::ByEffect);
    // A window closed without a choice must not place whatever an earlier pick left here.
    fx.PickResult1 = 0;
    d.PendingEffect.ArmedCode = 540_fx;
    FormOf<frmFusionDeck>().ShowModal();
    const int at = fx.PickResult1;
    if (at >= 1 && at <= fusion.Count() && FindFreeMonsterSlot(kPlayer) != 0) {
        PlaceByEffectFrom(fusion[at], {kPlayer, PileKind::FusionDeck, at});
    }
    d.PendingEffect.ArmedCode = 0;
}

// The clicked monster goes, and the hand window summons for the source's effect.
void SummonFromHandForSource(OwnMonsterClickCall& c) {
    // The summoned monster is bound to the source: once the source has left, nothing is summoned.
    if (!PendingSourceStands()) {
        Duel().PendingEffect.ArmedCode = 0;
        return;
    }
    if (RefusedTarget(c.slot != Duel().PendingEffect.SourceSlot, "You can't choose that Monster.",
                      "Can't"))
        return;
    DestroyMonsterByEffect(kPlayer, c.slot, Cause::ByEffect);
    FormOf<frmHand>().ShowModal();
    MarkSource({.used = true});
}

// A deck monster of the Sub-Type up to one Level above the given-up monster, walked from the top.
void SummonFromDeckByLevel(OwnMonsterClickCall& c) {
    auto& fx = game().effects;
    const int subType = fx.PickResult1;
    fx.PickResult2 = Clicked(c).Level + 1;
    const int maxLevel = fx.PickResult2;
    DestroyMonster(kPlayer, c.slot);
    const PileRef deck = DeckPile(kPlayer);
    auto fits = [&](int i) {
        const CardRecord& r = Card(deck[i]);
        return r.SubType == subType && r.Level <= maxLevel;
    };
    bool any = false;
    for (int i = 1; i <= deck.Count() && !any; ++i) any = fits(i);
    if (!any) {
        Announce(0, "You have none in your deck.", "Can't");
        return;
    }
    int taken = 0;
    bool cancelled = false;
    while (taken == 0 && !cancelled) {
        for (int i = 1; i <= deck.Count() && taken == 0 && !cancelled; ++i) {
            if (!fits(i)) continue;
            const int answer =
                AskButtons(deck[i], "Would you like to play this monster to the field?",
                           platform::vbYesNoCancel);
            if (answer == platform::vbYes) taken = i;
            if (answer == platform::vbCancel) cancelled = true;
        }
    }
    if (cancelled) return;
    const int card = deck[taken];
    if (FindFreeMonsterSlot(kPlayer) != 0) {
        PlaceFrom(
            kPlayer, card, {kPlayer, PileKind::Deck, taken},
            {.position = kAttackPosition, .usesNormalSummon = true, .summonKind = kSummonByEffect});
    }
    CompletePendingEffect(false);
}

// Tokens in place of the monster of the recorded Sub-Type, each with its position asked.
void TokensInPlace(OwnMonsterClickCall& c) {
    DuelState& d = Duel();
    if (RefusedTarget(Clicked(c).SubType == game().effects.PickResult2,
                      "You can't choose that card.", "Can't"))
        return;
    DestroyMonsterByEffect(kPlayer, c.slot, Cause::ByEffect);
    const int token = d.Summoning.SummonScratch;
    for (int i = 0; i < d.EffectAmount; ++i) {
        const int position = ChooseDefenseMode(kPlayer, 0);
        PlaceMonster(kPlayer, token, {.position = position, .owner = kOwnedByOtherSide});
    }
    CompletePendingEffect(false);
}

// The Fusion monster back to its deck; its materials, all in the Cemetery, come back.
void DefuseOwnToMaterials(OwnMonsterClickCall& c) {
    const MonsterSlot& m = Clicked(c);
    const CardRecord& fusion = Card(m.CardNumber);
    if (RefusedTarget(fusion.SubKind == 2 || fusion.SubKind == 12, "You can't choose that Monster.",
                      "Can't"))
        return;
    std::vector<int> materials;
    bool allThere = true;
    for (int i = 1; i <= 5; ++i) {
        const int card = fusion.Material[i];
        if (card <= 0) continue;
        if (FindInCemetery(kPlayer, card) <= 0) allThere = false;
        if (i <= fusion.MaterialCount) materials.push_back(card);
    }
    if (!allThere) materials.clear();
    ReturnMonsterToFusionDeck(kPlayer, c.slot, OwnerOf(kPlayer, m));
    for (int card : materials) {
        if (!CanSpecialSummon(kPlayer, card) || !CanNormalSummon(card)) continue;
        const int at = FindInCemetery(kPlayer, card);
        if (at <= 0 || FindFreeMonsterSlot(kPlayer) == 0) continue;
        ShowCard(card);
        PlaceByEffectFrom(card, {kPlayer, PileKind::Cemetery, at});
        ShowCard(0);
    }
    CompletePendingEffect(false);
}

}  // namespace vantor::field_actions
