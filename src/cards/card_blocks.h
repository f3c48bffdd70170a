#pragma once
// The chain of card-table blocks after cards 1-199. Each defines its range of cards (the
// counter stepped once per card, then the card's fields stored at the counter's index) and
// calls the next block as its last step; the counter holds 2096 when the chain returns.
#include <cstdint>

namespace vantor {

void AddCards200To400(int16_t& counter);
void AddCards401To500(int16_t& counter);
void AddCards501To600(int16_t& counter);
void AddCards601To700(int16_t& counter);
void AddCards701To800(int16_t& counter);
void AddCards801To900(int16_t& counter);
void AddCards901To1000(int16_t& counter);
void AddCards1001To1100(int16_t& counter);
void AddCards1101To1200(int16_t& counter);
void AddCards1201To1300(int16_t& counter);
void AddCards1301To1400(int16_t& counter);
void AddCards1401To1500(int16_t& counter);
void AddCards1501To1600(int16_t& counter);
void AddCards1601To1700(int16_t& counter);
void AddCards1701To1800(int16_t& counter);
void AddCards1801To1900(int16_t& counter);
void AddCards1901To2000(int16_t& counter);
void AddCards2001To2096(int16_t& counter);

}  // namespace vantor
