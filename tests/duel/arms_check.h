#pragma once
// The every-arm check's fixture: one start board, the roads that enter the arms from it, the
// scripted player, and the movers that change the board under an arm at one of its boxes.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "duel/arms_check_known.h"
#include "state/game.h"
#include "support/board_fixture.h"

namespace vantor::testing {

// A run the scripted player gives up: a loop of boxes or a window it cannot leave.
struct ScriptStop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How an arm is entered from the start board.
enum class Road {
    HandMagic,        // the player plays a Magic card from the hand
    HandSummon,       // the player summons a monster from the hand (Tributes from the field)
    OppHandBlock,     // the computer's block of its turn plays the card from its hand
    PlayerAttacks,    // the player's monster attacks the computer's
    ComputerAttacks,  // the computer's monster attacks the player's
    DirectAttacks,    // either side attacks a field without monsters
    MonsterClick,     // the player clicks its face-up monster (an armed effect asks for clicks)
    SetCardClick,     // the player turns up its Set card
    FaceUpCardClick,  // the player clicks its face-up Magic/Trap card
    PlayerFlip,       // the player turns its face-down monster up
    ComputerFlip,     // the computer turns its face-down monster up
    Answers,          // a Set card answers the other side's summon or Magic card
    LeaveField,       // a monster or Magic/Trap card is destroyed by an effect
    Discard,          // a card is discarded from the hand
    ComputerEffects,  // the computer uses its face-up monsters' effects
    ComputerSummons,  // the computer summons from its hand by a card's rule
    ComputerNormalSummon,  // the computer summons a monster of its hand
    HandActivation,        // the player activates the shown hand card's effect
    SetCardEvents,         // a Set card meets the event it answers (a draw, an attack, damage)
    TurnPhases,            // the side's Standby Phase and the end of its turn
};
const char* RoadName(Road road);
const std::vector<Road>& AllRoads();
// Holds a pass's differences, keyed "road, ...: player ..." or "...: computer ...", against its
// list: each is printed as a row, a new one fails the test, and a listed one of these roads and
// this side that no longer differs is named for deletion.
void CompareWithList(const std::map<std::string, std::string>& found,
                     const std::map<std::string, std::string>& known,
                     const std::vector<Road>& roads, int onlySide);
// The roads in the groups the passes play them in.
inline const std::vector<Road> kHandPlays{Road::HandMagic, Road::HandSummon, Road::OppHandBlock,
                                          Road::HandActivation};
inline const std::vector<Road> kBattles{Road::PlayerAttacks, Road::ComputerAttacks,
                                        Road::DirectAttacks};
inline const std::vector<Road> kFieldClicks{Road::MonsterClick, Road::SetCardClick,
                                            Road::FaceUpCardClick, Road::PlayerFlip,
                                            Road::ComputerFlip};
inline const std::vector<Road> kAnswersAndTriggers{
    Road::Answers,         Road::LeaveField,      Road::Discard,
    Road::ComputerEffects, Road::ComputerSummons, Road::ComputerNormalSummon};
// The codes the response window asks after by name, for either side: answers are no rows of a
// table, so the answers' road enters them whether the list of arms holds them or not.
const std::set<int>& AnswerCodes();

struct ArmBoard;

struct Entry {
    int side = kPlayer;
    int code = 0;
    int card = 0;
    Road road = Road::HandMagic;
    void (*block)() = nullptr;  // the computer's block that plays the card
    int variant = 0;            // the road's own choice (which answer window)
    // Played only when no entry before it entered the arm: a board laid out for the few arms
    // the road's common board leaves unentered, without changing the runs of the others.
    bool fallback = false;
    const ArmBoard* board = nullptr;  // the arm's own board, when one is laid out for it
};

// The attack's fighters: the arm's monster where it fights, else the monsters in zone 1.
int AttackerZone(const Entry& e, int attacking);
int TargetZone(const Entry& e, int attacking);

class ArmsCheck;

// The board one arm's cards ask for, where no road's common board meets them: the card a rule
// names, the other side's play that triggers it. Played as a fallback entry of its road.
struct ArmBoard {
    Road road;
    int side;
    int code;
    // Laid out after the road's own board; null leaves that board as it is.
    void (*arrange)(ArmsCheck& check, const Entry& e) = nullptr;
    // Entered in the road's place; null enters as the road does.
    void (*enter)(ArmsCheck& check, const Entry& e) = nullptr;
    int card = 0;  // the card played; 0 the first card of the data that carries the code
    // Played whether or not another entry entered the arm.
    bool always = false;
    // A board on which an arm its road's common board only dispatches acts (arms_acts_boards.cpp):
    // played by the count of the arms that act, and by another pass only where it asks for them
    // (ArmsCheck::actingBoards). A board of code 0 serves every arm its road enters.
    bool acting = false;
    int variant = 0;  // the road's own choice, as an entry of the road makes it
};
// Every arm's own board, gathered from the files that define them.
const std::vector<ArmBoard>& ArmBoards();
std::vector<ArmBoard> CardArmBoards();  // arms_check_boards.cpp: Set cards and summon rules
// Why no board can enter the arm, a fact of its cards; "" when there is none (the same file).
std::string CardFactReason(int side, int code);
std::vector<ArmBoard> PickArmBoards();    // arms_boards_picks.cpp: pick windows and clicks
std::vector<ArmBoard> BattleArmBoards();  // arms_boards_battles.cpp: battles and monster effects
std::vector<ArmBoard> ActingArmBoards();  // arms_acts_boards.cpp: boards on which idle arms act
std::vector<ArmBoard> KinArmBoards();     // arms_acts_boards_kin.cpp: the cards an arm names
// arms_acts_boards_own.cpp: the player's arms' own conditions (removed cards, phase, hand, types)
std::vector<ArmBoard> OwnConditionArmBoards();
// The field card is the one the card names by its Param1, its owner the side
// (arms_acts_boards.cpp).
void NamedFieldCard(ArmsCheck& check, const Entry& e);

// What a mover does at its box.
enum class Mover {
    None,
    Hand,  // the card in front of the played one leaves the side's hand
    Zone,  // every occupied Monster zone is emptied and another monster comes in
    // The same, the newcomer a copy of the card that stood there, brought in from its side's deck
    // (its Fusion Deck for a Fusion monster), where it lay from the start.
    Copy,
    // At a response window as it opens, before anyone answers: the zone and copy moves where an
    // answer chain can really move the board.
    Window,
    WindowCopy,
    // The same window, the card played from a Magic/Trap zone destroyed there and another card
    // (or a copy of it) brought into its zone; and every occupied Monster zone emptied with
    // nothing brought in (a source that left).
    WindowMagicTrap,
    WindowMagicTrapCopy,
    WindowEmptied,
    // The same window, one monster the arm chose, aimed at or acts from alone destroyed there, and
    // a monster of its side's hand brought into its zone: each monster that stood as the window
    // opened and that the plain run changed (or the arm's own card), in a run of its own.
    WindowAlone,
    // Every occupied Monster zone's card leaves for its owner's Cemetery as an answer destroying
    // it would, and the same copy comes back into the zone it left, face up in attack position:
    // a new object, which no choice, link or binding the arm held before may find again. At a
    // box (every other one, to keep the check's cost down) or as a response window opens.
    SameCopy,
    WindowSameCopy,
    // A second copy of the played card in its side's hand from the start, right in front of the
    // played card or right behind it: it is another card, and the run ends as the plain one with
    // that copy still in the hand.
    HandCopyFront,
    HandCopyBehind,
    // The copy in front, and at a box the card in front of both leaves the hand as under the hand
    // mover: the shown position then names the copy, which is still another card.
    HandCopyMoved,
    // Every occupied Monster zone emptied as under the zone mover and a Token brought into it, at
    // a box or as a response window opens: what the arm sends on from there lands nowhere, and
    // no pile is left with a gap or a Token.
    Token,
    WindowToken,
    // The duel decided there, won by the arm's side: at the atBox-th box, or for a negative atBox
    // inside the -atBox-th pick window, as a pick made in it would (arms_decider_test.cpp).
    Decider,
};
// The movers that act as a response window opens, and those that lay a copy in the hand.
bool AtWindow(Mover mover);
bool CopiesInHand(Mover mover);
const char* MoverName(Mover mover);

// An earlier road the player takes on the start board before the arm is entered; the board is
// laid back after it, so the arm must end as on a fresh board (arms_check_before.cpp).
enum class Before {
    Refused,        // plays refused and given up: a 14 with no target, a 1017 of no Sub-Type
    Negated,        // a Magic card whose effect a face-up Trap negates
    NestedAnswers,  // a 14 answered by a Set 302, that answer negated by a Set 138
    DiscardAnswer,  // a 14 at a face-up 1148 that discards to answer, negated by a face-up 1033
    NormalSummon,   // a 1299 monster Normal Summoned
    PlaceCard,      // a Magic card Set by Place Card
};
const char* BeforeName(Before before);
const std::vector<Before>& AllBefores();

// How the arm's board is reached (arms_check_ends.cpp). Fresh lays it out on a cleared state, as
// every other pass does; the others take an owner's end first, through the road the game takes,
// and then lay the board out afresh over what that end left beside it (the turn, play and duel
// cells that are not the board), so that only what leaked can change the arm.
enum class Reach {
    Fresh,
    NewDuel,        // a duel started as the board opens it, nothing before
    AfterHandBack,  // a turn of plays left waiting, handed over and back
    AfterDuelWon,   // a duel won by a burn card in the middle of a play, then a new duel
    AfterDuelLost,  // a duel lost to the computer's attack in its turn, then a new duel
};
const char* ReachName(Reach reach);

// How a run leaves the k-th pick window it meets (arms_answers.cpp): as the scripted player does
// (the first card it is shown), with another card, with nothing by the window's own way out
// (Cancel, Done or Close beside Choose) or by its close box.
enum class Choice { First, Another, Cancel, CloseBox };
const char* ChoiceName(Choice choice);
// What a run answers otherwise than the scripted player: the k-th Yes/No question the other way,
// or the k-th pick window left by another choice (each counted from 1; 0 for none).
struct AnswerPlan {
    int question = 0;
    int window = 0;
    Choice choice = Choice::First;
    bool declineAll = false;  // every question answered No: the player takes no offer at all
    bool Plain() const { return question == 0 && window == 0 && !declineAll; }
    std::string Name() const;  // "question 2 answered No", "window 1 closed by its box", ...
    // The kind of end it makes: "a decline", "a closed window", "another choice".
    std::string Kind() const;
};
// What a run met: each question (its text, the answer it took, the boxes shown before it) and
// each pick window (its name, the choices it offered, the boxes and response windows before it).
struct AnswersMet {
    struct Question {
        std::string text;
        int answer = 0;
        int boxesBefore = 0, windowsBefore = 0;
    };
    struct Window {
        std::string name;
        std::vector<Choice> offers;
        int boxesBefore = 0, windowsBefore = 0;
    };
    std::vector<Question> questions;
    std::vector<Window> windows;
    int boxes = 0, responseWindows = 0;  // counted as the run goes
};

class ArmsCheck : public BoardTest {
public:
    std::vector<int> ordinary;
    size_t nextOrdinary = 0;
    std::map<int, std::vector<int>> cardsByCode;  // main-deck cards of each code
    std::map<int, std::vector<int>> fusionsByCode;

