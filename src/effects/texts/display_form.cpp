// The card window: one card in full, from the card table or from the live record of a zone.
#include "effects/texts/display_form.h"

#include <algorithm>
#include <utility>

#include "board/board_access.h"
#include "board/card_ids.h"
#include "board/predicates.h"
#include "board/screen/duel_screen.h"
#include "board/zones.h"
#include "effects/texts/card_texts.h"
#include "state/game.h"

namespace vantor {

using platform::Tw;

namespace {

// Composes the window that shows one card. ShowCardWindow puts the card number in the duel state
// and the view in the form, then shows it; the load consumes both, lets Gather choose between the
// card table and a live zone, and fills the panels. GetCardDescription leaves the rules text in
// the shared effects.DescriptionText, which the load copies into the text box before placing
// material, clone, rules-name and counter notes around it. Card and view must therefore be in
// place before the form loads.
constexpr const char* kCrLf = "\r\n";

// What the window shows of a card besides its name, picture, marks, notes and origin, which
// always come from its record.
struct ViewFields {
    // The zeros matter: a Magic/Trap zone view leaves types and values at them, and a load without
    // a card works with a ViewFields nobody filled.
    int Class = 0, SubKind = 0, MainType = 0, SubType = 0, Level = 0, Attack = 0, Defense = 0;
    int EffectCode = 0, Param1 = 0;
    int CopiedCard = 0;
    const CardRecord* materials = nullptr;  // whose material list; none for nullptr
    const MonsterSlot* monster = nullptr;   // the zone of a monster-zone view
};

void TypeFieldsFrom(ViewFields& v, const CardRecord& r) {
    v.MainType = r.MainType;
    v.SubType = r.SubType;
    v.Level = r.Level;
    v.Attack = r.Attack;
    v.Defense = r.Defense;
}

// Picks the source by slot: -1 the Field card, 1-5 a Monster zone, 6-10 a Magic/Trap zone, each of
// the zones only with side 1 or 2. Every other combination, such as side 0 with slot 3, falls
// through to the card's own record.
ViewFields Gather(int card, int menuSide, int menuSlot) {
    const CardRecord& record = Card(card);
    ViewFields v;
    const bool onBoard = menuSide == 1 || menuSide == 2;
    if (menuSlot == -1) {
        const FieldCardSlot& field = Duel().FieldCard;
        const CardRecord& held = CardOrEmpty(field.CardNo);
        // Three sources meet here: class and kind come from the card lying in the Field zone,
        // types and values from the card asked for, effect code and parameter from the live zone.
        v.Class = held.Class;
        v.SubKind = held.SubKind;
        TypeFieldsFrom(v, record);
        v.EffectCode = field.EffectCode;
        v.Param1 = field.Param1;
        // The address is used after this function has returned, so it relies on Card handing out a
        // reference to a lasting record, not a temporary.
        v.materials = &record;
    } else if (onBoard && menuSlot >= 1 && menuSlot <= 5) {
        const MonsterSlot& m = MonsterAt(menuSide, menuSlot);
        v.Class = m.Class;
        v.SubKind = m.SubKind;
        v.MainType = m.MainType;
        v.SubType = m.SubType;
        v.Level = m.Level;
        // The current values, so changes made during the duel show instead of the printed
        // strength.
        v.Attack = m.CurrentAttack;
        v.Defense = m.CurrentDefense;
        v.EffectCode = m.EffectCode;
        v.Param1 = m.Param1;
        v.CopiedCard = m.ClonedCard;
        v.materials = &record;
        v.monster = &m;
    } else if (onBoard && menuSlot >= 6 && menuSlot <= 10) {
        // View slots 6-10 are Magic/Trap zones 1-5: slot 7 reads zone 2. No material list is set
        // here, so the load adds none.
        const MagicTrapSlot& z = MagicTrapAt(menuSide, menuSlot - 5);
        const CardRecord& held = CardOrEmpty(z.CardNumber);
        v.Class = held.Class;
        v.SubKind = held.SubKind;
        v.EffectCode = z.EffectCode;
        v.Param1 = z.Param1;
    } else {
        v.Class = record.Class;
        v.SubKind = record.SubKind;
        TypeFieldsFrom(v, record);
        v.EffectCode = record.EffectCode;
        v.Param1 = record.Param1;
        v.materials = &record;
    }
    return v;
}

// Rarity 1 has no case of its own and gets white, like unknown values.
uint32_t RarityColour(int rarity) {
    switch (rarity) {
        case 0:
            return 0x00FF00;
        case 2:
            return 0xFFFF00;
        case 3:
            return 0x00FFFF;
        default:
            return platform::kWhite;
    }
}

// "[A] + [B] + [Any Monster]": card numbers by name, -1..-20 a Sub-Type, -9999 any monster.
void AppendMaterialList(std::string& list, const CardRecord& r) {
    // Material is read from index 1, and the cap of 5 keeps a larger count from reading past the
    // fifth entry.
    const int count = std::min(r.MaterialCount, 5);
    for (int i = 1; i <= count; ++i) {
        if (i > 1) list += " + ";
        const int m = r.Material[i];
        if (m >= 0) {
            list += '[';
            list += CardName(m);
            list += ']';
        } else if (m >= -20) {
            list += '[';
            // Sub-Types are stored negated: -3 asks for the name of Sub-Type 3. The test for m >=
            // 0 comes first, so only -1 to -20 arrive here.
            list += MainOrSubTypeName(2, -m);
            list += " Sub-Type Monster]";
        } else if (m == -9999) {
            list += "[Any Monster]";
        }
    }
}

const char* OriginText(int origin) {
    switch (origin) {
        case 1:
            return "Based On The Comic Card";
        case 2:
            return "Ryz's PC Game Original Card";
        case 3:
            return "Based on the Animated Series Card";
        default:
            return "";
    }
}

}  // namespace

DisplayForm::DisplayForm() : Form("DisplayForm") {
    CloseButton.OnClick = [this] { CloseButton_Click(); };
}

void DisplayForm::Design() {
    Caption = "";
    Width = Tw(5325);
    Height = Tw(7095);
    BackColor = platform::kBlack;
    ControlBox = false;
    // One style for the five small panels down the left side; only their positions differ in the
    // calls.
    auto panel = [](platform::Label& l, int left, int top, int width, int height) {
        l.Move(Tw(left), Tw(top), Tw(width), Tw(height));
        l.BackColor = 0x404040;
        l.ForeColor = platform::kWhite;
        l.Alignment = platform::Align::Center;
        l.SetFont(8, true);
    };
    DisplayNamePanel.Move(Tw(360), Tw(240), Tw(4575), Tw(735));
    DisplayNamePanel.BackColor = platform::kBlack;
    DisplayNamePanel.ForeColor = platform::kWhite;
    DisplayNamePanel.Alignment = platform::Align::Center;
    DisplayNamePanel.SetFont(12, true);
    DisplayNamePanel.Caption = "Card Name";
    panel(DisplayCardTypePanel, 360, 1200, 1935, 495);
    panel(DisplayMonsterTypesPanel, 360, 2040, 1935, 495);
    panel(DisplayLevelPanel, 360, 2760, 1935, 495);
    panel(DisplayAttackPanel, 360, 3480, 1935, 495);
    panel(DisplayDefensePanel, 360, 4200, 1935, 495);
    PictureBox.Move(Tw(2520), Tw(1200), Tw(2415), Tw(3495));
    PictureBox.BackColor = platform::kWhite;
    PictureBox.Stretch = true;
    DisplayEffectText.Move(Tw(360), Tw(4920), Tw(4575), Tw(1335));
    DisplayEffectText.MultiLine = true;
    DisplayEffectText.Locked = true;
    DisplayEffectText.ScrollBars = true;
    lblOrigin.Move(Tw(360), Tw(6360), Tw(1575), Tw(615));
    lblOrigin.BackTransparent = true;
    lblOrigin.ForeColor = platform::kWhite;
    lblOrigin.Alignment = platform::Align::Center;
    lblOrigin.SetFont(8, true);
    CloseButton.Caption = "&OK";
    CloseButton.Move(Tw(2040), Tw(6360), Tw(1215), Tw(495));
    CloseButton.Default = true;
}

void DisplayForm::Form_Load() {
    const DuelState& d = Duel();
    // What this showing asked for, and nothing a showing before it asked.
    const CardView view = std::exchange(asked_, CardView{});
    // A number outside the card table shows nothing, as card 0 does.
    const int card = d.DisplayCard <= kCardCount ? d.DisplayCard : 0;
    // A reference to the string GetCardDescription writes, so the copy into the text box further
    // down sees the new text without a return value.
    std::string& description = game().effects.DescriptionText;
    // The texts are composed in the controls' own buffers, kept from one card to the next.
    std::string& typeLine = DisplayMonsterTypesPanel.Caption;
    // Cleared before the card is known, because only a monster fills it again; otherwise the types
    // of an earlier card could stay in the kept buffer.
    typeLine.clear();
    ViewFields v;

    if (card > 0) {
        const CardRecord& r = Card(card);
        DisplayNamePanel.ForeColor = RarityColour(r.Rarity);
        v = Gather(card, view.side, view.slot);
        Caption = r.Name;
        DisplayNamePanel.Caption = r.Name;
        DisplayCardTypePanel.Caption = SubKindName(card, v.SubKind);
        DisplayCardTypePanel.Caption += " Card";
        if (v.Class == kClassMonster) {
            typeLine = MainOrSubTypeName(1, v.MainType);
            typeLine += " / ";
            typeLine += kCrLf;
            typeLine += MainOrSubTypeName(2, v.SubType);
            if (IsToonCard(card)) typeLine += " / Toon";
            if (IsNoSpecialSummonCard(card)) typeLine += " / Spirit";
            if (IsUnionCard(card)) typeLine += " / Union";
            DisplayLevelPanel.Caption = "Level:" + std::string(kCrLf) + std::to_string(v.Level);
            std::string attack = std::to_string(v.Attack), defense = std::to_string(v.Defense);
            // Some effect codes have no fixed strength to print: 60 shows X000 for both values,
            // 1067 a question mark for both, and 596 a question mark for attack only. The numbers
            // in the view stay unchanged.
            if (v.EffectCode == 60) attack = defense = "X000";
            if (v.EffectCode == 596 || v.EffectCode == 1067) attack = "?";
            if (v.EffectCode == 1067) defense = "?";
            DisplayAttackPanel.Caption = "Attack:" + std::string(kCrLf) + attack;
            DisplayDefensePanel.Caption = "Defense:" + std::string(kCrLf) + defense;
        }
        LoadCardPicture(PictureBox, card);
        // A copying Token speaks with the copied card's words, never with a zone's parameters.
        GetCardDescription(v.CopiedCard > 0 ? v.CopiedCard : card);
    } else if (card == -1) {
        Caption = "???";
        DisplayNamePanel.Caption = "???";
        description = "This card is currently face-down.";
        LoadPicture(PictureBox, CardPicFile("BACK.JPG"));
    }
    std::string& t = DisplayEffectText.Text;
    t = description;
    // Card 0 and the face-down card stop here: the notes below and the origin need a record.
    if (card < 1) return;

    const CardRecord& r = Card(card);
    if (v.materials && v.materials->MaterialCount > 0) {
        prefix_.clear();
        AppendMaterialList(prefix_, *v.materials);
        prefix_ += kCrLf;
        // Notes inserted at the front end up in reverse order of insertion. With materials and a
        // rules name, the box reads: rules-name sentence, material list, line break, rules text.
        t.insert(0, prefix_);
        t += kCrLf;
    }
    if (v.EffectCode == 552 && v.Param1 > 0 && IsSide(view.side)) {
        // The zone the Token copies, on the other side of the Token's own.
        const int copiedSide = OtherSide(view.side);
        // The monster it copies, not whatever came into that zone since.
        const int copied = v.monster == nullptr ? (v.Param1 <= 5 ? v.Param1 : 0)
                                                : MarkedZone(*v.monster, v.Param1, view.side);
        const std::string name =
            copied != 0 ? CardName(MonsterAt(copiedSide, copied).CardNumber) : "";
        t += view.side == kPlayer ? " This Monster is a clone of your opponent's ["
                                  : " This Monster is a clone of your [";
        t += name + "] in Slot " + std::to_string(v.Param1) + ".  If that Monster is " +
             "destroyed and goes to a Cemetery, this Token is destroyed.";
    }
    if (r.RulesName > 0 && v.SubKind > 0) {
        prefix_ = "For the rules, this card's name is [";
        prefix_ += CardName(r.RulesName);
        prefix_ += "]. ";
        t.insert(0, prefix_);
    }
    // Only a Monster zone view sets the pointer, so a card read from the table shows no counters.
    if (v.monster && v.monster->MagicCounterCapacity > 0) {
        t += kCrLf;
        t += " { There are currently ";
        t += std::to_string(v.monster->MagicCounters);
        t += " Magic Counter(s) on this card. }";
    }
    lblOrigin.Caption = OriginText(r.Origin);
}

void ShowCardWindow(int card, CardView view, platform::ShowMode mode) {
    DisplayForm& form = FormOf<DisplayForm>();
    // A modal showing is its road's own: a window left open loads afresh for it.
    if (mode == platform::ShowMode::Modal) form.Unload();
    Duel().DisplayCard = card;
    // An open window will not load again for this call, and a view stored now would wait there and
    // be taken by a later load.
    if (!form.Loaded()) form.asked_ = view;
    form.Show(mode);
}

void DisplayForm::Form_Unload(int& cancel) {
    // Resets the side on unloading, and leaves cancel untouched so the unload goes ahead.
    Duel().MenuSide = 0;
}

void DisplayForm::CloseButton_Click() {
    auto& d = Duel();
    // The slot and the displayed card are reset only on this road; Form_Unload clears just the
    // side.
    d.MenuSide = 0;
    d.MenuSlot = 0;
    d.DisplayCard = 0;
    Unload();
}

}  // namespace vantor
