// The every-arm check's start board, scripted player, runs and movers.
#include "duel/arms_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "board/card_ids.h"
#include "board/leave_field.h"
#include "board/moves.h"
#include "board/piles.h"
#include "board/predicates.h"
#include "board/zones.h"
#include "cards/card_library.h"
#include "cards/effect_codes.h"
#include "cards/effect_reach.h"
#include "duel/responses/responses.h"
#include "duel/summoning/summoning.h"
#include "duel/turn/turn_flow.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "platform/headless_ui.h"

namespace vantor::testing {

using platform::Control;
using platform::ControlKind;
using platform::Form;

namespace {

constexpr int kMaxBoxes = 400;
constexpr int kMaxClicksPerForm = 80;
constexpr int kMaxSameQuestion = 8;
constexpr int kMaxWindows = 60;

std::string SideName(int side) {
    return side == kPlayer ? "player" : "computer";
}

// Whether a card of the code stands where the side's arms act from: its hand, zones, field card
// and Cemetery (a pass that walks every row is heard only for such a code).
bool CodeStands(int side, int code) {
    const auto has = [&](int card) { return card > 0 && Card(card).EffectCode == code; };
    const PileRef hand = HandPile(side);
    for (int i = 1; i <= hand.Count(); ++i)
        if (has(hand[i])) return true;
    for (int n = 1; n <= 5; ++n) {
        const MonsterSlot& m = MonsterAt(side, n);
        if (m.CardNumber > 0 && (m.EffectCode == code || has(m.CardNumber))) return true;
        if (MagicTrapAt(side, n).CardNumber > 0 && MagicTrapAt(side, n).EffectCode == code)
            return true;
    }
    const FieldCardSlot& field = Duel().FieldCard;
    if (field.CardNo > 0 && field.Owner == (side == kPlayer ? 1 : 0) && field.EffectCode == code)
        return true;
    const PileRef cemetery = CemeteryPile(side);
    for (int i = 1; i <= cemetery.Count(); ++i)
        if (has(cemetery[i])) return true;
    return false;
}

// The occupied Monster zones of both sides now.
std::vector<ArmsCheck::Standing> StandingNow() {
    std::vector<ArmsCheck::Standing> now;
    for (int s = kPlayer; s <= kOpponent; ++s)
        for (int z = 1; z <= 5; ++z)
            if (MonsterAt(s, z).CardNumber > 0) now.push_back({s, z, MonsterAt(s, z)});
    return now;
}

// The counters and marks a monster carries (its once-per-turn words among them), those set only.
std::string MonsterMarks(const MonsterSlot& m) {
    std::ostringstream o;
    const auto mark = [&o](const char* name, int value) {
        if (value != 0) o << " " << name << " " << value;
    };
    mark("used", m.EffectUsed);
    mark("armed", m.EffectArmed);
    mark("flag", m.EffectFlag);
    mark("counters", m.Counters);
    mark("magic counters", m.MagicCounters);
    mark("A-counters", m.ACounters);
    mark("growth", m.GrowthCount);
    mark("attacked", m.AttackedThisTurn);
    mark("changed", m.PositionChanged);
    mark("locked by", m.LockedBySlot);
    mark("linked", m.LinkedSlot);
    mark("fate", m.EndTurnFate);
    mark("sent at end", m.SendAtEndTurn);
    mark("cannot attack", m.CannotAttack);
    return o.str();
}

// The run's own listener of response windows: the duel's hook is a plain function.
std::function<void()> gWindowOpened;
void HearWindow(int, int, int) {
    if (gWindowOpened) gWindowOpened();
}

// The first Token of the card table: what the Token movers bring in.
int TokenCard() {
    for (int card = 1; card <= kCardCount; ++card)
        if (IsTokenCard(card) && Card(card).Class == kClassMonster) return card;
    return 0;
}

// The card just taken out of a pile of its owner lands in the side's zone, in attack position,
// there since the last turn.
void Land(int side, int zone, int card, int owner) {
    MonsterSlot& m = MonsterAt(side, zone);
    m = MonsterSlot{};
    m.CardNumber = card;
    m.Id = LandingId(card, owner);
    FillSlotFromRecord(m, Card(card));
    m.Position = kAttackPosition;
    m.TurnsInPlay = 1;
}

}  // namespace

const char* MoverName(Mover mover) {
    switch (mover) {
        case Mover::None:
            return "after a negated play";
        case Mover::Hand:
            return "hand";
        case Mover::Zone:
            return "zone";
        case Mover::Copy:
            return "copy";
        case Mover::Window:
            return "window";
        case Mover::WindowCopy:
            return "window copy";
        case Mover::WindowMagicTrap:
            return "window Magic/Trap";
        case Mover::WindowMagicTrapCopy:
            return "window Magic/Trap copy";
        case Mover::WindowEmptied:
            return "window emptied";
        case Mover::WindowAlone:
            return "window alone";
        case Mover::SameCopy:
            return "same copy";
        case Mover::WindowSameCopy:
            return "window same copy";
        case Mover::HandCopyFront:
            return "hand copy in front";
        case Mover::HandCopyBehind:
            return "hand copy behind";
        case Mover::HandCopyMoved:
            return "hand copy in front, hand moved";
        case Mover::Token:
            return "token";
        case Mover::WindowToken:
            return "window token";
        case Mover::Decider:
            return "decider";
    }
    return "?";
}

bool AtWindow(Mover mover) {
    return mover == Mover::Window || mover == Mover::WindowCopy ||
           mover == Mover::WindowMagicTrap || mover == Mover::WindowMagicTrapCopy ||
           mover == Mover::WindowEmptied || mover == Mover::WindowAlone ||
           mover == Mover::WindowSameCopy || mover == Mover::WindowToken;
}

bool CopiesInHand(Mover mover) {
    return mover == Mover::HandCopyFront || mover == Mover::HandCopyBehind;
}

int ArmsCheck::TakeOrdinary() {
    while (nextOrdinary < ordinary.size()) {
        const int card = ordinary[nextOrdinary++];
        if (card != start.ownA && card != start.ownB) return card;
    }
    throw std::runtime_error("too few ordinary monsters");
}

bool ArmsCheck::Ordinary(int card) const {
    return std::find(ordinary.begin(), ordinary.end(), card) != ordinary.end();
}

void ArmsCheck::LoadCards() {
    LoadCardLibrary();
    for (int card = 1; card <= kCardCount; ++card) {
        const CardRecord& r = Card(card);
        if (r.Name.empty() || r.Class < kClassMonster || r.Class > kClassTrap) continue;
        if (IsTokenCard(card)) continue;
        const bool fusion = r.SubKind == 2 || r.SubKind == 12;
        if (r.EffectCode > 0) (fusion ? fusionsByCode : cardsByCode)[r.EffectCode].push_back(card);
        if (!fusion && r.Class == kClassMonster && r.EffectCode == 0 && r.Level >= 1 &&
            r.Level <= 4 && r.SubKind != 3)
            ordinary.push_back(card);
    }
    // A Token carries its code too (it stands on the field, never in a hand): after every other
    // card of the code, so that a road takes it only where no other card fits.
    for (int card = 1; card <= kCardCount; ++card)
        if (IsTokenCard(card) && !Card(card).Name.empty() && Card(card).EffectCode > 0)
            cardsByCode[Card(card).EffectCode].push_back(card);
    ASSERT_GE(ordinary.size(), 80u);
    // The player's two monsters are the materials of a Fusion monster of its Fusion Deck.
    for (const auto& [code, fusions] : fusionsByCode)
        for (int f : fusions) {
            const CardRecord& r = Card(f);
            if (start.fusion.empty() && r.MaterialCount == 2 && r.Material[1] != r.Material[2] &&
                Ordinary(r.Material[1]) && Ordinary(r.Material[2])) {
                start.fusion.push_back(f);
                start.ownA = r.Material[1];
                start.ownB = r.Material[2];
            }
        }
    ASSERT_FALSE(start.fusion.empty());
    start.front = TakeOrdinary();
    start.mover = TakeOrdinary();
    start.behind1 = TakeOrdinary();
    start.behind2 = TakeOrdinary();
    start.oppA = TakeOrdinary();
    start.oppB = TakeOrdinary();
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 8; ++i) start.deck[s].push_back(TakeOrdinary());
        for (int i = 0; i < 3; ++i) start.cemetery[s].push_back(TakeOrdinary());
        for (int i = 0; i < 3; ++i) start.otherHand[s].push_back(TakeOrdinary());
    }
    // The negated play: a Magic card whose arm asks the other side first, and the face-up
    // Trap of the other side that negates every Magic card.
    start.negated =
        Define(TakeOrdinary(),
               {.cls = kClassMagic, .effect = 46_fx, .p1 = 1000, .p2 = 2, .name = "Negated Draw"});
    start.seal = Define(TakeOrdinary(), {.cls = kClassTrap, .effect = 162_fx, .name = "Seal"});
    for (int s = 0; s < 2; ++s)
        for (int z = 1; z <= 5; ++z) start.newcomer[s][z] = TakeOrdinary();
    // Last, so that every card above keeps its number.
    start.magicNewcomer = Define(TakeOrdinary(), {.cls = kClassMagic, .name = "Newcomer Card"});
}