    // The start board's cards, fixed for every run of every code.
    struct StartCards {
        int front = 0, mover = 0, behind1 = 0, behind2 = 0;  // the hand around the played card
        int ownA = 0, ownB = 0, oppA = 0, oppB = 0;          // monsters on the field
        std::vector<int> deck[2], cemetery[2], otherHand[2], fusion;
        int negated = 0;        // the card of the negated play
        int seal = 0;           // the face-up card that negates it
        int newcomer[2][6]{};   // the monsters the zone mover brings in, by side and zone
        int magicNewcomer = 0;  // the Magic card the Magic/Trap zone mover brings in
    } start;

    int TakeOrdinary();
    bool Ordinary(int card) const;
    void LoadCards();
    static bool IsHandCard(int card);

    // --- Roads (arms_check_roads.cpp) ---
    // The entries of the arm on the road; empty with the reason when the road has none for it.
    std::vector<Entry> EntriesFor(Road road, int side, int code,
                                  const std::vector<std::string>& tables);
    std::vector<Entry> RoadEntries(Road road, int side, int code,
                                   const std::vector<std::string>& tables);
    // Why no road enters the arm: a fact of its cards, or of its tables.
    std::string NoEntryReason(int side, int code, const std::vector<std::string>& tables);
    void Arrange(const Entry& e);
    void Enter(const Entry& e);
    // The road's first click on the roads whose arm may then wait for board clicks (the player's
    // play, click, flip or activation); false on the other roads, where nothing was done.
    bool FirstClick(const Entry& e);
    // The side's codes the road plays: its tables' codes, and the answer codes on the answers'
    // road (answers are no rows of a table).
    std::map<int, std::vector<std::string>> RoadCodes(Road road, int side) const;
    void ClickWhileArmed(const Entry& e);
    // Called before each click an armed effect waits for, while it waits (arms_between_test.cpp):
    // the person's command between two of the play's own.
    std::function<void(const Entry&)> betweenClicks;
    // The Monster zones (side, zone) the road's clicks chose so far, for the between-commands
    // movers; the road's entering resets it.
    std::vector<std::pair<int, int>> clickedZones;
    void Fighters(const Entry& e, int attacking);
    void ReadySelfSummon(const Entry& e);
    int CardFor(int code, bool (*fits)(int card), bool fusions) const;

