// The headless Ui's policies: the answers it gives where a test's script names nothing.
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "support/game_test.h"

namespace vantor {
namespace {

using platform::HeadlessFailure;
using testing::GameTest;

// Exercises what the headless Ui does with modal forms, popup menus, input boxes and message boxes
// when a test supplies handlers, queued answers or only a policy. PickForm gives the tests
// something to act on: its button unloads it, and each menu entry writes its own name into chosen.
// Answers meant for one form or one question are used first, and the policy covers the rest.
// Watches only listen, so the last test checks the order and content of what they heard.
struct PickForm : platform::Form {
    platform::CommandButton Close{this, "Close"};
    platform::Menu Pop{this, "Pop"};
    platform::Menu First{this, "First"};
    platform::Menu Second{this, "Second"};
    std::string chosen;
    explicit PickForm(const char* name = "PickForm") : Form(name) {
        Close.OnClick = [this] { Unload(); };
        Pop.Add(First);
        Pop.Add(Second);
        First.OnClick = [this] { chosen = "First"; };
        Second.OnClick = [this] { chosen = "Second"; };
    }
};

// Differs from its base in the form name alone, which is what OnModal goes by, so a handler for
// "PickForm" does not catch it.
struct PickForm2 : PickForm {
    PickForm2() : PickForm("PickForm2") {}
};

using HeadlessPolicies = GameTest;

TEST_F(HeadlessPolicies, AModalFormWithoutAHandlerOfItsOwnIsPlayedByThePolicy) {
    std::vector<std::string> played;
    ui.SetModalPolicy([&](platform::Form& f) {
        played.push_back(f.Name());
        // The cast holds because the one form to reach this policy is a PickForm2, which derives
        // from PickForm.
        ui.Click(static_cast<PickForm&>(f).Close);
    });
    ui.OnModal("PickForm", [&](platform::Form& f) {
        played.push_back("own handler");
        f.Unload();
    });
    FormOf<PickForm>().ShowModal();
    auto& other = FormOf<PickForm2>();
    other.ShowModal();
    EXPECT_EQ(played, (std::vector<std::string>{"own handler", "PickForm2"}));
    EXPECT_FALSE(other.Visible());
    // A policy that leaves the form open is caught as a script mistake.
    ui.SetModalPolicy([](platform::Form&) {});
    EXPECT_THROW(other.ShowModal(), HeadlessFailure);
}

TEST_F(HeadlessPolicies, MenusAndInputBoxesFallBackToTheirPolicyAfterTheQueue) {
    auto& f = FormOf<PickForm>();
    f.Show();
    ui.SetMenuPolicy([&](platform::Menu& menu) { return menu.Items.back(); });
    // The queued choice is used up by the first popup, so the second one reaches the policy, which
    // picks the last item, Second.
    ui.QueueMenuChoice("First");
    ui.PopupMenu(f.Pop);
    EXPECT_EQ(f.chosen, "First");
    ui.PopupMenu(f.Pop);
    EXPECT_EQ(f.chosen, "Second");
    ui.SetMenuPolicy([](platform::Menu&) { return nullptr; });  // dismissed
    // Without this, "Second" from the popup before would still be there and a dismissed menu could
    // not be told from a chosen one.
    f.chosen.clear();
    ui.PopupMenu(f.Pop);
    EXPECT_EQ(f.chosen, "");

    std::vector<std::string> asked;
    ui.SetInputPolicy(
        [&](const std::string& prompt, const std::string& title, const std::string& defaultText) {
            asked.push_back(prompt + "|" + title + "|" + defaultText);
            return std::string("typed");
        });
    ui.QueueInput("queued");
    EXPECT_EQ(platform::ui().InputBox("Name?", "Ask", "x"), "queued");
    EXPECT_EQ(platform::ui().InputBox("Number?"), "typed");
    // One entry, because the queued answer was given without asking the policy. The call that left
    // out its title reaches the policy with "Vantor" in that place.
    EXPECT_EQ(asked, (std::vector<std::string>{"Number?|Vantor|"}));
}

TEST_F(HeadlessPolicies, WatchesHearEveryBoxAndEveryFormLeavingTheScreen) {
    std::vector<std::string> heard;
    ui.SetBoxWatch([&](const platform::MessageBoxRecord& box) {
        heard.push_back(box.Text + "=" + std::to_string(box.Answer));
    });
    // The box with only an OK button answers 1 and leaves this vbNo in the queue, so it is the
    // Yes/No box after it that answers 7.
    ui.QueueAnswer(platform::vbNo);
    platform::ui().MsgBox("Note");
    platform::ui().MsgBox("Sure?", platform::vbYesNo);
    EXPECT_EQ(heard, (std::vector<std::string>{"Note=1", "Sure?=7"}));

    auto& f = FormOf<PickForm>();
    std::vector<std::string> hidden;
    ui.SetHideWatch([&](platform::Form& form) { hidden.push_back(form.Name()); });
    f.Show();
    f.Hide();
    f.Show();
    f.Unload();
    f.Unload();  // not shown: nothing to hear
    EXPECT_EQ(hidden, (std::vector<std::string>{"PickForm", "PickForm"}));
}

}  // namespace
}  // namespace vantor
