#pragma once
// The answer key written out: in full for one student, compactly for a
// teacher's printout of every variant, or as CSV, one row per variant.
#include <string>
#include <vector>

#include "tools/key/answer_key.h"

namespace kestrav::key {

std::string KeyText(const AnswerKey& key);
std::string CompactKeyText(const std::vector<AnswerKey>& keys);
std::string KeyCsv(const std::vector<AnswerKey>& keys);

// A number for the teacher: at most four decimals, trailing zeros dropped.
std::string ExactText(double value);

}  // namespace kestrav::key
