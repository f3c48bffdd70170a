// The every-arm check's answers: each question an arm asks answered the other way, and each pick
// window left with each other choice it offers, each in a run of its own.
#include <algorithm>
#include <set>

#include "duel/arms_check.h"
#include "platform/headless_ui.h"

namespace vantor::testing {

using platform::Control;
using platform::ControlKind;
using platform::Form;

namespace {

// The plans a plain run asks for are bounded so that every arm's answers stay fast: the first
// questions of different texts, the first pick windows.
constexpr size_t kAnsweredQuestions = 6;
constexpr size_t kAnsweredWindows = 3;
// Every question is declined up to this many.
constexpr size_t kDeclinedAtMost = 12;

std::string Caption(const Control& c) {
    std::string caption = c.Caption;
    std::erase(caption, '&');
    return caption;
}

bool IsChoose(const std::string& caption) {
    return caption == "Choose" || caption == "OK" || caption == "Select";
}

// The window's controls a person uses to choose, page or leave it.
struct WindowControls {
    Control* choose = nullptr;  // Choose, OK, Select
    Control* page = nullptr;    // >>
    Control* wayOut = nullptr;  // Done, Cancel, or Close beside a Choose
    platform::ListBox* list = nullptr;
};

WindowControls ControlsOf(Form& form) {
    WindowControls w;
    Control* close = nullptr;
    for (Control* c : form.Controls()) {
        if (!ArmsCheck::Usable(*c)) continue;
        if (c->Kind() == ControlKind::CommandButton) {
            const std::string caption = Caption(*c);
            if (IsChoose(caption) && !w.choose) w.choose = c;
            if (caption == ">>" && !w.page) w.page = c;
            if ((caption == "Done" || caption == "Cancel") && !w.wayOut) w.wayOut = c;
            if (caption == "Close" && !close) close = c;
        } else if (c->Kind() == ControlKind::ListBox) {
            auto& l = static_cast<platform::ListBox&>(*c);
            if (l.ListCount() > 0 && (c->OnClick || c->OnDblClick) && !w.list) w.list = &l;
        }
    }
    // A Close beside a Choose leaves without a choice; alone it is the window's only button.
    if (!w.wayOut && w.choose) w.wayOut = close;
    if (!w.choose) w.choose = close;
    return w;
}

}  // namespace

const char* ChoiceName(Choice choice) {
    switch (choice) {
        case Choice::First:
            return "the first card";
        case Choice::Another:
            return "another card";
        case Choice::Cancel:
            return "left by its way out";
        case Choice::CloseBox:
            return "closed by its box";
    }
    return "?";
}

std::string AnswerPlan::Name() const {
    if (declineAll) return "every question answered No";
    if (question > 0) return "question " + std::to_string(question) + " answered the other way";
    if (window > 0) return "window " + std::to_string(window) + " " + ChoiceName(choice);
    return "as the scripted player";
}

std::string AnswerPlan::Kind() const {
    if (question > 0 || declineAll) return "a question answered the other way";
    if (window == 0) return "the scripted player's answers";
    return choice == Choice::Another ? "another choice" : "a window left without a choice";
}

int ArmsCheck::AnswerQuestion(const platform::MessageBoxRecord& box, int plain) {
    met.questions.push_back({box.Text, plain, met.boxes, met.responseWindows});
    // A choice the game asks round its candidates until one is taken (a Sacrifice, a target)
    // is taken at last, as a person declining every offer would.
    if (plan.declineAll && met.questions.size() <= kDeclinedAtMost) {
        met.questions.back().answer = platform::vbNo;
        return platform::vbNo;
    }
    if (plan.declineAll) return platform::vbYes;
    if (plan.question != static_cast<int>(met.questions.size())) return plain;
    const int other = plain == platform::vbYes ? platform::vbNo : platform::vbYes;
    met.questions.back().answer = other;
    return other;
}

void ArmsCheck::PlayWindow(Form& form) {
    WindowControls w = ControlsOf(form);
    AnswersMet::Window seen{form.Name(), {Choice::First}, met.boxes, met.responseWindows};
    if ((w.list && w.list->ListCount() > 1) || (!w.list && w.page && w.choose))
        seen.offers.push_back(Choice::Another);
    if (w.wayOut) seen.offers.push_back(Choice::Cancel);
    if (form.IsModal() && form.ControlBox) seen.offers.push_back(Choice::CloseBox);
    met.windows.push_back(seen);
    const bool mine = plan.window == static_cast<int>(met.windows.size());
    if (mine && std::count(seen.offers.begin(), seen.offers.end(), plan.choice) > 0) {
        switch (plan.choice) {
            case Choice::Another:
                if (w.list) {
                    ui.ChooseItem(*w.list, 1);
                } else {
                    ui.Click(*w.page);
                }
                // The list's click may have taken the card and closed the window.
                if (form.Visible()) {
                    w = ControlsOf(form);
                    if (w.choose) ui.Click(*w.choose);
                }
                break;
            case Choice::Cancel:
                ui.Click(*w.wayOut);
                break;
            case Choice::CloseBox:
                ui.CloseBox(form);
                break;
            case Choice::First:
                break;
        }
    }
    // A window that refuses the choice (or a way out) stays: the scripted player plays it on.
    if (form.Visible()) PlayForm(form);
}

std::vector<AnswerPlan> ArmsCheck::PlansFor(const AnswersMet& plain) {
    std::vector<AnswerPlan> plans;
    std::set<std::string> asked;
    for (size_t i = 0; i < plain.questions.size() && asked.size() < kAnsweredQuestions; ++i)
        if (asked.insert(plain.questions[i].text).second)
            plans.push_back({.question = static_cast<int>(i) + 1});
    // A question asked again (an offer made once more) is declined each time.
    bool yesTwice = false;
    int yes = 0;
    for (const auto& q : plain.questions)
        yesTwice = yesTwice || (q.answer == platform::vbYes && ++yes > 1);
    if (yesTwice) plans.push_back({.declineAll = true});
    for (size_t i = 0; i < plain.windows.size() && i < kAnsweredWindows; ++i)
        for (Choice c : plain.windows[i].offers)
            if (c != Choice::First)
                plans.push_back({.window = static_cast<int>(i) + 1, .choice = c});
    return plans;
}

std::pair<int, int> ArmsCheck::Alike(const AnswersMet& plain, const AnswerPlan& p) {
    if (p.declineAll) {
        for (const auto& q : plain.questions)
            if (q.answer == platform::vbYes) return {q.boxesBefore, q.windowsBefore};
        return {0, 0};
    }
    if (p.question > 0 && p.question <= static_cast<int>(plain.questions.size()))
        return {plain.questions[p.question - 1].boxesBefore,
                plain.questions[p.question - 1].windowsBefore};
    if (p.window > 0 && p.window <= static_cast<int>(plain.windows.size()))
        return {plain.windows[p.window - 1].boxesBefore, plain.windows[p.window - 1].windowsBefore};
    return {plain.boxes, plain.responseWindows};
}

std::string ArmsCheck::CellDifferences(const DuelState& a, const DuelState& b) {
    std::string all;
    const auto cell = [&all](bool differ, const char* name) {
        if (differ) all += (all.empty() ? "" : ", ") + std::string(name);
    };
    // The play's cells.
    cell(a.PendingEffect.ArmedCode != b.PendingEffect.ArmedCode, "ArmedCode");
    cell(a.PendingEffect.SourceSlot != b.PendingEffect.SourceSlot, "SourceSlot");
    cell(!(a.ArmedSource == b.ArmedSource), "ArmedSource");
    cell(a.PlaySource != b.PlaySource, "PlaySource");
    // Held cards by card and place: a copy laid beside the played one shifts identities.
    cell(a.PlayedHandCard.card != b.PlayedHandCard.card ||
             a.PlayedHandCard.side != b.PlayedHandCard.side,
         "PlayedHandCard");
    cell(a.PlayedZoneCard.card != b.PlayedZoneCard.card ||
             a.PlayedZoneCard.slot != b.PlayedZoneCard.slot,
         "PlayedZoneCard");
    cell(a.CurrentMTSlot != b.CurrentMTSlot, "CurrentMTSlot");
    cell(a.EffectNegated != b.EffectNegated, "EffectNegated");
    cell(a.ResponseEvent != b.ResponseEvent, "ResponseEvent");
    cell(a.Effects.PickResult1 != b.Effects.PickResult1 ||
             a.Effects.PickResult2 != b.Effects.PickResult2,
         "PickResult");
    // The turn's and its windows' cells.
    cell(a.AttackDeclared != b.AttackDeclared, "AttackDeclared");
    cell(a.AttackResolving != b.AttackResolving, "AttackResolving");
    cell(a.OppZoneCard.card != b.OppZoneCard.card || a.OppZoneCard.slot != b.OppZoneCard.slot,
         "OppZoneCard");
    cell(!(a.Play == b.Play), "Play");
    return all;
}

}  // namespace vantor::testing
