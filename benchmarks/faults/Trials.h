#pragma once

namespace faults {

/// Makes the bench print this figure, a count of failed trials, even when none fails.
bool declareFigure(const char* name);

void countFailure(const char* name);

}  // namespace faults