    // --- Runs (arms_check.cpp) ---
    void ArrangeCommon(const Entry& e);
    void StartChances();
    // Milliseconds past noon on the runs' clock, which every reseeding reads: 1 lands every coin
    // heads, so that an arm that acts on a won toss acts (the moved-board check); 0 tails.
    int clockMs = 0;
    void NegatedPlayBefore(const Entry& e);
    // --- Earlier roads (arms_check_before.cpp) ---
    Before earlier = Before::Negated;  // the road a run after an earlier one takes
    struct BeforeCards {
        int refused = 0, subFusion = 0, jammer = 0, ward = 0, guard = 0, spare = 0, discarder = 0,
            stopper = 0, newcomer = 0, answerHand = 0;
    } beforeCards;
    // Defines the earlier roads' cards from ordinary monsters no start board uses.
    void LoadBeforeCards();
    void PlayBefore(Before before, const Entry& e);
    // What the last earlier road showed and left before the board was laid back.
    std::vector<std::string> earlierBoxes, earlierBoard;
    // Enters the arm in Enter's place when set (a pass that acts while the arm waits).
    std::function<void(const Entry&)> enterHook;
    // Called, while no mover acts, at each box of a run with the count of boxes shown so far,
    // and as each response window opens with the count of windows opened so far, negated: a
    // pass that moves the board there itself (arms_played_copy_test.cpp).
    std::function<void(const Entry&, int at)> moveHook;
    void LayBoardBack(const DuelState& b);
    // --- Owners' ends before the board (arms_check_ends.cpp) ---
    Reach reach = Reach::Fresh;  // how the next run's board is reached
    struct EndCards {
        int burn = 0, spark = 0, striker = 0, levels = 0, obligation = 0;
        std::vector<int> deck;  // both sides' duel decks
    } endCards;
    // Defines the ends' cards, after the earlier roads' (LoadBeforeCards).
    void LoadEndCards();
    // The end the reach takes, then the board cleared as ClearBoard would clear it; throws when
    // the earlier road does not end.
    void TakeEarlierEnd(Reach r);
    // The board (piles, zones, Life Points, identities, the turn and phase it stands in) laid
    // out afresh; every other cell stays as it stands.
    void LayBoardOut();
    void StartNextDuel();
    // Every window a run left up is closed, the duel board unloaded.
    void CloseWindows();
    std::string earlierEndStopped;  // why the last reach's earlier road did not end
    // Called as the end is taken (the turn handed back, the decided duel's board closed), before
    // anything after it: a check that leaves a cell behind.
    std::function<void(Reach)> endHook;