bool ArmsCheck::IsHandCard(int card) {
    if (card < 1 || card > kCardCount || IsTokenCard(card)) return false;
    const CardRecord& r = Card(card);
    return !r.Name.empty() && r.Class >= kClassMonster && r.Class <= kClassTrap && r.SubKind != 2 &&
           r.SubKind != 12;
}

// The board every road starts from: two face-up monsters each, decks, Cemeteries and hands of
// ordinary monsters, both sides in their Main Phase 1 of the side whose arm runs.
void ArmsCheck::ArrangeCommon(const Entry& e) {
    ClearBoard();
    // Nothing an earlier run left beside the board reaches this one: the picks kept for the
    // windows, and a discard window given up (hidden, still loaded at its position).
    g.effects = {};
    FormOf<DiscardForm>().Unload();
    StartChances();
    if (reach != Reach::Fresh) TakeEarlierEnd(reach);
    d.Phase = Phase::Main1;
    d.OppPhase = Phase::Main1;
    d.TurnSide = e.side;
    PutMonster(kPlayer, 1, start.ownA, {.turnsInPlay = 1});
    PutMonster(kPlayer, 2, start.ownB, {.turnsInPlay = 1});
    PutMonster(kOpponent, 1, start.oppA, {.turnsInPlay = 1});
    PutMonster(kOpponent, 2, start.oppB, {.turnsInPlay = 1});
    for (int s = kPlayer; s <= kOpponent; ++s) {
        SetDeck(s, start.deck[s - 1]);
        SetCemetery(s, start.cemetery[s - 1]);
        SetHand(s, start.otherHand[s - 1]);
    }
    SetPile(FusionPile(kPlayer), start.fusion);
    SetHand(e.side, {start.front, start.mover, start.behind1, start.behind2});
    d.CurrentIndex = 1;
}

// Every run draws the same chances: the generator and the clock start alike.
void ArmsCheck::StartChances() {
    g.rng.Seed(20070101);
    ui.SetClock(1167652800, 12.0 * 3600 * 1000 + clockMs);
}

