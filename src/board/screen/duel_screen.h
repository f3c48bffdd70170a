#pragma once
// The duel screen: turns the duel state into what the duel board shows. Every duel routine
// redraws through RefreshBoard after it changed the board.
#include <string>
#include <string_view>

#include "platform/form.h"
#include "state/sides.h"

namespace vantor {

class BattleForm;

// The duel board for drawing on: loaded on first touch, but left closed once its duel is
// decided.
BattleForm& Board();

// What a full redraw draws again besides the values, Life Points and hand it always shows: the
// Magic/Trap zones with the field card only when asked. The Monster zones need no word of their
// own, the recalculation redraws them in any case.
enum class Redraw { Values, MagicTrapZones };
void RefreshBoard(Redraw what = Redraw::Values);
void RefreshMonsterZones();
void RefreshMagicTrapZones();
void ShowLifePoints();
// Shows the top card of the side's Cemetery in its pile picture.
void ShowCemeteryTop(Side side);
void ShowHandList();
void RefreshPlayButtons();
// 0 disables, 1 enables the Play, Place and Done buttons; other values do nothing.
void EnableDuelButtons(int flag);
// Shows a card in the card window (-1 a face-down card); 0 closes the window.
void ShowCard(int card);
// Empties the duel log; in developer mode lists the opponent's hand there.
void ShowOppHandDebug();

// Loads a picture file into a picture; a file that cannot be loaded leaves the picture as it
// was. An empty path clears the picture.
void LoadPicture(platform::PictureBox& picture, const std::string& path);
// Loads a card's large picture (its thumbnail when small) from the card-picture folder; a
// picture file gone missing shows the placeholder of the card's kind, never the card shown
// before.
void LoadCardPicture(platform::PictureBox& picture, int card, bool small = false);
// The picture file of a card-picture folder file name: CardPicPath followed by the name.
std::string CardPicFile(const std::string& fileName);
// LoadPicture of CardPicFile(fileName), the path composed without allocating: the board loads
// its pictures on every redraw.
void LoadCardPicFile(platform::PictureBox& picture, std::string_view fileName);
// The small card back, from the program folder.
std::string SmallCardBack();
// LoadPicture of SmallCardBack(), the path composed without allocating.
void LoadSmallCardBack(platform::PictureBox& picture);

}  // namespace vantor
