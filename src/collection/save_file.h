#pragma once
// The player's profile on disk: six save slots, SAVE0001.DAT to SAVE0006.DAT in the program
// folder, each one fixed-layout binary file.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/profile.h"

namespace vantor {

// "SAVE0003.DAT" for slot 3.
std::string SaveFileName(int slot);

// The bytes of a save file holding the profile: always kSaveFileSize of them.
std::string EncodeSaveFile(const PlayerProfile& profile);

// A save file as read, before the after-load checks.
struct DecodedSave {
    PlayerProfile profile;
    // Each overall count less the sum of its per-opponent results; above 0 the file is
    // inconsistent.
    int32_t winsLeft = 0;
    int32_t lossesLeft = 0;
    int32_t drawsLeft = 0;
};

// Reads a save file into `out`, whose profile starts empty: fields the file does not cover
// stay zero. Returns why the file is refused ("is cut short"), or "" when it was read.
std::string DecodeSaveFile(std::string_view data, DecodedSave& out);

// Writes the slot's save file and then SAVELIST.DAT from SaveSlotHeaders. An old save file
// that is there but cannot be read is refused before anything is written. On failure one
// "Error" box names the file and the result is false; the slot then holds its old save or the
// new one, whole, and the list names what it holds (a list that could not be written leaves
// the old save put back, or the box says what the slot holds when that failed too).
bool SaveGame(int slot);

// Replaces the profile with the slot's save file after the after-load checks and the test of
// the duel record, then closes every window of the old game and the load window and opens the
// world map. A missing, damaged or inconsistent file is refused with a box and leaves the
// running game as it was; the result says whether the game was loaded.
bool LoadGame(int slot);

}  // namespace vantor