// An earlier play whose effect was negated: played and answered as the game does, then the
// board is laid back as it was; only what the play left beside the board stays.
void ArmsCheck::NegatedPlayBefore(const Entry& e) {
    const DuelState board = d;
    PutMagicTrap(kOpponent, 5, start.seal);
    SetHand(kPlayer, {start.negated});
    IdentifyCards();
    d.CurrentIndex = 1;
    d.TurnSide = kPlayer;
    const int phase = d.Phase;
    d.Phase = Phase::Main1;
    // A card of the arm's board that offers itself as an answer is declined: the earlier play is
    // only negated.
    ui.SetBoxPolicy([](const platform::MessageBoxRecord&) { return platform::vbNo; });
    try {
        PlayCardClick();
    } catch (...) {
        ui.SetBoxPolicy(nullptr);
        throw;
    }
    ui.SetBoxPolicy(nullptr);
    LayBoardBack(board);
    d.Phase = phase;
    d.TurnSide = board.TurnSide;
    d.CurrentIndex = board.CurrentIndex;
    ui.ClearRecords();
}

void ArmsCheck::LayBoardBack(const DuelState& b) {
    d.PlayerHand = b.PlayerHand;
    d.OppHand = b.OppHand;
    d.PlayerHandCount = b.PlayerHandCount;
    d.OppHandCount = b.OppHandCount;
    d.PlayerDeck = b.PlayerDeck;
    d.OppDeck = b.OppDeck;
    d.PlayerDeckCount = b.PlayerDeckCount;
    d.OppDeckCount = b.OppDeckCount;
    d.PlayerFusionDeck = b.PlayerFusionDeck;
    d.OppFusionDeck = b.OppFusionDeck;
    d.PlayerFusionCount = b.PlayerFusionCount;
    d.OppFusionCount = b.OppFusionCount;
    d.PlayerCemetery = b.PlayerCemetery;
    d.OppCemetery = b.OppCemetery;
    d.PlayerCemeteryCount = b.PlayerCemeteryCount;
    d.OppCemeteryCount = b.OppCemeteryCount;
    d.PlayerRemoved = b.PlayerRemoved;
    d.OppRemoved = b.OppRemoved;
    d.PlayerRemovedCount = b.PlayerRemovedCount;
    d.OppRemovedCount = b.OppRemovedCount;
    d.PlayerMonsters = b.PlayerMonsters;
    d.OppMonsters = b.OppMonsters;
    d.PlayerMagicTraps = b.PlayerMagicTraps;
    d.OppMagicTraps = b.OppMagicTraps;
    d.FieldCard = b.FieldCard;
    d.PlayerLP = b.PlayerLP;
    d.OppLP = b.OppLP;
    d.PlayerHandIds = b.PlayerHandIds;
    d.OppHandIds = b.OppHandIds;
    d.PlayerDeckIds = b.PlayerDeckIds;
    d.OppDeckIds = b.OppDeckIds;
    d.PlayerFusionDeckIds = b.PlayerFusionDeckIds;
    d.OppFusionDeckIds = b.OppFusionDeckIds;
    d.PlayerCemeteryIds = b.PlayerCemeteryIds;
    d.OppCemeteryIds = b.OppCemeteryIds;
    d.PlayerRemovedIds = b.PlayerRemovedIds;
    d.OppRemovedIds = b.OppRemovedIds;
    d.IdsInTransit = b.IdsInTransit;
    d.IdsInTransitCount = b.IdsInTransitCount;
    d.IdsGivenLately = b.IdsGivenLately;
    d.IdsGivenLatelyCount = b.IdsGivenLatelyCount;
    d.RenewedAs = b.RenewedAs;
}

std::string ArmsCheck::Named(int card) const {
    if (card == played) return "played";
    if (card == start.front) return "front";
    if (card == start.mover) return "moved";
    if (card == start.behind1) return "behind";
    return std::to_string(card);
}

std::string ArmsCheck::Join(const std::vector<int>& v) const {
    std::string s;
    for (int c : v) s += (s.empty() ? "" : " ") + Named(c);
    return "[" + s + "]";
}

std::vector<std::string> ArmsCheck::Snapshot(int leftOut) const {
    std::vector<std::string> lines;
    const auto pile = [&](const std::string& name, const PileRef& p, bool hand) {
        std::vector<int> cards;
        for (int i = 1; i <= p.Count(); ++i)
            if (!(hand && p[i] == leftOut)) cards.push_back(p[i]);
        lines.push_back(name + " " + Join(cards));
    };
    for (int s = kPlayer; s <= kOpponent; ++s) {
        const std::string who = SideName(s);
        pile(who + " hand", HandPile(s), true);
        pile(who + " deck", DeckPile(s), false);
        pile(who + " Fusion Deck", FusionPile(s), false);
        pile(who + " Cemetery", CemeteryPile(s), false);
        pile(who + " Removed", RemovedPile(s), false);
        for (int z = 1; z <= 5; ++z) {
            const MonsterSlot& m = MonsterAt(s, z);
            std::ostringstream o;
            o << who << " Monster zone " << z << " " << Named(m.CardNumber);
            if (m.CardNumber > 0)
                o << " pos " << m.Position << " down " << m.FaceDown << " atk " << m.CurrentAttack
                  << " def " << m.CurrentDefense << " owned "
                  << (OwnerOf(s, m) == s          ? 1
                      : TakenUntilEndOfTurn(m.Id) ? -1
                                                  : 0)
                  << MonsterMarks(m);
            lines.push_back(o.str());
        }
        for (int z = 1; z <= 5; ++z) {
            const MagicTrapSlot& t = MagicTrapAt(s, z);
            std::ostringstream o;
            o << who << " Magic/Trap zone " << z << " " << Named(t.CardNumber);
            if (t.CardNumber > 0) {
                o << " down " << t.FaceDown << " target " << t.Target;
                // What it is bound to, by identity: the monster that stands there may be another.
                if (t.Target != 0) {
                    const int holder = HolderTarget(t, s);
                    const MonsterSlot& h = holder == 0   ? MonsterSlot{}
                                           : holder <= 5 ? MonsterAt(s, holder)
                                                         : MonsterAt(OtherSide(s), holder - 6);
                    o << " bound " << (h.CardNumber > 0 ? Named(h.CardNumber) : "gone");
                }
                if (t.Counters != 0) o << " counters " << t.Counters;
            }
            lines.push_back(o.str());
        }
        lines.push_back(who + " Life Points " + std::to_string(LifePoints(s)));
    }
    lines.push_back("Field card " + Named(d.FieldCard.CardNo) +
                    (d.FieldCard.Counters != 0 ? " counters " + std::to_string(d.FieldCard.Counters)
                                               : std::string()));
    return lines;
}

