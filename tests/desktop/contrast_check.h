// The contrast check of pawdo-frame-check: every text drawn in a frame
// against what is behind it (contrast_check.cpp).
#pragma once

#include <string>
#include <vector>

namespace frame_check {

// args: SHOT.png REPORT.json [-NAME...]; prints a line a text; returns the failures.
int checkContrast(const std::vector<std::string>& args);

}  // namespace frame_check
