// Sacrifices chosen on the board one click at a time. Every routine records the clicked zone,
// reminds how many are left and, once none is, asks to go ahead; nothing is destroyed or placed
// before that Yes.
#include <algorithm>
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/predicates.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "board/screen/duel_screen.h"
#include "cards/effect_codes.h"
#include "duel/field/click_frame.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"

namespace vantor {

namespace {

const char* const kSacrificeQuestion = "Would you like to sacrifice the selected monsters?";

// A Sacrifice is chosen as the monster in the zone, held by its copy: a command between two
// clicks may take it away and bring another monster into its zone, which was not chosen.
bool AlreadySelected(int slot) {
    const auto& s = Duel().Summoning;
    const int id = MonsterIdAt(kPlayer, slot);
    for (int i = 1; i <= 5; ++i)
        if (s.SelectionList[i] == slot && s.SelectionIds[i] == id) return true;
    return false;
}

// The clicked monster is held by its identity: one brought into its zone before the last click
// was not chosen.
void Record(int slot, int count = 1) {
    auto& s = Duel().Summoning;
    for (int i = 1; i <= 5; ++i) {
        if (s.SelectionList[i] == 0) {
            s.SelectionList[i] = slot;
            s.SelectionCards[i] = MonsterAt(kPlayer, slot).CardNumber;
            s.SelectionIds[i] = MonsterIdAt(kPlayer, slot);
            break;
        }
    }
    s.SelectionRemaining -= count;
}

std::string LeftText() {
    return "You still have " + std::to_string(Duel().Summoning.SelectionRemaining) +
           " monsters left to sacrifice.";
}

// After a click: the reminder while Sacrifices remain (true: the selection waits), else the
// question; No ends the selection with nothing done.
bool Confirmed(const char* reminderTitle, const char* questionTitle) {
    DuelState& d = Duel();
    if (d.Summoning.SelectionRemaining > 0) {
        if (reminderTitle != nullptr) Announce(0, LeftText(), reminderTitle);
        return false;
    }
    if (!AskYesNo(0, kSacrificeQuestion, questionTitle)) {
        d.PendingEffect.ArmedCode = 0;
        return false;
    }
    return true;
}

// The Sacrifices as they were chosen, held by identity: one that has left since its click, or
// that an earlier one's going sends away, is skipped, and a monster that came into its zone
// was not chosen.
std::vector<HeldMonster> ChosenSacrifices() {
    std::vector<HeldMonster> chosen;
    const auto& s = Duel().Summoning;
    for (int i = 1; i <= 5; ++i)
        if (s.SelectionList[i] > 0)
            chosen.push_back({kPlayer, s.SelectionList[i], s.SelectionCards[i], s.SelectionIds[i]});
    return chosen;
}

// The summoned card leaves the hand, found where it lies now: a Sacrifice's own trigger may have
// moved it, or called it out of the hand (a piece reaching the Cemetery calls a card of its set).
// The first hand card is shown next; 0 when the card is gone.
int TakeWaitingCardFromHand() {
    DuelState& d = Duel();
    const int at = WaitingSummonPosition();
    if (at == 0) return 0;
    const int card = d.PlayerHand[at];
    HandPile(kPlayer).Release(at);
    d.PlayerHand[at] = 0;
    CompactHand(kPlayer);
    d.CurrentIndex = 1;
    --d.PlayerHandCount;
    return card;
}

void CompleteSacrificeSummon() {
    DuelState& d = Duel();
    auto& s = d.Summoning;
    // The chosen Sacrifices are the summon's price: with one of them gone since its click it
    // would go unpaid, so nothing is paid and the card stays in the hand, as after a No.
    const std::vector<HeldMonster> chosen = ChosenSacrifices();
    for (const HeldMonster& sacrifice : chosen) {
        if (sacrifice.Stands()) continue;
        d.PendingEffect.ArmedCode = 0;
        return;
    }
    long long atk = 0, def = 0;
    for (const HeldMonster& sacrifice : chosen) {
        // One that an earlier Sacrifice's going took along is paid already.
        if (!sacrifice.Stands()) continue;
        atk += Card(sacrifice.card).Attack;
        def += Card(sacrifice.card).Defense;
        s.LastSacrificedCard = sacrifice.card;
        DestroyMonsterByEffect(kPlayer, sacrifice.slot, Cause::SacrificeSummon);
        s.LastSacrificedId = LandedAs(sacrifice.id);
    }
    s.SacrificeAtkSum = static_cast<int>(std::min(atk, 32767LL));
    s.SacrificeDefSum = static_cast<int>(std::min(def, 32767LL));
    RefreshBoard();
    // A Sacrifice that stayed leaves no zone: the card then stays in the hand.
    const int card = FindFreeMonsterSlot(kPlayer) > 0 ? TakeWaitingCardFromHand() : 0;
    if (card > 0 && s.SummonPosition == 0) {
        PlaceMonster(kPlayer, card, {.usesNormalSummon = true, .summonKind = kSummonSacrifice});
    } else if (card > 0) {
        PlaceMonster(kPlayer, card,
                     {.position = kDefencePosition,
                      .faceDown = true,
                      .usesNormalSummon = true,
                      .summonKind = kSummonSet});
    }
    ShowHandCard(d.PlayerHand[d.CurrentIndex]);
    d.PlayerNormalSummoned = 1;
    d.PendingEffect.ArmedCode = 0;
    RefreshBoard();
    s.SacrificeAtkSum = 0;
    s.SacrificeDefSum = 0;
}

}  // namespace

void SelectSacrificesForSummon(int slot) {
    DuelState& d = Duel();
    auto& s = d.Summoning;
    if (AlreadySelected(slot)) {
        Announce(0, "That monster has already been selected.", "Can't");
    } else {
        const MonsterSlot& m = MonsterAt(kPlayer, slot);
        const CardRecord& summoned = Card(WaitingSummonCard());
        const bool counts = m.EffectCode == 516_fx && m.Param1 == summoned.MainType;
        Record(slot, counts ? m.Param2 : 1);
        auto& fx = game().effects;
        if (fx.PickResult2 == 1451_fx && NameContains(summoned, d.Play.NameKeyword)) {
            s.SelectionRemaining = 0;
        }
    }
    if (Confirmed("Info", "Summon")) CompleteSacrificeSummon();
}

void SelectListedSacrifices(int slot) {
    DuelState& d = Duel();
    auto& s = d.Summoning;
    const int card = MonsterAt(kPlayer, slot).CardNumber;
    int listed = 0;
    for (int i = 1; i <= 5 && listed == 0; ++i)
        if (s.RequiredMaterials[i] == card && card > 0) listed = i;
    if (listed == 0) {
        Announce(0, "That target is invalid.", "Can't");
    } else if (AlreadySelected(slot)) {
        Announce(0, "That monster has already been chosen.", "Can't");
    } else {
        s.RequiredMaterials[listed] = 0;
        Record(slot);
    }
    if (!Confirmed(nullptr, "Confirmation")) return;
    const int summoned = WaitingSummonCard();
    for (const HeldMonster& sacrifice : ChosenSacrifices())
        if (sacrifice.Stands()) DestroyMonster(kPlayer, sacrifice.slot);
    // The card leaves the hand before it lands: what answers its summon must not find it there.
    // It is found where the Sacrifices' going left it.
    const int at = summoned > 0 ? WaitingSummonPosition() : 0;
    if (at > 0) d.CurrentIndex = at;
    if (at > 0 && PlaceFrom(kPlayer, summoned, {kPlayer, PileKind::Hand, at},
                            {.usesNormalSummon = true, .summonKind = kSummonOther})) {
        ShowHandCard(d.PlayerHand[1]);
    }
    d.PendingEffect.ArmedCode = 0;
}

void SelectSacrificesForEffect(int side, int code, int slot) {
    if (side != kPlayer) return;
    DuelState& d = Duel();
    const int armed = d.PendingEffect.ArmedCode;
    if (AlreadySelected(slot)) {
        Announce(0, "That monster has already been selected.", "Can't");
    } else if (armed == 532_fx) {
        // The sacrifices need not the source: once it has left, its keyword and name are those
        // it last stood with.
        const int source = field_actions::PendingKnown().card;
        const std::string& keyword = field_actions::PendingSourceStands()
                                         ? field_actions::PendingSource().TextParam1
                                         : CardOrEmpty(source).TextParam1;
        const CardRecord& clicked = Card(MonsterAt(kPlayer, slot).CardNumber);
        if (NameContains(clicked, keyword) && clicked.Name != CardName(source)) {
            Record(slot);
        } else {
            Announce(0, "You can't sacrifice that Monster.", "Can't");
        }
    } else {
        Record(slot);
    }
    if (!Confirmed("Left", "Confirmation")) return;
    long long damage = game().effects.PickResult1;
    if (armed == 987_fx) damage = 0;
    for (const HeldMonster& sacrifice : ChosenSacrifices()) {
        if (!sacrifice.Stands()) continue;
        if (armed == 987_fx) {
            damage += MonsterAt(kPlayer, sacrifice.slot).BaseAttack;
            DestroyMonsterByEffect(kPlayer, sacrifice.slot, Cause::ByEffect);
        } else {
            DestroyMonster(kPlayer, sacrifice.slot);
        }
    }
    const int amount = static_cast<int>(std::min(damage, 32767LL));
    Announce(0, "You do " + std::to_string(amount) + " damage to your opponent!", "Damage");
    InflictDamage(kOpponent, amount, {.source = kPlayer});
    if (armed == 987_fx && field_actions::PendingSourceStands())
        field_actions::PendingSource().EffectUsed = 1;
    d.PendingEffect.ArmedCode = 0;
}

void SelectSacrificesForWipe(int side, int slot) {
    if (side != kPlayer) return;
    DuelState& d = Duel();
    if (AlreadySelected(slot)) {
        Announce(0, "That monster has already been selected.", "Can't");
    } else {
        Record(slot);
    }
    if (!Confirmed("Left", "Confirmation")) return;
    Announce(0, "All of your opponent's monsters are destroyed!", "Effect");
    // The opponent's monster facing the source's zone (the arming noted it) goes first, past any
    // protection: held as it stands now, since what the Sacrifices set off may bring another
    // monster into that zone.
    const int source = d.PendingEffect.SourceSlot;
    const HeldMonster facing =
        source >= 1 && source <= 5 ? HoldMonster(kOpponent, source) : HeldMonster{};
    for (const HeldMonster& sacrifice : ChosenSacrifices())
        if (sacrifice.Stands()) DestroyMonsterByEffect(kPlayer, sacrifice.slot, Cause::ByEffect);
    RefreshBoard();
    if (facing.card != 0 && facing.Stands())
        DestroyMonsterByEffect(kOpponent, facing.slot, Cause::SacrificeSummon);
    for (int z = 1; z <= 5; ++z)
        if (Occupied(MonsterAt(kOpponent, z))) DestroyMonster(kOpponent, z);
    d.PendingEffect.ArmedCode = 0;
}

}  // namespace vantor