std::string ArmsCheck::Differences(const std::vector<std::string>& a,
                                   const std::vector<std::string>& b) {
    if (a.size() != b.size()) return "boards of different shape";
    std::string all;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) all += (all.empty() ? "" : " | ") + a[i] + "  /  " + b[i];
    return all;
}

// Plays a modal window: takes the card on show (the first of its pile), pages on while it is
// refused, else leaves the window (by its Close button or its box).
void ArmsCheck::PlayForm(Form& form) {
    for (int clicks = 0; form.Visible(); ++clicks) {
        if (clicks > kMaxClicksPerForm)
            throw ScriptStop("the window " + form.Name() + " cannot be left");
        Control* choose = nullptr;
        Control* page = nullptr;
        Control* other = nullptr;
        // The window's own way out, when Choose leads nowhere: Close, or the Done a window shows
        // where no card can pass.
        Control* close = nullptr;
        platform::ListBox* list = nullptr;
        // The picture a card on show is marked on with a left click: the Cemetery monsters a
        // summon removes as its price are marked one by one, not chosen.
        Control* mark = nullptr;
        const bool marking = Duel().PendingEffect.ArmedCode == 338_fx;
        // 470's Cemetery picker refuses a monster of another Main-Type and stays open: each turn
        // tries the next line, as a person would, where the first line may be such a monster.
        const bool trying = marking || Duel().PendingEffect.ArmedCode == 470_fx;
        for (Control* c : form.Controls()) {
            if (!Usable(*c)) continue;
            if (marking && c->Kind() == ControlKind::PictureBox && c->OnMouseDown && !mark)
                mark = c;
            if (c->Kind() == ControlKind::CommandButton) {
                std::string caption = c->Caption;
                std::erase(caption, '&');
                if ((caption == "Close" || caption == "Done") && !close) close = c;
                if (caption == "Choose" || caption == "Close" || caption == "OK" ||
                    caption == "Select")
                    choose = choose ? choose : c;
                else if (caption == ">>")
                    page = c;
                else if (c->OnClick && !other)
                    other = c;
            } else if (c->Kind() == ControlKind::ListBox) {
                auto& l = static_cast<platform::ListBox&>(*c);
                if (l.ListCount() > 0 && (c->OnClick || c->OnDblClick) && !list) list = &l;
            }
        }
        const int phase = clicks % 3;
        if (clicks < kMaxClicksPerForm / 2) {
            if (list && phase == 0) {
                // Where cards are marked one by one, each turn shows the next.
                ui.ChooseItem(*list, trying ? (clicks / 3) % list->ListCount() : 0);
                continue;
            }
            if (mark && list && phase == 1 && Duel().Summoning.SelectionRemaining > 0) {
                ui.MouseDown(*mark, platform::kLeftButton);
                continue;
            }
            if (choose && phase != 2) {
                ui.Click(*choose);
                continue;
            }
            if (page) {
                ui.Click(*page);
                continue;
            }
            if (choose) {
                ui.Click(*choose);
                continue;
            }
        }
        // Past half the clicks nothing took: leave by the window's Close button or its box in turn.
        if (close && clicks % 2) {
            ui.Click(*close);
        } else if (form.IsModal() && form.ControlBox) {
            ui.CloseBox(form);
        } else if (other) {
            ui.Click(*other);
        } else if (choose) {
            ui.Click(*choose);
        } else {
            throw ScriptStop("the window " + form.Name() + " offers no way out");
        }
    }
}

bool ArmsCheck::Usable(const Control& c) {
    if (!c.IsShown()) return false;
    for (const Control* k = &c; k; k = k->Container)
        if (!k->Enabled) return false;
    return true;
}

std::map<int, int> ArmsCheck::PileTally() const {
    std::map<int, int> tally;
    for (int s = kPlayer; s <= kOpponent; ++s)
        for (const PileRef& p : {CemeteryPile(s), RemovedPile(s)})
            for (int i = 1; i <= p.Count(); ++i) ++tally[p[i]];
    return tally;
}

