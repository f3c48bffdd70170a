#pragma once
// The restricted-card list: the cards a deck may hold only once or twice, built into the
// program, the check of a saved deck against it, and the window that shows it.
#include <string_view>
#include <vector>

#include "platform/form.h"

namespace vantor {

struct RestrictedEntry {
    int CardNumber = 0;
    int CopyLimit = 0;  // the most copies one deck may hold
    bool operator==(const RestrictedEntry&) const = default;
};

// The custom resource holding the list, and the most entries a reader keeps.
constexpr int kRestrictedListResource = 300;
constexpr int kRestrictedListRoom = 200;

// The entries of a list text: a header line, then one "card, copies" line per entry, in order.
// A line that does not read as two numbers gives 0 where its number is missing.
std::vector<RestrictedEntry> ParseRestrictedList(std::string_view text);
// The built-in list, read from memory afresh by every caller; empty if the resource is missing.
std::vector<RestrictedEntry> ReadRestrictedList();

// Tests saved deck `deck` (1-3) against the list: one "Restricted" box per over-limit card (a
// message never twice in a row), then "Illegal Cards" and the deck editor. Sets
// RestrictedDeckFlag.
void CheckRestrictedList(int deck);

// The list window.
class frmRestricted : public platform::Form {
public:
    frmRestricted();
    platform::ListView ListView1{this, "ListView1"};
    platform::CommandButton cmdClose{this, "cmdClose"};
    void Design() override;
    void Form_Load() override;
    void cmdClose_Click() { Unload(); }
};

}  // namespace vantor
