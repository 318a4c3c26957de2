#pragma once
// The benchmarks of kestrav-bench; each prints its figures and returns
// whether every one met its goal.
namespace kestrav::bench {

bool benchLoads();
bool benchTicks();
bool benchExercise();

}  // namespace kestrav::bench