// Every occupied Monster zone of both sides is emptied as an answer destroying it would, and
// another monster (or a copy of the one that stood there) comes in face-up in attack position.
void ArmsCheck::MoveZones(const Entry& e, Mover mover, Outcome& out) {
    const std::map<int, int> before = PileTally();
    for (int s = kPlayer; s <= kOpponent; ++s)
        for (int z = 1; z <= 5; ++z) {
            const int card = MonsterAt(s, z).CardNumber;
            if (card <= 0) continue;
            SendMonsterToCemetery(s, z);
            if (MonsterAt(s, z).CardNumber != 0) continue;
            out.moved = true;
            if (mover == Mover::WindowEmptied) continue;
            if (mover == Mover::Token) {
                PutMonster(s, z, TokenCard(), {.turnsInPlay = 1});
            } else if (mover == Mover::Copy || mover == Mover::SameCopy) {
                // A Token comes from outside the decks, as every Token does: one that left has
                // no way back, and a new one is as new an object as the copy that came back.
                if (IsTokenCard(card))
                    PutMonster(s, z, card, {.turnsInPlay = 1});
                else if (mover == Mover::SameCopy && !BringBack(s, z, card))
                    continue;
                else if (mover == Mover::Copy &&
                         !BringIn(s, z, card,
                                  IsFusionMonster(card) ? PileKind::FusionDeck : PileKind::Deck))
                    continue;
            } else {
                PutMonster(s, z, start.newcomer[s - 1][z], {.turnsInPlay = 1});
            }
            out.newcomers.push_back({s, z, {}, card});
        }
    // What the emptying sent to the Cemetery (the monsters and the cards equipped to them) is
    // the mover's, not the arm's.
    for (const auto& [card, n] : PileTally()) {
        const auto was = before.find(card);
        const int more = n - (was == before.end() ? 0 : was->second);
        if (more > 0) out.displaced[card] += more;
    }
    RecalculateMonsterStats();
    for (Newcomer& n : out.newcomers) n.as = MonsterAt(n.side, n.zone);
    (void)e;
}

bool ArmsCheck::BringIn(int side, int zone, int card, PileKind pile) {
    const int at = WhereNow({side, pile, 0}, card);
    if (at == 0 || MonsterAt(side, zone).CardNumber != 0 ||
        !TakeOutNow(HoldCopy(card, {side, pile, at})))
        return false;
    Land(side, zone, card, side);
    return true;
}

// The copy that left the side's zone z comes back into it from its owner's Cemetery, the last
// copy there (the cards equipped to it went after it); false when it is not there (a removal
// card sent it elsewhere). The copy laid in the side's deck takes its place in the Cemetery, so
// that the piles end as the copy mover's.
bool ArmsCheck::BringBack(int side, int zone, int card) {
    for (const int owner : {side, OtherSide(side)}) {
        const int at = WhereNow({owner, PileKind::Cemetery, 0}, card);
        if (at == 0) continue;
        if (!TakeOutNow(HoldCopy(card, {owner, PileKind::Cemetery, at}))) return false;
        Land(side, zone, card, owner);
        const PileKind laid = IsFusionMonster(card) ? PileKind::FusionDeck : PileKind::Deck;
        MoveCard(card, {side, laid, 0}, {owner, Landing::Cemetery});
        return true;
    }
    return false;
}

void ArmsCheck::LayCopies() {
    for (const auto& [side, card] : copiesToLay) {
        if (IsTokenCard(card)) continue;
        const PileRef pile = IsFusionMonster(card) ? FusionPile(side) : DeckPile(side);
        std::vector<int> cards = Cards(pile);
        cards.push_back(card);
        SetPile(pile, cards);
    }
}

// One monster the arm chose, aimed at or acts from is destroyed as an answer would destroy it,
// and a monster of its side's hand comes into its zone, face up in attack position: an answer
// chain that summons from the hand.
void ArmsCheck::MoveAlone(const Entry& e, Outcome& out) {
    const auto [s, z] = aloneZone;
    const int card = MonsterAt(s, z).CardNumber;
    if (s == 0 || card <= 0) return;
    // The last ordinary monster of the side's hand that is not the played card.
    const PileRef hand = HandPile(s);
    int newcomer = 0;
    for (int i = hand.Count(); i >= 1 && newcomer == 0; --i)
        if (hand[i] != e.card && Ordinary(hand[i])) newcomer = hand[i];
    if (newcomer == 0) return;
    const std::map<int, int> before = PileTally();
    SendMonsterToCemetery(s, z);
    if (MonsterAt(s, z).CardNumber != 0) return;
    for (const auto& [c, n] : PileTally()) {
        const auto was = before.find(c);
        const int more = n - (was == before.end() ? 0 : was->second);
        if (more > 0) out.displaced[c] += more;
    }
    if (!BringIn(s, z, newcomer, PileKind::Hand)) return;
    // The shown hand card goes back to the first, as after any card leaves the hand.
    if (s == kPlayer) d.CurrentIndex = 1;
    out.moved = true;
    out.newcomers.push_back({s, z, {}, card});
    RecalculateMonsterStats();
    out.newcomers.back().as = MonsterAt(s, z);
}

// The card played from a Magic/Trap zone of its side is destroyed as an answer would destroy it,
// and another card (or a copy of it) comes into that zone, as it stood.
void ArmsCheck::MoveMagicTrapZone(const Entry& e, Mover mover, Outcome& out) {
    int zone = 0;
    for (int z = 1; z <= 5 && zone == 0; ++z)
        if (MagicTrapAt(e.side, z).CardNumber == e.card) zone = z;
    if (zone == 0) return;
    const std::map<int, int> before = PileTally();
    const int faceDown = MagicTrapAt(e.side, zone).FaceDown;
    DestroyMagicTrap(e.side, zone);
    if (MagicTrapAt(e.side, zone).CardNumber != 0) return;
    for (const auto& [card, n] : PileTally()) {
        const auto was = before.find(card);
        const int more = n - (was == before.end() ? 0 : was->second);
        if (more > 0) out.displaced[card] += more;
    }
    const int newcomer = mover == Mover::WindowMagicTrapCopy ? e.card : start.magicNewcomer;
    const MagicTrapSlot& z = PutMagicTrap(e.side, zone, newcomer, {.faceDown = faceDown});
    out.moved = true;
    out.magicSide = e.side;
    out.magicZone = zone;
    out.magicCard = newcomer;
    out.magicId = z.Id;
    out.magicFaceDown = faceDown;
}

