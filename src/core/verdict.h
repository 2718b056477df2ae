#pragma once

#include <vector>

namespace parta {

// What a check says about one item. An item that needed no action and got none
// stays unmarked: it keeps the colours it has.
enum class Verdict { Unmarked, Right, Wrong };

// What every check gives: a verdict per item, in the order the items were
// handed in, and the number of errors it found.
struct CheckResult {
    std::vector<Verdict> verdicts;
    int errors = 0;
};

} // namespace parta
