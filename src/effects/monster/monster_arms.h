#pragma once
// The shapes the monster-effect arms share: the source and its zone, announcing, asking and
// refusing, the choice loop, paying and damaging, marking the effect used (the player's zone,
// the computer's report), and the arm's own second response window with its negation tail.
// An arm names its shape and gives only what differs.
#include <string>
#include <vector>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/piles.h"
#include "board/queries.h"
#include "board/screen/announce.h"
#include "duel/arm_words.h"
#include "duel/field/click_frame.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/monster/monster_tables.h"
#include "state/game.h"
#include "state/sides.h"

namespace vantor::monster_effects {

// --- The source ----------------------------------------------------------------------------
// Whether the call's position is a zone (1-5); from 6 up it is the card of a source off the
// field, and 0 addresses no zone at all.
inline bool SourceOnField(const MonsterCall& c) {
    return IsSide(c.side) && c.position >= 1 && c.position <= 5;
}
// The source stood in its zone at the activation and has left it since: another monster that
// an answer brought into the zone is not the source.
inline bool SourceLeft(const MonsterCall& c) {
    if (!SourceOnField(c) || c.id == 0) return false;
    const MonsterSlot& m = MonsterAt(c.side, c.position);
    return m.CardNumber <= 0 || m.Id != c.id;
}
// The source stands in its zone now.
inline bool SourceStands(const MonsterCall& c) {
    return SourceOnField(c) && !SourceLeft(c) && Occupied(MonsterAt(c.side, c.position));
}
// The source's zone, for what acts on the source itself: only while it stands (SourceStands).
// Once it has left, its values are Known(c); a call whose position is no zone reads an empty
// zone, written to nowhere.
inline MonsterSlot& Source(const MonsterCall& c) {
    if (SourceOnField(c) && !SourceLeft(c)) return MonsterAt(c.side, c.position);
#ifdef VANTOR_CHECK_SOURCES
    if (SourceOnField(c)) SourceLeftRead(c.side, c.code, "its activation");
#endif
    static MonsterSlot none;
    none = MonsterSlot{};
    return none;
}
// The values the effect reads of its source: the zone's while the source stands there, else
// those it last stood with (a source off the field: its card's record).
inline const KnownMonster& Known(const MonsterCall& c) {
    if (SourceStands(c)) c.known = KnowMonster(c.side, c.position);
    return c.known;
}
// The source's zone, for what is done to the source itself there (sent, destroyed, spared): an
// arm does it only while the source stands, and the zone of one that left is another's.
inline int SourceZone(const MonsterCall& c) {
#ifdef VANTOR_CHECK_SOURCES
    if (SourceLeft(c)) SourceLeftRead(c.side, c.code, "its activation");
#endif
    return c.position;
}
// A click completes the effect: its source is held with the values it stands with now (or last
// stood with), which the click reads should it leave before.
using field_actions::ArmPendingSource;
// The source's once-per-turn mark: a source that has left carries none.
inline bool UsedUp(const MonsterCall& c) {
    return SourceStands(c) && Source(c).EffectUsed != 0;
}
// The card the effect speaks of: the zone's card while it stands there, else the card passed.
inline int SourceCard(const MonsterCall& c) {
    if (SourceStands(c)) return Source(c).CardNumber;
    return c.position >= 6 ? c.position : c.card;
}
// The record of the source's card, for the values of a source off the field.
inline const CardRecord& SourceRecord(const MonsterCall& c) {
    return CardOrEmpty(SourceCard(c));
}
// The name of the source's ability, for a box's title.
inline const std::string& AbilityOf(const MonsterCall& c) {
    return SourceStands(c) ? Source(c).AbilityName : SourceRecord(c).AbilityName;
}

// --- Boxes ---------------------------------------------------------------------------------
// The card is shown while the box is up and closed after it.
inline void AnnounceSource(const MonsterCall& c, const std::string& text,
                           const std::string& title) {
    Announce(SourceCard(c), text, title);
}
// "Your Monster's effect ..." / "Your opponent's Monster's effect ...", for the source.
inline void AnnounceWhose(const MonsterCall& c, const std::string& what, const std::string& title) {
    AnnounceArm(c.side, SourceCard(c), what, title);
}
// A Yes/No question titled "Confirmation" with the card shown; true on Yes.
inline bool Ask(int card, const std::string& question) {
    return AskYesNo(card, question, "Confirmation");
}
// The effect cannot act: a box, and nothing changes.
inline void Refuse(const std::string& text, const std::string& title = "Can't") {
    Announce(0, text, title);
}

// --- The choice loop -----------------------------------------------------------------------
// The player is asked about each candidate in order and the pass starts again from the first
// until one is answered Yes; the answer is the chosen candidate. Never entered without one:
// an empty list answers 0 at once. shown(candidate) is the card on show for the question.
template <class Shown>
int ChoiceLoop(const std::vector<int>& candidates, const std::string& question, Shown shown) {
    if (candidates.empty()) return 0;
    for (;;) {
        for (int candidate : candidates)
            if (Ask(shown(candidate), question)) return candidate;
    }
}

// --- Life Points ---------------------------------------------------------------------------
// A cost the side pays.
inline void Pay(int side, int amount) {
    PayLifeCost(side, amount);
}
// Effect damage from the acting side to the other; with Preventable::No no shield or answer
// stops it.
enum class Preventable { Yes, No };
inline void Damage(const MonsterCall& c, int amount, Preventable preventable) {
    InflictDamage(
        OtherSide(c.side), amount,
        {.kind = kLifeDamage, .source = c.side, .unpreventable = preventable == Preventable::No});
}

// --- Draws --------------------------------------------------------------------------------
// The side draws n, and the other side's Set cards of effect 94 may answer the draw.
inline void DrawAnswered(int side, int n) {
    DrawCards(side, n);
    TriggerSetCards(OtherSide(side), 94_fx, 0, SetOffer::First);
}

// --- Once per turn -------------------------------------------------------------------------
// The source's zone records the use; callers offer the effect again only at the next turn.
inline void MarkUsed(const MonsterCall& c, int value = 1) {
    if (SourceStands(c)) Source(c).EffectUsed = value;
}
// The computer's ignition says it was carried out (-1) or not (0); its Main Phase then looks at
// the same monster again or moves on.
inline void ReportUsed(bool used) {
    Duel().MonsterEffects.OppEffectUsedFlag = used ? -1 : 0;
}

// --- The arm's own response window -----------------------------------------------------------
// What happens to the source when the own window negates the effect.
enum class NegationTail {
    kDestroyUnlessSpared,  // destroyed unless the negating card spared it
    kAlwaysDestroy,        // destroyed whatever the negating card says
    kNone,                 // nothing: the source is off the field, or the arm keeps it
};
// Opens the other side's window a second time; true when the effect goes on. A negation runs
// the tail on the source's zone.
inline bool OwnWindow(const MonsterCall& c,
                      NegationTail tail = NegationTail::kDestroyUnlessSpared) {
    CheckTrapResponse(OtherSide(c.side), kRespondToMonster, kNoSummon);
    DuelState& d = Duel();
    if (d.EffectNegated != 1) return true;
    const bool destroy = tail == NegationTail::kAlwaysDestroy ||
                         (tail == NegationTail::kDestroyUnlessSpared && d.DestroyNegatedCard == -1);
    if (destroy && SourceStands(c)) DestroyMonster(c.side, c.position);
    return false;
}

// As ChoiceLoop, with ask(candidate) putting the whole question (its card, its words); true on
// Yes.
template <class AskOne>
int AskLoop(const std::vector<int>& candidates, AskOne ask) {
    if (candidates.empty()) return 0;
    for (;;) {
        for (int candidate : candidates)
            if (ask(candidate)) return candidate;
    }
}

// --- Targets ---------------------------------------------------------------------------------
// The occupied zones of the side's monsters that an effect of actingSide may target, in order.
inline std::vector<int> TargetableMonsters(int side, int actingSide, bool faceUpOnly = false) {
    std::vector<int> zones;
    for (int z = 1; z <= 5; ++z) {
        const MonsterSlot& m = MonsterAt(side, z);
        if (Occupied(m) && (!faceUpOnly || FaceUp(m)) &&
            CanTargetMonster(side, z, kClassMonster, actingSide))
            zones.push_back(z);
    }
    return zones;
}
// The card a question shows for a zone: the computer's face-down card by its back, the player's
// own as the card it is.
inline int ShownMonster(int side, int z) {
    const MonsterSlot& m = MonsterAt(side, z);
    return side == kOpponent && m.FaceDown != 0 ? -1 : m.CardNumber;
}
inline int ShownMagicTrap(int side, int z) {
    const MagicTrapSlot& m = MagicTrapAt(side, z);
    return side == kOpponent && m.FaceDown != 0 ? -1 : m.CardNumber;
}

// --- Piles ---------------------------------------------------------------------------------
// The positions 1..count of a pile whose card passes the test, in pile order.
template <class Test>
std::vector<int> PositionsIn(const PileRef& pile, Test test) {
    std::vector<int> found;
    for (int i = 1; i <= pile.Count(); ++i)
        if (test(pile[i])) found.push_back(i);
    return found;
}

// 503, 1093 and the computer's 945: the battle's amount as damage, the source's mark cleared.
void DamageOnWin(MonsterCall& c);

// --- Arms shared by two range files ----------------------------------------------------------
// 435, 436, 555, 557, 572: a Union arms the click that equips it to the monster it names.
void UnionToNamed(MonsterCall& c);

}  // namespace vantor::monster_effects
