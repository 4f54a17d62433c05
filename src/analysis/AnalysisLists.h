#pragma once
// Storage of the analysis pass: the relation lists of every cell, the edge list and the tally.
struct TAnalysisLists {};
