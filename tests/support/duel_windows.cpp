/*
 * Turns the state of the windows into sorted text lines, so that two duels can be compared by
 * comparing strings. The windows in a fixed list are reported whenever they are loaded, even if
 * hidden, and the remaining ones only while they are visible.
 */
#include "support/duel_windows.h"

#include <algorithm>

#include "board/windows/battle_form.h"
#include "board/windows/duel_side_forms.h"
#include "effects/play/pick_windows.h"
#include "effects/texts/display_form.h"
#include "state/game.h"

namespace vantor::testing {

namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;

std::string Contents(const Form& f) {
    std::string line = f.Name() + (f.Visible() ? " shown" : " loaded") + " \"" + f.Caption + "\"" +
                       (f.ControlBox ? "" : " no close box");
    for (const Control* c : f.Controls()) {
        line += " | " + c->FullName() + " \"" + c->Caption + "\"" +
                (c->Enabled ? "" : " disabled") + (c->Visible ? "" : " hidden");
        // Both kinds are read through PictureBox, and the picture's text joins the line, so a
        // picture left over from an earlier duel shows as a difference.
        if (c->Kind() == ControlKind::PictureBox || c->Kind() == ControlKind::Image)
            line += " " + static_cast<const platform::PictureBox*>(c)->Picture;
        if (c->Kind() == ControlKind::ListBox)
            for (const std::string& item : static_cast<const platform::ListBox*>(c)->List)
                line += " [" + item + "]";
    }
    return line;
}

}  // namespace

std::vector<std::string> DuelWindowLines(const platform::Ui& ui, bool contents, bool withBoard) {
    std::vector<std::string> lines;
    const Form* board = &FormOf<BattleForm>();
    const std::vector<Form*> duelWindows{
        &FormOf<DisplayForm>(),   &FormOf<ShowDiscardForm>(), &FormOf<ShowDeckForm>(),
        &FormOf<frmHand>(),       &FormOf<OppHandForm>(),     &FormOf<DiscardForm>(),
        &FormOf<frmFusionDeck>(), &FormOf<frmRemoved>(),      &FormOf<frmSelect>(),
        &FormOf<frmChooseType>(), &FormOf<DuelStatsForm>(),   &FormOf<DeckListForm>()};
    // A hidden window that is still loaded can carry old captions or list items into its next
    // showing, so these are written in full whatever `contents` says.
    for (const Form* f : duelWindows)
        if (f->Loaded()) lines.push_back(Contents(*f));
    for (const Form* f : ui.VisibleForms()) {
        // A duel window that is visible has its line from the loop above; without this skip it
        // would be listed twice.
        if (std::find(duelWindows.begin(), duelWindows.end(), f) != duelWindows.end()) continue;
        if (f == board && !withBoard) continue;
        lines.push_back(contents ? Contents(*f) : f->Name() + " shown");
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace vantor::testing
