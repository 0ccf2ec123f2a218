#pragma once

#include "history_view.h"

#include <QColor>

class QChart;

// The colour a topic's accuracy is drawn in: red when weak, amber, green
// once at the pass mark.
QColor accuracy_colour(double percent);

// Mock theory and hazard scores over time, as percentages, with the pass
// marks drawn; one chart for the screen and the report alike. Null when
// there is no mock test yet.
QChart* make_scores_chart(const HistoryView& view);
