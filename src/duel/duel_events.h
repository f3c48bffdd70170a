#pragma once
namespace vantor {

// A Magic card (class 2) puts a Magic Counter on every monster that collects them.
void AddMagicCounters(int side, int cardClass);

}  // namespace vantor
