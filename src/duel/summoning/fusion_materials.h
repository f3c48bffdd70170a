#pragma once
// What happens to a fusion's materials, for both sides' fusions.
namespace vantor {

// A material on the side's field goes to its owner's Cemetery (a Token to none) with its
// Equipment cards and attached monsters; no destruction rule runs.
void MaterialZoneToCemetery(int side, int zone);

}  // namespace vantor
