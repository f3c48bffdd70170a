#pragma once
namespace vantor {

// The face-up card in the side's Magic/Trap zone may be used now.
bool CanUseFaceUpCard(int side, int mtSlot);

}  // namespace vantor