    int played = 0;
    // The played card's identity in the hand when a copy of it lies beside it, else 0: a road
    // that takes the played card from the hand takes that one, not the copy.
    int playedHandId = 0;
    std::string Named(int card) const;
    std::string Join(const std::vector<int>& v) const;
    std::vector<std::string> Snapshot(int leftOut) const;
    // Every line that differs, "a  /  b" each, joined by " | "; "" when alike.
    static std::string Differences(const std::vector<std::string>& a,
                                   const std::vector<std::string>& b);
    void PlayForm(platform::Form& form);
    // --- Answers (arms_answers.cpp) ---
    AnswerPlan plan;  // what the next runs answer otherwise; plain by default
    AnswersMet met;   // what the last run met
    // The answer the run gives a question the scripted player answers `plain`.
    int AnswerQuestion(const platform::MessageBoxRecord& box, int plain);
    // Plays a pick window: as PlayForm, or by the plan's choice where it is the plan's window.
    void PlayWindow(platform::Form& form);
    // The runs of their own a plain run's answers ask for: each question (the first time its text
    // is asked) the other way, each window with each other choice it offers, up to a bound.
    static std::vector<AnswerPlan> PlansFor(const AnswersMet& plain);
    // The boxes and response windows a run with the plan shows as the plain run did, before its
    // first answer of its own: a mover acts after them.
    static std::pair<int, int> Alike(const AnswersMet& plain, const AnswerPlan& p);
    // The cells of the play, the turn and the windows that differ between two runs' ends.
    static std::string CellDifferences(const DuelState& a, const DuelState& b);
    static bool Usable(const platform::Control& c);