// A second copy of the played card joins its side's hand, in front of the played card or behind
// it; the shown position follows the played card.
void ArmsCheck::CopyIntoHand(const Entry& e, Mover mover, Outcome& out) {
    std::vector<int> hand = Cards(HandPile(e.side));
    const auto at = std::find(hand.begin(), hand.end(), e.card);
    if (at == hand.end() || hand.size() >= static_cast<size_t>(kHandSize)) return;
    const int played = static_cast<int>(at - hand.begin()) + 1;
    const bool front = mover != Mover::HandCopyBehind;
    hand.insert(front ? at : at + 1, e.card);
    SetHand(e.side, hand);
    if (e.side == kPlayer && front && d.CurrentIndex >= played) ++d.CurrentIndex;
    // Their positions until the cards are identified.
    out.copyId = front ? played : played + 1;
    out.playedId = front ? played + 1 : played;
    out.moved = true;
}

ArmsCheck::Outcome ArmsCheck::Run(const Entry& e, Mover mover, int atBox, bool afterNegation) {
    Outcome out;
    played = e.card;
    earlierEndStopped.clear();
    // An acting board lays what the steps right before the arm leave it (the cells of a summon
    // or a window, Life Points, the kinds of the fighters): an earlier play comes before those
    // steps, so on that board it is played first and the board laid after it.
    const bool boardAfter = afterNegation && e.board && e.board->acting && e.board->arrange;
    boardAfterEarlier = boardAfter;
    try {
        ui.RunCommand([&] { Arrange(e); });
        boardAfterEarlier = false;
    } catch (const std::exception& x) {
        boardAfterEarlier = false;
        // An owner's end taken before the board (a turn handed back, a duel decided) that did not
        // end: the run has no board to play on.
        if (reach == Reach::Fresh) throw;
        earlierEndStopped = x.what();
    }
    if (!earlierEndStopped.empty()) {
        out.stopped = std::string("the earlier road threw: ") + earlierEndStopped;
        out.negationBroke = true;
        return out;
    }
    if (CopiesInHand(mover) || mover == Mover::HandCopyMoved) CopyIntoHand(e, mover, out);
    if (mover == Mover::Copy || mover == Mover::WindowCopy || mover == Mover::SameCopy ||
        mover == Mover::WindowSameCopy)
        LayCopies();
    IdentifyCards();
    if (out.copyId > 0) {
        out.playedId = HandPile(e.side).Id(out.playedId);
        out.copyId = HandPile(e.side).Id(out.copyId);
    }
    playedHandId = out.playedId;
    if (afterNegation) {
        try {
            ui.RunCommand([&] { PlayBefore(earlier, e); });
        } catch (const std::exception& x) {
            out.stopped = std::string("the negated play threw: ") + x.what();
            out.negationBroke = true;
            return out;
        }
        if (boardAfter) {
            e.board->arrange(*this, e);
            IdentifyCards();
        }
    }
    const std::vector<std::string> before = Snapshot(0);
    // A board laid with a gap in a pile plays a duel no game leaves, and the Token movers would
    // blame the arm for it.
    if (mover == Mover::None && !afterNegation)
        if (const std::string laid = PileProblems(); !laid.empty())
            ADD_FAILURE() << "the board for " << e.side << "/" << e.code << " on "
                          << RoadName(e.road) << " lays the piles unsound: " << laid;
    const std::map<int, int> pilesBefore = PileTally();
    ui.ClearRecords();
    met = {};
    int boxes = 0;
    bool acting = false;
    SetFxArmListener([&](int side, int code, bool walked) {
        if (side == e.side && code == e.code && (!walked || CodeStands(side, code)))
            out.heard = true;
        if (side == e.side && code == e.code && !walked) ++out.handedOut;
    });
    SetFxReachListener([&](FxReach where, int code) {
        if (where == FxReach::kComputerSummon && e.side == kOpponent && code == e.code)
            out.heard = out.summonMade = true;
    });
    // A question asked again and again (more materials than the hand holds) is at last
    // answered No, as a player stops offering cards that do not fit. One about the mover's card
    // is declined while the board holds the mover in the hand, so that the mover stays there for
    // its move; where the board left it out, a copy asked about is another card.
    std::map<std::string, int> asked;
    const std::vector<int> handAtStart = Cards(HandPile(e.side));
    const bool moverInHand =
        std::find(handAtStart.begin(), handAtStart.end(), start.mover) != handAtStart.end();
    ui.SetBoxPolicy([&](const platform::MessageBoxRecord& box) -> std::optional<int> {
        const bool aboutMover =
            moverInHand && d.DisplayCard == start.mover && FormOf<DisplayForm>().Visible();
        const bool no = ++asked[box.Text] > kMaxSameQuestion || aboutMover;
        return AnswerQuestion(box, no ? platform::vbNo : platform::vbYes);
    });
    // Numbers typed into input boxes: 1, then 2, so that two numbers asked apart differ.
    int typed = 0;
    ui.SetInputPolicy([&](const std::string&, const std::string&, const std::string&) {
        return std::to_string(++typed);
    });
    // The decider's decision: the arm's side wins, as a pick or a burn of its road would win it.
    const auto decide = [&] {
        if (DuelIsOver()) return;
        out.moved = true;
        if (e.side == kPlayer)
            PlayerWinsDuel();
        else
            PlayerLosesDuel();
    };
    ui.SetBoxWatch([&](const platform::MessageBoxRecord&) {
        if (++boxes > kMaxBoxes) throw ScriptStop("a loop of boxes");
        met.boxes = boxes;
        if (!acting) out.standingAtBox.push_back(StandingNow());
        if (moveHook && !acting) {
            acting = true;
            moveHook(e, boxes);
            acting = false;
        }
        if (mover == Mover::Decider && boxes == atBox) decide();
        if (mover == Mover::None || AtWindow(mover) || CopiesInHand(mover) || acting ||
            boxes != atBox)
            return;
        acting = true;
        if (mover == Mover::Hand || mover == Mover::HandCopyMoved) {
            // An answer takes the card in front of the played one out of the hand, and the
            // shown card goes back to the first.
            const int at = WhereNow({e.side, PileKind::Hand, 2}, start.mover);
            if (at > 0 && TakeOutNow(HoldCopy(start.mover, {e.side, PileKind::Hand, at}))) {
                out.moved = true;
                if (e.side == kPlayer) d.CurrentIndex = 1;
            }
        } else {
            MoveZones(e, mover, out);
        }
        acting = false;
    });
    gWindowOpened = [&] {
        met.responseWindows = ++out.windows;
        out.windowBoxes.push_back(boxes);
        out.standingAtWindow.push_back(StandingNow());
        if (moveHook && !acting) {
            acting = true;
            moveHook(e, -out.windows);
            acting = false;
        }
        if (!AtWindow(mover) || acting || out.windows != atBox) return;
        acting = true;
        if (mover == Mover::WindowMagicTrap || mover == Mover::WindowMagicTrapCopy)
            MoveMagicTrapZone(e, mover, out);
        else if (mover == Mover::WindowAlone)
            MoveAlone(e, out);
        else
            MoveZones(e,
                      mover == Mover::WindowCopy       ? Mover::Copy
                      : mover == Mover::WindowEmptied  ? Mover::WindowEmptied
                      : mover == Mover::WindowSameCopy ? Mover::SameCopy
                      : mover == Mover::WindowToken    ? Mover::Token
                                                       : Mover::Zone,
                      out);
        acting = false;
    };
    SetResponseWindowListener(HearWindow);
    int windows = 0;
    // A window given up is taken off the screen as the run unwinds: shown again later, a window
    // still up would return at once.
    ui.SetModalPolicy([&](Form& form) {
        try {
            if (++windows > kMaxWindows) throw ScriptStop("a loop of windows");
            if (!DuelIsOver()) out.pickWindows = windows;
            // Decided inside the window: a command of the person's in it ends the road.
            if (mover == Mover::Decider && windows == -atBox) ui.RunCommand(decide);
            PlayWindow(form);
        } catch (...) {
            form.Hide();
            throw;
        }
    });
    if (idleArm) SetFxMutedArm(e.side, e.code);
    // No card lands while a copy of it still lies elsewhere, on a board laid by hand as on a
    // dealt one (the cards laid by hand mid-run are entered as called). On under the Token
    // movers too: a card the arm read before the box and lands after it must be the one taken
    // out. Left off under the other movers, whose newcomers are laid by hand.
    CheckLandingCopies(mover == Mover::None || mover == Mover::Token ||
                       mover == Mover::WindowToken);
    try {
        // A road that decides the duel ends there, as a person's command does.
        ui.RunCommand([&] { enterHook ? enterHook(e) : Enter(e); });
    } catch (const ScriptStop& s) {
        out.stopped = s.what();
    } catch (const platform::HeadlessFailure& f) {
        out.stopped = std::string("script: ") + f.what();
    } catch (const std::exception& x) {
        out.stopped = std::string("threw: ") + x.what();
    } catch (...) {
        out.stopped = "the program ended";
    }
    CheckLandingCopies(false);
    ui.SetBoxPolicy(nullptr);
    ui.SetInputPolicy(nullptr);
    ui.SetBoxWatch(nullptr);
    ui.SetModalPolicy(nullptr);
    SetFxMutedArm(0, 0);
    SetFxArmListener(nullptr);
    SetFxReachListener(nullptr);
    SetResponseWindowListener(nullptr);
    gWindowOpened = nullptr;
    out.boxes = boxes;
    out.atEnd = d;
    // A decided duel has laid its cards out afresh: nothing of the run is left to look at.
    if ((mover == Mover::Token || mover == Mover::WindowToken) && !DuelIsOver())
        out.pileProblems = PileProblems();
    for (const auto& b : ui.Boxes) {
        out.boxTexts.push_back(b.Text);
        out.boxTitles.push_back(b.Title);
    }
    // An answer of the response window is no row of a table: it ran when its Set card was
    // turned up or left its zone.
    if (e.road == Road::Answers) {
        const MagicTrapSlot& z = MagicTrapAt(e.side, 3);
        if (Card(e.card).Class != kClassMonster)
            out.answered = z.CardNumber != e.card || z.FaceDown == 0;
        else
            for (const auto& b : ui.Boxes)
                out.answered =
                    out.answered || b.Text.find("this Monster's effect") != std::string::npos;
    }
    if (!ui.Boxes.empty()) out.firstBox = ui.Boxes.front().Text;
    out.ended = std::make_shared<const DuelState>(d);
    // An effect left waiting for a click on the field is not played on here.
    d.PendingEffect.ArmedCode = 0;
    if (out.copyId != 0) {
        // The copy is another card: it ends in the hand, and the board is the plain one's
        // without it. The computer plays the first copy it finds: the one it left is as good.
        const PileRef hand = HandPile(e.side);
        const auto find = [&hand](int id) {
            for (int i = 1; i <= hand.Count(); ++i)
                if (id != 0 && hand.Id(i) == id) return i;
            return 0;
        };
        int at = find(out.copyId);
        if (at == 0 && e.side == kOpponent) at = find(out.playedId);
        if (at == 0)
            out.copyEnd = "the second copy " + Named(e.card) + " left the hand";
        else
            TakeOutNow(HoldCopy(e.card, {e.side, PileKind::Hand, at}));
    }
    for (const std::vector<Standing>& window : out.standingAtWindow) {
        std::vector<std::pair<int, int>> touched;
        for (const Standing& was : window) {
            const MonsterSlot& m = MonsterAt(was.side, was.zone);
            if (m.Id != was.as.Id || m.Position != was.as.Position ||
                m.FaceDown != was.as.FaceDown || m.CurrentAttack != was.as.CurrentAttack ||
                m.CurrentDefense != was.as.CurrentDefense ||
                (was.side == e.side && was.as.CardNumber == e.card))
                touched.emplace_back(was.side, was.zone);
        }
        out.touchedAtWindow.push_back(std::move(touched));
    }
    out.board = Snapshot(start.mover);
    out.refused = Snapshot(0) == before;
    for (const auto& [card, n] : PileTally()) {
        const auto was = pilesBefore.find(card);
        const int more = n - (was == pilesBefore.end() ? 0 : was->second);
        if (more > 0) out.spent[card] = more;
    }
    if (!out.newcomers.empty()) {
        RecalculateMonsterStats();
        for (const Newcomer& n : out.newcomers) {
            const MonsterSlot& m = MonsterAt(n.side, n.zone);
            std::ostringstream o;
            const std::string at = SideName(n.side) + " zone " + std::to_string(n.zone) + ": ";
            if (m.CardNumber != n.as.CardNumber)
                o << at << "the newcomer " << n.as.CardNumber << " left, " << m.CardNumber
                  << " stands there";
            else if (m.Position != n.as.Position || m.FaceDown != n.as.FaceDown)
                o << at << "the newcomer turned to pos " << m.Position << " down " << m.FaceDown;
            else if (m.CurrentAttack != n.as.CurrentAttack ||
                     m.CurrentDefense != n.as.CurrentDefense)
                o << at << "the newcomer's atk/def " << n.as.CurrentAttack << "/"
                  << n.as.CurrentDefense << " became " << m.CurrentAttack << "/"
                  << m.CurrentDefense;
            // Brought in as a window opened, after every choice the arm made before it: no card
            // of the arm is bound to it.
            if (AtWindow(mover) && m.CardNumber == n.as.CardNumber)
                for (int s = kPlayer; s <= kOpponent; ++s)
                    for (int z = 1; z <= 5; ++z) {
                        const MagicTrapSlot& t = MagicTrapAt(s, z);
                        const int holder = t.CardNumber > 0 ? HolderTarget(t, s) : 0;
                        const bool own = holder >= 1 && holder <= 5;
                        if (holder != 0 && (own ? s : OtherSide(s)) == n.side &&
                            (own ? holder : holder - 6) == n.zone)
                            o << (o.str().empty() ? at : std::string(", ")) << "the newcomer is "
                              << "bound by " << Named(t.CardNumber) << " in " << SideName(s)
                              << " Magic/Trap zone " << z;
                    }
            if (!o.str().empty())
                out.newcomerEnd += (out.newcomerEnd.empty() ? "" : " | ") + o.str();
        }
    }
    if (out.magicId != 0) {
        const MagicTrapSlot& z = MagicTrapAt(out.magicSide, out.magicZone);
        std::ostringstream o;
        const std::string at =
            SideName(out.magicSide) + " Magic/Trap zone " + std::to_string(out.magicZone) + ": ";
        if (z.CardNumber != out.magicCard || z.Id != out.magicId)
            o << at << "the newcomer " << out.magicCard << " left, " << z.CardNumber
              << " stands there";
        else if (z.FaceDown != out.magicFaceDown)
            o << at << "the newcomer turned to down " << z.FaceDown;
        if (!o.str().empty()) out.newcomerEnd += (out.newcomerEnd.empty() ? "" : " | ") + o.str();
    }
    return out;
}

