// How a chart axis finds its range.
#pragma once

enum AxisScaling : int {
    AxisManual = 0,     // the range set last
    AxisAutoScale = 1,  // the range of the points shown
    AxisNoChange = -1,  // SetAxisRange: leave this axis as it is
};
