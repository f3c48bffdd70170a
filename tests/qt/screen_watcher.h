#pragma once
// Watches the screen of the real front end while game code runs, as a careful person would: it
// answers every box, looks over each window the first time it comes up (every shown control of
// some size, inside its form, clear of its neighbours, its caption whole; the window fixed in
// size with only the title-bar buttons its form asks for), and leaves a modal window by the
// button a person would use.
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/form.h"
#include "qt/qt_ui.h"

namespace vantor::testing {

// What is wrong with the way a shown form looks on the screen; empty when nothing is.
std::vector<std::string> LayoutProblems(const qt::QtUi& ui, const platform::Form& form);

class ScreenWatcher {
public:
    // exitOf names the button that leaves a modal form; an empty name means its close box.
    ScreenWatcher(qt::QtUi& ui, std::function<std::string(const platform::Form&)> exitOf);
    ~ScreenWatcher();
    ScreenWatcher(const ScreenWatcher&) = delete;
    ScreenWatcher& operator=(const ScreenWatcher&) = delete;

    // Looks over the modal form on top and leaves it; the timers call it while game code waits
    // in a modal window.
    void Step();
    // Looks over every form now on the screen, once per showing; for the windows that stay up
    // once the game code has settled.
    void LookOverAll();
    // Unloads every form it saw (and any still shown), so that no window outlives a case.
    void CloseAll();

    std::vector<std::string> problems;  // "FormName: what is wrong"
    std::vector<std::string> boxes;     // "title|text" of every box answered
    std::set<platform::Form*> seen;     // every form looked over
    // Called once per form, when it has been looked over.
    std::function<void(platform::Form&)> onLookedOver;

private:
    void AnswerBox();
    void LookOver(platform::Form& form);
    void Leave(platform::Form& form);

    qt::QtUi& ui_;
    std::function<std::string(const platform::Form&)> exitOf_;
    QTimer boxTimer_;
    QTimer formTimer_;
    // A form counts afresh each time it is loaded again.
    using Showing = std::pair<const platform::Form*, uint64_t>;
    static Showing ShowingOf(const platform::Form& f) { return {&f, f.LoadGeneration()}; }
    std::set<Showing> looked_;
    std::set<Showing> left_;
    const platform::Form* stuck_ = nullptr;
    QElapsedTimer stuckSince_;
};

}  // namespace vantor::testing