std::string ArmsCheck::Compare(const Outcome& plain, const Outcome& moved, Mover mover) const {
    if (!moved.stopped.empty()) return "the run stops: " + moved.stopped;
    // Every difference of the run, not only the first: one may hide another.
    std::string all;
    const auto add = [&all](const std::string& diff) {
        if (!diff.empty()) all += (all.empty() ? "" : " | ") + diff;
    };
    if (mover == Mover::Hand || mover == Mover::None || CopiesInHand(mover) ||
        mover == Mover::HandCopyMoved) {
        add(moved.copyEnd);
        add(Differences(plain.board, moved.board));
        if (plain.ended && moved.ended) {
            const std::string cells = CellDifferences(*plain.ended, *moved.ended);
            if (!cells.empty()) add("the cells " + cells + " differ");
        }
        return all;
    }
    // The Token may be chosen, sent on or returned like any newcomer (the zone mover holds the
    // runs to what a newcomer may change): it only never lands, nor leaves a pile unsound.
    if (mover == Mover::Token || mover == Mover::WindowToken)
        return moved.pileProblems.empty() ? all : "the piles: " + moved.pileProblems;
    add(moved.newcomerEnd);
    // Nothing but the chosen cards is spent: what the moved run sent to a Cemetery or out of
    // the duel, less the cards the mover displaced, the plain run spent as well.
    for (const auto& [card, n] : moved.spent) {
        const auto p = plain.spent.find(card);
        const auto mine = moved.displaced.find(card);
        const int allowed = (p == plain.spent.end() ? 0 : p->second) +
                            (mine == moved.displaced.end() ? 0 : mine->second);
        if (n > allowed) add("spends " + Named(card) + " (" + Card(card).Name + ")");
    }
    return all;
}

}  // namespace vantor::testing
