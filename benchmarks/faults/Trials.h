#pragma once

namespace faults {

/// Makes the bench print this figure, the count of failed trials, whenever a trial of it runs.
bool declareFigure(const char* name);

void countTrial(const char* name, bool failed);

}  // namespace faults
