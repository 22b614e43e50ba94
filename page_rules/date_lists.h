#pragma once

// The remaining-period page's date lists, for the front ends, which reach the
// calculations only through the page rules: a date as the four lists show it
// (EraDate), the lists' entries (eraEntries(), eraYearEntries(),
// monthEntries(), dayEntries(), each starting with "----") and today's date
// as entries of them (todayInEraForm). The calculations read dates the same
// way, so these are theirs.
#include "calc/era_date.h"
#include "calc/era_lists.h"