    struct Newcomer {
        int side = 0, zone = 0;
        MonsterSlot as;  // as it came
        int displaced = 0;
    };
    // A monster zone as it stood at a box or as a window opened.
    struct Standing {
        int side = 0, zone = 0;
        MonsterSlot as;
    };
    // The copy mover's copies, laid at the bottom of their side's deck as the run's board is laid
    // out (side, card): the monsters that stood at that box or window of the plain run.
    std::vector<std::pair<int, int>> copiesToLay;
    // The alone mover's monster (side, zone).
    std::pair<int, int> aloneZone{0, 0};
    struct Outcome {
        std::vector<std::string> board;
        std::string stopped;         // why the scripted player gave up, "" when the run ended
        bool moved = false;          // the mover acted
        bool refused = false;        // nothing changed
        bool heard = false;          // the arm of the entry's side and code ran
        bool summonMade = false;     // the computer summoned the card by its own rule
        int handedOut = 0;           // times a keyed table handed out that arm
        bool answered = false;       // an answer's Set card was turned up
        bool negationBroke = false;  // the negated play before the run did not end
        int boxes = 0;
        int windows = 0;               // response windows opened
        int pickWindows = 0;           // modal windows shown before the duel was decided
        std::vector<int> windowBoxes;  // the boxes shown before each window
        std::string firstBox;
        std::vector<Newcomer> newcomers;
        std::map<int, int> spent;      // cards that came into a Cemetery or out of the duel
        std::map<int, int> displaced;  // of them, the ones the mover sent there
        std::string newcomerEnd;       // how each newcomer ended otherwise than it came
        // The Magic/Trap zone mover's newcomer: where it came, its identity and face.
        int magicSide = 0, magicZone = 0, magicCard = 0, magicId = 0, magicFaceDown = 0;
        // What is wrong with the piles as the run ended (PileProblems), for the Token movers.
        std::string pileProblems;
        // The hand copy: its identity, and how it ended otherwise than in the hand ("" kept).
        int copyId = 0, playedId = 0;
        std::string copyEnd;
        // The occupied Monster zones at each box and as each window opened.
        std::vector<std::vector<Standing>> standingAtBox, standingAtWindow;
        // At each window, the zones (side, zone) of the monsters that stood as it opened and that
        // the run changed by its end (left, turned, changed values or hands), and the arm's own
        // card where it stood: what the arm chose, aimed at or acts from.
        std::vector<std::vector<std::pair<int, int>>> touchedAtWindow;
        // The duel as the arm ended, before a code left waiting for a click was let go: the
        // play's, the turn's and the windows' cells compared between runs.
        std::shared_ptr<const DuelState> ended;
        // What the run showed and left, for the control run of the arm kept idle: every box's
        // text and title and the whole duel as the road ended (arms_acts.cpp).
        std::vector<std::string> boxTexts, boxTitles;
        DuelState atEnd;
    };
    // The mover acts at the atBox-th box, or at the atBox-th response window for the window
    // movers.
    Outcome Run(const Entry& e, Mover mover, int atBox, bool afterNegation);
    // Calls `each` with every entry of the roads, of one side (kPlayer, kOpponent) or of both
    // (0), whose plain run entered its arm, and with that run; returns how many.
    int ForEachEntered(const std::vector<Road>& roads, int onlySide,
                       const std::function<void(const Entry&, const Outcome&)>& each);
    void MoveZones(const Entry& e, Mover mover, Outcome& out);
    void MoveMagicTrapZone(const Entry& e, Mover mover, Outcome& out);
    void MoveAlone(const Entry& e, Outcome& out);
    void CopyIntoHand(const Entry& e, Mover mover, Outcome& out);
    // Lays copiesToLay into their sides' decks (Fusion Decks for Fusion monsters).
    void LayCopies();
    // Takes the card out of the side's pile where it lies now and lands it face up in attack
    // position in the empty zone, keeping its identity; false when it is not in the pile.
    bool BringIn(int side, int zone, int card, PileKind pile);
    bool BringBack(int side, int zone, int card);
    std::map<int, int> PileTally() const;
    // What the moved run does that the rules do not allow against the plain one; "" when alike.
    std::string Compare(const Outcome& plain, const Outcome& moved, Mover mover) const;

    // --- Whether an arm acted (arms_acts.cpp) ---
    // Set while a run keeps the entry's arm idle: its table hands out an arm that does nothing,
    // a pass calls none.
    bool idleArm = false;
    // Whether EntriesFor gives the boards on which idle arms act as well.
    bool actingBoards = false;
    // Set while Arrange leaves out the entry's own board, laid after an earlier road instead.
    bool boardAfterEarlier = false;
    // How the plain run differs from the same run with the arm idle: "" when it does not (the
    // arm was dispatched and did nothing), else the first box, cell or pile it changed. An arm
    // whose first box of its own is a refusal (titled "Can't") and that changes nothing else did
    // not act either: `refusal`, when given, gets that box's text. Called right after the plain
    // run, whose pick windows it reads.
    std::string ActedOn(const Entry& e, const Outcome& plain, std::string* refusal = nullptr);
};

}  // namespace vantor::testing
